import QtQuick 2.5
import QtQml.Models 2.2
import QtTest 1.1
import TBase 1.0
import TBaseTest 1.0
import "qrc:/TBase/DebugTools.js" as DBG

TestCase {
    name: "DebugTools"

    Item {
        id: plainItem
        width: 120
        height: 30
    }

    ListModel {
        id: twoRows
        ListElement { a: 1 }
        ListElement { a: 2 }
    }

    function test_optionalHeadingToString_data() {
        return [
            { tag: "undefined", heading: undefined, result: "" },
            { tag: "null", heading: null, result: "" },
            { tag: "false", heading: false, result: "" },
            { tag: "zero", heading: 0, result: "" },
            { tag: "empty", heading: "", result: "" },
            { tag: "text", heading: "H", result: "H:\n" },
            { tag: "number", heading: 5, result: "5:\n" }
        ]
    }

    function test_optionalHeadingToString(row) {
        compare(DBG.optionalHeadingToString(row.heading), row.result)
    }

    function test_getIndent() {
        compare(DBG.getIndent(3), "            ")
        compare(DBG.getIndent(2.5), "            ")
        compare(DBG.getIndent(0), "")
        compare(DBG.getIndent(-1), "")
        compare(DBG.getIndent(), "")
    }

    function test_getPrettyObjectString() {
        compare(DBG.getPrettyObjectString({ a: 1 }), "{\n     \"a\": 1\n}")
        compare(DBG.getPrettyObjectString({ a: 1 }, "H"), "H:\n{\n     \"a\": 1\n}")
        compare(DBG.getPrettyObjectString({ a: { b: 2 } }), "{\n     \"a\": {\n          \"b\": 2\n     }\n}")
        compare(DBG.getPrettyObjectString(undefined), "undefined")
        compare(DBG.getPrettyObjectString(undefined, "H"), "H:\nundefined")
    }

    function test_qmlObjectListings() {
        compare(DBG.getPrettyOutputStringForQMLObject({}), "")
        var listing = DBG.getPrettyOutputStringForQMLObject(plainItem, "Item")
        verify(listing.indexOf("Item:\n") === 0)
        verify(listing.indexOf("width(number): 120\n") >= 0, listing)
        verify(listing.indexOf("(function)") < 0, listing)

        var booleans = DBG.getPrettyOutputStringForQMLObjectPropertiesOfType(plainItem, "boolean")
        verify(/(^|\n)visible\(boolean\): (true|false)\n/.test(booleans), booleans)
        verify(booleans.indexOf("enabled(boolean): true\n") >= 0, booleans)
        verify(booleans.indexOf("(number)") < 0, booleans)
        compare(DBG.getPrettyOutputStringForQMLObjectPropertiesOfType(plainItem, "no type", "H"), "H:\n")
    }

    function test_getPrettyLayoutPropertiesString() {
        var text = DBG.getPrettyLayoutPropertiesString(plainItem, 2, "")
        var lines = text.split("\n")
        compare(lines.pop(), "")
        compare(lines.length, 8)
        for (var i = 0; i < lines.length; i++)
            verify(/^ {8}(objectName|x|y|z|width|height|implicitHeight|implicitWidth): /.test(lines[i]), lines[i])
        verify(text.indexOf("        width: 120\n") >= 0)
    }

    Component {
        id: rootItemComponent
        Item { width: 10; height: 20 }
    }

    // The messages that `print` writes, one text per console.log call.
    function logged(print) {
        TestEnv.clearMessages()
        print()
        return TestEnv.messages().map(function (m) { return m.message })
    }

    function test_familyPrintersLogTheirBuilder() {
        compare(logged(function () { DBG.prettyPrintObject({ a: 1 }, "H") }), ["H:\n{\n     \"a\": 1\n}"])
        compare(logged(function () { DBG.prettyPrintQMLObject({}) }), [""])
        var ofType = DBG.getPrettyOutputStringForQMLObjectPropertiesOfType(plainItem, "number", "N")
        compare(logged(function () { DBG.prettyPrintQMLObjectPropertiesOfType(plainItem, "number", "N") }), [ofType])
        compare(logged(function () {
            DBG.prettyPrintQMLObjectPropertiesOfTypeParentsUntilObject(plainItem, twoRows, "number", "N")
        }), [ofType])
    }

    function test_printListModel() {
        compare(logged(function () { DBG.printListModel(twoRows) }), ["{\n    \"a\": 1\n}{\n    \"a\": 2\n}"])
        var empty = Qt.createQmlObject("import QtQml.Models 2.2; ListModel {}", this)
        compare(logged(function () { DBG.printListModel(empty, "H") }), ["H:\n"])
    }

    function test_printQmlObjectPropertiesAndData() {
        compare(logged(function () { DBG.printQmlObjectProperties({ b: 2, a: 1 }, ["a", "b", "missing"]) }),
                ["b: 2\na: 1\n"])
        compare(logged(function () { DBG.printQmlObjectData({ data: [1, 2], other: 3 }) }),
                ["data(object): [\n 1,\n 2\n]\n"])
        compare(logged(function () { DBG.printQmlObjectData({ other: 3 }, "H") }), ["H:\n"])
    }

    function test_printLayoutPropertiesUntilTopOfARootItem() {
        var root = rootItemComponent.createObject(null)
        var messages = logged(function () { DBG.printLayoutPropertiesUntilTop(root) })
        compare(messages.length, 9)
        var last = messages[8]
        compare(last.split("    width: 10\n").length - 1, 5)
        root.destroy()
    }

    function test_printAllVarsInFunction() {
        var messages = logged(function () { DBG.printAllVarsInFunction({ a: 1, b: "x" }, "F") })
        compare(messages.length, 4)
        compare(messages[1], "currentVar a")
        compare(messages[3], "F:\na(string): 1b(string): x")
    }

    function test_qmlPrintAll() {
        var root = rootItemComponent.createObject(null)
        var lines = logged(function () { DBG.qmlPrintAll(root) })[0].split("\n")
        compare(lines[0], "{")
        compare(lines[61], "}")
        compare(lines.length, 63)
        compare(lines[1].indexOf("activeFocus (string): "), 0)
        verify(lines.indexOf("opacity (string): 1") > 0)
        verify(lines.indexOf("x (string): 0") > 0)

        var broken = logged(function () { DBG.qmlPrintAllWithIdStringBroken(root) })[0]
        verify(broken.indexOf("width (string): 10\n") >= 0, broken)
        var leftOut = ["parent (", "children (", "data (", "anchors.fill (", "x (", "clip (", "rotation ("]
        for (var i = 0; i < leftOut.length; i++)
            verify(broken.indexOf("\n" + leftOut[i]) < 0, leftOut[i])
        root.destroy()
    }

    Item {
        id: anchorParent
        Item { id: filling; anchors.fill: parent }
    }

    function test_qmlPrintAnchors() {
        var messages = logged(function () { DBG.qmlPrintAnchors(filling) })
        compare(messages.length, 11)
        for (var i = 0; i < 10; i++)
            compare(messages[i].indexOf("current anchor: "), 0, messages[i])
        var block = messages[10]
        verify(block.indexOf("anchors.fill: " + anchorParent + "\n") >= 0, block)
        verify(block.indexOf("parent: " + anchorParent + "\n") >= 0, block)
    }

    function test_cyclicValuesRaise() {
        var cyclic = {}
        cyclic.self = cyclic
        var raised = false
        try {
            DBG.getPrettyObjectString(cyclic)
        } catch (e) {
            raised = e instanceof TypeError
        }
        verify(raised)
    }
}
