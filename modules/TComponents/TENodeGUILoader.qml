import QtQuick 2.6
import TBase 1.0

// Shows the panel of one node of an effect's tree, on request. Every request
// is answered by loadReply with its tag once the requested state holds (the
// node's panel shown, or none); loading is synchronous, so the answer comes
// before loadReq returns. A caller about to destroy nodes asks for no panel
// first and destroys them in the reply.
Loader {
    id: tnodeGUI

    property TEffect teffect: null
    property TTreeNode loadedNode: null

    signal loadReply(var tag, bool success)

    asynchronous: false

    function loadReq(tenode, previewOverlay, tag) {
        priv.loadingNode = tenode ? tenode : null
        priv.previewOverlayLdr = previewOverlay ? previewOverlay : null
        priv.reqTag = tag
        if (!tenode) {
            if (status !== Loader.Null)
                priv.unload()
            else
                priv.answer(true)
        } else if (loadedNode === tenode) {
            priv.loadingNode = null
            priv.answer(true)
        } else if (status !== Loader.Null) {
            priv.unloadLoad()
        } else {
            priv.load()
        }
    }

    onStatusChanged: {
        switch (status) {
        case Loader.Ready:
            if (!priv.loadingNode) {
                console.log("ERROR!!!!!!! should not be here", priv.loadingNode)
                return
            }
            loadedNode = priv.loadingNode
            priv.loadingNode = null
            priv.answer(true)
            break
        case Loader.Null:
            loadedNode = null
            if (priv.loadingNode)
                priv.load()
            else
                priv.answer(true)
            break
        case Loader.Error:
            console.log("ERROR!!! cannot load node: ", priv.loadingNode)
            loadedNode = null
            priv.loadingNode = null
            priv.answer(false)
            break
        }
    }

    Item {
        id: priv

        property var reqTag: undefined
        property TTreeNode loadingNode: null
        property Loader previewOverlayLdr: null

        function answer(success) {
            var tag = reqTag
            reqTag = undefined
            tnodeGUI.loadReply(tag, success)
        }

        function unload() { tnodeGUI.source = "" }
        function unloadLoad() { tnodeGUI.source = "" }

        // A class that names no panel is answered at once: nothing to show.
        function load() {
            if (!loadingNode)
                return
            var url = TUtils.teInfo(loadingNode.className)["qml"]
            if (!url) {
                console.log("ERROR!!! cannot load node: ", loadingNode)
                loadingNode = null
                answer(false)
                return
            }
            tnodeGUI.setSource(url, {"previewOverlayLoader": previewOverlayLdr, "teffect": tnodeGUI.teffect,
                                     "tnode": loadingNode})
        }
    }
}
