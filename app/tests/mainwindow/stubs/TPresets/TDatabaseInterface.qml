import QtQuick 2.5
import ZvTestStubs 1.0

Item {
    property QtObject preset: QtObject {
        function storeLastAppliedPreset(text) { Recorder.add("storeLastAppliedPreset " + text) }
        function getLastAppliedPresetGuid() { return "last-applied-guid" }
    }
    property QtObject local: QtObject {
        readonly property string damagedStoreKeptAs: Recorder.replacedStore ? Recorder.replacedStore.keptAs : ""
        readonly property int salvagedPresets: Recorder.replacedStore ? Recorder.replacedStore.salvaged : 0
    }
    function setModuleUid(url) { Recorder.add("setModuleUid " + url) }
    Component.onCompleted: Recorder.add("store created")
}
