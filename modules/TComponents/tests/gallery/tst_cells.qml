import QtQuick 2.5
import QtTest 1.1
import TBase 1.0
import "../qml"
import ZvQmlTest 1.0

// The gallery's cells: thumbnails requested from the effect, matched by uid
// (also out of order), cached and withdrawn; the clicks on a downloadable
// cell; the corner buttons by creator, sharer and login; the thumbnail
// covering its cell.
TestShell {
    id: shell

    GalleryTestCase {
        id: tc
        name: "GalleryCells"
        shell: shell

        readonly property var me: ({ "guid": "gallery-user-me", "username": "Me" })
        readonly property string makerAccount: "c2edfc8a-db0f-47ec-afae-e3b43cf332ad"

        SignalSpy {
            id: clickSpy
            signalName: "presetClicked"
        }

        function init() {
            clearStore()
            sql("INSERT OR IGNORE INTO user (guid, username) VALUES (?, ?), (?, ?);",
                [me.guid, me.username, "gallery-user-other", "Other"])
        }

        function cleanup() {
            shell.login.visible = false
            unload()
        }

        // Destroyed cells go once the event loop deletes them.
        function waitForCancels(guids, message) {
            var expected = JSON.stringify(guids.slice().sort())
            tryVerify(function () { return JSON.stringify(effect.cancelledPresets().sort()) === expected }, 2000, message)
        }

        function view(row) {
            return findChild(cellAt(row), "thumbnailView")
        }

        function corner(row, name) {
            return findChild(cellAt(row), name)
        }

        function test_a_cached_thumbnail_is_drawn_without_a_request_and_redrawn_by_a_reply() {
            var guid = addPreset("P1", 0.1)
            load()
            tryCompare(view(0), "width", 32)
            effect.clearRecord()
            gallery.refreshPresets()
            waitForCancels([guid], "the old cell withdraws its request")
            compare(view(0).width, 32, "the new cell draws the cached image")
            compare(effect.presetRequests(), [], "and asks for nothing")
            effect.sendPresetImage(guid, 40, 20)
            compare(view(0).width, 40, "a later reply still reaches it")
            compare(TUtils.tsmatSize(grid.thumbnailCache[guid]).width, 40)
        }

        function test_replies_are_matched_by_uid_in_any_order() {
            var guids = addPresets(2)
            load(0, { "holdPresets": true })
            tryVerify(function () { return effect.pendingPresets().length === 2 })
            compare(effect.pendingPresets().sort(), guids.slice().sort())
            effect.presetImageSize = Qt.size(20, 10)
            effect.releasePreset(guids[1])
            effect.presetImageSize = Qt.size(30, 15)
            effect.releasePreset(guids[0])
            compare(view(0).width, 30)
            compare(view(1).width, 20)
            effect.sendPresetImage("no-such-preset", 50, 50)
            compare(grid.thumbnailCache["no-such-preset"], undefined, "an unmatched reply is not cached")
            compare(view(0).width, 30)
            compare(view(1).width, 20)
        }

        function test_a_delayed_reply_draws_when_it_comes() {
            addPresets(1)
            load(0, { "presetDelay": 300 })
            compare(view(0).width, imageRectWidth(0), "nothing drawn yet")
            tryCompare(view(0), "width", 32, 2000)
        }

        function imageRectWidth(row) {
            return findChild(cellAt(row), "imageRect").width
        }

        function test_two_cells_of_one_preset_both_draw_its_reply() {
            var guid = addPreset("P1", 0.1)
            load(0, { "holdPresets": true })
            gallery.currentPresets.append(gallery.currentPresets.get(0))
            cellAt(1)
            effect.releasePreset(guid)
            compare(view(0).width, 32)
            compare(view(1).width, 32)
        }

        function test_a_hidden_grid_requests_nothing_until_its_cells_are_made_again() {
            var guid = addPreset("P1", 0.1)
            load()
            tryCompare(view(0), "width", 32)
            grid.visible = false
            gallery.reset()
            effect.clearRecord()
            gallery.refreshPresets()
            grid.visible = true
            verify(FrameWait.waitForFrame(grid), "the grid drawn again")
            compare(effect.presetRequests(), [], "the hidden grid's cell stays empty")
            compare(view(0).width, imageRectWidth(0))
            gallery.refreshPresets()
            compare(effect.presetRequests(), [guid])
        }

        function test_a_reset_requests_again_and_every_destroyed_cell_cancels() {
            var guids = addPresets(2)
            load()
            tryCompare(view(1), "width", 32)
            effect.clearRecord()
            gallery.reset()
            waitForCancels(guids, "cells drawn from replies cancel")
            compare(effect.presetRequests().sort(), guids.slice().sort(), "after a reset every cell asks again")
            tryCompare(view(1), "width", 32)
            effect.clearRecord()
            gallery.refreshPresets()
            waitForCancels(guids, "cells drawn from the cache cancel too")
        }

        function test_three_clicks_on_a_downloadable_preset() {
            var guid = addPreset("Shared", 0.3, [], { "local": 0, "shared_by": "gallery-user-other",
                                                      "created_by": "gallery-user-other" })
            load()
            widen(451)
            gallery.setCommunityDropDownToIndex(1)
            var cell = cellAt(0)
            clickSpy.target = cell
            verify(corner(0, "cornerDownloadImage").visible)
            clickCell(0)
            compare(clickSpy.count, 1, "the first click applies")
            compare(effect.paramsInfo.guid, guid)
            compare(sql("SELECT local FROM preset WHERE guid = ?;", [guid])[0].local, 0, "nothing downloaded")
            clickCell(0)
            compare(sql("SELECT local FROM preset WHERE guid = ?;", [guid])[0].local, 1, "the second downloads")
            verify(!corner(0, "cornerDownloadImage").visible)
            verify(!corner(0, "cornerDownloadCount").visible)
            verify(corner(0, "cornerFavoriteImage").visible)
            verify(corner(0, "cornerTrashImage").visible)
            compare(String(findChild(cell, "drillIcon").source), "qrc:/TComponents/icons/slidersPort2.png")
            clickCell(0)
            verify(entry.actions.actShowEditing.checked, "the third shows the parameters")
            verify(shell.mainKeyHandler.activeFocus, "and hands the keys to the main window")
            compare(clickSpy.count, 1)
        }

        function test_the_corner_download_needs_no_current_cell() {
            var guid = addPreset("Shared", 0.3, [], { "local": 0, "shared_by": "gallery-user-other" })
            load()
            widen(451)
            gallery.setCommunityDropDownToIndex(1)
            clickSpy.target = cellAt(0)
            mouseClick(corner(0, "cornerDownloadImage"))
            compare(sql("SELECT local FROM preset WHERE guid = ?;", [guid])[0].local, 1)
            compare(clickSpy.count, 0)
            compare(grid.currentIndex, -1)
            verify(!corner(0, "cornerDownloadImage").visible)
        }

        function test_each_favourite_click_flips_the_heart() {
            var guid = addPreset("P1", 0.1)
            load()
            var heart = corner(0, "cornerFavoriteImage")
            compare(String(heart.source), "qrc:///TComponents/icons/heart-o_ffffff_20.png")
            mouseClick(heart)
            compare(String(heart.source), "qrc:///TComponents/icons/heart_0f9af8_20.png")
            compare(sql("SELECT favorite FROM preset WHERE guid = ?;", [guid])[0].favorite, 1)
            mouseClick(heart)
            verify(!heart.checked)
            compare(sql("SELECT favorite FROM preset WHERE guid = ?;", [guid])[0].favorite, 0)
        }

        function test_share_asks_for_a_login_and_shares_once_logged_in() {
            var guid = addPreset("P1", 0.1)
            load()
            var share = corner(0, "cornerShareImage")
            verify(share.visible)
            compare(String(share.source), "qrc:///TComponents/icons/share-white.png")
            mouseClick(share)
            verify(shell.login.visible, "logged out: the login view")
            compare(sql("SELECT shared_by FROM preset WHERE guid = ?;", [guid])[0].shared_by, null)
            compare(String(share.source), "qrc:///TComponents/icons/share-white.png")
            shell.login.visible = false
            shell.database.user.authed = me
            mouseClick(share)
            compare(sql("SELECT shared_by FROM preset WHERE guid = ?;", [guid])[0].shared_by, me.guid)
            compare(String(share.source), "qrc:///TComponents/icons/times-circle_ffffff_20.png")
            verify(corner(0, "cornerTrashImage").shared_by, "the trash now removes the cloud copy")
        }

        function test_corners_by_creator_and_sharer() {
            addPreset("A admin's", 0.1, [], { "created_by": makerAccount })
            addPreset("B other's shared", 0.2, [], { "created_by": "gallery-user-other", "shared_by": "gallery-user-other" })
            addPreset("C mine shared", 0.3, [], { "created_by": me.guid, "shared_by": me.guid })
            shell.database.user.authed = me
            load()
            verify(!corner(0, "cornerTrashImage").visible, "no trash on an administrator's preset")
            var heart = corner(0, "cornerFavoriteImage")
            var bar = findChild(cellAt(0), "bottomBlackRectangle")
            compare(heart.x + heart.width + 8, bar.x + bar.width, "the heart at the bar's right edge")
            verify(!corner(1, "cornerShareImage").visible, "no share icon on another user's shared preset")
            verify(corner(1, "cornerTrashImage").visible)
            verify(corner(2, "cornerShareImage").visible)
            compare(String(corner(2, "cornerShareImage").source), "qrc:///TComponents/icons/times-circle_ffffff_20.png")
        }

        // A wide and a tall thumbnail both fill the image area, cut to it.
        function test_a_thumbnail_covers_its_cell_data() {
            return [{ tag: "wide", width: 600, height: 100 }, { tag: "tall", width: 60, height: 400 }]
        }

        function test_a_thumbnail_covers_its_cell(data) {
            var guid = addPreset("P1", 0.1)
            load(0, { "holdPresets": true })
            effect.sendPresetImage(guid, data.width, data.height)
            var area = findChild(cellAt(0), "imageRect")
            verify(FrameWait.waitForRendering(shell), "a frame drawn")
            var grab = grabImage(shell)
            grab.save("gallery-cell-" + data.tag + ".png")
            var background = Qt.rgba(0x1e / 255, 0x1e / 255, 0x1e / 255, 1)
            // Corners and edges of the image area, the name bar (below) excluded.
            var points = [[1, 1], [area.width - 2, 1], [1, area.height - 50], [area.width - 2, area.height - 50],
                          [area.width / 2, 2], [2, area.height / 2]]
            points.forEach(function (pt) {
                var onScreen = area.mapToItem(shell, pt[0], pt[1])
                verify(!Qt.colorEqual(grab.pixel(onScreen.x, onScreen.y), background), "covered at " + pt)
            })
        }
    }
}
