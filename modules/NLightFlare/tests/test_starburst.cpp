// The star-burst nodes: the starting values of the seven classes, their
// property interface and workers; the ray tables of this edition; the
// renderer on llvmpipe against a CPU port of its shaders, its patterns,
// seeds, area limit and the count, extent and rainbow guards.
#include "FlareNodeTestSupport.h"
#include "GGroupOnRay.h"
#include "GStarBurst12.h"
#include "GStarBurst12Worker.h"
#include "GStarBurstFanRays.h"
#include "GStarBurstSnowGlow.h"
#include "GStarBurstSunRays.h"
#include "GStarBurstSunRaysDense.h"
#include "GStarBurstSunRaysLong.h"
#include "GStarBurstSunRaysSymmetric.h"
#include "LFSeededRandom.h"
#include "LightFlare.h"
#include "StarBurstLayout.h"
#include "StarBurstReference.h"
#include "TNodeFactory.h"

#include <QMetaMethod>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>

using flarenodetest::flat;
using flarenodetest::pixel;
using LightFlare::Map;

namespace {

// The position of a name is its column in the value rows and in the menu texts of the
// starting-value test, so a change of order here has to be made in both of them too.
const char* const kClasses[7] = {"GStarBurst12",          "GStarBurstSunRays",          "GStarBurstFanRays",
                                 "GStarBurstSunRaysLong", "GStarBurstSunRaysDense",     "GStarBurstSunRaysSymmetric",
                                 "GStarBurstSnowGlow"};

// The order is part of what is tested: entry i has to be own property i, own signal i and own
// method 28 + i of a class. A property declared between two others therefore needs its name at the
// same place in this list.
const char* const kProperties[28] = {"spikeNum",
                                     "subrayNumPerPrimaryAxis",
                                     "a",
                                     "levelAt0_a_k",
                                     "b",
                                     "raysLengthPatternIndex",
                                     "angleGap_subRays",
                                     "patternLengthRelativeRatio",
                                     "srandSeedForPRayL",
                                     "alphanew_k_powerVal",
                                     "fanWidth",
                                     "rho_k_powerVal",
                                     "rhoExpand_k",
                                     "powerVal_LevelAt1",
                                     "powerVal_LevelAt0",
                                     "smoothKRatio_At0",
                                     "smoothKRatio_At1",
                                     "smoothKRatio_powerVal",
                                     "kl",
                                     "kq",
                                     "levelB_b_k",
                                     "levelC_b_k",
                                     "aLevelAt1_base_Background_intensityRatio",
                                     "aLevelAt0_base_Background_intensityRatio",
                                     "sigmaRelativePolygonBackground",
                                     "kl_polygonBackground",
                                     "kq_polygonBackground",
                                     "polygonbackgroundRelativeBrightness"};

// The factory looks a class up by its name, so the registration has to come before the create
// call. Callers assert the pointer or use it at once, and it deletes the node at the end of their
// scope.
std::unique_ptr<TNode> node(const char* className)
{
    flarenodetest::registerNodeClasses();
    return std::unique_ptr<TNode>(TNodeFactory::create(QLatin1String(className)));
}

// The developer node's parameters placed as a centred square of side 0.9
// clip units over a w x h buffer, then changed by the given entries.
Map starMap(int w, int h, const Map& changes = Map())
{
    // The map starts from a complete set of node parameters, so a case names just the entries it
    // changes, and a new starting value in the node reaches the table and render tests by itself.
    Map map = GStarBurst12().params();
    // Four x, y pairs in clip units: both corners at y -0.9, then both at y 0.9, left before
    // right. forInsidePixels divides by the same 0.9, so the two have to change together.
    map.insert("points4_QList_afterTransform", QVariantList{-0.9f, -0.9f, 0.9f, -0.9f, -0.9f, 0.9f, 0.9f, 0.9f});
    map.insert("brightnessIn01", 1.5f);
    // 0.35 is the developer node's scaleToSprite, taken here of the buffer diagonal: 96 x 96 has a
    // diagonal of about 135.8 and gives about 47.5 pixels.
    map.insert("scaleInPixels", float(std::hypot(w, h)) * 0.35f);
    map.insert("ptTextureCenter", QPointF(w / 2.0, h / 2.0));
    // The changes go in last, so a case can also replace the placement entries set above.
    for (auto it = changes.cbegin(); it != changes.cend(); ++it)
        map.insert(it.key(), it.value());
    return map;
}

// The rules under which the CPU layout must give the same ray tables as the worker. The render
// tests build their reference with them, so a wrong flag here shows up as a pixel difference on
// the GPU.
StarBurstLayout::Rules nodeRules()
{
    StarBurstLayout::Rules rules;
    // The exponent runs from the LevelAt1 value towards the LevelAt0 value over the five contours,
    // instead of being one value for the whole ray.
    rules.exponentPerLevel = true;
    // A sub-ray turns on from the angle of the sub-ray before it, not from the primary axis.
    rules.chainedFanTurns = true;
    // Goes with the false passed to LFSeededRandom in the table tests: the first number after
    // seeding is used. Dropping it would shift every later angle, width and length by one draw.
    rules.discardFirstDraw = false;
    // Holds the sub-ray count to 20, like the count of primary rays.
    rules.clampSubrays = true;
    return rules;
}

} // namespace

// ---- nodes without GL ----------------------------------------------------------

