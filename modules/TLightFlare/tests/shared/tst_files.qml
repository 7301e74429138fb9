import QtQuick 2.5
import QtTest 1.1
import TLightFlare 1.0

// Every file the module serves compiles, and the icons have their sizes.
Item {
    id: root

    TestCase {
        name: "ModuleFiles"

        function test_compiles_data() {
            return ["TMainActions", "TMainMenu", "TMainToolBar", "TFileSaveDialog", "TMainPreferrence",
                    "TMainPreferenceDlg", "TPanImagePreview", "TNodeTreeView", "TMenuAddNode", "TToolBar",
                    "TLocationPickerOverlay", "TModuleEntry", "TLightFlareMainGUI", "TPanEffects", "TEffectGridView",
                    "TEffectGridViewDelegate", "TNodeListView", "TPanElements", "TElementGridView",
                    "TElementGridViewDelegate", "TElementListView", "TPanEditing", "TPanEffectEditing"].map(function (f) { return {tag: f, url: "qrc:/TLightFlare/" + f + ".qml"} })
        }
        function test_compiles(data) {
            var component = Qt.createComponent(data.url)
            compare(component.status, Component.Ready, component.errorString())
        }

        function test_iconSizes_data() {
            return [{tag: "add-module-plus", size: Qt.size(31, 30)}, {tag: "arrow-up-down-s", size: Qt.size(6, 12)},
                    {tag: "collapse-white", size: Qt.size(25, 25)}, {tag: "expand-white", size: Qt.size(25, 25)},
                    {tag: "eye_ffffff_20", size: Qt.size(20, 20)}, {tag: "eye-slash_ffffff_20", size: Qt.size(20, 20)},
                    {tag: "list-white", size: Qt.size(25, 25)}, {tag: "right-arrow-white", size: Qt.size(25, 25)},
                    {tag: "trash", size: Qt.size(12, 16)}]
        }
        function test_iconSizes(data) {
            var image = Qt.createQmlObject("import QtQuick 2.5; Image { source: 'qrc:/TLightFlare/icons/" + data.tag
                                           + ".png' }", root)
            compare(image.status, Image.Ready)
            compare(image.sourceSize, data.size)
            image.destroy()
        }
    }
}
