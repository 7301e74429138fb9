import QtQuick 2.5

// The slider of the second-generation panels: a Reset mark outside the
// range is written as the range's nearer end.
FlareParamSlider {
    writesInRange: true
}
