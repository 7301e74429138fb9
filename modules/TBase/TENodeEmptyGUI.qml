import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.1
import TBase 1.0
import "qrc:/TBase/QvConfigure.js" as TC

// The folder node's panel: a folder has no parameters, so it shows nothing.
ColumnLayout {
    property TTreeNode tnode
    property Loader previewOverlayLoader
    property string titleText
    property var title
}