TEST(StarBurstNodes, StartingValuesOfTheSevenClasses)
{
    // Columns in kClasses order.
    const struct
    {
        const char* key;
        // Doubles, compared exactly. 0.35f widened to double differs from 0.35, so the f suffix
        // records that the node holds a float; the one fraction without it in the scaleToSprite
        // row belongs to a value held as double. Whole numbers are the same in both types.
        double values[7];
    } rows[] = {
        {"scaleToSprite", {0.35f, 0.35f, 0.3f, 1, 0.8f, 0.5f, 0.26}},
        {"brightnessToSprite", {1.85f, 0.9f, 0.9f, 0.9f, 0.7f, 0.9f, 0.8f}},
        {"gaussianSigmaRelative", {0.19f, 0.08f, 0.08f, 0.08f, 0.08f, 0.04f, 0.08f}},
        {"hue", {0.1f, 0.1f, 0.1f, 0.1f, 0, 0, 0}},
        {"saturation", {0.3f, 0.3f, 0.5f, 0.5f, 0, 0, 0}},
        {"spikeNum", {14, 14, 6, 14, 15, 6, 13}},
        {"subrayNumPerPrimaryAxis", {3, 3, 11, 5, 4, 1, 10}},
        {"a", {0.02f, 0.02f, 0.02f, 0.01f, 0.07f, 0.08f, 0.02f}},
        {"levelAt0_a_k", {1.3f, 1.3f, 1.3f, 1.3f, 1.1f, 0.42f, 1.43f}},
        {"b", {0.04f, 0.04f, 0.08f, 0.04f, 0.12f, 0.14f, 0.02f}},
        {"raysLengthPatternIndex", {2, 2, 2, 3, 12, 1, 12}},
        {"angleGap_subRays", {6, 6, 3, 1.57f, 2, 0, 10}},
        {"patternLengthRelativeRatio", {3.3f, 3.3f, 3.3f, 3.3f, 3.3f, 3.3f, 1.9f}},
        {"srandSeedForPRayL", {4, 4, 4, 4, 4, 1, 4}},
        {"alphanew_k_powerVal", {1, 1, 1, 1, 1, 1.7f, 0.92f}},
        {"fanWidth", {1, 1, 1, 1, 5, 1.38f, 0}},
        {"rho_k_powerVal", {1.2f, 1.2f, 1.2f, 1.2f, 1.2f, 1.2f, 1.2f}},
        {"rhoExpand_k", {1, 1, 1, 1, 1, 1, 1}},
        {"powerVal_LevelAt1", {2, 2, 2, 2, 2, 2, 2}},
        {"powerVal_LevelAt0", {2, 2, 2, 2, 2, 2, 2}},
        {"smoothKRatio_At0", {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.3f, 0.5f}},
        {"smoothKRatio_At1", {0.88f, 0.88f, 0.88f, 0.88f, 0.88f, 0.6f, 0.88f}},
        {"smoothKRatio_powerVal", {0.8f, 0.8f, 0.8f, 0.8f, 0.8f, 0.8f, 0.8f}},
        {"kl", {4.5f, 4.5f, 4.5f, 4.5f, 4.5f, 4.5f, 4.5f}},
        {"kq", {27.7f, 27.7f, 27.7f, 27.7f, 27.7f, 27.7f, 27.7f}},
        {"levelB_b_k", {1.6f, 1.6f, 1.6f, 1.6f, 1.6f, 1.2f, 1.6f}},
        {"levelC_b_k", {1.6f, 1.6f, 1.6f, 1.6f, 1.6f, 1.2f, 1.6f}},
        {"aLevelAt1_base_Background_intensityRatio", {1.15f, 1.15f, 1.15f, 1.15f, 1.15f, 0.77f, 1.15f}},
        {"aLevelAt0_base_Background_intensityRatio", {6, 6, 6, 6, 6, 3.41f, 6}},
        {"sigmaRelativePolygonBackground", {0, 0, 0, 0, 0, 0, 0}},
        {"kl_polygonBackground", {4.5f, 4.5f, 4.5f, 4.5f, 4.5f, 4.5f, 4.5f}},
        {"kq_polygonBackground", {71.04f, 71.04f, 71.04f, 71.04f, 71.04f, 71.04f, 71.04f}},
        {"polygonbackgroundRelativeBrightness", {0.64f, 0.64f, 0.64f, 0.64f, 0.64f, 0.79f, 0.64f}},
        {"elementLocation.x", {0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2}},
        {"orientationToSprite", {0, 0, 0, 0, 0, 0, 0}},
        {"aspectRatio", {0, 0, 0, 0, 0, 0, 0}},
        {"rainbowfrequency", {0, 0, 0, 0, 0, 0, 0}},
    };
    const char* const texts[7] = {"Star Burst DeveloperUse",   "Star Burst Sun Rays",          "Star Burst Fan Sun Rays",
                                  "Star Burst Long Sun Rays",  "Star Burst Dense Sun Rays",    "Star Burst Symmetric Sun Rays",
                                  "Star Burst Snow Glow"};
    for (int c = 0; c < 7; ++c) {
        SCOPED_TRACE(kClasses[c]);
        const std::unique_ptr<TNode> n = node(kClasses[c]);
        ASSERT_TRUE(n);
        const QVariantMap p = n->params();
        // The name is kept in three places that must agree: the parameter entry, the virtual
        // className() and the Qt meta object.
        EXPECT_EQ(p.value("className").toString(), kClasses[c]);
        EXPECT_EQ(n->className(), kClasses[c]);
        EXPECT_EQ(QString(n->metaObject()->className()), kClasses[c]);
        EXPECT_EQ(p.value("text").toString(), texts[c]);
        EXPECT_EQ(p.value("blendMode").toInt(), 10);
        EXPECT_EQ(p.value("version").toInt(), 1);
        for (const auto& row : rows) {
            SCOPED_TRACE(row.key);
            const QString key = QLatin1String(row.key);
            const double value = key == "elementLocation.x" ? p.value("elementLocation").toPointF().x()
                                                            : p.value(key).toDouble();
            EXPECT_EQ(value, row.values[c]);
        }
    }
    EXPECT_EQ(GStarBurstSnowGlow().params().value("scaleToSprite").userType(), int(QMetaType::Double));
}

