import TComponents 1.0

// The Lumora module's Preferences dialog: the frame's four keys.
TEModulePreferenceDialog {}
