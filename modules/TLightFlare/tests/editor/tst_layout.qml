import QtQuick 2.5
import QtTest 1.1
import TBase 1.0
import LightFlareTest 1.0
import TLightFlare 1.0
import "qrc:/TLightFlare"
import ZvQmlTest 1.0

// The simpler layout loads cleanly, starts with the stored image or the
// top-level open action, and previews a preset once.
EditorFixture {
    id: fixture

    Component {
        id: layoutComponent
        TLightFlareMainGUI { anchors.fill: parent }
    }
    SignalSpy { id: openSpy; target: fixture.globalActions.actNewProject; signalName: "triggered" }

    TestCase {
        name: "AlternativeLayout"
        when: windowShown && fixture.tNodeProcServer.isReady

        function test_loadsCleanlyAndPreviewsOnce() {
            LightFlareTest.clear()
            fixture.tNodeProcServer.rootNode.setInput(LightFlareTest.photo(200, 150))
            var layout = createTemporaryObject(layoutComponent, fixture)
            verify(layout !== null)
            verify(FrameWait.waitForRendering(layout), "a frame drawn")
            compare(openSpy.count, 1, "no stored image: the open action")
            compare(LightFlareTest.lines("TypeError").concat(LightFlareTest.lines("ReferenceError")), [])
            var root = fixture.tNodeProcServer.tnodeModel.rootNode
            var panel = layout.mainMenu.presets
            panel.reqPresetPreview(JSON.stringify({"className": "V2GroupRelativeToOnePxl"}))
            compare(root.childCount, 1)
            panel.removePreview()
            panel.removePreview()
            compare(root.childCount, 0, "removed once")
            panel.applyPreset("{}", "Nothing")
            verify(FrameWait.waitForFrame(layout), "the layout drawn as it stands")
            compare(layout.mainMenu.editing.visible, false)
            root.removeAllChildren()
        }
    }
}
