/*
 * Enters the adapter in TDrawTextureRegistry for as long as it lives and passes its report of
 * finished drawing on.
 */
#include "TDrawTextureBase.h"

#include "TDrawTextureRegistry.h"

TDrawTextureBase::TDrawTextureBase(QObject* parent)
    : QObject(parent)
{
    TDrawTextureRegistry::instance().add(this);
}

TDrawTextureBase::~TDrawTextureBase()
{
    TDrawTextureRegistry::instance().remove(this);
}

void TDrawTextureBase::doneDrawing()
{
    TDrawTextureRegistry::instance().done(this);
}
