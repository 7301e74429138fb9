import QtQuick 2.5
import TComponents 1.0

// The Lumora module's start-up panel: the frame's welcome screen, which also
// announces the tour as walkThrough.
TEStartupBase {
    id: _top
    objectName: "TStartup_TLumora"

    signal walkThrough()

    onStartTutorial: walkThrough()
}
