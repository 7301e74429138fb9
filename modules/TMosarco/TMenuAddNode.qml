import QtQuick 2.5
// The node editor's add-node menu: choosing an entry adds that class through
// the holder's tree view, under the row of modelIndex (null: the root).
TMenuAddNodeBase {
    id: menu

    styledSubMenus: false

    onEntryChosen: treeView.addChild(className, modelIndex)
    onCategoryListChanged: console.log("============---" + tnodeName, categoryList)
    onClassListRead: console.log("===========sss----------" + tnodeName, category, "--", classes)
}
