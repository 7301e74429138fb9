import QtQuick 2.5
import QtTest 1.0

// The main window's dialog builder, with the error dialog missing.
Item {
    id: top

    property var creator: Qt.createComponent(Qt.resolvedUrl("../../qml/ZnDynamicObjectCreator.qml")).createObject(top, {"parentWindow": top})

    TestCase {
        name: "ZnDynamicObjectCreator"

        function test_buildsAReadyComponentUnderTheWindow() {
            var made = creator.create(Qt.resolvedUrl("../qml/ItemRoot.qml"), {"width": 33})
            verify(made !== null)
            compare(made.parent, top)
            compare(made.width, 33)
            made.destroy()
        }

        function test_brokenComponentWithoutErrorDialogThrowsOnce() {
            var thrown = null
            try {
                creator.create(Qt.resolvedUrl("NoSuchDialog.qml"))
            } catch (e) {
                thrown = String(e)
            }
            verify(thrown !== null)
            verify(thrown.indexOf("Unable to create component,\n\n " + Qt.resolvedUrl("NoSuchDialog.qml")) >= 0, thrown)
        }

        function test_brokenErrorDialogItselfIsOnlyReported() {
            var thrown = null
            try {
                creator.create(creator.errorDialogUrl)
            } catch (e) {
                thrown = String(e)
            }
            verify(thrown !== null)
            verify(thrown.indexOf("TErrorDialog.qml") >= 0)
        }
    }
}
