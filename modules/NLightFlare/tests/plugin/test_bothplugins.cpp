// The layer library's plug-in and the node library's plug-in loaded into one
// process by the QML engine: each draws its own V2GlowDisc4 with its own
// classes; drawn at the same resolution (an element area that neither
// edition rescales) the two pictures agree, from their one shader source.
#include "GpuTestSupport.h"
#include "TEBase.h"
#include "TEFactory.h"
#include "TNode.h"
#include "TNodeFactory.h"
#include "TNodeWorker.h"
#include "TSFbo.h"
#include "TTreeNodeWorker.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

QString superClass(const QObject& object)
{
    return object.metaObject()->superClass()->className();
}

class BothFlarePlugins : public gputest::GpuTest
{
protected:
    static void SetUpTestSuite()
    {
        s_engine = new QQmlEngine;
        s_engine->addImportPath(FLARE_QML_DIR);
        QQmlComponent component(s_engine);
        component.setData("import QtQuick 2.5\nimport NELightFlare 1.0 as Layers\nimport NLightFlare 1.0 as Nodes\n"
                          "QtObject { property QtObject layerDisc: Layers.V2GlowDisc4 {} property QtObject nodeDisc: Nodes.V2GlowDisc4 {} }",
                          QUrl());
        s_both = component.create();
        s_error = component.errorString();
    }

    static QQmlEngine* s_engine;
    static QObject* s_both;
    static QString s_error;
};

QQmlEngine* BothFlarePlugins::s_engine = nullptr;
QObject* BothFlarePlugins::s_both = nullptr;
QString BothFlarePlugins::s_error;

} // namespace

TEST_F(BothFlarePlugins, EachDrawsItsOwnGlowDisc)
{
    ASSERT_NE(s_both, nullptr) << s_error.toStdString();
    auto* layer = s_both->property("layerDisc").value<QObject*>();
    auto* node = s_both->property("nodeDisc").value<QObject*>();
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(node, nullptr);
    EXPECT_STREQ(layer->metaObject()->className(), "V2GlowDisc4");
    EXPECT_STREQ(node->metaObject()->className(), "V2GlowDisc4");
    EXPECT_NE(layer->metaObject(), node->metaObject());
    EXPECT_NE(qobject_cast<TNode*>(node), nullptr);
    EXPECT_EQ(qobject_cast<TNode*>(layer), nullptr);

    const cv::Mat black(750, 1000, CV_32FC4, cv::Scalar(0, 0, 0, 1));
    // A 750 px square: 562,500 pixels, between 0.4 and 1.3 times the limit.
    const QVariantMap disc{{"comboboxcurrentindex", 3}, {"elementLocation", QPointF(0.5, 0.5)},
                           {"scaleToSprite", 0.6f}, {"r1", 0.f}, {"r2", 0.f}, {"r3", 0.f}, {"r4", 0.1f},
                           {"r5", 0.3f}, {"r6", 0.9f}, {"v4", 0.8f}, {"v6", 0.f}, {"kl_lastSegment", 2.f},
                           {"kq_lastSegment", 10.f}};

    // The node edition, as its group's child.
    std::unique_ptr<TNode> group(TNodeFactory::create("V2GroupRelativeToOnePxl"));
    group->setParamValue<QPointF>("center", QPointF(0.5, 0.5));
    TNode* discNode = TNodeFactory::create("V2GlowDisc4");
    group->adoptChild(discNode);
    std::unique_ptr<TNodeWorker> groupWorker(TNodeFactory::createWorker("V2GroupRelativeToOnePxl", 0, 0));
    TNodeWorker* discWorker = TNodeFactory::createWorker("V2GlowDisc4", 0, 0);
    EXPECT_EQ(superClass(*discWorker), "V2LightFlareToThePxlEleNodeWorker");
    groupWorker->takeParams(group->params());
    QVariantMap discParams = discNode->params();
    for (auto it = disc.cbegin(); it != disc.cend(); ++it)
        discParams.insert(it.key(), it.value());
    discWorker->takeParams(discParams);
    groupWorker->setChildWorkers({discWorker});
    // The group's steps by hand, so that its image keeps the float format of
    // the layer library's (the core's own pass works in half floats).
    const TSFbo in(black, GL_RGBA32F);
    TSFbo nodeOut = in.clone();
    TSFbo groupImage(in.size(), GL_RGBA32F);
    QList<const TNodeWorker*> workers;
    EXPECT_EQ(groupWorker->doProc(groupImage), QString());
    EXPECT_EQ(groupWorker->childrenProc(in, groupImage, workers), QString());
    EXPECT_EQ(groupWorker->postProc(groupImage, nodeOut), QString());
    const cv::Mat byNodes = nodeOut.dataToMat(CV_32FC4);

    // The layer edition, as its group layer's child.
    const auto state = [](const QString& className, const QVariantMap& changes, const QVariantList& children) {
        std::unique_ptr<TEBase> made(TEFactory::create(className));
        QVariantMap params = made->params();
        for (auto it = changes.begin(); it != changes.end(); ++it)
            params.insert(it.key(), it.value());
        return QVariantMap{{"className", className}, {"params", params},
                           {"defaultParams", made->defaultParams()}, {"_children_", children}};
    };
    const QVariantMap flare = state("V2GroupRelativeToOnePxl", {{"center", QPointF(0.5, 0.5)}},
                                    {state("V2GlowDisc4", disc, {})});
    std::unique_ptr<TTreeNodeWorker> layerWorker(
        static_cast<TTreeNodeWorker*>(TEFactory::createWorker("V2GroupRelativeToOnePxl", 0, 0)));
    TSFbo layerOut = in;
    layerWorker->procTree(flare, in, layerOut);
    const cv::Mat byLayers = layerOut.dataToMat(CV_32FC4);

    EXPECT_GT(byNodes.at<cv::Vec4f>(375, 500)[0], 0.5f) << "the node library's disc is drawn";
    // Mode 1 ends with a step at the outer radius (0.9 x 375 px); a pixel on
    // that rim may fall either way.
    double inside = 0.0;
    double rim = 0.0;
    for (int y = 0; y < black.rows; ++y)
        for (int x = 0; x < black.cols; ++x) {
            const double d = cv::norm(byNodes.at<cv::Vec4f>(y, x) - byLayers.at<cv::Vec4f>(y, x), cv::NORM_INF);
            const bool onRim = std::abs(std::hypot(x + 0.5 - 500.0, y + 0.5 - 375.0) - 337.5) < 3.0;
            (onRim ? rim : inside) = std::max(onRim ? rim : inside, d);
        }
    EXPECT_LT(inside, 2e-3) << "one shader source in mode 1";
    EXPECT_LT(rim, 0.1);
}
