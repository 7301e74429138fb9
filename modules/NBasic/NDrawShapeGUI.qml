import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.1
import TBase 1.0
import TControls 1.0
import TComponents 1.0
import NBasic 1.0

// The draw-shape layer's panel: the title and the layer controls.
TENodeGUIStd {
    id: _top

    title: "Draw Shape"
}