// Uses the meta object to pin down the interface that QML and name-based calls see. The offsets
// are the counts inherited from the base classes, so count minus offset is what a class declares
// itself.
TEST(StarBurstNodes, PropertyAndMethodOrderOverTheElementBase)
{
    for (const char* className : kClasses) {
        SCOPED_TRACE(className);
        const std::unique_ptr<TNode> n = node(className);
        const QMetaObject* mo = n->metaObject();
        // Each of the seven classes derives directly from the element node; they are siblings, not
        // variants derived from the developer node.
        EXPECT_EQ(mo->superClass(), &GLightFlareEleNode::staticMetaObject);
        ASSERT_EQ(mo->propertyCount() - mo->propertyOffset(), 28);
        // 28 change signals followed by 28 setters. Qt numbers signals before slots, whatever
        // their order in the class. Asserted, because the loop below indexes by these counts.
        ASSERT_EQ(mo->methodCount() - mo->methodOffset(), 56);
        for (int i = 0; i < 28; ++i) {
            const QString name = QLatin1String(kProperties[i]);
            const QMetaProperty prop = mo->property(mo->propertyOffset() + i);
            EXPECT_EQ(QString(prop.name()), name);
            EXPECT_EQ(prop.userType(), int(QMetaType::Float));
            EXPECT_TRUE(prop.isWritable() && prop.hasNotifySignal() && prop.isStored() && prop.isDesignable());
            EXPECT_FALSE(prop.isResettable() || prop.isConstant() || prop.isFinal() || prop.isUser());
            const QMetaMethod signal = mo->method(mo->methodOffset() + i);
            EXPECT_EQ(signal.methodType(), QMetaMethod::Signal);
            EXPECT_EQ(QString(signal.methodSignature()), name + "Changed(float)");
            EXPECT_EQ(QString(signal.parameterNames().value(0)), name);
            // Ties property i to its own signal; a NOTIFY naming a neighbour's signal would still
            // pass the checks on names and signatures.
            EXPECT_EQ(prop.notifySignalIndex(), mo->methodOffset() + i);
            const QMetaMethod slot = mo->method(mo->methodOffset() + 28 + i);
            EXPECT_EQ(slot.methodType(), QMetaMethod::Slot);
            EXPECT_EQ(slot.access(), QMetaMethod::Public);
            // The property name follows "set" as it stands, without a capital letter, as in
            // setkq(float).
            EXPECT_EQ(QString(slot.methodSignature()), "set" + name + "(float)");
        }
        EXPECT_EQ(mo->classInfoCount() - mo->classInfoOffset(), 0);
        EXPECT_EQ(mo->enumeratorCount() - mo->enumeratorOffset(), 0);

        // qt_metacast walks up the base classes by name, so the class itself and both bases must
        // return the same object.
        EXPECT_EQ(n->qt_metacast(className), n.get());
        EXPECT_EQ(n->qt_metacast("GLightFlareEleNode"), n.get());
        EXPECT_EQ(n->qt_metacast("GLightFlareBaseNode"), n.get());
        EXPECT_EQ(n->qt_metacast(nullptr), nullptr);
        // As siblings of the developer node, the other six must not cast to it.
        if (QString(className) != "GStarBurst12")
            EXPECT_EQ(n->qt_metacast("GStarBurst12"), nullptr);

        // The unique_ptr takes the worker over, so it is deleted once per class in the loop.
        const std::unique_ptr<QObject> worker(n->createImproc());
        ASSERT_TRUE(worker);
        const QMetaObject* wo = worker->metaObject();
        EXPECT_EQ(QString(wo->className()), QString(className) + "Worker");
        EXPECT_EQ(wo->superClass(), &GLightFlareEleNodeWorker::staticMetaObject);
        // Equal count and offset mean that the worker class adds no property of its own; the next
        // line says the same for methods.
        EXPECT_EQ(wo->propertyCount(), wo->propertyOffset());
        EXPECT_EQ(wo->methodCount(), wo->methodOffset());
        EXPECT_TRUE(worker->qt_metacast("GLightFlareEleNodeWorker") && worker->qt_metacast("GLightFlareBaseNodeWorker"));
    }
}

