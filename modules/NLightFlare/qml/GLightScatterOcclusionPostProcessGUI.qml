import QtQuick 2.5
import QtQuick.Controls 1.3
import QtQuick.Layouts 1.1
import QtQuick.Dialogs 1.2
import TBase 1.0
import TControls 1.0

// The scatter occlusion post-process panel: the mask picture (no file name
// shown), the scattering method, the strength and the decay.
TNodeGUIStd {
    id: _top

    title: "Light Scatter Occlusion PostProc"

    FlareImageFileControls {
        objectName: "imageFile"
        tnode: _top.tnode
        showsFileName: false
        buttonText: "Open a mask Image"
        buttonWidth: 80
    }
    FlareParamSlider {
        tnode: _top.tnode; writesInRange: true
        row: {"text": "Method", "key": "methodIndex", "mark": 1, "min": 1, "max": 2, "step": 1}
    }
    FlareParamSlider {
        tnode: _top.tnode; writesInRange: true
        row: {"text": "Brightness", "key": "brightnessToSprite", "mark": 1.5, "min": 0, "max": 2}
    }
    FlareParamSlider {
        tnode: _top.tnode; writesInRange: true
        row: {"text": "decay", "key": "decay", "mark": 0.99, "min": 0, "max": 1}
    }
}
