#pragma once

#include "ESTexture.h"
#include "TEffectMaskWorker.h"
#include "TSFbo.h"

#include <QMap>
#include <QSize>
#include <QStringList>
#include <QVariant>

// The worker of TVelarte, on the image-server thread. At the start of every
// run loadParams copies the effect's parameters into paramSnapshot under the
// pipeline's dotted keys; the painting, smudge and texture stages read the
// snapshot, and the pipeline builds the uids of its cached steps from the
// three key lists.
//
// The render passes (passFactory, passMap, currentPass) and the bilateral
// filter join with the pass factory: the constructor creates them after the
// base, and the destructor deletes the filter first and the passes after
// releasing the cache entries. Until then doProc is the inherited one.
class TVelarteWorker : public TEffectMaskWorker
{
public:
    TVelarteWorker(const QString& name, unsigned a, unsigned b);
    ~TVelarteWorker() override;

    // Refreshes densityLevel, paramSnapshot and the key lists from the
    // request's parameters; afterwards the snapshot holds exactly its 61
    // entries. stroke_thickness is not copied: it changes neither the image
    // nor any cache uid.
    void loadParams();

    // GLCache keys of the pipeline's cached steps, released by the destructor.
    static const QString preprocessingCacheKey;
    static const QString basicAdjustmentCacheKey;
    static const QString paintingCacheKey;

    // Run state shared by the pipeline's stages.
    QMap<QString, QVariant> paramSnapshot;
    QStringList brushKeys;      // the stroke placement
    QStringList adjustmentKeys; // the basic adjustment
    QStringList paintingKeys;   // the painting
    // density_level as given, not clamped: the painter pass takes 512 as the
    // stroke target and its middle slot for a level outside 0..2.
    int densityLevel = 1;
    QSize prepSize{-1, -1};
    TSFbo flowMap;
    uint inputUid = 0;     // no uid: the first run always differs
    uint brushUid = ~0u;
    bool showPainting = false;
    bool lowResolutionMode = false;
    ESTexture brushAtlasTexture;
    ESTexture canvasTexture;
};

// The factory of the class for TEFactory: the three arguments go to the
// worker base unchanged.
Q_DECL_EXPORT TEBaseWorker* createTVelarteWorker(const QString& name, unsigned a, unsigned b);
