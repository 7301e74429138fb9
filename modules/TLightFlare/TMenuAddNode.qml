import QtQuick 2.5
// The light-flare add-node menu: choosing an entry only names the class;
// the holder adds it.
TMenuAddNodeBase {
    id: menu

    signal addNode(string className)

    onEntryChosen: addNode(className)
    Component.onCompleted: console.log("TMenuAddNode: " + tnodeName, preferredList, categoryList)
}
