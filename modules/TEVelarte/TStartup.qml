import QtQuick 2.5
import TComponents 1.0

// The painterly module's start-up panel: the frame's welcome screen, which
// also announces the tour as walkThrough.
TEStartupBase {
    objectName: "TStartup_TVelarte"

    signal walkThrough()

    onStartTutorial: walkThrough()
}
