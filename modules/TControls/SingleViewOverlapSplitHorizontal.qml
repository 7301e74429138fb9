import QtQuick 2.5
import TControls 1.0

// View mode "single.view.overlap.split.horizontal": the overlapped view with a
// red vertical line; left of it the before image, right of it the after image.
SingleViewOverlapSplit {
    orientation: Qt.Horizontal
}
