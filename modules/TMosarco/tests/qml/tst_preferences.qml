import QtQuick 2.5
import QtQuick.Dialogs 1.2
import QtTest 1.1
import TMosarco 1.0
// The stub modules' plug-ins, so their loaders are in the resources.
import TETestLayer 1.0
import TEClarity 1.0
import TEColorReMap 1.0
import TEFotrix 1.0

// The shared preference loader of the node editor and of the stub modules:
// the node editor's dialog opens from each, Clear stores at once, and the
// dialog opens again after OK and after a dismissal.
Item {
    id: root
    width: 600
    height: 400

    Loader { id: loaderHolder }

    TestCase {
        name: "SharedPreferences"
        when: windowShown

        function loadLoader(url) {
            loaderHolder.source = url
            verify(loaderHolder.item !== null, url)
            return loaderHolder.item
        }
        function opened(loader) {
            tryVerify(function () { return loader.item !== null && loader.item.visible }, 3000)
            return loader.item
        }

        function test_eachCarrierOpensTheNodeEditorsDialog_data() {
            return [{tag: "TMosarco", url: "qrc:/TMosarco/TMainPreferrence.qml"},
                    {tag: "TETestLayer", url: "qrc:/TETestLayer/TMainPreferrence.qml"},
                    {tag: "TEClarity", url: "qrc:/TEClarity/TMainPreferrence.qml"},
                    {tag: "TEColorReMap", url: "qrc:/TEColorReMap/TMainPreferrence.qml"},
                    {tag: "TEFotrix", url: "qrc:/TEFotrix/TMainPreferrence.qml"}]
        }
        function test_eachCarrierOpensTheNodeEditorsDialog(data) {
            var loader = loadLoader(data.url)
            compare(loader.settings.category, "Preference")
            compare(loader.settings.gpuCache, 0.7)
            loader.open()
            var dialog = opened(loader)
            compare(String(loader.source), "qrc:/TMosarco/TMainPreferenceDlg.qml")
            compare(dialog.settings, loader.settings)
            dialog.close()
            tryCompare(loader, "status", Loader.Null)
            loaderHolder.source = ""
        }

        function test_clearStoresAtOnceAndTheDialogOpensAgain_data() {
            return [{tag: "after OK", close: function (d) { d.click(StandardButton.Ok) }},
                    {tag: "dismissed", close: function (d) { d.close() }}]
        }
        function test_clearStoresAtOnceAndTheDialogOpensAgain(data) {
            var loader = loadLoader("qrc:/TMosarco/TMainPreferrence.qml")
            loader.settings.initialExampleImage = "file:///tmp/start.jpg"
            loader.open()
            var dialog = opened(loader)
            var text = findChild(dialog, "autoImage")
            compare(text.text, "file:///tmp/start.jpg")
            findChild(dialog, "clearButton").clicked()
            compare(String(loader.settings.initialExampleImage), "", "written before OK")
            compare(text.text, "")
            data.close(dialog)
            tryCompare(loader, "status", Loader.Null)
            loader.open()
            verify(opened(loader) !== dialog, "a fresh dialog")
            opened(loader).close()
            tryCompare(loader, "status", Loader.Null)
            loaderHolder.source = ""
        }
    }
}
