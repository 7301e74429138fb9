#pragma once

#include "GLightFlareGrouping.h"
#include "NLFFactories.h"

// The ray group: its elements sit on the line from the light source through the image centre.
class GGroupOnRay : public GLightFlareGrouping
{
    Q_OBJECT

public:
    explicit GGroupOnRay(TImproc* parent = nullptr, unsigned id = 0);

    TImprocWorker* createImproc() override;
};

NLF_DECLARE_FACTORIES(GGroupOnRay)