// A write can come from QML, from a setter called by name or from the property system. All three
// must end in the same stored parameter and signal, here tried with kq on the first and the last
// class of the list.
TEST(StarBurstNodes, EveryWritePathEmitsOnlyOnAChangeWithTheWrittenValue)
{
    QQmlEngine engine;
    const std::function<void(QObject*, float)> paths[] = {
        [&](QObject* n, float v) {
            // The context property is set again on each call, because each round has a new node
            // and the old one is gone.
            engine.rootContext()->setContextProperty("node", n);
            // Nine significant digits carry a float through text and back unchanged. 27.7f is
            // written as 27.7000008 and reads back as the same float; with fewer digits the write
            // of the held value could count as a change.
            QQmlExpression(engine.rootContext(), nullptr, QString("node.kq = %1").arg(double(v), 0, 'g', 9)).evaluate();
        },
        [](QObject* n, float v) { QMetaObject::invokeMethod(n, "setkq", Q_ARG(float, v)); },
        [](QObject* n, float v) {
            n->metaObject()->property(n->metaObject()->indexOfProperty("kq")).write(n, QVariant::fromValue(v));
        },
    };
    for (const char* className : {"GStarBurst12", "GStarBurstSnowGlow"}) {
        for (int path = 0; path < 3; ++path) {
            SCOPED_TRACE(QString("%1, path %2").arg(className).arg(path).toStdString());
            const std::unique_ptr<TNode> n = node(className);
            const QMetaMethod changed = n->metaObject()->method(n->metaObject()->indexOfSignal("kqChanged(float)"));
            QSignalSpy spy(n.get(), changed);
            // 27.7 is the starting value of kq, so this write must stay silent. The next one,
            // 12.5, is exact in binary and must give exactly one signal.
            paths[path](n.get(), 27.7f);
            EXPECT_EQ(spy.count(), 0) << "the value it holds";
            paths[path](n.get(), 12.5f);
            ASSERT_EQ(spy.count(), 1);
            EXPECT_EQ(spy.at(0).at(0).toFloat(), 12.5f);
            EXPECT_EQ(n->property("kq").toFloat(), 12.5f);
            // The getter and the parameter map are both read, since the worker's input comes from
            // the map and QML reads the property.
            EXPECT_EQ(n->params().value("kq").toFloat(), 12.5f);
        }
    }
    GStarBurst12 star;
    // Puts a text where the getter expects a float, as a damaged parameter map could. The
    // conversion fails and the getter must fall back to 0 rather than keep 4.5.
    star.defineParam<QString>("kl", QString("not a number"), true);
    EXPECT_EQ(star.kl(), 0.f) << "an unconvertible value reads as 0";
}

// ---- ray tables ----------------------------------------------------------------

TEST(StarBurstTables, DeveloperDefaults)
{
    const StarBurstLayout l = StarBurstLayout::fromMap(starMap(64, 64), nodeRules());
    ASSERT_EQ(l.spikes, 14);
    ASSERT_EQ(l.subrays, 3);
    // 14 axes times 3 sub-rays. Sub-ray j of axis k is stored at k * 3 + j, which the loops below
    // rely on.
    ASSERT_EQ(l.angle.size(), 42);
    const float bC = 0.004f; // 0.1 x b
    // 6 degrees as radians, about 0.10472, with the shortened pi of the layout, so that the
    // comparison at 1e-6 is not spoiled by a different constant.
    const double gapLimit = 6.0 / 360 * 2 * double(3.14159f);
    // The draws as this edition takes them: seeded with 1, nothing dropped,
    // angle then width per ray, each sub-ray turned from the one before.
    LFSeededRandom draws(1.f, false);
    for (int k = 0; k < 14; ++k) {
        // The axes divide the turn evenly, about 0.4488 apart. theta starts afresh for each axis
        // and is then carried through its sub-rays.
        float theta = float(k) * (6.28318f / 14.f);
        for (int j = 0; j < 3; ++j) {
            SCOPED_TRACE(k * 3 + j);
            // The sum is held at one full turn. With these values the limit is not reached: the
            // last axis starts at about 5.834, and three turns of at most 0.1047 end below 6.149.
            theta = std::min(6.28318f, theta + draws.u() * float(gapLimit));
            // Has to follow the angle draw, because both come from one sequence. The draw in 0..1
            // becomes -1..1 and then a tenth of the width: 0.004 gives 0.0036 to 0.0044.
            const float width = bC + (2.f * draws.u() - 1.f) * float(double(bC) * 0.1);
            EXPECT_NEAR(l.angle[k * 3 + j], theta, 1e-6);
            EXPECT_NEAR(l.halfWidth[k * 3 + j], width, 1e-9);
            EXPECT_LE(std::fabs(l.halfWidth[k * 3 + j] - bC), bC * 0.1f + 1e-9f) << "within 10 %";
            if (j > 0) {
                const float gap = l.angle[k * 3 + j] - l.angle[k * 3 + j - 1];
                EXPECT_GE(gap, 0.f);
                EXPECT_LE(gap, gapLimit + 1e-6) << "at most 6 degrees from the ray before";
            }
        }
    }
    // Pattern 2: lengths 3.3 +-20 % from the length seed 4.
    LFSeededRandom lengths(4.f, false);
    // One sequence runs through all the rays, so ray i takes draw i; the results lie between 2.64
    // and 3.96.
    for (int i = 0; i < 42; ++i)
        EXPECT_NEAR(l.lengthRatio[i], 3.3f * (1.f + 0.2f * (2.f * lengths.u() - 1.f)), 1e-5);
    // The hue offsets start over from seed 1.
    LFSeededRandom hues(1.f, false);
    // One offset per sub-ray index, shared by the axes: the hue 0.1 plus up to a third of the
    // colour circle, so 0.1 to about 0.433.
    for (int j = 0; j < 3; ++j)
        EXPECT_NEAR(l.rainbowStart[j], 0.1f + hues.u() / 3.f, 1e-6);
    // Both end exponents start at 2, so the five contours cannot differ; the next test sets them
    // apart.
    for (int m = 0; m < 5; ++m)
        EXPECT_EQ(l.powerVal[m], 2.f);
    // The innermost contour is a itself. The outermost is 1.3 x 0.02 x 5.5 = 0.143, and the halo
    // test builds its outer radius on it.
    EXPECT_FLOAT_EQ(l.baseLengths[0], 0.02f);
    EXPECT_FLOAT_EQ(l.baseLengths[4], 1.3f * 0.02f * 5.5f);
}

