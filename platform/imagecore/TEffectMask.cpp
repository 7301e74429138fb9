#include "TEffectMask.h"

TEffectMask::TEffectMask(QObject* parent)
    : TEffect(parent)
{
}

TEffectMask::~TEffectMask() = default;
