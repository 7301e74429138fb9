import QtQuick 2.5

Item {
    property string title
    property string _which
    signal no()
}
