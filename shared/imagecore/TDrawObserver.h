#pragma once

#include <QtGlobal>

class TSFbo;

// Told of every TImpServerThread::drawToView call, on the server thread,
// whether or not a view took the image. Tests register one
// (TImpServerThread::setDrawObserver); the program none.
class TDrawObserver
{
public:
    virtual ~TDrawObserver() = default;
    virtual void drawn(uint viewUid, const TSFbo& image) = 0;
};