TEST(StarBurstTables, ExponentsCountsAndPatterns)
{
    const StarBurstLayout e =
        StarBurstLayout::fromMap(starMap(64, 64, {{"powerVal_LevelAt1", 2.f}, {"powerVal_LevelAt0", 4.f}}), nodeRules());
    // The step is a fifth of the difference, (4 - 2) / 5 = 0.4, so the fifth contour has 3.6 and
    // the LevelAt0 value itself is not reached.
    const float expected[5] = {2.f, 2.4f, 2.8f, 3.2f, 3.6f};
    for (int m = 0; m < 5; ++m)
        EXPECT_FLOAT_EQ(e.powerVal[m], expected[m]);

    const struct
    {
        const char* what;
        Map changes;
        int spikes, subrays;
        // True where a count was cut down to 20. A count of 0 from a negative or NaN entry does
        // not set it, nor does pattern 4, which puts its own counts in place of spikeNum 50 before
        // the limit matters.
        bool clamped;
    } counts[] = {
        {"rounded", {{"spikeNum", 6.5f}, {"subrayNumPerPrimaryAxis", 1.4f}}, 7, 1, false},
        {"50 primary rays are held to 20", {{"spikeNum", 50.f}}, 20, 3, true},
        {"30 sub-rays are held to 20", {{"subrayNumPerPrimaryAxis", 30.f}}, 14, 20, true},
        {"a huge count", {{"spikeNum", 1e9f}, {"subrayNumPerPrimaryAxis", 1e20f}}, 20, 20, true},
        {"not a number", {{"spikeNum", std::nanf("")}}, 0, 3, false},
        {"no sub-ray", {{"subrayNumPerPrimaryAxis", 0.f}}, 14, 0, false},
        {"negative", {{"spikeNum", -3.f}}, 0, 3, false},
        {"pattern 4", {{"raysLengthPatternIndex", 4.f}, {"spikeNum", 50.f}}, 4, 1, false},
        {"pattern 5", {{"raysLengthPatternIndex", 5.f}, {"subrayNumPerPrimaryAxis", 9.f}}, 2, 1, false},
    };
    for (const auto& c : counts) {
        SCOPED_TRACE(c.what);
        const StarBurstLayout l = StarBurstLayout::fromMap(starMap(64, 64, c.changes), nodeRules());
        EXPECT_EQ(l.spikes, c.spikes);
        EXPECT_EQ(l.subrays, c.subrays);
        EXPECT_EQ(l.spikesClamped || l.subraysClamped, c.clamped);
        // Also covers the empty star: with no axis or no sub-ray the tables must have no entries.
        EXPECT_EQ(l.angle.size(), c.spikes * c.subrays);
    }
    // Pattern 4 uses length 1 for its four rays and ignores patternLengthRelativeRatio, which is
    // 3.3 in this map.
    EXPECT_EQ(StarBurstLayout::fromMap(starMap(64, 64, {{"raysLengthPatternIndex", 4.f}}), nodeRules()).lengthRatio,
              QVector<float>(4, 1.f));

    // kq 0 acts as 0.01: finite, growing extents.
    const StarBurstLayout k = StarBurstLayout::fromMap(starMap(64, 64, {{"kq", 0.f}}), nodeRules());
    for (int m = 1; m < 5; ++m) {
        EXPECT_TRUE(std::isfinite(k.baseLengths[m]));
        EXPECT_GT(k.baseLengths[m], k.baseLengths[m - 1]);
    }

    // The length seed moves the lengths of patterns 2, 3, 12 and 13 only, and
    // is truncated.
    for (int pattern = 0; pattern <= 14; ++pattern) {
        SCOPED_TRACE(pattern);
        // Returns the length table alone, so that a seed leaking into angles or widths is not
        // mistaken for a change of lengths.
        const auto lengths = [&](float seed) {
            return StarBurstLayout::fromMap(
                       starMap(64, 64, {{"raysLengthPatternIndex", float(pattern)}, {"srandSeedForPRayL", seed}}),
                       nodeRules())
                .lengthRatio;
        };
        const bool random = pattern == 2 || pattern == 3 || pattern == 12 || pattern == 13;
        // Checks both directions: the four random patterns must differ between the seeds, and the
        // other patterns must give equal tables.
        EXPECT_EQ(lengths(4.f) != lengths(9.f), random);
        EXPECT_EQ(lengths(4.9f), lengths(4.f));
    }
}

// ---- the renderer on the GPU ----------------------------------------------------

namespace {

class StarBurstRender : public gputest::GpuTest
{
protected:
    void SetUp() override
    {
        GpuTest::SetUp();
        flarenodetest::registerNodeClasses();
    }

    // The render of map into a w x h buffer that held something else.
    cv::Mat render(const Map& map, int w = 96, int h = 96, QString* result = nullptr)
    {
        // The old content is neither black nor opaque, so a pixel the renderer fails to overwrite
        // shows up in the tests for black, for alpha 1 and against the CPU port. Float storage
        // keeps 8-bit rounding out of the small tolerances.
        TSFbo buffer(flat(w, h, cv::Scalar(0.3, 0.6, 0.9, 0.5)), GL_RGBA32F);
        const QString text = GStarBurst12Worker::render(buffer, map);
        if (result)
            *result = text;
        EXPECT_EQ(buffer.size(), QSize(w, h));
        return buffer.dataToMat(CV_32FC4);
    }

    // Pixel centres inside the quad of starMap, in element coordinates.
    template <typename F>
    static void forInsidePixels(int w, int h, F visit)
    {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Goes from the pixel centre to clip units and then to the quad, where its edges
                // are at -1 and 1. For w = 96, x = 5 gives -0.984 and is visited, x = 4 gives
                // -1.007 and is not.
                const double ex = ((x + 0.5) / w * 2 - 1) / 0.9;
                const double ey = ((y + 0.5) / h * 2 - 1) / 0.9;
                // The margin keeps out pixels on the edge of the quad, where coverage depends on
                // the rasteriser and not on the shader.
                if (std::fabs(ex) < 0.99 && std::fabs(ey) < 0.99)
                    visit(x, y, ex, ey);
            }
    }

