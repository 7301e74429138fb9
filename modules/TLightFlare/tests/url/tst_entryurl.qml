import QtQuick 2.5
import QtTest 1.1

// The chooser loads the entry by URL alone: it resolves only once a file has
// imported TLightFlare (this program imports it nowhere else).
Item {
    id: root

    TestCase {
        name: "EntryUrl"

        function test_theUrlResolvesAfterTheImport() {
            // The engine remembers a failed component URL: the probe before is one of the module's icons.
            var before = Qt.createQmlObject("import QtQuick 2.5; Image { cache: false; source: "
                                            + "'qrc:/TLightFlare/icons/trash.png' }", root)
            compare(before.status, Image.Error, "no resources before the import")
            var importer = Qt.createQmlObject("import QtQuick 2.5; import TLightFlare 1.0; QtObject {}", root)
            verify(importer !== null)
            var after = Qt.createComponent("qrc:/TLightFlare/TModuleEntry.qml")
            compare(after.status, Component.Ready, after.errorString())
        }
    }
}
