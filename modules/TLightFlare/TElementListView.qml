import QtQuick 2.5

// The element list: one row per child of the edited effect.
TNodeRowList {
    signal setCurrentIndex(int index)

    hideTooltip: qsTr("Hide element")
    showTooltip: qsTr("Show element")

    onRowSelected: setCurrentIndex(index)
}
