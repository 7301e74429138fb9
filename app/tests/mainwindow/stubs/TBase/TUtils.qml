pragma Singleton
import QtQuick 2.5

QtObject {
    property string systemUid: "stub-system-uid"
    function processEvents() {}
    function stringToUrl(text) { return "file://" + text }
    function urlToFileName(url) { var s = String(url); return s.substring(s.lastIndexOf("/") + 1) }
    function presetToString(preset) { return JSON.stringify(preset) }
}
