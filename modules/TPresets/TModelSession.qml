import QtQuick 2.5

// The remembered login of this machine: at most one row, keyed by the account.
TModel {
    table: "session"
    primaryKey: "created_by"
    relations: ({
        "author": belongsTo("user", "created_by")
    })

    function getCookie() {
        return p.local().queryOne("SELECT * FROM session;")
    }

    function removeCookie() {
        p.local().query("DELETE FROM session;")
    }
}
