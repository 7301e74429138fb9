#pragma once

// Helpers of the flare node tests: the library's classes in the registry (as
// the plug-in registers them) and the workers of a node tree as the core
// builds them, so a tree's pass runs through the core's proc.

#include "GpuTestSupport.h"
#include "LogRecorder.h"
#include "NLFRegistration.h"
#include "TNode.h"
#include "TNodeWorker.h"
#include "TSFbo.h"

#include <memory>

namespace flarenodetest {

inline void registerNodeClasses()
{
    static bool done = false;
    if (!done)
        NLF::registerNodeClasses("NLightFlare");
    done = true;
}

// A GPU test of the library's nodes: the classes registered and the log
// records of each test kept apart.
class FlareNodeGpuTest : public gputest::GpuTest
{
protected:
    static void SetUpTestSuite() { zvtest::LogRecorder::install(); }
    static void TearDownTestSuite() { zvtest::LogRecorder::uninstall(); }

    void SetUp() override
    {
        GpuTest::SetUp();
        registerNodeClasses();
        zvtest::LogRecorder::clear();
    }
};

// node's worker with its parameters and, as QObject children in node order,
// the workers of its subtree.
inline std::unique_ptr<TNodeWorker> workersFor(TNode& node)
{
    std::unique_ptr<TNodeWorker> worker(static_cast<TNodeWorker*>(node.createImproc()));
    worker->takeParams(node.params());
    QList<TNodeWorker*> children;
    for (TNode* child : node.childNodes())
        children << workersFor(*child).release();
    worker->setChildWorkers(children);
    return worker;
}

// One pass of the tree under node over image (the image below the node);
// the result as CV_32FC4.
inline cv::Mat runPass(TNode& node, const cv::Mat& image, QString* error = nullptr,
                       GLenum format = GL_RGBA32F)
{
    std::unique_ptr<TNodeWorker> worker = workersFor(node);
    const TSFbo in(image, format);
    TSFbo out = in.clone();
    QList<const TNodeWorker*> workers;
    const QString text = worker->proc(in, out, workers);
    if (error)
        *error = text;
    return out.dataToMat(CV_32FC4);
}

inline cv::Mat flat(int width, int height, cv::Scalar rgba)
{
    return cv::Mat(height, width, CV_32FC4, rgba);
}

inline cv::Vec4f pixel(const cv::Mat& image, int x, int y)
{
    return image.at<cv::Vec4f>(y, x);
}

} // namespace flarenodetest
