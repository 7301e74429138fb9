import QtQuick 2.5
import TComponents 1.0
import TEVelarte 1.0

// The painterly effect on the frame, as the painterly entry declares it.
TEModuleBase {
    id: entry

    maxScale: 1.0
    teffect: TVelarte {}

    TEModuleMaskingPanel {
        id: maskingCollapsiblePanel
        objectName: "maskingPanel"
        teffect: entry.teffect
        overlayLoader: entry.previewOverlayLoader
    }
}
