import Qt.labs.settings 1.0

// The top-level module keeps no preference settings of its own: its dialog
// edits the main window's "appMain" settings.
Settings {
}
