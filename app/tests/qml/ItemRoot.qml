import QtQuick 2.5

// Test root that is not a window.
Item {
    width: 10
    height: 10
}
