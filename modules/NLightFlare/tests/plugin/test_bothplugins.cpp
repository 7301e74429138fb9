// The layer library's plug-in and the node library's plug-in loaded into one
// process by the QML engine: each draws its own V2GlowDisc4 with its own
// classes, and the two results differ as the two editions do.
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

    const cv::Mat black(200, 300, CV_32FC4, cv::Scalar(0, 0, 0, 1));

    // The node edition, as its group's child.
    std::unique_ptr<TNode> group(TNodeFactory::create("V2GroupRelativeToOnePxl"));
    group->setParamValue<QPointF>("center", QPointF(0.5, 0.5));
    TNode* disc = TNodeFactory::create("V2GlowDisc4");
    group->adoptChild(disc);
    std::unique_ptr<TNodeWorker> groupWorker(TNodeFactory::createWorker("V2GroupRelativeToOnePxl", 0, 0));
    TNodeWorker* discWorker = TNodeFactory::createWorker("V2GlowDisc4", 0, 0);
    EXPECT_EQ(superClass(*discWorker), "V2LightFlareToThePxlEleNodeWorker");
    groupWorker->takeParams(group->params());
    discWorker->takeParams(disc->params());
    groupWorker->setChildWorkers({discWorker});
    const TSFbo in(black, GL_RGBA32F);
    TSFbo nodeOut = in.clone();
    QList<const TNodeWorker*> workers;
    EXPECT_EQ(groupWorker->proc(in, nodeOut, workers), QString());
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
                                    {state("V2GlowDisc4", {}, {})});
    std::unique_ptr<TTreeNodeWorker> layerWorker(
        static_cast<TTreeNodeWorker*>(TEFactory::createWorker("V2GroupRelativeToOnePxl", 0, 0)));
    TSFbo layerOut = in;
    layerWorker->procTree(flare, in, layerOut);
    const cv::Mat byLayers = layerOut.dataToMat(CV_32FC4);

    const cv::Vec4f centreByNodes = byNodes.at<cv::Vec4f>(100, 150);
    const cv::Vec4f centreByLayers = byLayers.at<cv::Vec4f>(100, 150);
    EXPECT_GT(centreByNodes[0], 0.5f) << "the node library's disc is drawn";
    EXPECT_GT(centreByLayers[0], 0.1f) << "the layer library's disc is drawn";
    EXPECT_GT(gputest::maxDiff(byNodes, byLayers), 0.01) << "two editions, two pictures";
}
