import QtQuick 2.6
import QtQuick.Controls 1.4
import TBase 1.0
import TControls 1.0
import TPresets 1.0
import NTexture 1.0
import Adjust 1.0
import NELightFlare 1.0
import TEVelarte 1.0

// The node-tree panel's actions and its add-node menu. The imports load the
// node libraries, which register the menu's classes. Clearing goes through
// the node panel loader: it unloads the panel first and the tree panel
// clears in its reply.
Item {
    id: top

    property TEffect teffect: null
    property ListView nodeListView: null
    property TENodeGUILoader nodeGuidLoader: null

    property Action actAddNode: Action {
        text: "Add.."
        iconSource: "qrc:/TComponents/icons/cog-double-2.png"
        onTriggered: menuAddNode.popup()
    }
    property Action actClearChildren: Action {
        text: "Clear"
        iconSource: "qrc:/TComponents/icons/cog-double-2.png"
        enabled: !!top.nodeListView && !!top.nodeListView.currentRoot
                 && top.nodeListView.currentRoot.children.length > 0
        onTriggered: top.funcClearChildren()
    }
    property Action actClearAll: Action {
        text: "ClearAll"
        iconSource: "qrc:/TComponents/icons/cog-double-2.png"
        tooltip: qsTr("clear all node")
        enabled: !!top.teffect && top.teffect.rootNode.children.length > 0
        onTriggered: top.funcClearAll()
    }
    property Menu menuAddNode: Menu {
        style: TMenuStyle {}

        Instantiator {
            model: ["TENodeEmpty", "NBrightnessContrast", "NBlurSimple", "NDrawShape", "NTextureLayer", "Adjust",
                    "V2GroupRelativeToOnePxl", "V2SpotLight", "V2GlowDisc4", "V2GlowDiscFading", "V2GlowRing",
                    "V2TriangleTwoSpike", "V2NorthStar", "V2ChromaHoop", "V2StarBurst", "V2StreakCombo",
                    "V2StreakBumpCombo", "V2SpreadCombo", "V2LensTextureCombo", "V2LightMask", "V2LoadImageDrawIt",
                    "V2SnowGlowVer2", "V2StarBurstSunRaysSymmetric", "V2StarBurstFanRays", "V2StarBurstSnowGlow",
                    "V2StarBurstNormalSunRays", "V2StarBurstSunRaysDense", "V2StarBurstSunRaysLong",
                    "V2StrainghtLineBursts"]
            MenuItem {
                property string cname: modelData
                text: TUtils.teInfo(cname)["text"] || ""
                onTriggered: top.addNode(cname)
            }
            onObjectAdded: top.menuAddNode.insertItem(index, object)
            onObjectRemoved: top.menuAddNode.removeItem(object)
        }
    }

    signal addNode(string classname)

    function funcClearChildren() {
        nodeGuidLoader.loadReq(null, null, {"req": "clearNodeChildren", "node": nodeListView.currentRoot})
    }

    function funcClearAll() {
        nodeGuidLoader.loadReq(null, null, {"req": "clearAllChildren"})
    }
}
