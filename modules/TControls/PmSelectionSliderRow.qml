import QtQuick 2.5
import QtQuick.Layouts 1.2

// One slider of the selection panels over the key of an effect or a node,
// with room for a colour swatch on its right. It reports the user's values
// (write) and the release (commit); the panel writes them.
RowLayout {
    id: _row

    property var target: null
    property string key: ""
    property alias sliderName: _slider.objectName
    property alias text: _slider.text
    property alias defaultValue: _slider.defaultValue
    property alias minimumValue: _slider.minimumValue
    property alias backgroundImage: _slider.backgroundImage
    property bool shown: true
    // A 30 x 20 swatch of this colour when set; swatchSpace keeps its room empty.
    property string swatchColor: ""
    property bool swatchSpace: false

    signal write(string key, real value)
    signal commit()

    Layout.fillWidth: true
    visible: shown

    PmSlider {
        id: _slider
        minimumValue: 0
        maximumValue: 1
        value: _row.target ? _row.target[_row.key] : 0
        isEnabled: _row.shown
        Layout.fillWidth: true
        onUpdateValue: _row.write(_row.key, value)
        onUndoPoint: _row.commit()
    }
    Item {
        visible: _row.swatchColor !== ""
        Layout.preferredWidth: 4
    }
    Rectangle {
        objectName: _slider.objectName + "Swatch"
        visible: _row.swatchColor !== "" || _row.swatchSpace
        Layout.preferredWidth: 30
        Layout.preferredHeight: 20
        color: _row.swatchColor !== "" ? _row.swatchColor : "transparent"
    }
}
