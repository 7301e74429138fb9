import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.1
import QtQuick.Dialogs 1.2
import TBase 1.0
import TControls 1.0
import TComponents 1.0
import NTexture 1.0

// The light-leak layer's panel: no detail row.
NTXTexturePanel {
    textureCategoryGroupUID: "LayerLightLeak"
    myTexturesName: qsTr("My Light Leaks")
    rowKeys: ["Sat", "CastStrength", "CastHue"]
}
