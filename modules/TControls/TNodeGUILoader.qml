import QtQuick 2.5
import TBase 1.0

// Shows the panel registered with a node's class, one node at a time, created
// with the node, the node preview's overlay loader and a title.
Loader {
    id: _top

    asynchronous: false

    QtObject {
        id: priv
        property TNode currentNode: null
    }

    // pserver is accepted for the callers' sake and not used.
    function load(tnode, previewOverlay, pserver, titleText) {
        if (source.toString() === "" || (tnode && tnode !== priv.currentNode)) {
            if (!tnode) {
                console.warn("TNodeGUILoader::load(): no node to show a panel for")
                return
            }
            var className = tnode.className
            var url = TNodeClassInfo.guiQML(className)
            console.log("loading: " + className + " " + url + " " + TNodeClassInfo.desc(className) + " "
                        + TNodeClassInfo.icon(className) + " " + tnode + " " + titleText)
            source = ""
            setSource(url, {"previewOverlayLoader": previewOverlay,
                            "titleText": titleText === undefined ? "" : titleText, "tnode": tnode})
            priv.currentNode = tnode
        }
        visible = true
    }

    function unload() {
        visible = false
        source = ""
    }
}
