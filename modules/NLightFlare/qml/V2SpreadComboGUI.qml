import QtQuick 2.5

// The panel of the V2SpreadCombo node.
V2SubElementComboPanel {
    title: "Spread Combo"
    kindKey: "spreadcomboboxcurrentindex"
    closestElement: true
}
