#pragma once

class QObject;

// Script code that reads an image (a property's value, a signal's argument,
// a binding's temporaries) holds a copy of it, and with it the pixels, until
// the QML engine collects its garbage, which the engine's own small heap
// seldom asks for: every full-size image script has seen would stay
// resident. An object that lets go of an image it offers to script tells it
// here; the engine of the object (or of its nearest parent made by QML)
// collects once at the next turn of the event loop, when the handlers of
// the change have run and the old copies are garbage. Further calls before
// then share that collection. GUI thread only.
class ScriptImageCopies
{
public:
    static void letGo(const QObject* holder);
};
