import QtQuick 2.5
import TControls 1.0
import TBase 1.0
import "qrc:/TBase/QvConfigure.js" as TC

// One cell of the preset gallery: the thumbnail the effect renders for the
// preset (matched by uid, kept in the gallery's cache), the name bar with the
// download, trash, favourite and share corners, and the current-cell frame.
// Uses the grid's index and guid roles and the gallery's actions and
// tryToDeletePreset by name.
Item {
    id: _top

    property TEffect teffect: null
    property var preset
    property var name
    property var galleryView
    property var thumbnailCache
    property bool isSelectedPreset: false
    property bool bSelected: !!galleryView && index === galleryView.currentIndex
    property var debug: ({ "drawThumbnails": false, "tnDelegateOnCompleted": false })

    // The signal the cell's reply handler is connected to, if any.
    property var connectedEngine: null
    // The uid the cell was made for: its row is gone by the time it is destroyed.
    property string createdUid: ""

    signal presetClicked(int index, string params)
    signal presetDoubleClicked(int index)

    width: presetThumbnailGalleryGridView.cellWidth
    height: presetThumbnailGalleryGridView.cellHeight

    // The current cell holds the grid's focus: Escape goes on to the grid's
    // reset, not to the module's Cancel shortcut.
    Keys.onShortcutOverride: event.accepted = event.key === Qt.Key_Escape

    Rectangle {
        id: tnDelegate
        objectName: "tnDelegate"

        property bool downloadAble: !!_top.preset && !_top.preset.local && !_top.preset.user_download
        property var puid: _top.preset ? _top.preset.guid : ""
        property var pparam: _top.preset ? _top.preset.params : ""

        anchors.centerIn: parent
        width: presetThumbnailGalleryGridView.cellWidth - 6
        height: presetThumbnailGalleryGridView.cellHeight - 4
        color: "transparent"
        z: 2
        border.width: _top.isSelectedPreset ? 3 : 0
        border.color: _top.isSelectedPreset ? TC.colorEdgeHightlight : "transparent"

        Rectangle {
            id: imageRect
            objectName: "imageRect"
            anchors.centerIn: parent
            width: tnDelegate.width - 6
            height: tnDelegate.height - 6
            color: TC.colorImagePanel
            clip: true

            TSMatView {
                id: thumbnailView
                objectName: "thumbnailView"
                anchors.centerIn: parent
                width: imageRect.width
                height: imageRect.height
                scale: Math.max(imageRect.width / width, imageRect.height / height)
            }
        }

        Rectangle {
            id: drillIconContainer
            objectName: "drillIconContainer"
            width: 41
            height: 41
            radius: 3
            color: "transparent"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: -5
            state: _top.isSelectedPreset ? "selected" : "unselected"
            states: [
                State { name: "selected"; PropertyChanges { target: drillIconContainer; opacity: 1; scale: 1 } },
                State { name: "unselected"; PropertyChanges { target: drillIconContainer; opacity: 0; scale: 0 } }
            ]
            transitions: Transition {
                NumberAnimation { properties: "opacity, scale"; duration: 100 }
            }

            Image {
                id: drillIcon
                objectName: "drillIcon"
                anchors.fill: parent
                fillMode: Image.Stretch
                source: tnDelegate.downloadAble ? "qrc:/TComponents/icons/Download-with-background.png"
                                                : "qrc:/TComponents/icons/slidersPort2.png"
            }
        }

        MouseArea {
            id: cellArea
            objectName: "cellArea"
            anchors.fill: parent
            z: 1
            onClicked: _top.clicked()
        }

        Rectangle {
            id: bottomBlackRectangle
            objectName: "bottomBlackRectangle"
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 3
            height: 40
            color: "#222"
            opacity: 0.5

            Text {
                objectName: "nameText"
                anchors.left: parent.left
                anchors.leftMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                text: _top.preset ? _top.preset.name : ""
                color: "white"
                font.pointSize: fontSizeStd
            }
        }

        Text {
            id: cornerDownloadCount
            objectName: "cornerDownloadCount"
            anchors.verticalCenter: bottomBlackRectangle.verticalCenter
            anchors.right: cornerShareImage.visible ? cornerShareImage.left : cornerDownloadImage.left
            anchors.rightMargin: 8
            visible: cornerDownloadImage.visible
            text: _top.preset && _top.preset.downloads ? _top.preset.downloads : ""
            color: "white"
            font.pointSize: fontSizeStd
        }

        TEModulePresetCornerIcon {
            id: cornerDownloadImage
            objectName: "cornerDownloadImage"
            width: 16
            height: 20
            fillMode: Image.PreserveAspectFit
            anchors.right: bottomBlackRectangle.right
            visible: tnDelegate.downloadAble
            source: "qrc:///TComponents/icons/download-white-small.png"
            onClicked: _top.download()
        }

        TEModulePresetCornerIcon {
            id: cornerTrashImage
            objectName: "cornerTrashImage"
            property bool shared_by: !!_top.preset && !!_top.preset.shared_by
            width: 16
            height: 20
            fillMode: Image.PreserveAspectFit
            anchors.right: bottomBlackRectangle.right
            visible: !!_top.preset && !cornerDownloadImage.visible && !_top.preset.created_by_admin
            source: "qrc:///TComponents/icons/trash.png"
            onClicked: {
                if (shared_by) {
                    tDatabase.preset.deleteCloudPreset(tnDelegate.puid)
                    tnDelegate.downloadAble = true
                } else {
                    tryToDeletePreset(index, tnDelegate.puid)
                }
            }
        }

        TEModulePresetCornerIcon {
            id: cornerFavoriteImage
            objectName: "cornerFavoriteImage"
            property bool checked: !!_top.preset && (!!_top.preset.favorite || !!_top.preset.user_favorite)
            width: 20
            height: 20
            fillMode: Image.Stretch
            anchors.right: cornerTrashImage.visible ? cornerTrashImage.left : bottomBlackRectangle.right
            visible: !!_top.preset && !cornerDownloadImage.visible
            source: checked ? "qrc:///TComponents/icons/heart_0f9af8_20.png"
                            : "qrc:///TComponents/icons/heart-o_ffffff_20.png"
            onClicked: {
                checked = !checked
                tDatabase.preset.favorite(tnDelegate.puid, checked)
            }
        }

        TEModulePresetCornerIcon {
            id: cornerShareImage
            objectName: "cornerShareImage"
            property var user: tDatabase.user.authed
            property bool authed: !!user
            property bool created_by: !!_top.preset && !!_top.preset.created_by
            property bool shared_by: !!_top.preset && !!_top.preset.shared_by
            property bool created_byUser: authed && created_by && user.guid === _top.preset.created_by
            property bool shared_byUser: authed && shared_by && user.guid === _top.preset.shared_by
            property bool shareAble: authed && shared_by && created_by && created_byUser && shared_byUser
            width: 20
            height: 20
            fillMode: Image.PreserveAspectFit
            anchors.right: cornerFavoriteImage.left
            visible: (!shared_by && !created_by)
                     || (authed && created_by && created_byUser && !shared_by)
                     || (authed && shared_by && created_by && created_byUser && shared_byUser)
            source: shareAble ? "qrc:///TComponents/icons/times-circle_ffffff_20.png"
                              : "qrc:///TComponents/icons/share-white.png"
            onClicked: {
                if (shareAble) {
                    tDatabase.preset.unSharePreset(tnDelegate.puid)
                    shareAble = false
                    cornerTrashImage.shared_by = false
                } else if (authed && user.guid) {
                    tDatabase.preset.sharePreset(tnDelegate.puid)
                    shareAble = true
                    cornerTrashImage.shared_by = true
                } else {
                    tLogin.open(true)
                }
            }
        }
    }

    Component.onCompleted: {
        createdUid = tnDelegate.puid
        if (!galleryView || !galleryView.visible)
            return
        drawThumbnail()
    }

    Component.onDestruction: {
        if (connectedEngine)
            connectedEngine.disconnect(drawThumbnailIfPresetMatchesDelegate)
        if (teffect)
            teffect.cancelPreset(createdUid)
    }

    function drawThumbnail() {
        if (!teffect)
            return
        connectDrawEngineToDrawFunction(teffect.presetImage, drawThumbnailIfPresetMatchesDelegate)
        if (thumbnailCached())
            drawCachedThumbnail(tnDelegate.puid)
        else
            requestEngineTogenerateThumbnail(tnDelegate.puid, tnDelegate.pparam)
    }

    function connectDrawEngineToDrawFunction(engine, drawFunction) {
        engine.connect(drawFunction)
        connectedEngine = engine
    }

    function drawThumbnailIfPresetMatchesDelegate(presetId, image) {
        if (!tnDelegate || tnDelegate.puid !== presetId)
            return
        if (!(TUtils.tsmatSize(image).width > 0))
            return
        thumbnailCache[tnDelegate.puid] = image
        thumbnailView.draw(image)
    }

    function requestEngineTogenerateThumbnail(puid, pparam) {
        var result = teffect.procPreset(puid, TUtils.stringToPreset(pparam))
        if (result !== "")
            console.log("TEModeulePresetDelegate::requestEngineTogenerateThumbnail(puid, pparam): " + result)
    }

    function drawCachedThumbnail(puid) {
        thumbnailView.draw(thumbnailCache[puid])
    }

    function thumbnailCached() {
        return !!thumbnailCache && !!thumbnailCache[tnDelegate.puid]
    }

    function showEditingPanel() {
        actions.actShowEditing.trigger(_top)
    }

    function download() {
        tDatabase.preset.download(tnDelegate.puid)
        tnDelegate.downloadAble = false
    }

    function clicked() {
        if (!isSelectedPreset) {
            presetClicked(index, tnDelegate.pparam)
        } else if (tnDelegate.downloadAble) {
            download()
        } else {
            showEditingPanel()
            presetDoubleClicked(index)
        }
    }
}
