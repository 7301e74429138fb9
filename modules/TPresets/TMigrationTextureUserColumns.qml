import QtQuick 2.5

// Marks the textures and texture categories that a user made, and keeps the
// name of the file a texture was imported from.
TMigration {
    upQueries: [
        "ALTER TABLE texture ADD COLUMN userCreated integer DEFAULT 0;",
        "ALTER TABLE texture ADD COLUMN originalFileName varchar(2083);",
        "ALTER TABLE textureCategory ADD COLUMN userCreated integer DEFAULT 0;"
    ]
}
