// Diagnostic printers for QML objects, script values, list models and
// functions, imported as DBG. Text builders return a string; printers log with
// console.log. Reading through a missing holder gives undefined, never an error.

function getIndent(numIndent) {
    var indent = ""
    for (var i = 0; i < numIndent; i++)
        indent += "    "
    return indent
}

function optionalHeadingToString(optionalHeading) {
    return optionalHeading ? optionalHeading + ":\n" : ""
}

function getPrettyObjectString(thing, optionalHeading) {
    return optionalHeadingToString(optionalHeading) + JSON.stringify(thing, null, 5)
}

function prettyPrintObject(thing, optionalHeading) {
    console.log(getPrettyObjectString(thing, optionalHeading))
}

// One level of the object's non-function properties: name(type): value.
function getPrettyOutputStringForQMLObject(qmlObject, optionalHeading) {
    var text = optionalHeadingToString(optionalHeading)
    for (var name in qmlObject) {
        var type = typeof qmlObject[name]
        if (type === "function")
            continue
        text += name + "(" + type + "): " + qmlObject[name] + "\n"
    }
    return text
}

function prettyPrintQMLObject(objectToPrint, optionalHeading) {
    console.log(getPrettyOutputStringForQMLObject(objectToPrint, optionalHeading))
}

function getPrettyOutputStringForQMLObjectPropertiesOfType(qmlObject, typeToPrint, optionalHeading) {
    var text = optionalHeadingToString(optionalHeading)
    for (var name in qmlObject) {
        var type = typeof qmlObject[name]
        if (type === typeToPrint)
            text += name + "(" + type + "): " + qmlObject[name] + "\n"
    }
    return text
}

function prettyPrintQMLObjectPropertiesOfType(qmlObject, typeToPrint, optionalHeading) {
    console.log(getPrettyOutputStringForQMLObjectPropertiesOfType(qmlObject, typeToPrint, optionalHeading))
}

// The stop object is not used: only the start object is printed.
function prettyPrintQMLObjectPropertiesOfTypeParentsUntilObject(qmlObjectToStartAt, qmlObjectToStopAt,
                                                                typeToPrint, optionalHeading) {
    console.log(getPrettyOutputStringForQMLObjectPropertiesOfType(qmlObjectToStartAt, typeToPrint,
                                                                  optionalHeading))
}

function getPrettyLayoutPropertiesString(qmlObject, numIndent, optionalHeading) {
    var layoutNames = ["objectName", "x", "y", "z", "width", "height", "implicitHeight", "implicitWidth"]
    var text = optionalHeadingToString(optionalHeading)
    for (var name in qmlObject) {
        if (layoutNames.indexOf(name) >= 0)
            text += getIndent(numIndent) + name + ": " + qmlObject[name] + "\n"
    }
    return text
}

function prettyPrintLayoutProperties(qmlObject, numIndent, optionalHeading) {
    console.log(getPrettyLayoutPropertiesString(qmlObject, numIndent, optionalHeading))
}

// Four steps up the chain of named parents; every log repeats the text so far.
function printLayoutPropertiesUntilTop(qmlObject, optionalHeading) {
    var text = optionalHeadingToString(optionalHeading)
    var current = qmlObject
    for (var step = 0; step < 4; step++) {
        text += getPrettyLayoutPropertiesString(current, 1, "")
        console.log(current.objectName)
        console.log(text)
        if (current.parent && current.parent.objectName)
            current = current.parent
    }
    text += getPrettyLayoutPropertiesString(current, 1, "")
    console.log(text)
}

function printQmlObjectProperties(qmlObject, propertyList, optionalHeading) {
    var text = optionalHeadingToString(optionalHeading)
    for (var name in qmlObject) {
        if (propertyList.indexOf(name) >= 0)
            text += name + ": " + qmlObject[name] + "\n"
    }
    console.log(text)
}

function printQmlObjectData(qmlObject, optionalHeading) {
    var text = optionalHeadingToString(optionalHeading)
    for (var name in qmlObject) {
        if (name === "data")
            text += "data(" + typeof qmlObject[name] + "): " + JSON.stringify(qmlObject[name], null, 1) + "\n"
    }
    console.log(text)
}

function printListModel(listModel, optionalHeading) {
    var text = optionalHeadingToString(optionalHeading)
    for (var i = 0; i < listModel.count; i++)
        text += JSON.stringify(listModel.get(i), null, 4)
    console.log(text)
}

