#pragma once

#include "GLightFlareScatterWorker.h"

// Lens texture combo: the lens texture's places with the kind of
// "comboboxcurrentindex"; an index outside the kinds draws none.
class GLensTextureComboWorker : public GLightFlareScatterWorker
{
    Q_OBJECT

public:
    GLensTextureComboWorker(unsigned a, unsigned b);

    QString doProc(TSFbo& inOut) override;
};
