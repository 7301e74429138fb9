// The second start of the light-flare run in the same home: the saved
// preset and its picture in the editor.
LightFlareDriver {
    secondStart: true
}
