import QtQuick 2.5
// The light-flare editor's image area, on the image server's root node.
TPanImagePreviewBase {
    root: procServer ? procServer.rootNode : null
}
