import QtQuick 2.5
import TComponents 1.0

TEStartupBase {
    objectName: "TStartup_TFrameTest"

    signal walkThrough()

    onStartTutorial: walkThrough()
}
