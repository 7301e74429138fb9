import QtQuick 2.5
import TPresets 1.0

// The main window's objects the texture browser and manager reach by name:
// the store's facade on the test's temporary database, the brush import view
// and the dynamic object creator.
Item {
    id: znMain

    width: 800
    height: 700

    property real fontSizeStd: 11
    property alias tDatabase: _tDatabase
    property alias tImportBrush: _tImportBrush
    property alias dynamicObjectCreator: _dynamicObjectCreator
    property var errorBoxes: []

    TDatabaseInterface {
        id: _tDatabase
    }

    TViewImportBrush {
        id: _tImportBrush
    }

    QtObject {
        id: _dynamicObjectCreator
        function create(url, props) {
            var made = Qt.createComponent(url).createObject(znMain, props || {})
            znMain.errorBoxes = znMain.errorBoxes.concat([made])
            return made
        }
    }
}
