import QtQuick 2.5
import QtTest 1.1
import TBase 1.0

// The types and singletons that importing TBase 1.0 provides.
TestCase {
    name: "TBaseRegistration"

    function test_tutilsMembers() {
        var members = ["debug", "warning", "critical", "fatal", "stringToPreset", "presetToString", "cleanPath",
                       "fileExists", "fileCopy", "fileDelete", "jsonGuid", "applicationDir", "encrypt",
                       "directoryList", "getImageSize", "getUrlImageSize", "getFileLastModified", "resizeImageFile",
                       "generateMipImageTIFFFile", "isDesktop", "processEvents",
                       "writeString", "readString", "urlToString", "urlToFileName", "stringToUrl", "zmrcFolder",
                       "urlToLocalFilePath", "localFilePathToUrl", "tsmatProperties", "tsmatSize", "tsmatScale",
                       "tsmatUid", "tsmatShow", "tsmatEmpty", "teffectClasses", "tnodeClasses", "teInfo",
                       "tresource"]
        for (var i = 0; i < members.length; i++)
            compare(typeof TUtils[members[i]], "function", members[i])
        compare(typeof TUtils.systemUid, "string")
    }

    function test_tnetworkutilsMembers() {
        var members = ["reqDownload", "reqUpload", "finished", "progress", "isBusyChanged"]
        for (var i = 0; i < members.length; i++)
            compare(typeof TNetworkUtils[members[i]], "function", members[i])
        compare(TNetworkUtils.isBusy, false)
    }

    function test_effectType() {
        var effect = Qt.createQmlObject("import TBase 1.0; TEffect {}", this)
        verify(effect !== null)
        compare(effect.opacity, 1)
        compare(effect.blendMode, 0)
        var members = ["procPreview", "procOutput", "defaultValue"]
        for (var i = 0; i < members.length; i++)
            compare(typeof effect[members[i]], "function", members[i])
        effect.destroy()
    }

    function test_imageServerType() {
        var server = Qt.createQmlObject("import TBase 1.0; TImpServer {}", this)
        verify(server !== null)
        compare(typeof server.isReady, "boolean")
        tryCompare(server, "isReady", true, 20000)
        server.destroy()
    }

    function test_nodeClassInfoMembers() {
        var members = ["guiQML", "desc", "icon", "text", "preferredClasses", "categoryList", "categoryClasses"]
        for (var i = 0; i < members.length; i++)
            compare(typeof TNodeClassInfo[members[i]], "function", members[i])
        compare(TNodeClassInfo.text("TENodeEmpty"), "Folder")
        compare(TNodeClassInfo.desc("TENodeEmpty"), "Folder Node")
    }

    function test_olderFrameworkTypes() {
        var types = ["TImproc", "TNode"]
        for (var i = 0; i < types.length; i++) {
            var object = Qt.createQmlObject("import TBase 1.0; " + types[i] + " {}", this)
            verify(object !== null, types[i])
            object.destroy()
        }
    }

    function test_treeNodeTypes() {
        var node = Qt.createQmlObject("import TBase 1.0; TTreeNode {}", this)
        verify(node !== null)
        node.destroy()
        var folder = Qt.createQmlObject("import TBase 1.0; TENodeEmpty {}", this)
        compare(folder.className, "TENodeEmpty")
        folder.destroy()
    }

    function test_folderNodeInRegistry() {
        verify(TUtils.tnodeClasses().indexOf("TENodeEmpty") >= 0)
        compare(TUtils.teffectClasses().indexOf("TENodeEmpty"), -1)
        compare(TUtils.teInfo("TENodeEmpty"), { "text": "Folder", "qml": "qrc:/TBase/TENodeEmptyGUI.qml",
                                                "desc": "Folder Node",
                                                "icon": "qrc:/TBase/icons/arrow-up-down-s.png" })
    }

    function test_layerType() {
        var layer = Qt.createQmlObject("import TBase 1.0; TTreeNodeLayer {}", this)
        verify(layer !== null)
        layer.destroy()
        compare([TTreeNodeLayer.NONE, TTreeNodeLayer.COLOR, TTreeNodeLayer.LUM, TTreeNodeLayer.SPOT], [0, 1, 2, 3])
    }

    Loader { id: overlayLoader }

    function test_folderPanel() {
        var component = Qt.createComponent("qrc:/TBase/TENodeEmptyGUI.qml")
        compare(component.status, Component.Ready, component.errorString())
        var folder = Qt.createQmlObject("import TBase 1.0; TENodeEmpty {}", this)
        var panel = component.createObject(this, { tnode: folder, previewOverlayLoader: overlayLoader })
        verify(panel !== null)
        compare(panel.children.length, 0)
        verify(panel.tnode === folder)
        panel.destroy()
        folder.destroy()
    }

    Image {
        id: folderIcon
        source: "qrc:/TBase/icons/arrow-up-down-s.png"
    }

    function test_folderIcon() {
        compare(folderIcon.status, Image.Ready)
        compare(folderIcon.sourceSize.width, 6)
        compare(folderIcon.sourceSize.height, 12)
    }
}
