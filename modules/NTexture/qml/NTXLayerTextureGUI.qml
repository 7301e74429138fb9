import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.1
import QtQuick.Dialogs 1.2
import TBase 1.0
import TControls 1.0
import TComponents 1.0
import NTexture 1.0

// The texture layer's panel.
NTXTexturePanel {
    textureCategoryGroupUID: "LayerTexture"
}
