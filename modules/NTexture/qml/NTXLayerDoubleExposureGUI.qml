import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.1
import QtQuick.Dialogs 1.2
import TBase 1.0
import TControls 1.0
import TComponents 1.0
import NTexture 1.0

// The double-exposure layer's panel: no detail row.
NTXTexturePanel {
    textureCategoryGroupUID: "LayerDoubleExposure"
    myTexturesName: qsTr("My Images")
    rowKeys: ["Sat", "CastStrength", "CastHue"]
}
