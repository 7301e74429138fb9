import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2
import "qrc:/TBase/Jsutils.js" as JS

// The texture browser's category chooser: the pseudo categories, when shown,
// then the categories of the group.
ComboBox {
    id: _comboBox

    property string textureCategoryGroupUID: ""
    property bool displayPseudoCategories: true
    property var categories: getCategoryNamesWithPseudoCategories()

    Layout.preferredWidth: 150
    style: PmComboBoxStyle {}
    activeFocusOnPress: true
    model: categories
    textRole: "text"
    currentIndex: 0

    // A failing query leaves the chooser without entries.
    function getCategoryNamesWithPseudoCategories() {
        try {
            var names = tDatabase.resource.getCategoryNamesAsArray(textureCategoryGroupUID, displayPseudoCategories)
            return JS.toQMLModel(names, _comboBox)
        } catch (error) {
            console.log("TextureBrowser::ComboBox::getCategoryNamesWithPseudoCategories(): " + (error.message || error))
            return JS.toQMLModel([], _comboBox)
        }
    }

    TWheelGate {}
}
