.pragma library
// The blend modes by value (an effect's blendMode), in the order of the core's
// GLBlendMode::Mode; the core's 28th value, None, is not offered to the user.
// A menu that lists them in this order has menu index = blend mode.

var names = ["Normal", "Dissolve", "Darken", "Multiply", "Color Burn", "Linear Burn", "Darker Color",
             "Lighten", "Screen", "Color Dodge", "Linear Dodge", "Lighter Color", "Overlay", "Soft Light",
             "Hard Light", "Vivid Light", "Linear Light", "Pin Light", "Hard Mix", "Difference", "Exclusion",
             "Hue", "Saturation", "Color", "Luminosity", "Subtract", "Division", "Inv Screen"]

// The same modes as the node panels name them (a node's blendMode).
var nodeNames = names.slice(0, 27).concat(["Inverse Screen"])

// A layer node's modes: the node names and None (28), placing without blending.
var layerNames = nodeNames.concat(["None"])

// Text to value, the inverse of names.
var indexOf = (function() {
    var map = {}
    for (var i = 0; i < names.length; ++i)
        map[names[i]] = i
    return map
})()
