import QtQuick 2.5

// The panel of the V2LensTextureCombo node.
V2SubElementComboPanel {
    title: "Lens Texture Combo"
    kindKey: "lenstexturecomboboxcurrentindex"
}
