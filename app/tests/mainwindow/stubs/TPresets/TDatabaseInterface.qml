import QtQuick 2.5
import ZvTestStubs 1.0

Item {
    property QtObject preset: QtObject {
        function storeLastAppliedPreset(text) { Recorder.add("storeLastAppliedPreset " + text) }
        function getLastAppliedPresetGuid() { return "last-applied-guid" }
    }
    function setModuleUid(url) { Recorder.add("setModuleUid " + url) }
    Component.onCompleted: Recorder.add("store created")
}
