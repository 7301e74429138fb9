import QtQuick 2.5
import TPresets 1.0

// Loading this file creates and opens the local preset store.
Item {
    id: _top

    property alias tDatabase: _tDatabase
    property alias tLogin: _tLogin
    property alias tImportBrush: _tImportBrush
    property alias tViewWelcomeToCommunity: _tViewWelcomeToCommunity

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
}
