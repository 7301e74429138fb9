import QtQuick 2.5
import TBase 1.0
import TComponents 1.0
import TControls 1.0
import TPresets 1.0

// The program's database entry as the tests use it: the facade, the three
// views, and the main window's members they read.
Item {
    width: 1200
    height: 900

    property real fontSizeStd: 11
    property alias tDatabase: _tDatabase
    property alias tLogin: _tLogin
    property alias tImportBrush: _tImportBrush
    property alias tViewWelcomeToCommunity: _tViewWelcomeToCommunity
    property alias mainSettings: _mainSettings

    QtObject {
        id: _mainSettings
        property bool showWelcomeCloud: true
        property int savedCategory: 3
    }

    TDatabaseInterface {
        id: _tDatabase
    }
    TViewLogin {
        id: _tLogin
    }
    TViewImportBrush {
        id: _tImportBrush
    }
    TViewWelcomeToCommunity {
        id: _tViewWelcomeToCommunity
    }

    function sql(statement, values) {
        return _tDatabase.local.query(statement, values)
    }

    function one(statement, values) {
        return _tDatabase.local.queryOne(statement, values)
    }

    function machineGuid() {
        return one("SELECT guid FROM machine;").guid
    }

    function lastSync() {
        return one("SELECT lastSync FROM machine;").lastSync
    }

    // A new node type row: a journalled change of this installation.
    function changeNodeType(type) {
        var guid = TUtils.jsonGuid()
        sql("INSERT INTO nodeType (guid, type) VALUES (?, ?);", [guid, type])
        return guid
    }
}
