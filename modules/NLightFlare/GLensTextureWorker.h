#pragma once

#include "GLightFlareScatterWorker.h"

// Lens texture: darker-centre discs at seeded places over the whole image,
// under any parent; the GPU is waited for after every disc.
class GLensTextureWorker : public GLightFlareScatterWorker
{
    Q_OBJECT

public:
    GLensTextureWorker(unsigned a, unsigned b);

    QString doProc(TSFbo& inOut) override;
};
