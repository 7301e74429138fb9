#pragma once

#include "GLightFlareGrouping.h"
#include "NLFFactories.h"

// The position group: its elements sit at offsets from the light source.
class GGroupOnXY : public GLightFlareGrouping
{
    Q_OBJECT

public:
    explicit GGroupOnXY(TImproc* parent = nullptr, unsigned id = 0);

    TImprocWorker* createImproc() override;
};

NLF_DECLARE_FACTORIES(GGroupOnXY)
