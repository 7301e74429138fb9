import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Dialogs 1.2
import QtQuick.Layouts 1.1
import TBase 1.0
import TControls 1.0
import "Thumbnails.js" as Thumbnails

// The light-flare presets: the grid of one category or of a name search,
// and saving the edited effect as a preset with a 500 x 500 picture. The
// edited effect is renamed and the grid refreshed only once the store has
// stored the preset.
Item {
    id: top

    property alias nodeUid: presetView.nodeUid
    property Action actGotoPan: null
    property alias presetModel: _presetModel
    property string module_uid: "TLightFlare"
    property alias actUpdateEffectView: aUpdateEffectView
    property alias actEditPreset: aEditPreset
    property int expandedHeight: 300
    property alias presetView: presetView
    property alias categoryBox: cbCategory
    property alias searchField: searchTextField
    property alias toolBarState: toolBar.state
    property alias saveFailedMessage: saveFailed
    // The save window while it is open.
    property var saveWindow: null

    signal reqPresetThumbnail(string presetName, string presetGuid, string presetParams)
    signal reqPresetPreview(string presetParams)
    signal removePreview()
    signal applyPreset(string presetParams, string presetName)
    signal updateEffectName(string effectName)

    function newPreset(presetJSON) {
        console.log("---- save preset: " + presetJSON)
        var win = dynamicObjectCreator.create("qrc:///TControls/TEffectSaveDialog.qml")
        win.savePreset.connect(presetAccepted)
        win.presetParams = presetJSON
        win.presetNode = TUtils.stringToPreset(presetJSON).text || ""
        saveWindow = win
        win.open()
    }

    function presetAccepted(presetName, presetDesc, presetParams, presetCategories, presetPacks, presetFavorite) {
        console.log(" TBD - save the preset", presetName)
        console.log(" - save the preset", presetName, presetDesc, presetParams)
        var resource = tDatabase.preset.saveImage("presetThumbnail/", [{"extension": "_thumb.jpg", "type": "thumbnail"}])
        var path = Thumbnails.path(TUtils.zmrcFolder(), resource.guid)
        var size = Qt.size(500, 500)
        console.log("tNodeProcServer.thumbnails.generatePresetThumbnail", path, size, presetParams)
        if (!tNodeProcServer.thumbnails.generatePresetThumbnail(path, size, TUtils.stringToPreset(presetParams)))
            console.warn("TPanEffects: the picture of \"" + presetName + "\" was not written: " + path)
        var saved = tDatabase.preset.savePreset(presetName, presetDesc, presetParams, "", resource.guid,
                                                presetCategories, presetPacks, presetFavorite)
        if (!saved) {
            saveFailed.text = qsTr("The effect \"%1\" could not be saved.").arg(presetName)
            saveFailed.open()
            return
        }
        aUpdateEffectView.trigger()
        updateEffectName(presetName)
    }

    state: "expanded"
    visible: actGotoPan ? !actGotoPan.checked : true
    onHeightChanged: {
        if (state === "expanded" && height !== 300)
            expandedHeight = height
    }

    states: [
        State {
            name: "expanded"
            PropertyChanges {
                target: top
                Layout.minimumHeight: 300
                Layout.maximumHeight: top.parent ? top.parent.height - 300 : 300
                height: top.expandedHeight
            }
        },
        State {
            name: "collapsed"
            PropertyChanges {
                target: top
                Layout.minimumHeight: 51
                Layout.maximumHeight: 51
                height: 51
            }
        }
    ]

    ListModel { id: _presetModel }

    QtObject {
        id: p

        function updatePresetModel(presets) {
            _presetModel.clear()
            for (var i = 0; i < presets.length; ++i) {
                var record = presets[i]
                console.log(record.image)
                var favorite = record.favoritedByUser !== undefined ? record.favoritedByUser : record.favorite
                _presetModel.append({"author": {"name": record.author ? record.author.username || "" : ""},
                                     "favorite": !!favorite, "guid": record.guid, "imageGuid": record.image || "",
                                     "name": record.name, "params": record.params})
            }
        }

        // The module's presets whose name holds the text (the store takes the
        // module from module_uid), their pictures by guid.
        function search(text) {
            updatePresetModel(tDatabase.preset.fullTextSearch(text, {"flatten": {"image": "guid", "name": "en_us"}}))
        }
    }

    Action {
        id: aUpdateEffectView
        onTriggered: {
            var category = cbCategory.model[cbCategory.currentIndex]
            p.updatePresetModel(tDatabase.preset.getPresets({"text": "All"}, category, undefined, undefined, undefined,
                                                            {"flatten": {"image": "guid", "name": "en_us"}}))
        }
    }
    Action {
        id: aEditPreset
        text: "Edit"
        iconSource: "qrc:/TControls/icons/center-white.png"
        onTriggered: console.log("TBD - edit preset")
    }

    Menu {
        id: presetEdit
        MenuItem {
            text: qsTr("Categories")
            onTriggered: {
                toolBar.state = "categories"
                if (cbCategory.model.length > 0 && cbCategory.currentIndex !== 0)
                    cbCategory.currentIndex = 0
                else
                    aUpdateEffectView.trigger()
            }
        }
        MenuItem {
            text: qsTr("Search")
            onTriggered: {
                toolBar.state = "search"
                searchTextField.text = ""
                p.search(searchTextField.text)
            }
        }
    }

    TToolBar {
        id: toolBar
        width: parent.width
        state: "categories"
        states: [
            State { name: "categories" },
            State { name: "search" }
        ]

        RowLayout {
            spacing: 0
            width: parent.width
            anchors.verticalCenter: parent.verticalCenter
            ComboBox {
                id: cbCategory
                objectName: "cbCategory"
                // Wider where the widest category needs it.
                Layout.preferredWidth: Math.max(125, implicitWidth)
                Layout.leftMargin: 15
                visible: toolBar.state === "categories"
                style: PmComboBoxStyle {}
                textRole: "text"
                model: tDatabase.preset.getCategories(true)
                onCurrentIndexChanged: {
                    if (presetView)
                        aUpdateEffectView.trigger()
                }
            }
            TextField {
                id: searchTextField
                objectName: "searchTextField"
                Layout.preferredWidth: 125
                Layout.leftMargin: 15
                visible: toolBar.state === "search"
                placeholderText: qsTr("Search...")
                onTextChanged: p.search(text)
            }
            TToolButtonIcon {
                iconSource: "qrc:/TLightFlare/icons/list-white.png"
                onClicked: presetEdit.popup()
            }
            Item { Layout.fillWidth: true }
            TToolButtonIcon {
                objectName: "collapseButton"
                iconSource: "qrc:/TLightFlare/icons/collapse-white.png"
                onClicked: {
                    if (top.state === "expanded") {
                        top.state = "collapsed"
                        iconSource = "qrc:/TLightFlare/icons/expand-white.png"
                    } else {
                        top.state = "expanded"
                        iconSource = "qrc:/TLightFlare/icons/collapse-white.png"
                    }
                }
            }
        }
    }

    Rectangle {
        anchors.top: toolBar.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        color: "#3F4141"

        TEffectGridView {
            id: presetView
            anchors.fill: parent
            model: _presetModel
            actUpdateEffectView: aUpdateEffectView
            onReqPresetThumbnail: top.reqPresetThumbnail(presetName, presetGuid, presetParams)
            onReqPresetPreview: top.reqPresetPreview(presetParams)
            onRemovePreview: top.removePreview()
            onApplyPreset: top.applyPreset(presetParams, presetName)
            Component.onCompleted: aUpdateEffectView.trigger()
        }
    }

    MessageDialog {
        id: saveFailed
        objectName: "saveFailedMessage"
        title: qsTr("Warning")
        icon: StandardIcon.Warning
        standardButtons: StandardButton.Close
    }
}
