import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.1
import TBase 1.0
import TControls 1.0
import TComponents 1.0
import NBasic 1.0

// The brightness and contrast layer's panel.
TENodeGUIStd {
    id: _top

    title: "Brightness Contrast"

    TENodeParamSlider { tnode: _top.tnode; teffect: _top.teffect; key: "brightness"; text: "Brightness" }
    TENodeParamSlider { tnode: _top.tnode; teffect: _top.teffect; key: "contrast"; text: "Contrast" }
}
