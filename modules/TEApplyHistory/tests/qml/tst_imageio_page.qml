import QtQuick 2.5
import QtTest 1.2
import TBase 1.0
import TEImageIO 1.0
import HistoryTest 1.0

// The image I/O module's test page in a bare window (none of the main
// window's objects): "Open Image" reads the example file into the painterly
// effect, which previews it.
Item {
    id: root
    width: 900
    height: 600

    TImpServer {
        id: server
    }

    Loader {
        id: pageLoader
        anchors.fill: parent
    }

    TestCase {
        name: "ImageIOTestPage"
        when: windowShown && server.isReady

        function test_openReadsTheExampleIntoThePainterlyEffect() {
            pageLoader.source = "qrc:/TEImageIO/TMainEditGUI.qml"
            var page = pageLoader.item
            verify(page)
            page.exampleImageUrl = HistoryTestTools.freshPhotoUrl("chelsea.png")
            var velarte = findChild(page, "velarte")
            var busySpy = createTemporaryObject(spyComponent, page, {target: velarte, signalName: "isBusyChanged"})
            mouseClick(findChild(page, "openButton"))
            tryVerify(function () { return TUtils.tsmatSize(velarte.input).width === 451 }, 20000)
            compare(TUtils.tsmatSize(findChild(page, "imageImport").output), Qt.size(451, 300))
            tryVerify(function () { return busySpy.count > 0 && !velarte.isBusy }, 60000, "a preview ran")
            pageLoader.source = ""
        }

        Component {
            id: spyComponent
            SignalSpy {}
        }
    }
}
