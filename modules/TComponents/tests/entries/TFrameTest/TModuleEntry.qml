import QtQuick 2.5
import TComponents 1.0
import FrameTest 1.0

// A module entry on the frame with the recording effect, one slider-less
// parameter item and the masking panel, declared as the module entries do.
TEModuleBase {
    id: entry

    teffect: RecordingEffect {}

    Item {
        objectName: "entryParameter"
        width: 10
        height: 10
    }

    TEModuleMaskingPanel {
        id: maskingCollapsiblePanel
        objectName: "maskingPanel"
        teffect: entry.teffect
        overlayLoader: entry.previewOverlayLoader
    }
}
