import QtQuick 2.5
import QtTest 1.1
import TEFotrix 1.0

// The photo-lab module's text-field layout page lays out its eight fields.
// The page imports the module frame and preset modules; it is
// skipped while a build lacks them.
Item {
    id: root
    width: 320
    height: 800

    TestCase {
        name: "LayoutTestingPmTextField"
        when: windowShown

        function collectFields(item, found) {
            for (var i = 0; i < item.children.length; ++i) {
                var child = item.children[i]
                if (child.hasOwnProperty("usingWholeNumbers") && child.hasOwnProperty("minimumValue"))
                    found.push(child)
                collectFields(child, found)
            }
            return found
        }

        function test_pageLaysOutItsFields() {
            var component = Qt.createComponent("qrc:/TEFotrix/LayoutTestingPmTextField.qml")
            if (component.status === Component.Error)
                skip("page not loadable in this build: " + component.errorString())
            var page = createTemporaryObject(component, root)
            verify(page !== null)
            compare(page.width, root.width)
            verify(page.height > 0)
            compare(page.height, page.children[0].implicitHeight)

            var fields = collectFields(page, [])
            compare(fields.length, 8)
            for (var i = 0; i < fields.length; ++i)
                compare(fields[i].value, "0", "no field is bound to anything")
        }
    }
}
