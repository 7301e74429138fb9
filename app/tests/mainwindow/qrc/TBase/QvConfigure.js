.pragma library
var colorPanel = "#202020"
