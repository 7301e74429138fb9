import QtQuick 2.5
import ZvTestStubs 1.0

// The image server item; tests decide when it is ready.
Item {
    property bool isReady: false
    Component.onCompleted: Recorder.server = this
}
