import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import TBase 1.0
import "qrc:/TBase/QvConfigure.js" as TC

// The tab bar of the masking panel. A click selects the tab, then announces
// itself with tTabClicked, so the panel can tell user clicks from other
// changes of the current tab.
TabViewStyle {
    id: _style

    signal tTabClicked()

    frameOverlap: 1

    tab: Rectangle {
        implicitHeight: 26
        implicitWidth: Math.max(titleText.implicitWidth + 10, 80)
        border.color: TC.colorImageBorder
        border.width: styleData.selected ? 1 : 0
        gradient: Gradient {
            GradientStop { position: 0; color: "#313434" }
            GradientStop { position: 1; color: "#3b3d3d" }
        }

        Text {
            id: titleText
            anchors.centerIn: parent
            text: styleData.title
            color: styleData.selected ? TC.colorSliderAccent : "gray"
        }

        Rectangle {
            width: parent.width
            height: 2
            anchors.bottom: parent.bottom
            color: styleData.selected ? "#3b3d3d" : TC.colorImageBorder
        }

        MouseArea {
            anchors.fill: parent
            onClicked: {
                control.currentIndex = styleData.index
                _style.tTabClicked()
            }
        }
    }

    frame: Rectangle {
        gradient: Gradient {
            GradientStop { position: 0; color: "#3b3d3d" }
            GradientStop { position: 1; color: "#313434" }
        }
    }
}
