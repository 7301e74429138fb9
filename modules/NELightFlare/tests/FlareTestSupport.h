#pragma once

// Helpers of the flare tests: the library's classes in the registry (as the
// plug-in registers them), images to and from the GPU, and a flare state
// (a group with its children) run through the real workers' procTree.

#include "GpuTestSupport.h"
#include "LFLayers.h"
#include "LFResources.h"
#include "TEFactory.h"
#include "TSFbo.h"
#include "TTreeNodeWorker.h"

#include <QVariantMap>
#include <memory>
#include <opencv2/core.hpp>

namespace flaretest {

inline void registerLayers()
{
    lfInitResources();
#define LF_CLASS(Class, Base, text, desc) \
    TEFactory::registerClass(#Class, create##Class, create##Class##Worker, {}, true);
#include "LFClasses.def"
#undef LF_CLASS
}

// A child of a flare state: the class's defaults with some replaced.
inline QVariantMap layerState(const QString& className, const QVariantMap& changes = {},
                              const QVariantList& children = {})
{
    std::unique_ptr<TEBase> node(TEFactory::create(className));
    QVariantMap params = node->params();
    for (auto it = changes.begin(); it != changes.end(); ++it)
        params.insert(it.key(), it.value());
    return {{"className", className},
            {"params", params},
            {"defaultParams", node->defaultParams()},
            {"_children_", children}};
}

// Runs a flare state over an image (a current context is needed) and
// returns the result as CV_32FC4. The worker lives as long as the runner.
class FlareRunner
{
public:
    explicit FlareRunner(const QVariantMap& state)
        : m_state(state)
        , m_worker(static_cast<TTreeNodeWorker*>(
              TEFactory::createWorker(state.value("className").toString(), 0, 0)))
    {
    }

    cv::Mat run(const cv::Mat& rgba, GLenum format = GL_RGBA32F)
    {
        const TSFbo in(rgba, format);
        TSFbo out = in;
        m_worker->procTree(m_state, in, out);
        return out.dataToMat(CV_32FC4);
    }

    TTreeNodeWorker* worker() const { return m_worker.get(); }
    // The next runs use state on the same worker.
    void setState(const QVariantMap& state) { m_state = state; }

private:
    QVariantMap m_state;
    std::unique_ptr<TTreeNodeWorker> m_worker;
};

// An RGBA float image of one colour.
inline cv::Mat flat(int width, int height, cv::Scalar rgba)
{
    return cv::Mat(height, width, CV_32FC4, rgba);
}

} // namespace flaretest
