import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import QtQuick.Layouts 1.2
import Qt.labs.settings 1.0
import QtQml.Models 2.2
import TBase 1.0
import TControls 1.0
import TPresets 1.0
import TComponents 1.0
import TEFotrix 1.0
import "qrc:/TBase/QvConfigure.js" as TC

// The photo-lab module in the effect module frame: the effect's node tree
// under "LAYERS", an empty "MASK" panel, the text-field layout page and a
// node image view that shows no node.
TEModuleBase {
    id: top

    teffect: TTestLayer {}

    TParamPanel {
        objectName: "layersPanel"
        panelTitle: qsTr("LAYERS")
        state: "expanded"

        TENodeTreePmPan {
            id: treepan
            objectName: "treepan"
            teffect: top.teffect
        }
    }

    TParamPanel {
        objectName: "maskPanel"
        panelTitle: qsTr("MASK")
        state: "collapsed"
    }

    LayoutTestingPmTextField {
        objectName: "textFieldPage"
    }

    TNodeImageView {
        objectName: "nodeImageView"
    }
}
