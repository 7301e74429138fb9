import QtQuick 2.5

// STAND-IN for the community login view published as tLogin: it counts the
// requests to show it and shows nothing. Replaced by the real view.
Item {
    property int openRequests: 0

    visible: false

    function open(show) {
        if (show)
            openRequests++
    }
}
