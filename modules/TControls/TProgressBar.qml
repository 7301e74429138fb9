import QtQuick 2.5
import "qrc:/TBase/QvConfigure.js" as TC

// Busy strip: fills from left to right in the time earlier operations took
// (a running average) and stays hidden while operations are expected to be short.
Item {
    id: _bar

    property bool inProgress: false
    property int delayShownMS: 50

    visible: inProgress && indicator._ms > delayShownMS

    onInProgressChanged: {
        if (inProgress) {
            indicator._start = new Date()
            indicator.state = "INPROG"
            return
        }
        indicator.state = ""
        var elapsed = new Date() - indicator._start
        indicator._ms = Math.max(0, 0.8 * indicator._ms + 0.2 * elapsed)
    }

    Rectangle {
        id: indicator
        objectName: "indicator"

        property var _start
        property real _ms: 500

        anchors.top: parent.top
        anchors.topMargin: 1
        anchors.left: parent.left
        height: _bar.height - 1
        width: 0
        color: TC.colorProgressBar

        states: State {
            name: "INPROG"
            PropertyChanges { target: indicator; width: _bar.width }
        }
        transitions: Transition {
            from: ""
            to: "INPROG"
            NumberAnimation { property: "width"; from: 0; to: _bar.width; duration: indicator._ms }
        }
    }
}
