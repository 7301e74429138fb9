import QtQuick 2.5
import QtTest 1.1
import TBase 1.0
import "qrc:/TBase/Jsutils.js" as JS

TestCase {
    id: testCase
    name: "Jsutils"

    // Names the library finds through the importing document's scope.
    property var dlogMessages: []
    function dlog(msg) { dlogMessages.push(msg) }
    QtObject {
        id: moduleLoader
        property url source
    }
    QtObject {
        id: dynamicObjectCreator
        property var created: []
        function create(url) {
            var dialog = { url: url, opened: [] }
            dialog.open = function (message) { dialog.opened.push(message) }
            created.push(dialog)
            return dialog
        }
    }

    function test_getFileName_data() {
        return [
            { tag: "file URL", url: "file:///Users/me/Pictures/photo.jpg", result: "photo.jpg" },
            { tag: "Windows path with %5C", url: "C:%5CUsers%5Cme%5Cphoto.png", result: "photo.png" },
            { tag: "Windows path with backslashes", url: "C:\\Users\\me\\photo.png", result: "photo.png" },
            { tag: "bare name", url: "photo.jpg", result: "" },
            { tag: "folder URL", url: "file:///Users/me/", result: "" }
        ]
    }

    function test_getFileName(row) {
        compare(JS.getFileName(row.url), row.result)
    }

    function test_getFileExt_data() {
        return [
            { tag: "jpg", url: "file:///tmp/photo.jpg", result: "JPG" },
            { tag: "bare name", url: "a.png", result: "PNG" },
            { tag: "two extensions", url: "/tmp/archive.tar.gz", result: "GZ" },
            { tag: "dot first", url: "/tmp/.hidden", result: "" },
            { tag: "ends in a dot", url: "/tmp/name.", result: "" },
            { tag: "no dot", url: "/tmp/README", result: "" },
            { tag: "dot only in a folder", url: "/tmp/my.folder/photo", result: "" },
            { tag: "dot only in a Windows folder", url: "C:%5Cmy.folder%5Cphoto", result: "" }
        ]
    }

    function test_getFileExt(row) {
        compare(JS.getFileExt(row.url), row.result)
    }

    function test_getFileNameNoExt_data() {
        return [
            { tag: "upper-case extension", url: "/tmp/photo.JPG", result: "photo." },
            { tag: "lower-case extension stays", url: "/tmp/photo.jpg", result: "photo.jpg" },
            { tag: "dot only in a folder", url: "/tmp/my.folder/photo", result: "photo" }
        ]
    }

    function test_getFileNameNoExt(row) {
        compare(JS.getFileNameNoExt(row.url), row.result)
    }

    function test_getFilePathFromUrl() {
        compare(JS.getFilePathFromUrl("C:%5CUsers%5Cme"), "C:/Users/me")
        compare(JS.getFilePathFromUrl("C:%5cUsers"), "C:%5cUsers")
        compare(JS.getFilePathFromUrl("file:///tmp/a b"), "file:///tmp/a b")
    }

    function test_osPaths_data() {
        return [
            { tag: "drive letter", path: "C:/Users/me.png", mac: false, converted: "C:/Users/me.png" },
            { tag: "mac path without slash", path: "Users/me.png", mac: true, converted: "/Users/me.png" },
            { tag: "leading slash", path: "/Users", mac: true, converted: "//Users" },
            { tag: "empty", path: "", mac: true, converted: "/" }
        ]
    }

    function test_osPaths(row) {
        compare(JS.isMacUrl(row.path), row.mac)
        compare(JS.convertFileUrlForCurrentOS(row.path), row.converted)
    }

    function test_getCurrentModuleNameFromModuleUrl_data() {
        return [
            { tag: "module entry", url: "qrc:/TEVelarte/TModuleEntry.qml", result: "TEVelarte" },
            { tag: "two levels", url: "qrc:/TBase/icons/x.png", result: "TBase/icons" },
            { tag: "triple slash", url: "qrc:///TControls/TErrorDialog.qml", result: "//TControls" },
            { tag: "file URL", url: "file:///tmp/x/y.qml", result: "" }
        ]
    }

    function test_getCurrentModuleNameFromModuleUrl(row) {
        compare(JS.getCurrentModuleNameFromModuleUrl(row.url), row.result)
        compare(JS.getCurrentModuleNameFromModuleUrl(Qt.resolvedUrl(row.url)), row.result)
    }

    function test_currentModuleName() {
        moduleLoader.source = ""
        compare(JS.currentModuleName(), "")
        moduleLoader.source = "qrc:/TEVelarte/TModuleEntry.qml"
        compare(JS.currentModuleName(), "TEVelarte")
    }

    function test_toQMLModel() {
        var empty = JS.toQMLModel([], testCase)
        compare(empty.count, 0)
        var model = JS.toQMLModel([{ a: 1 }, { a: 2 }], testCase)
        compare(model.count, 2)
        compare(model.get(1).a, 2)
        dlogMessages = []
        compare(JS.toQMLModel([{ a: 1 }], null), undefined)
        compare(dlogMessages, ["toQMLModel: exiting function, parent is null"])
    }

    function test_merge() {
        var destination = { a: 1, b: 1 }
        var result = JS.merge(destination, { b: 2 }, { c: 3 }, null)
        verify(result === destination)
        compare(result, { a: 1, b: 2, c: 3 })
        var alone = { x: 1 }
        verify(JS.merge(alone) === alone)
        compare(alone, { x: 1 })
    }

    function test_mergeRecursive() {
        var inner = { x: 1, y: 1 }
        var destination = { s: inner, n: 1 }
        var source = { n: { deep: true } }
        JS.mergeRecursive(destination, { s: { y: 2 } }, undefined)
        verify(destination.s === inner)
        compare(inner, { x: 1, y: 2 })
        JS.mergeRecursive(destination, { s: 5 }, source)
        compare(destination.s, { x: 1, y: 2 })
        verify(destination.n === source.n)
    }

    function test_mergeRecursiveIntoNullThrows() {
        var failed = false
        try {
            JS.mergeRecursive({ n: null }, { n: { a: 1 } })
        } catch (e) {
            failed = e instanceof TypeError
        }
        verify(failed)
    }

    function test_dereference() {
        var nested = { deep: 1 }
        var original = { a: 1, nested: nested }
        var copy = JS.dereference(original)
        verify(copy !== original)
        copy.a = 2
        compare(original.a, 1)
        verify(copy.nested === nested)
    }

    function test_errorDialog() {
        JS.errorDialog("Cannot load texture")
        var dialog = dynamicObjectCreator.created[dynamicObjectCreator.created.length - 1]
        compare(dialog.url, "qrc:///TControls/TErrorDialog.qml")
        compare(dialog.opened, ["Cannot load texture"])
    }
}
