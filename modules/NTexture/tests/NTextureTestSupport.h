#pragma once

// Helpers of the overlay layer tests: the library's classes in the registry
// (as the plug-in registers them), a layer's worker run on the current
// context, and a pass-through effect whose tree holds the layers.

#include "NTXLayers.h"
#include "TEFactory.h"
#include "TEffectMask.h"
#include "TEffectMaskWorker.h"
#include "TSFbo.h"
#include "TTreeNodeLayerWorker.h"

#include <QVariantMap>
#include <memory>
#include <opencv2/core.hpp>

namespace ntxtest {

inline void registerLayers()
{
#define NTX_CLASS(Class, text) TEFactory::registerClass(#Class, create##Class, create##Class##Worker, {}, true);
#include "NTXLayerClasses.def"
#undef NTX_CLASS
}

// A new node's parameters with some replaced.
inline QVariantMap layerParams(const QString& className, const QVariantMap& changes = {})
{
    std::unique_ptr<TEBase> node(TEFactory::create(className));
    QVariantMap params = node->params();
    for (auto it = changes.begin(); it != changes.end(); ++it)
        params.insert(it.key(), it.value());
    return params;
}

// Runs the class's worker once on io (a current context is needed) and
// returns its error text.
inline QString runWorker(const QString& className, const QVariantMap& params, TSFbo& io)
{
    std::unique_ptr<TEBase> node(TEFactory::create(className));
    std::unique_ptr<TEBaseWorker> worker(TEFactory::createWorker(className, 0, 0));
    worker->setStateData({{"params", params}, {"defaultParams", node->defaultParams()}});
    return static_cast<TTreeNodeLayerWorker*>(worker.get())->doProc(io);
}

// The worker's result on a float RGBA image, read back as CV_32FC4.
inline cv::Mat render(const QString& className, const cv::Mat& rgba, const QVariantMap& changes = {})
{
    TSFbo io(rgba, GL_RGBA32F);
    runWorker(className, layerParams(className, changes), io);
    return io.isEmpty() ? cv::Mat() : io.dataToMat(CV_32FC4);
}

// The effect of the tree tests: its own image is its input.
class PassEffect : public TEffectMask
{
public:
    PassEffect() { finalizeConstructor("NTXTestPassEffect", ver(1, 0)); }
};

class PassEffectWorker : public TEffectMaskWorker
{
public:
    using TEffectMaskWorker::TEffectMaskWorker;
    QString doProc(TSFbo& out) override
    {
        out = inputFbo(decimation(), false, GL_RGBA16F);
        return QString();
    }
};

inline void registerPassEffect()
{
    TEFactory::registerClass(
        "NTXTestPassEffect", [](TEBase*) -> TEBase* { return new PassEffect; },
        [](const QString& name, unsigned a, unsigned b) -> TEBaseWorker* { return new PassEffectWorker(name, a, b); },
        {}, false);
}

} // namespace ntxtest
