#pragma once

// A flare tree on the image server, as the flare editor builds one: root →
// group → elements, made from a preset map and rendered on a photo through
// the server's node tree (the core's workers, hand-over and passes).
//
//   flarenodetest::FlareTreeOnServer tree(server);
//   TNode* group = tree.build(flarenodetest::groupPreset({{"spriteScale", 0.5}},
//                             {flarenodetest::elementPreset("V2GlowDiscFading", {{"r", -0.3}})}));
//   cv::Mat out = tree.render(gputest::photo("coffee.png"));

#include "EffectTestSupport.h"
#include "FlareNodeTestSupport.h"
#include "TImpServer.h"
#include "TNode.h"
#include "TNodeRootWithAdjust.h"
#include "TSMat.h"

#include <QSignalSpy>
#include <QVariantList>
#include <QVariantMap>
#include <opencv2/core.hpp>

namespace flarenodetest {

// A node preset: its class, parameters and children.
inline QVariantMap elementPreset(const QString& className, const QVariantMap& params = {},
                                 const QVariantList& children = {})
{
    QVariantMap preset = params;
    preset.insert(QStringLiteral("className"), className);
    preset.insert(QStringLiteral("_children_"), children);
    return preset;
}

inline QVariantMap groupPreset(const QVariantMap& params, const QVariantList& elements)
{
    return elementPreset(QStringLiteral("V2GroupRelativeToOnePxl"), params, elements);
}

class FlareTreeOnServer
{
public:
    explicit FlareTreeOnServer(TImpServer& server)
        : m_server(server)
    {
        registerNodeClasses();
    }

    // Replaces the root's children by the group of the preset; the group.
    TNode* build(const QVariantMap& group)
    {
        TNodeRootWithAdjust* root = m_server.rootNode();
        QVariantMap preset = root->preset();
        preset.insert(QStringLiteral("_children_"), QVariantList{group});
        root->setPreset(preset);
        return root->childNodes().value(0);
    }

    // The tree over photo (RGB, 0..1); the result as CV_32FC3, 0..1. An empty
    // matrix when no render finished in time.
    cv::Mat render(const cv::Mat& photo)
    {
        cv::Mat rgb16;
        photo.convertTo(rgb16, CV_16U, 65535.0);
        TNodeRootWithAdjust* root = m_server.rootNode();
        QSignalSpy done(root, &TNode::rendered);
        root->setInput(TSMat(rgb16, ++m_inputs));
        return waitForRender(done);
    }

    // Renders again after change (writes to the tree's nodes) has run.
    template <typename Change>
    cv::Mat renderAfter(Change change)
    {
        QSignalSpy done(m_server.rootNode(), &TNode::rendered);
        change();
        return waitForRender(done);
    }

private:
    cv::Mat waitForRender(QSignalSpy& done)
    {
        if (!effecttest::waitFor([&] { return done.count() > 0; })
            || !effecttest::waitFor([&] { return m_server.numOfReqsInQeueue() == 0; }))
            return cv::Mat();
        cv::Mat out;
        m_server.rootNode()->output().mat().convertTo(out, CV_32F, 1.0 / 65535.0);
        return out;
    }

    TImpServer& m_server;
    unsigned m_inputs = 100;
};

} // namespace flarenodetest
