import QtQuick 2.5
import QtTest 1.0
import ZnAppDelegate 1.0
import ZvTestStubs 1.0

// The main window script over stand-in modules: the rendezvous of image
// server and preset store, the three editor modes, module exit and quitting.
TestCase {
    id: testCase
    name: "MainWindow"
    when: windowShown

    property var window: null
    readonly property string painterlyUrl: "qrc:/TEVelarte/TModuleEntry.qml"

    function openWindow(mode, fileName, replacedStore, properties) {
        Recorder.reset()
        Recorder.replacedStore = replacedStore || null
        tAppDelegate.editorMode = mode
        tAppDelegate.errorCode = ZnAppDelegate.ERR_NONE
        if (fileName)
            tAppDelegate.fileName = fileName
        var component = Qt.createComponent("qrc:/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        window = component.createObject(null, properties || {})
        verify(window !== null)
        tryVerify(function () { return Recorder.server !== null })
    }

    // Both the image server and the preset store ready, the painterly module loaded.
    function openReady(mode, fileName, replacedStore) {
        openWindow(mode, fileName, replacedStore)
        Recorder.server.isReady = true
        tryVerify(function () { return Recorder.effectModule !== null }, 5000)
    }

    function has(call) {
        return Recorder.calls.indexOf(call) >= 0
    }

    function cleanup() {
        if (window)
            window.destroy()
        window = null
        wait(0) // the deferred deletion runs: the window is gone before the next test
    }

    function test_topLevelLoadsOnceWhicheverIsReadyLast_data() {
        return [{tag: "server first", serverFirst: true}, {tag: "store first", serverFirst: false}]
    }

    function test_topLevelLoadsOnceWhicheverIsReadyLast(data) {
        openWindow(ZnAppDelegate.Standalone)
        if (data.serverFirst) {
            Recorder.server.isReady = true
        } else {
            tryVerify(function () { return !!window.tDatabase }, 5000, "the store taken")
            compare(Recorder.count("topLevel loaded"), 0, "the store alone must not load the top-level module")
            Recorder.server.isReady = true
        }
        tryVerify(function () { return Recorder.count("topLevel loaded") === 1 }, 5000)
        // A load comes within the change of readiness.
        Recorder.server.isReady = false
        Recorder.server.isReady = true
        compare(Recorder.count("topLevel loaded"), 1)
    }

    // The window's loader of that source.
    function loaderOf(file) {
        var children = window.contentItem.children
        for (var i = 0; i < children.length; ++i) {
            if (String(children[i].source).indexOf(file) >= 0)
                return children[i]
        }
        return null
    }

    // A test root's hold keeps the start at the splash, the store loaded and
    // the server ready, until it lets go.
    function test_heldSplashStaysUntilLetGo() {
        openWindow(ZnAppDelegate.Standalone, "", null, {"holdSplash": true})
        Recorder.server.isReady = true
        var store = loaderOf("TDataBaseEntry.qml")
        tryVerify(function () { return store.status === Loader.Ready }, 5000)
        var splash = loaderOf("TSplash.qml")
        verify(splash !== null && splash.item !== null, "the splash shows")
        compare(Recorder.count("topLevel loaded"), 0)
        compare(window.tDatabase, undefined)
        window.holdSplash = false
        compare(loaderOf("TSplash.qml"), null, "the splash goes")
        verify(window.tDatabase !== undefined && window.tDatabase !== null)
        tryVerify(function () { return Recorder.count("topLevel loaded") === 1 }, 5000)
    }

    function test_damagedStoreIsToldOnce_data() {
        return [
            { tag: "damaged", store: { keptAs: "/s/a.sqlite.damaged-1", salvaged: 3 },
              told: ["storeReplaced /s/a.sqlite.damaged-1 3"] },
            { tag: "sound", store: null, told: [] }
        ]
    }

    function test_damagedStoreIsToldOnce(data) {
        // The store is told about when it is taken, before the module loads.
        openReady(ZnAppDelegate.Standalone, "", data.store)
        compare(Recorder.calls.filter(function (c) { return c.indexOf("storeReplaced") === 0 }), data.told)
    }

    function test_standaloneOpensTheExampleAndThePainterlyModule() {
        openReady(ZnAppDelegate.Standalone)
        var opened = Recorder.calls.filter(function (c) { return c.indexOf("newProject ") === 0 })
        compare(opened.length, 1)
        verify(opened[0].match(/\/Resources\/images\/example\.jpg$/), opened[0])
        verify(has("setModuleUid " + painterlyUrl))
        compare(window.title, "Zanther Velarte 2 V2.0.5")
        compare(window.fontSizeStd, 11)
        verify(window.tDatabase !== undefined && window.tDatabase !== null)
    }

    function test_standaloneExit_data() {
        return [{tag: "applied", applied: true, calls: ["pushImage applied", "actSaveImage"]},
                {tag: "cancelled", applied: false, calls: ["actExit"]}]
    }

    function test_standaloneExit(data) {
        openReady(ZnAppDelegate.Standalone)
        Recorder.effectModule.finished(data.applied)
        for (var i = 0; i < data.calls.length; ++i)
            verify(has(data.calls[i]), data.calls[i])
    }

    function test_hostFilterAppliedWritesImageAndPresetBack() {
        openReady(ZnAppDelegate.PhotoshopPlugin)
        compare(window.fileName, "PhotoshopPlugin")
        verify(has("pushImage Photoshop Image"))
        verify(Recorder.effectModule.input !== null && Recorder.effectModule.input !== undefined)
        tAppDelegate.errorCode = ZnAppDelegate.ERR_UNKNOWN
        Recorder.effectModule.finished(true)
        verify(has("storeLastAppliedPreset {\"className\":\"TVelarte\"}"))
        compare(tPSImageData.getPresetIdFromPS(), "last-applied-guid")
        compare(tAppDelegate.errorCode, ZnAppDelegate.ERR_NONE)
        verify(has("prepareToQuit"))
    }

    function test_hostFilterCancelled() {
        openReady(ZnAppDelegate.PhotoshopPlugin)
        Recorder.effectModule.finished(false)
        compare(tAppDelegate.errorCode, ZnAppDelegate.ERR_USERCANCELLED)
        verify(has("quitApp"))
        verify(!has("prepareToQuit"))
    }

    function test_externalEditorOpensAndSavesTheHandedOverFile() {
        openReady(ZnAppDelegate.ExternalEditor, "/photos/handed.jpg")
        verify(has("newProject file:///photos/handed.jpg"))
        compare(window.fileName, "handed.jpg")
        Recorder.effectModule.finished(true)
        verify(has("saveImageToLr /photos/handed.jpg"))
    }

    function test_fileHandedOverWhileRunningReloadsThePainterlyModule() {
        openReady(ZnAppDelegate.ExternalEditor, "/photos/first.jpg")
        tAppDelegate.fileName = "/photos/second.jpg"
        verify(has("newProject file:///photos/second.jpg"))
        compare(Recorder.count("setModuleUid " + painterlyUrl), 2)
    }

    // Without a frame module (the node-editor edition's chooser) the title
    // names the opened file; a frame module's preview tool bar keeps it
    // while the module is loaded, and the file's name comes back once the
    // module is left.
    function test_titleNamesTheOpenedFileWithoutAFrameModule() {
        openWindow(ZnAppDelegate.Standalone)
        compare(window.title, "Zanther Velarte 2 V2.0.5")
        window.fileName = "first.jpg"
        compare(window.title, "Zanther Velarte 2 V2.0.5 - first.jpg")
        Recorder.server.isReady = true
        tryVerify(function () { return Recorder.effectModule !== null }, 5000)
        compare(window.title, "Zanther Velarte 2 V2.0.5 - first.jpg", "kept until the module's bar writes it")
        window.title = "as the bar writes it"
        window.fileName = "second.jpg"
        compare(window.title, "as the bar writes it")
        var children = window.contentItem.children
        var left = 0
        for (var i = 0; i < children.length; ++i) {
            if (children[i].item === Recorder.effectModule) {
                children[i].source = ""
                ++left
            }
        }
        compare(left, 1, "the module is left")
        compare(window.title, "Zanther Velarte 2 V2.0.5 - second.jpg")
        window.fileName = "third.jpg"
        compare(window.title, "Zanther Velarte 2 V2.0.5 - third.jpg")
    }

    function test_closingIsRefusedAndGoesThroughTheExitAction() {
        openReady(ZnAppDelegate.Standalone)
        window.close()
        wait(0) // a hide the close asked for would have run
        verify(window.visible)
        verify(has("actExit"))
    }

    function test_quitWithAnEffectLeavesQuittingToTheEffect() {
        openReady(ZnAppDelegate.Standalone)
        window.prepareToQuitApp()
        verify(has("prepareToQuit"))
    }
}
