import QtQuick 2.5

// The instruction text of a tour call-out.
Text {
    font.pointSize: fontSizeStd * 1.1
    wrapMode: Text.WordWrap
    lineHeightMode: Text.ProportionalHeight
    lineHeight: 1.2
    verticalAlignment: Text.AlignVCenter
    textFormat: Text.StyledText
}
