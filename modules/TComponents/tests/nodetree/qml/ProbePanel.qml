import QtQuick 2.6
import TComponents 1.0

// A layer panel that keeps what its creator had set when it completed.
TENodeGUIStd {
    property var seen: ({})
    Component.onCompleted: seen = {"tnode": tnode, "teffect": teffect, "overlay": previewOverlayLoader}
}
