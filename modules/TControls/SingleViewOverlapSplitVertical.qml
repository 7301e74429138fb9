import QtQuick 2.5
import TControls 1.0

// View mode "single.view.overlap.split.vertical": the overlapped view with a
// red horizontal line; above it the before image, below it the after image.
SingleViewOverlapSplit {
    orientation: Qt.Vertical
}