    // Leaves blending on with the maximum equation, as an earlier draw might. The renderer must
    // neither be affected by this nor hand it on.
    void disturbBlendState()
    {
        f()->glEnable(GL_BLEND);
        f()->glBlendEquationSeparate(GL_MAX, GL_MAX);
        f()->glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ONE, GL_ONE);
    }
};

} // namespace

TEST_F(StarBurstRender, RayStageFollowsItsCpuPort)
{
    // Softness 0 and no halo brightness: the linearised maximum of the passes.
    const struct
    {
        const char* what;
        Map changes;
    } cases[] = {
        {"developer star", {}},
        {"wide fans, contours per level, compression",
         {{"spikeNum", 5.f}, {"subrayNumPerPrimaryAxis", 2.f}, {"a", 0.08f}, {"b", 0.6f}, {"fanWidth", 3.f},
          {"powerVal_LevelAt0", 4.f}, {"rhoExpand_k", 2.f}, {"alphanew_k_powerVal", 1.7f}}},
        {"rainbow", {{"spikeNum", 3.f}, {"subrayNumPerPrimaryAxis", 1.f}, {"a", 0.1f}, {"rainbowfrequency", 2.f},
                     {"saturation", 0.8f}, {"raysLengthPatternIndex", 1.f}, {"patternLengthRelativeRatio", 1.5f}}},
        {"one ray", {{"spikeNum", 1.f}, {"subrayNumPerPrimaryAxis", 1.f}, {"a", 0.1f}, {"b", 0.5f}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Map changes = c.changes;
        // Inserted after the entries of the case, so no case can turn the softness or the halo
        // back on and disturb the comparison with the bare rays.
        changes.insert("gaussianSigmaRelative", 0.f);
        changes.insert("polygonbackgroundRelativeBrightness", 0.f);
        const Map map = starMap(96, 96, changes);
        const cv::Mat out = render(map);
        const StarBurstLayout l = StarBurstLayout::fromMap(map, nodeRules());
        std::vector<starburstref::RayPass> passes;
        // One pass per sub-ray index; the layout supplies the angles, widths and lengths that the
        // GPU must have used as well.
        for (int s = 0; s < l.subrays; ++s)
            passes.push_back(starburstref::rayPassOf(map, l, s));
        int compared = 0, lit = 0;
        double worst = 0;
        forInsidePixels(96, 96, [&](int x, int y, double ex, double ey) {
            std::array<double, 3> ref{};
            for (const auto& p : passes) {
                const auto rgb = starburstref::rayColour(p, ex, ey);
                // The maximum is taken per channel, as the blending of the passes does, so in the
                // rainbow case a pixel can get its red and its blue from different passes.
                for (int i = 0; i < 3; ++i)
                    ref[i] = std::max(ref[i], rgb[i]);
            }
            const cv::Vec4f v = pixel(out, x, y);
            // The port works in display values and the buffer is linear, hence the conversion. It
            // rises steadily, so converting after the maximum gives the same as converting each
            // pass before it.
            for (int i = 0; i < 3; ++i)
                worst = std::max(worst, std::fabs(double(v[i]) - starburstref::srgbToLinear(ref[i])));
            lit += ref[0] + ref[1] + ref[2] > 0.05;
            ++compared;
        });
        // These two counts keep the test from passing on an empty comparison or on a star too
        // small to see.
        EXPECT_GT(compared, 300);
        EXPECT_GT(lit, 20) << "the star shows";
        EXPECT_LT(worst, 2e-3);
    }
}

TEST_F(StarBurstRender, HaloStageFollowsItsCpuPortAndReachesTheOuterContourTimesTheLargerRatio)
{
    const struct
    {
        const char* what;
        Map changes;
    } cases[] = {
        {"developer star", {}},
        {"five axes, inner ratio larger", {{"spikeNum", 5.f}, {"aLevelAt1_base_Background_intensityRatio", 4.f},
                                           {"aLevelAt0_base_Background_intensityRatio", 2.f}, {"a", 0.05f}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Map changes = c.changes;
        changes.insert("gaussianSigmaRelative", 0.f);
        changes.insert("polygonbackgroundRelativeBrightness", 0.f);
        // The rays alone, drawn with the same map as below except for the halo brightness.
        // Subtracting this render leaves the halo, which is added to the linear ray colours.
        const cv::Mat rays = render(starMap(96, 96, changes));
        changes.insert("polygonbackgroundRelativeBrightness", 0.7f);
        const Map map = starMap(96, 96, changes);
        const cv::Mat both = render(map);

        const StarBurstLayout l = StarBurstLayout::fromMap(map, nodeRules());
        starburstref::Halo halo;
        for (float v : l.primaryAngles())
            halo.primaryAngle.push_back(v);
        const auto value = [&](const char* key) { return double(LightFlare::mapFloat(map, QLatin1String(key))); };
        halo.inner = double(l.aPrime) * value("aLevelAt1_base_Background_intensityRatio");
        // The larger ratio wins wherever it stands. The developer star has 1.15 and 6, so 0.143 x
        // 6 = 0.858 of the element's half side; the second case has 4 and 2 and must use the 4 of
        // the inner ratio.
        halo.outer = double(l.baseLengths[4])
                     * std::max(value("aLevelAt1_base_Background_intensityRatio"),
                                value("aLevelAt0_base_Background_intensityRatio"));
        halo.kl = value("kl_polygonBackground");
        halo.kq = value("kq_polygonBackground");
        // Halo brightness times element brightness, 0.7 x 1.5 = 1.05.
        const double scale = 0.7 * value("brightnessIn01");
        float rgb[3];
        // The starting hue 0.1 in degrees, 36, with the starting saturation 0.3 and a lightness of
        // one half; neither case changes the colour entries.
        LightFlare::HSLtoRGB(&rgb[0], &rgb[1], &rgb[2], 36.f, 0.3f, 0.5f);
        double worst = 0;
        int lit = 0;
        forInsidePixels(96, 96, [&](int x, int y, double ex, double ey) {
            const double v = starburstref::haloLevel(halo, ex, ey);
            for (int i = 0; i < 3; ++i) {
                const double expected = starburstref::srgbToLinear(scale * v * rgb[i]);
                const double added = double(pixel(both, x, y)[i]) - double(pixel(rays, x, y)[i]);
                worst = std::max(worst, std::fabs(added - expected));
            }
            lit += v > 0.2;
            // The buffer started with alpha 0.5, so this shows that the halo stage leaves the
            // pixels opaque.
            EXPECT_EQ(pixel(both, x, y)[3], 1.f);
        });
        EXPECT_GT(lit, 10);
        EXPECT_LT(worst, 2e-3);
    }
}

TEST_F(StarBurstRender, RendersRepeatAndIgnoreOtherDrawsBetween)
{
    const Map map = starMap(80, 64);
    const cv::Mat first = render(map);
    // Random lengths from another seed: a generator or a ray table kept from this render would
    // change the repeat below.
    render(starMap(80, 64, {{"raysLengthPatternIndex", 13.f}, {"srandSeedForPRayL", 31.f}}));
    // Moves the C library's generator as well, which any other code in the process may use; the
    // star must not depend on its state.
    std::srand(77);
    for (int i = 0; i < 5; ++i)
        std::rand();
    EXPECT_EQ(gputest::maxDiff(render(map), first), 0.0);
    EXPECT_EQ(gputest::maxDiff(render(starMap(80, 64, {{"sigmaRelativePolygonBackground", 0.8f}})), first), 0.0)
        << "read, without effect";
}

TEST_F(StarBurstRender, PatternsCountsAndSeeds)
{
    // Compares two whole renders for exact equality, so a case states which entries the renderer
    // ignores or replaces.
    const auto same = [&](const Map& a, const Map& b) {
        return gputest::maxDiff(render(starMap(64, 64, a)), render(starMap(64, 64, b))) == 0.0;
    };
    // Pattern 4: four rays of length 1, with halo; pattern 5: two rays, no halo.
    EXPECT_TRUE(same({{"raysLengthPatternIndex", 4.f}, {"spikeNum", 9.f}, {"patternLengthRelativeRatio", 2.f}},
                     {{"raysLengthPatternIndex", 1.f}, {"spikeNum", 4.f}, {"subrayNumPerPrimaryAxis", 1.f},
                      {"patternLengthRelativeRatio", 1.f}}));
    // The other half of the claim about pattern 4: if taking the halo away changes the picture,
    // there was one.
    EXPECT_FALSE(same({{"raysLengthPatternIndex", 4.f}}, {{"raysLengthPatternIndex", 4.f},
                                                          {"polygonbackgroundRelativeBrightness", 0.f}}));
    // The two-axis star of pattern 1 keeps its halo brightness here and still matches, so the
    // missing halo goes with two axes and not with the pattern number. The length ratio 3.3
    // applies to both sides, unlike in pattern 4.
    EXPECT_TRUE(same({{"raysLengthPatternIndex", 5.f}, {"spikeNum", 9.f}},
                     {{"raysLengthPatternIndex", 1.f}, {"spikeNum", 2.f}, {"subrayNumPerPrimaryAxis", 1.f}}));
    EXPECT_TRUE(same({{"raysLengthPatternIndex", 5.f}}, {{"raysLengthPatternIndex", 5.f},
                                                         {"polygonbackgroundRelativeBrightness", 0.f}}));
    // The length seed changes pattern 2 and is truncated.
    EXPECT_FALSE(same({{"srandSeedForPRayL", 4.f}}, {{"srandSeedForPRayL", 9.f}}));
    EXPECT_TRUE(same({{"srandSeedForPRayL", 4.f}}, {{"srandSeedForPRayL", 4.9f}}));
    // Pattern 1 draws no random lengths, so the seed must have no effect on it.
    EXPECT_TRUE(same({{"raysLengthPatternIndex", 1.f}, {"srandSeedForPRayL", 4.f}},
                     {{"raysLengthPatternIndex", 1.f}, {"srandSeedForPRayL", 9.f}}));
    // spikeNum 50 draws 20 rays.
    EXPECT_TRUE(same({{"spikeNum", 50.f}}, {{"spikeNum", 20.f}}));
}

TEST_F(StarBurstRender, GuardsGiveBlackOrFinitePixelsAndTheDefaultBlendState)
{
    const struct Case
    {
        const char* what;
        Map changes;
        // Black means a cleared, opaque picture, not the old content of the buffer. An axis count
        // of 0.4 rounds to 0 and belongs here, while the zero divisors and extents of the other
        // cases must still give a visible star.
        enum { Black, Lit } expect;
    } cases[] = {
        {"no sub-ray", {{"subrayNumPerPrimaryAxis", 0.f}}, Case::Black},
        {"no primary ray", {{"spikeNum", 0.4f}}, Case::Black},
        {"kq 0", {{"kq", 0.f}}, Case::Lit},
        {"kq 0 with rainbow", {{"kq", 0.f}, {"rainbowfrequency", 3.f}}, Case::Lit},
        {"no outer extent with rainbow", {{"levelAt0_a_k", 0.f}, {"a", 0.2f}, {"rainbowfrequency", 1.f}}, Case::Lit},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Repeated for each case, because the render before it has put the default state back.
        disturbBlendState();
        // Success is an empty text, so the start value must not be empty, or a result that was
        // never assigned would pass.
        QString result = "unset";
        const cv::Mat out = render(starMap(64, 64, c.changes), 64, 64, &result);
        EXPECT_EQ(result, QString());
        EXPECT_FALSE(f()->glIsEnabled(GL_BLEND));
        // The colour and alpha equations are separate state and were both set to the maximum, so
        // both have to be back at addition.
        for (GLenum query : {GL_BLEND_EQUATION_RGB, GL_BLEND_EQUATION_ALPHA}) {
            GLint value = 0;
            f()->glGetIntegerv(query, &value);
            EXPECT_EQ(value, GL_FUNC_ADD);
        }
        // Has to be checked on its own: comparisons with NaN are false, so the maximum below would
        // pass over such a pixel without a sign.
        EXPECT_TRUE(cv::checkRange(out)) << "no NaN or infinity";
        double brightest = 0;
        forInsidePixels(64, 64, [&](int x, int y, double, double) {
            const cv::Vec4f v = pixel(out, x, y);
            brightest = std::max({brightest, double(v[0]), double(v[1]), double(v[2])});
            EXPECT_EQ(v[3], 1.f);
        });
        if (c.expect == Case::Black)
            EXPECT_EQ(brightest, 0.0);
        else
            EXPECT_GT(brightest, 0.1);
    }
}

TEST_F(StarBurstRender, LargeElementsAreDrawnReducedAndReturnedAtEntrySize)
{
    // 2,000,000 visible pixels: drawn on 1414 x 707, resampled back.
    Map full = starMap(2000, 1000, {{"gaussianSigmaRelative", 0.f}, {"spikeNum", 6.f}, {"subrayNumPerPrimaryAxis", 1.f}});
    // Corners at the clip limits make every pixel of the buffer count as visible, so the area is
    // simply width times height.
    full.insert("points4_QList_afterTransform", QVariantList{-1.f, -1.f, 1.f, -1.f, -1.f, 1.f, 1.f, 1.f});
    TSFbo large(2000, 1000, GL_RGBA32F);
    ASSERT_EQ(GStarBurst12Worker::render(large, full), QString());
    ASSERT_EQ(large.size(), QSize(2000, 1000));

    // Repeats the reduction by hand. Both sides shrink by the square root of one half, 2000 to
    // 1414 and 1000 to 707, which gives 999,698 pixels.
    TSFbo reduced(1414, 707, GL_RGBA32F);
    // The map goes in unchanged, with its pixel entries still those for 2000 x 1000. Softness 0
    // keeps the blur out of the comparison.
    ASSERT_EQ(GStarBurst12Worker::render(reduced, full), QString());
    TSFbo back(2000, 1000, GL_RGBA32F);
    reduced.scaleTo(back);
    // Both ways draw the same small picture and enlarge it with the same call, so no more than
    // float rounding may remain.
    EXPECT_LT(gputest::maxDiff(large.dataToMat(CV_32FC4), back.dataToMat(CV_32FC4)), 1e-6);

    // 900,000 pixels stay at full size: the same as drawing without a limit.
    TSFbo normal(1200, 750, GL_RGBA32F);
    ASSERT_EQ(GStarBurst12Worker::render(normal, full), QString());
    const cv::Mat n = normal.dataToMat(CV_32FC4);
    EXPECT_GT(cv::norm(n, cv::NORM_INF), 0.1);
}

TEST_F(StarBurstRender, EmptyBufferIsReportedAndLeftEmpty)
{
    TSFbo empty;
    // The problem comes back as text, and the buffer must not be given a size on the way.
    EXPECT_EQ(GStarBurst12Worker::render(empty, starMap(10, 10)), "inOut is empty");
    EXPECT_TRUE(empty.isEmpty());
    for (const char* className : {"GStarBurst12", "GStarBurstFanRays"}) {
        const std::unique_ptr<TNode> n = node(className);
        const std::unique_ptr<TNodeWorker> worker = flarenodetest::workersFor(*n);
        // The same message has to come through the worker made for a node, not just from the
        // static render call.
        EXPECT_EQ(worker->doProc(empty), "inOut is empty") << className;
        EXPECT_TRUE(empty.isEmpty());
    }
}

// The starting values of these two classes differ in brightness and softness alone, as the table
// above shows. With both set to the developer's values the whole path from node to pixels must
// give the same picture, whatever the class name.
TEST_F(StarBurstRender, SunRaysWithTheDeveloperBrightnessAndSoftnessDrawsTheDeveloperStar)
{
    const cv::Mat photo = flat(120, 90, cv::Scalar(0.2, 0.25, 0.3, 1));
    const auto pass = [&](TNode* star) {
        GGroupOnRay group;
        group.adoptChild(star);
        // Not empty at the start, so that the check below proves the pass has reported success.
        QString error = "unset";
        const cv::Mat out = flarenodetest::runPass(group, photo, &error);
        EXPECT_EQ(error, QString());
        return out;
    };
    auto* sunRays = new GStarBurstSunRays;
    sunRays->setbrightnessToSprite(1.85f);
    sunRays->setgaussianSigmaRelative(0.19f);
    const cv::Mat developer = pass(new GStarBurst12);
    EXPECT_EQ(gputest::maxDiff(pass(sunRays), developer), 0.0);
    // Without this, two passes that both left the photo as it was would count as equal stars.
    EXPECT_GT(gputest::maxDiff(developer, photo), 0.05) << "the star shows";
}
