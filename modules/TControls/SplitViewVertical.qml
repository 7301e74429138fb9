import QtQuick 2.5
import TControls 1.0

// View mode "split.view.vertical": before above, after below, in two panes
// of half the root that always show the same part of the image.
SplitViewPanes {
    splitOrientation: Qt.Vertical
}