function printParentIdString(qmlObject) {
    var parent = qmlObject.parent
    console.log(parent === null || parent === undefined ? undefined : parent.idString)
}

function printAllVarsInFunction(functionObject, optionalHeading) {
    var text = optionalHeadingToString(optionalHeading)
    console.log(functionObject)
    for (var currentVar in functionObject) {
        console.log("currentVar", currentVar)
        text += currentVar + "(" + typeof currentVar + "): " + functionObject[currentVar]
    }
    console.log(text)
}

// The value at a dotted property path; undefined past a null or undefined holder.
function _readPropertyPath(object, path) {
    var names = path.split(".")
    var value = object
    for (var i = 0; i < names.length; i++) {
        if (value === null || value === undefined)
            return undefined
        value = value[names[i]]
    }
    return value
}

// The item properties that qmlPrintAll lists, in plain character order.
function _itemPropertyKeys() {
    return ["activeFocus", "activeFocusOnTab", "anchors.alignWhenCentered", "anchors.baseline",
            "anchors.baselineOffset", "anchors.bottom", "anchors.bottomMargin", "anchors.centerIn", "anchors.fill",
            "anchors.horizontalCenter", "anchors.horizontalCenterOffset", "anchors.left", "anchors.leftMargin",
            "anchors.margins", "anchors.right", "anchors.rightMargin", "anchors.top", "anchors.topMargin",
            "anchors.verticalCenter", "anchors.verticalCenterOffset", "antialiasing", "baselineOffset", "children",
            "childrenRect.height", "childrenRect.width", "childrenRect.x", "childrenRect.y", "clip", "data",
            "enabled", "focus", "height", "implicitHeight", "implicitWidth", "layer.effect", "layer.enabled",
            "layer.format", "layer.mipmap", "layer.samplerName", "layer.smooth", "layer.sourceRect",
            "layer.textureSize", "layer.wrapMode", "opacity", "parent", "resources", "rotation", "scale", "smooth",
            "state", "states", "transform", "transformOrigin", "transitions", "visible", "visibleChildren", "width",
            "x", "y", "z"]
}

function qmlPrintAll(qmlObject, optionalHeading) {
    var keys = _itemPropertyKeys()
    var values = keys.map(function (key) { return _readPropertyPath(qmlObject, key) })
    var text = optionalHeadingToString(optionalHeading) + "{\n"
    for (var i = 0; i < keys.length; i++)
        text += keys[i] + " (" + typeof keys[i] + "): " + values[i] + "\n"
    text += "}\n"
    console.log(text)
}

// As qmlPrintAll, but items show their idString and falsy values are left out.
function qmlPrintAllWithIdStringBroken(qmlObject, optionalHeading) {
    var idStringKeys = ["anchors.baseline", "anchors.bottom", "anchors.centerIn", "anchors.fill",
                        "anchors.horizontalCenter", "anchors.left", "anchors.right", "anchors.top",
                        "anchors.verticalCenter", "children", "data", "parent"]
    var keys = _itemPropertyKeys()
    var values = keys.map(function (key) {
        var value = _readPropertyPath(qmlObject, key)
        return idStringKeys.indexOf(key) >= 0 ? _readPropertyPath(value, "idString") : value
    })
    var text = optionalHeadingToString(optionalHeading) + "{\n"
    for (var i = 0; i < keys.length; i++) {
        if (values[i])
            text += keys[i] + " (" + typeof keys[i] + "): " + values[i] + "\n"
    }
    text += "}\n"
    console.log(text)
}

function qmlPrintAnchors(qmlObject, optionalHeading) {
    var labels = ["anchors.baseline", "anchors.bottom", "anchors.centerIn", "anchors.fill",
                  "anchors.horizontalCenter", "anchors.left", "anchors.right", "anchors.top",
                  "anchors.verticalCenter", "parent"]
    var values = labels.map(function (label) { return _readPropertyPath(qmlObject, label) })
    var text = optionalHeadingToString(optionalHeading) + "{\n"
    for (var i = 0; i < labels.length; i++) {
        var value = values[i]
        console.log("current anchor: ", value)
        if (!value)
            continue
        if (value.idString)
            text += labels[i] + ": " + value.idString + "\n"
        else
            text += labels[i] + ": " + value + "\n"
    }
    text += "}\n"
    console.log(text)
}
