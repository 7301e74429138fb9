import QtQuick 2.5

// A panel row: a flare parameter slider from one entry of a
// panel's table (text, key, mark, min, max and step, 0.01 when missing).
FlareParamSlider {
    property var row

    key: row.key
    text: row.text
    defaultValue: row.mark
    minimumValue: row.min
    maximumValue: row.max
    stepSize: row.step !== undefined ? row.step : 0.01
}
