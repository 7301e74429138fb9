import QtQuick 2.5
import QtQuick.Controls 1.4
import TControls 1.0

// The scrolling grid of the element library, one cell per class name.
ScrollView {
    id: _top

    property alias model: gridView.model
    property alias gridView: gridView

    signal hoverElement(string elementName)
    signal removeElement()
    signal addElement(string elementName)

    clip: true
    verticalScrollBarPolicy: Qt.ScrollBarAlwaysOn
    style: TScrollViewStyle {}

    GridView {
        id: gridView
        objectName: "elementGrid"
        width: _top.width
        height: _top.height
        cellWidth: 175
        cellHeight: 120
        currentIndex: -1
        delegate: TElementGridViewDelegate {
            width: gridView.cellWidth
            height: gridView.cellHeight
            elementName: modelData
            onHoverElement: _top.hoverElement(elementName)
            onRemoveElement: _top.removeElement()
            onAddElement: _top.addElement(elementName)
        }
    }
}
