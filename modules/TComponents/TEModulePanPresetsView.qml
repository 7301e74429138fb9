import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import QtQuick.Layouts 1.2
import QtQuick.Dialogs 1.2
import QtQml.Models 2.2
import TBase 1.0
import TControls 1.0
import TPresets 1.0
import "qrc:/TBase/QvConfigure.js" as TC
import "qrc:/TBase/Jsutils.js" as JS
import "qrc:/TBase/DebugTools.js" as DBG

// The preset gallery of an effect module: a grid of thumbnail cells over the
// module's presets, filtered by the tool bar, applied by a click or the keys.
//
// A preset the effect refuses is reported and not recorded: the effect's
// record, its undo history and the selection stay as they were. A refresh
// after a synchronisation keeps the preset selected before, not its index.
Rectangle {
    id: _top

    property TEffect teffect: null
    property var actions: null
    readonly property var selectedPreset: presetThumbnailGalleryGridView.currentIndex >= 0
                                          && presetThumbnailGalleryGridView.currentIndex < currentPresets.count
                                          ? currentPresets.get(presetThumbnailGalleryGridView.currentIndex)
                                          : undefined
    property alias currentIndex: presetThumbnailGalleryGridView.currentIndex
    property ListModel currentPresets: ListModel {}
    property ListModel allPresets: ListModel {}
    property bool presetEdited: false
    property bool debug: false
    property var sortModel: ["(A-Z)", "(Z-A)"]
    property alias browseButton: expandPresetGalleryButton
    property alias sortAlphaButton: cbSort
    property alias topToolbar: tBar
    property int resetCount: 0
    property int updateGalleryCount: 0
    property bool firstTime: true

    signal goToPresetEditingPanel()
    signal expandGalleryButtonClicked()

    color: enabled ? TC.colorToolbarPanel : "#01000000"
    opacity: enabled ? 1.0 : 0.01

    Connections {
        id: connections_tDatabase_dbSync
        target: tDatabase.dbSync
        function onEndSync(syncResult) {
            if (syncResult !== "data")
                return
            var guid = _top.selectedPreset ? _top.selectedPreset.guid : undefined
            refreshPresets()
            if (guid !== undefined)
                presetThumbnailGalleryGridView.currentIndex = indexOrNone(guid)
        }
    }

    Connections {
        id: connections_tDatabase_user
        target: tDatabase.user
        function onLoginStatus(message) {
            if (message === "success" && tBar.categoriesVisible)
                refreshPresets()
        }
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onEntered: {}
        onPositionChanged: {}
        onPressed: {}
        onWheel: {}
    }

    TToolBar {
        id: tBar
        objectName: "tBar"

        property int minWidth: 320
        property int sortWidth: minWidth + 30
        property int communityWidth: sortWidth + 100
        property int searchWidth: communityWidth + 180
        property int maxWidth: searchWidth
        property bool selectCategory: true
        readonly property bool sortVisible: width > sortWidth
        readonly property bool communityVisible: width > communityWidth
        readonly property bool searchVisible: width > searchWidth || !selectCategory
        readonly property bool categoriesVisible: width > maxWidth || selectCategory
        readonly property bool selectorVisible: !(searchVisible && categoriesVisible)
        // Where the right-hand cluster must end on the left: clear of "Browse".
        readonly property real browseEnd: expandPresetGalleryButton.x + expandPresetGalleryButton.width + 5

        // The width, up to 190, of the cluster's box whose right edge is
        // given: what is left of it once the sort button and the community
        // box beside it stand clear of "Browse".
        function boxWidth(rightEdge) {
            var left = browseEnd + (cbSort.visible ? cbSort.width + 5 : 0)
                    + (cbCommunity.visible ? cbCommunity.width + 12 : 0)
            return Math.max(0, Math.min(190, rightEdge - left))
        }

        anchors.top: parent.top
        width: _top.width
        state: "categories"
        states: [
            State { name: "categories"; PropertyChanges { target: tBar; selectCategory: true } },
            State { name: "search"; PropertyChanges { target: tBar; selectCategory: false } }
        ]

        Rectangle {
            id: bottomBar
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: "#000000"
        }

        // Each control is anchored to its visible neighbour: a cluster at the
        // right edge, "Browse" alone at the left. The cluster's leftmost box
        // gives up width where the bar is too narrow for all of it.
        Item {
            id: tBarControls
            anchors.fill: parent

            TToolButtonIcon {
                id: expandPresetGalleryButton
                objectName: "expandPresetGalleryButton"
                anchors.verticalCenter: parent.verticalCenter
                anchors.left: parent.left
                anchors.leftMargin: 5
                visible: !!_top.currentPresets
                iconSource: "qrc:/TComponents/icons/grid-white.png"
                text: qsTr("Browse")
                tooltip: qsTr("Show/hide browse view")
                onClicked: _top.expandGalleryButtonClicked()
            }

            TToolButtonIcon {
                id: cbSort
                objectName: "cbSort"
                anchors.verticalCenter: parent.verticalCenter
                // The checked label; a new list of labels starts at its first.
                property string sortValue: "(A-Z)"
                anchors.right: cbCommunity.visible ? cbCommunity.left
                             : cbCategory.visible ? cbCategory.left : searchTextField.left
                anchors.rightMargin: 5
                visible: tBar.sortVisible
                iconSource: "qrc:///TPresets/icons/sort-alpha-asc_ffffff_20.png"
                text: qsTr("Sort")
                tooltip: qsTr("Sort effects by...")
                onClicked: sortDownMenu.popup()

                ExclusiveGroup { id: egSortDownMenu }

                Menu {
                    id: sortDownMenu
                    objectName: "sortDownMenu"
                    Instantiator {
                        model: _top.sortModel
                        MenuItem {
                            text: modelData || ""
                            checkable: true
                            checked: index === 0
                            exclusiveGroup: egSortDownMenu
                            onTriggered: {
                                dlog("sortDownMenu::" + text + "::onTriggered()")
                                checked = true
                                cbSort.sortValue = text
                                if (tBar.sortVisible)
                                    refreshPresets()
                            }
                        }
                        onObjectAdded: sortDownMenu.insertItem(index, object)
                        onObjectRemoved: sortDownMenu.removeItem(object)
                    }
                }
            }

            ComboBox {
                id: cbCommunity
                objectName: "cbCommunity"
                anchors.verticalCenter: parent.verticalCenter
                property var communityOptions: [{ "text": "Local" }, { "text": "Community" }, { "text": "Both" }]
                anchors.right: cbCategory.visible ? cbCategory.left : searchTextField.left
                anchors.rightMargin: 12
                // As wide as its widest entry.
                width: Math.max(90, implicitWidth)
                height: 27
                visible: tBar.communityVisible
                model: communityOptions
                textRole: "text"
                style: PmComboBoxStyle {}
                onCurrentIndexChanged: {
                    dlog("cbCommunity::onCurrentIndexChanged()")
                    if (!tBar.communityVisible)
                        return
                    if (communityOptions[currentIndex].text === "Local") {
                        _top.sortModel = ["(A-Z)", "(Z-A)"]
                    } else {
                        dlog("cbCommunity::onCurrentIndexChanged::dbSync")
                        _top.sortModel = ["(A-Z)", "(Z-A)", "New", "Downloads"]
                        tDatabase.dbSync.syncNow()
                    }
                    refreshPresets()
                }
            }

            ComboBox {
                id: cbCategory
                objectName: "cbCategory"
                anchors.verticalCenter: parent.verticalCenter
                property var categories: tDatabase.preset.getCategories(true)
                property var currentCategory
                // The box starts at the saved index only once it is complete.
                property bool completed: false
                anchors.right: searchTextField.visible ? searchTextField.left : cbSelector.left
                anchors.rightMargin: searchTextField.visible ? 15 : 0
                width: tBar.boxWidth(searchTextField.visible ? searchTextField.x - 15 : cbSelector.x)
                height: 27
                visible: tBar.categoriesVisible
                model: categories
                textRole: "text"
                style: PmComboBoxStyle {}
                onCurrentIndexChanged: {
                    dlog("cbCategory::onCurrentIndexChanged()")
                    if (!categories || !completed)
                        return
                    currentCategory = categories[currentIndex]
                    mainSettings.savedCategory = currentIndex
                    if (!tBar.categoriesVisible)
                        return
                    dlog("cbCategory::onCurrentIndexChanged(): refreshPresets(")
                    refreshPresets(_top.recordedGuid() ? -1 : 0)
                }
                Component.onCompleted: {
                    completed = true
                    currentIndex = _top.savedCategoryIndex()
                    currentCategory = categories ? categories[currentIndex] : undefined
                    refreshPresets()
                    dlog("cbCategory::Component.onCompleted(): ")
                }
            }

            TextField {
                id: searchTextField
                objectName: "searchTextField"
                anchors.verticalCenter: parent.verticalCenter
                anchors.right: cbSelector.visible ? cbSelector.left : goToEditingPanelButton.left
                anchors.rightMargin: cbCategory.visible ? 5 : 0
                width: cbCategory.visible ? 190 : tBar.boxWidth(cbSelector.x)
                height: 27
                visible: tBar.searchVisible
                placeholderText: qsTr("Search...")
                validator: RegExpValidator { regExp: /[\w ]+/ }
                // Only the key code goes on: the frame's single-key commands
                // must not act while the user types. Escape, which no
                // shortcut takes from a field, leaves it for the gallery.
                Keys.onPressed: {
                    if (event.key === Qt.Key_Return) {
                        refreshPresets()
                        event.accepted = true
                    } else if (event.key === Qt.Key_Escape) {
                        presetThumbnailGalleryGridView.forceActiveFocus()
                        event.accepted = true
                    } else {
                        handleKeyPressedEvent(event.key)
                    }
                }
            }

            TToolButtonIcon {
                id: cbSelector
                objectName: "cbSelector"
                anchors.verticalCenter: parent.verticalCenter
                anchors.right: goToEditingPanelButton.left
                anchors.rightMargin: -10
                visible: tBar.selectorVisible
                action: Action {
                    iconSource: "qrc:/TControls/icons/list-white.png"
                    tooltip: qsTr("Filter effects by...")
                    onTriggered: {
                        dlog("cbSelector::onTriggered()")
                        presetEdit.popup()
                    }
                }

                ExclusiveGroup { id: egPresetEdit }

                Menu {
                    id: presetEdit
                    objectName: "presetEdit"
                    MenuItem {
                        id: presetEditMenuItemCategories
                        objectName: "presetEditMenuItemCategories"
                        text: "Categories"
                        checkable: true
                        checked: true
                        exclusiveGroup: egPresetEdit
                        onTriggered: _top.chooseFilter(presetEditMenuItemCategories, "categories")
                    }
                    MenuItem {
                        id: presetEditMenuItemSearch
                        objectName: "presetEditMenuItemSearch"
                        text: "Search"
                        checkable: true
                        exclusiveGroup: egPresetEdit
                        onTriggered: _top.chooseFilter(presetEditMenuItemSearch, "search")
                    }
                }
            }

            TToolButtonIcon {
                id: btPack
                anchors.verticalCenter: parent.verticalCenter
                property var packQuery: { "text": "All" }
                visible: false
                action: Action {
                    iconSource: "qrc:/TComponents/icons/present-box.png"
                    text: qsTr("Pack")
                    onTriggered: presetPackList.popup()
                }

                ExclusiveGroup { id: egPack }

                Menu {
                    id: presetPackList
                    style: TMenuStyle { iconSize: Qt.size(48, 48) }
                    Instantiator {
                        id: presetPackInst
                        MenuItem { exclusiveGroup: egPack }
                    }
                }
            }

            TToolButtonIcon {
                id: goToEditingPanelButton
                objectName: "goToEditingPanelButton"
                anchors.verticalCenter: parent.verticalCenter
                anchors.right: parent.right
                anchors.rightMargin: 3
                iconSource: "qrc:/TComponents/icons/slidersPort2_white.png"
                text: qsTr("Edit")
                tooltip: qsTr("Show parameters")
                onClicked: {
                    dlog("goToEditingPanelButton::onClicked()")
                    _top.actions.actShowEditing.trigger()
                }
            }
        }
    }

    ScrollView {
        id: presetGalleryScrollView
        anchors.top: tBar.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        verticalScrollBarPolicy: Qt.ScrollBarAlwaysOn
        style: TScrollViewStyle {}

        GridView {
            id: presetThumbnailGalleryGridView
            objectName: "presetThumbnailGalleryGridView"

            property int lastIndex: -1
            property var thumbnailCache: ({})

            anchors.fill: parent
            currentIndex: -1
            cellWidth: TC.widthRightPan - 10
            cellHeight: TC.widthRightPan * 0.5625
            model: _top.currentPresets
            focus: true

            delegate: TEModulePresetDelegate {
                id: presetThumbnailDelegate
                objectName: "presetCell" + index
                teffect: _top.teffect
                preset: _top.currentPresets.get(index)
                isSelectedPreset: index === presetThumbnailGalleryGridView.currentIndex
                thumbnailCache: presetThumbnailGalleryGridView.thumbnailCache
                galleryView: presetThumbnailGalleryGridView
                onPresetClicked: _top.clickPreset(index, params)
                onPresetDoubleClicked: mainKeyHandler.forceActiveFocus()
            }

            onCurrentIndexChanged: dlog("presetThumbnailGalleryGridView::onCurrentIndexChanged() " + currentIndex)

            // Every key stops here: the grid's own navigation would move the
            // selection without applying a preset.
            Keys.onPressed: {
                dlog("presetThumbnailGalleryGridView::Keys.onPressed:")
                if (event.key === Qt.Key_Down)
                    downKeyPressed()
                else if (event.key === Qt.Key_Up)
                    upKeyPressed()
                else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
                    enterKeyPressed()
                else
                    handleKeyPressedEvent(event)
                event.accepted = true
            }
            // Escape resets here: the module's Cancel shortcut would take it first.
            Keys.onShortcutOverride: event.accepted = event.key === Qt.Key_Escape
            Keys.onReleased: {
                dlog("presetThumbnailGalleryGridView::Keys.onReleased:")
                handleKeyReleasedEvent(event)
            }
        }
    }

    MessageDialog {
        id: dlgdeletepreset
        objectName: "dlgdeletepreset"
        property int index: -1
        property string guid: ""
        title: "Alert"
        icon: StandardIcon.Question
        standardButtons: StandardButton.Cancel | StandardButton.Ok
        text: "Are you sure you want to permanently delete the \""
              + (index >= 0 && index < _top.currentPresets.count ? _top.currentPresets.get(index).name : "")
              + "\" effect?"
        onAccepted: _top.deletePreset(index, guid)
    }

    onSortModelChanged: cbSort.sortValue = sortModel[0] || ""

    onEnabledChanged: {
        if (!enabled) {
            goToPresetEditingPanel()
            return
        }
        // The shown gallery takes the keys: a field of the hidden editing
        // panel would keep them otherwise.
        presetThumbnailGalleryGridView.forceActiveFocus()
        updateAllKnownPresets()
        if (!teffect || objectIsEmpty(teffect.paramsInfo)) {
            presetThumbnailGalleryGridView.currentIndex = -1
            return
        }
        var guid = recordedGuid()
        if (presetIsCurrentlyDisplayed(guid))
            presetThumbnailGalleryGridView.currentIndex = getThumbnailIndexForCurrentlyDisplayedPresets(guid)
        else
            console.log("Preset " + guid + " is not visible")
    }

    Component.onCompleted: {
        if (teffect)
            teffect.paramsInfoChanged.connect(onParamsInfoChanged)
    }

    // --- Lists and refreshes ---

    function queryArguments() {
        return {
            "category": tBar.categoriesVisible ? cbCategory.currentCategory : { "text": "All" },
            "community": tBar.communityVisible ? cbCommunity.communityOptions[cbCommunity.currentIndex].text : "Local",
            "sort": tBar.sortVisible ? cbSort.sortValue : "(A-Z)",
            "search": tBar.searchVisible ? searchTextField.text : ""
        }
    }

    function refreshPresets(index) {
        var args = queryArguments()
        var presets = tDatabase.preset.getPresets({ "text": "All" }, args.category, args.community, args.sort, args.search)
        if (!presets) {
            dlog("refreshPresets(): exiting function, presets or grid view is null")
            return
        }
        var old = currentPresets
        old.clear()
        currentPresets = JS.toQMLModel(presets, presetThumbnailGalleryGridView)
        old.destroy()
        presetThumbnailGalleryGridView.currentIndex = currentPresets.count > 0 && index ? index : -1
    }

    function recordedGuid() {
        return teffect && teffect.paramsInfo ? teffect.paramsInfo["guid"] : undefined
    }

    function indexOrNone(guid) {
        var i = getThumbnailIndexForCurrentlyDisplayedPresets(guid)
        return i === undefined ? -1 : i
    }

    function presetIsCurrentlyDisplayed(presetGuid) {
        return getThumbnailIndexForCurrentlyDisplayedPresets(presetGuid) !== undefined
    }

    function getThumbnailIndexForCurrentlyDisplayedPresets(presetGuid) {
        for (var i = 0; i < currentPresets.count; ++i) {
            if (currentPresets.get(i).guid === presetGuid)
                return i
        }
        return undefined
    }

    function getPresetObjectForPresetGuid(presetGuid) {
        for (var i = 0; i < allPresets.count; ++i) {
            if (allPresets.get(i).guid === presetGuid)
                return allPresets.get(i)
        }
        console.log("TEModulePanPresetsView::getPresetObjectForPresetGuid(presetGuid): no preset found for guid: "
                    + presetGuid)
        return undefined
    }

    function updateAllKnownPresets() {
        var old = allPresets
        allPresets = getAllPresetsAsListModel()
        old.destroy()
    }

    function getAllPresetsAsListModel() {
        return JS.toQMLModel(tDatabase.preset.getPresets({ "text": "All" }, { "text": "All" }) || [], _top)
    }

    function getPresetsAsJSON(currentCategory) {
        return tDatabase.preset.getPresets({ "text": "All" }, currentCategory)
    }

    function getPresetsAsListModel(currentCategory) {
        return JS.toQMLModel(getPresetsAsJSON(currentCategory) || [], _top)
    }

    function presetsAddedSinceLastCheck() {
        return (getPresetsAsJSON(cbCategory.currentCategory) || []).length > currentPresets.count
    }

    function updateGalleryWithNewPresets(currentCategory) {
        dlog("updateGalleryWithNewPresets(): " + JSON.stringify(currentCategory))
        if (presetsAddedSinceLastCheck())
            refreshPresets()
    }

    // The category names of a preset: those its row lists, else the store's.
    function categoryNamesOf(presetObject) {
        var rows = presetObject.categories
        if (rows && rows.count > 0) {
            var names = []
            for (var i = 0; i < rows.count; ++i)
                names.push(rows.get(i).name !== undefined ? rows.get(i).name : rows.get(i).text)
            return names
        }
        return tDatabase.preset.getCategoriesForPreset(presetObject.guid).map(function (row) { return row.name })
    }

    function setCategoryForPresetGuid(presetGuid) {
        var presetObject = getPresetObjectForPresetGuid(presetGuid)
        if (!presetObject)
            return
        if (hasNoCategories(presetObject))
            setGalleryToDisplayAllPresets()
        else
            setGalleryToDisplayCurrentPresetCategory(presetObject)
    }

    function hasNoCategories(presetObject) {
        return categoryNamesOf(presetObject).length === 0
    }

    function setGalleryToDisplayAllPresets() {
        cbCategory.currentIndex = 0
        refreshPresets()
    }

    function setGalleryToDisplayCurrentPresetCategory(presetObject) {
        selectCategoryByText(categoryNamesOf(presetObject)[0])
    }

    // The last entry of the category box with that text becomes current.
    function selectCategoryByText(text) {
        var found = -1
        for (var i = 0; i < (cbCategory.categories || []).length; ++i) {
            if (cbCategory.categories[i].text === text)
                found = i
        }
        if (found >= 0)
            cbCategory.currentIndex = found
    }

    function objectIsEmpty(obj) {
        return Object.keys(obj).length === 0 && JSON.stringify(obj) === JSON.stringify({})
    }

    // --- Applying ---

    function clickPreset(index, params) {
        if (!teffect)
            return
        if (!updateImagePreview(params))
            return
        setParamsInfo(index)
        presetThumbnailGalleryGridView.currentIndex = index
        presetThumbnailGalleryGridView.lastIndex = index
        teffect.setUndoPoint()
        presetThumbnailGalleryGridView.forceActiveFocus(Qt.MouseFocusReason)
    }

    // True when the effect took the preset; a refusal opens the error dialog.
    function updateImagePreview(params) {
        if (!teffect)
            return false
        // The record text: the effect parses it as stringToPreset does and
        // refuses text that is no preset.
        var error = teffect.setPreset(String(params))
        if (error !== "") {
            var dialog = dynamicObjectCreator.create("qrc:///TControls/TErrorDialog.qml")
            if (dialog)
                dialog.open("setPreset:: " + error)
            return false
        }
        if (teffect.maskType > 0)
            teffect.maskType = -teffect.maskType
        teffect.procPreview()
        return true
    }

    function setParamsInfo(index) {
        if (!teffect)
            return
        if (currentPresets.count === 0)
            refreshPresets()
        var row = currentPresets.get(index)
        if (!row)
            return
        teffect.addToParamsInfo({ "guid": row.guid, "name": row.name, "pparams": row.params })
    }

    function onParamsInfoChanged() {
        var guid = recordedGuid()
        if (!guid)
            return
        if (presetIsCurrentlyDisplayed(guid)) {
            presetThumbnailGalleryGridView.currentIndex = getThumbnailIndexForCurrentlyDisplayedPresets(guid)
            return
        }
        refreshPresets(-1)
        if (presetIsCurrentlyDisplayed(recordedGuid())) {
            presetThumbnailGalleryGridView.currentIndex = indexOrNone(recordedGuid())
            return
        }
        updateAllKnownPresets()
        if (!recordedGuid())
            return
        var presetObject = getPresetObjectForPresetGuid(recordedGuid())
        if (!presetObject)
            return
        var names = categoryNamesOf(presetObject)
        if (names.length === 0) {
            var old = currentPresets
            currentPresets = getAllPresetsAsListModel()
            old.destroy()
            cbCategory.currentIndex = 0
        } else {
            selectCategoryByText(names[0])
        }
        guid = recordedGuid()
        presetThumbnailGalleryGridView.currentIndex = guid ? indexOrNone(guid) : -1
    }

    function reset() {
        console.log("<^><^><^><^><^>reset >> : " + JSON.stringify(TUtils.tsmatSize(input)) + " "
                    + TUtils.tsmatUid(input))
        console.trace()
        resetCount++
        presetThumbnailGalleryGridView.thumbnailCache = {}
        cbCategory.currentIndex = savedCategoryIndex()
        refreshPresets()
    }

    // The saved category index, or "All" (0) when this module's box has no
    // entry there (the setting is shared by all modules).
    function savedCategoryIndex() {
        var saved = mainSettings.savedCategory
        return cbCategory.categories && saved >= 0 && saved < cbCategory.categories.length ? saved : 0
    }

    function tryToDeletePreset(index, guid) {
        console.log("TEModulePanPresetsView::tryToDeletePreset(index, guid): " + index + " " + guid)
        dlgdeletepreset.index = index
        dlgdeletepreset.guid = guid
        dlgdeletepreset.open()
    }

    function deletePreset(index, guid) {
        if (guid === "")
            return
        currentPresets.remove(index)
        tDatabase.preset.deletePreset(guid)
        var next = index === 0 ? 0 : index - 1
        if (next >= currentPresets.count) {
            presetThumbnailGalleryGridView.currentIndex = -1
            return
        }
        presetThumbnailGalleryGridView.currentIndex = next
        clickPreset(next, currentPresets.get(next).params)
    }

    // --- Tool bar ---

    function chooseFilter(item, state) {
        dlog("presetEdit::" + item.text + "::onTriggered()")
        item.checked = true
        tBar.state = state
        refreshPresets()
    }

    function setCurrentCategoryByIndex(index) {
        dlog("setCurrentCategoryByIndex(" + index + ")")
        cbCategory.currentIndex = index
    }

    function setCommunityDropDownToIndex(index) {
        console.log("boop")
        cbCommunity.currentIndex = index
    }

    function clickExpandGalleryButton() {
        expandGalleryButtonClicked()
    }

    // --- Keyboard ---

    function upKeyPressed() {
        dlog("upKeyPressed()")
        movePreset(false)
    }

    function downKeyPressed() {
        dlog("downKeyPressed()")
        movePreset(true)
    }

    // The neighbouring preset, wrapping at both ends, applied like a click.
    function movePreset(down) {
        if (currentPresets.count === 0)
            return
        var from = presetThumbnailGalleryGridView.currentIndex
        var to = down ? (from === -1 || lastPreset() ? 0 : from + 1)
                      : (from <= 0 ? getLastPresetIndex() : from - 1)
        if (!updateImagePreview(currentPresets.get(to).params))
            return
        presetThumbnailGalleryGridView.lastIndex = from
        presetThumbnailGalleryGridView.currentIndex = to
        setParamsInfo(to)
        teffect.setUndoPoint()
        presetThumbnailGalleryGridView.forceActiveFocus(Qt.MouseFocusReason)
    }

    function enterKeyPressed() {
        dlog("enterKeyPressed()")
        actions.actShowEditing.checked = true
    }

    function escapeKeyPressed() {
        dlog("escapeKeyPressed()")
        presetThumbnailGalleryGridView.lastIndex = presetThumbnailGalleryGridView.currentIndex
        setToNoPreset()
        if (!teffect)
            return
        teffect.resetParams()
        teffect.procPreview()
        teffect.setUndoPoint()
    }

    function downPreset() {
        presetThumbnailGalleryGridView.currentIndex += 1
    }

    function upPreset() {
        presetThumbnailGalleryGridView.currentIndex -= 1
    }

    function firstPreset() {
        return presetThumbnailGalleryGridView.currentIndex === 0
    }

    function lastPreset() {
        return presetThumbnailGalleryGridView.currentIndex + 1 === currentPresets.count
    }

    function getLastPresetIndex() {
        return currentPresets.count - 1
    }

    function currentPreset() {
        return currentPresets.get(presetThumbnailGalleryGridView.currentIndex)
    }

    function setToFirstPreset() {
        presetThumbnailGalleryGridView.lastIndex = presetThumbnailGalleryGridView.currentIndex
        presetThumbnailGalleryGridView.currentIndex = 0
    }

    function setToLastPreset() {
        presetThumbnailGalleryGridView.lastIndex = presetThumbnailGalleryGridView.currentIndex
        presetThumbnailGalleryGridView.currentIndex = getLastPresetIndex()
        console.log("set to last preset: " + presetThumbnailGalleryGridView.currentIndex)
    }

    function setToNoPreset() {
        presetThumbnailGalleryGridView.currentIndex = -1
    }

    function dlog(message) {
        if (debug)
            console.log("<^><^><^><^><^>TEModulePanPresetsView::" + message)
    }
}
