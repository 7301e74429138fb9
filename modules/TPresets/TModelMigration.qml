import QtQuick 2.5

// The applied migrations and seeds. Their table has no deleted_at, so reads
// keep every row.
TModel {
    table: "migration"
    primaryKey: "name"
    defaultOptions: ({ "limit": 1000, "showDeleted": true })
}
