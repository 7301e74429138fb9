import QtQuick 2.5
import QtQuick.Dialogs 1.2
import QtQuick.Layouts 1.2
import TControls 1.0
import "qrc:/TBase/QvConfigure.js" as TC
import "qrc:/TBase/Jsutils.js" as Jsutils
import "qrc:/TControls/ParamWrites.js" as ParamWrites

// The picture of a mask or image element (a flare layer or node): the name of
// a file picked in this panel (none for a path stored before), the Open
// button and its dialog. A picked file's URL goes unchanged to
// "maskimagefilepath", then one undo step.
ColumnLayout {
    id: _top

    property var tnode: null
    property var teffect: null
    property alias fileDialog: fdialg
    property bool showsFileName: true
    property alias buttonText: maskimagetb.text
    property alias buttonWidth: maskimagetb.buttonWidth

    spacing: 10
    Layout.preferredWidth: parent ? parent.width : 0

    function fileChosen(url) {
        console.log("fileUrl: ", url)
        if (!tnode)
            return
        ParamWrites.write(tnode, teffect, "maskimagefilepath", url)
        filePath.text = "../" + Jsutils.getFileName(url.toString())
        ParamWrites.undoPoint(tnode, teffect)
    }

    Text {
        id: filePath
        objectName: "filePath"
        Layout.leftMargin: 20
        color: TC.colorText
        font.pointSize: fontSizeStd * 1.2
        text: ""
        visible: _top.showsFileName && text !== ""
    }
    TToolButton {
        id: maskimagetb
        objectName: "maskimagetb"
        Layout.leftMargin: 20
        text: "Open"
        buttonWidth: 50
        onClicked: {
            fdialg.title = "Open an Image"
            fdialg.nameFilters = ["Image files (*.jpg *.png)"]
            fdialg.selectExisting = true
            fdialg.open()
        }
    }
    FileDialog {
        id: fdialg
        title: "Open an Image"
        nameFilters: ["Image files (*.jpg *.png)"]
        selectExisting: true
        onAccepted: _top.fileChosen(fileUrl)
    }
}
