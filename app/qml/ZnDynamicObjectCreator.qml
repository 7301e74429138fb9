import QtQuick 2.5

// Builds an object, usually a dialog, from a component URL, with the main
// window as its parent ("dynamicObjectCreator" of the main window). A
// component that cannot be built is reported in the error dialog, which is
// built the same way; when that dialog cannot be built either, the text is
// only logged, so a broken dialog never makes the report recurse.
QtObject {
    property var parentWindow
    property string errorDialogUrl: "qrc:///TControls/TErrorDialog.qml"
    property var c

    function create(q, properties) {
        c = Qt.createComponent(q)
        if (c.status === Component.Ready)
            return properties ? c.createObject(parentWindow, properties) : c.createObject(parentWindow)
        if (c.status !== Component.Error)
            return null

        var text = "    main.qml::dynamicObjectCreator::create(q): Unable to create component,\n\n " + q
                + "\n\nThe component's QML is invalid. Instantiate its type statically in a QML file"
                + " to see its syntax errors.\n\n" + c.errorString()
        if (String(q) !== errorDialogUrl) {
            try {
                var dialog = create(errorDialogUrl)
                if (dialog)
                    dialog.open(text)
            } catch (dialogError) {
                console.error("main.qml::dynamicObjectCreator::create - no error dialog: " + dialogError)
            }
        }
        console.exception(text)
        console.trace()
        throw text
    }
}
