// The disc, ring, hoop, spot-light, polygon and streak nodes: their classes,
// starting values and properties without GL; their renderers on llvmpipe
// against CPU ports of the shaders along the element's axes, the hoop's axis
// list, the area limit, the smooth bump streak's star-burst map, placement
// in a Ray Group over a photo, and the guards of the fall-offs, the polygon,
// the two-spike sizes and the hoop's axis count.
#include "DiscRenderSupport.h"
#include "FlareNodeTestSupport.h"
#include "GAnamorphicLineFlareType1.h"
#include "GAnamorphicLineFlareType1Worker.h"
#include "GAnamorphicLineFlareType2.h"
#include "GChromaHoop.h"
#include "GChromaHoopWorker.h"
#include "GGlowDisc4.h"
#include "GGlowDisc4Worker.h"
#include "GGlowDiscFading.h"
#include "GGlowDiscFadingStripe.h"
#include "GGlowDiscFadingWorker.h"
#include "GGlowEdgeRing.h"
#include "GGlowRing.h"
#include "GGlowRingWorker.h"
#include "GGroupOnRay.h"
#include "GPolygonEle2.h"
#include "GPolygonEle2Worker.h"
#include "GSpotLight.h"
#include "GSpotLightWorker.h"
#include "GStarBurst12Worker.h"
#include "GStreakBumpCombo.h"
#include "GStreakCombo.h"
#include "GTriangleTwoSpike.h"
#include "GTriangleTwoSpikeWorker.h"
#include "LFEdition.h"
#include "LightFlare.h"
#include "TNodeFactory.h"
#include "V2RenderGlowDisc4.h"
#include "V2RenderPolygon.h"

#include <QMetaMethod>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>

using namespace discrender;

namespace {

// ---- nodes without GL ----------------------------------------------------------

struct ClassRow
{
    // The name the registry makes the node by. The tests also expect it as the meta-object's class
    // name, as the stored "className" parameter and, with "Worker" appended, as the class name of
    // the node's worker.
    const char* className;
    const char* text;
    // Own properties in order, with their starting values; "i:" marks an int.
    std::vector<std::pair<const char*, double>> own;
    // Common parameters the constructor changes.
    std::vector<std::pair<const char*, double>> common;
};

// The table is built once, on the first call, and handed out by reference. Its order is also the
// child order in the preset round trip. Decimal literals carry an f where the node holds a float:
// 43.28f lies about 1.2e-6 from 43.28, more than the 1e-7 the comparison allows, so a plain double
// would fail there.
const std::vector<ClassRow>& classRows()
{
    static const std::vector<ClassRow> rows = {
        {"GGlowDisc4",
         "Glow Disc DeveloperUse",
         {{"r1", 1},         {"r2", 1},         {"r3", 1},         {"r4", 1},         {"r5", 1},
          {"r6", 1},         {"v0", 1},         {"v1", 1},         {"v2", 1},         {"v3", 1},
          {"v4", 1},         {"v5", 1},         {"v6", 1},         {"powerVal01", 1}, {"powerVal12", 1},
          {"powerVal23", 1}, {"powerVal34", 1}, {"powerVal45", 1}, {"kl_lastSegment", 4.5}, {"kq_lastSegment", 75}},
         {}},
        {"GPolygonEle2",
         "Polygon DeveloperUse",
         {{"sideNum", 6},         {"smoothmax_k", 0.1f}, {"r1", 0.5},      {"r2", 0.5},      {"r3", 0.5},
          {"r4", 0.5},            {"r5", 0.5},           {"r6", 0.75},     {"v0", 0.3f},     {"v1", 0.5},
          {"v2", 0.5},            {"v3", 0.5},           {"v4", 0.5},      {"v5", 0.5},      {"v6", 0},
          {"powerVal01", 3.12f},  {"powerVal12", 1},     {"powerVal23", 1}, {"powerVal34", 1}, {"powerVal45", 1},
          {"kl_lastSegment", 3.6f}, {"kq_lastSegment", 43.28f}},
         {{"brightnessToSprite", 0.5}}},
        {"GGlowDiscFading",
         "Glow Disc",
         {{"rCenter", 0.05f}, {"kl_lastSegment", 4.5}, {"kq_lastSegment", 75}},
         {{"scaleToSprite", 0.13}}},
        {"GAnamorphicLineFlareType1",
         "Streak Smooth with Bump",
         {{"a", 0.1f}, {"b", 0.12f}, {"angleGap_subRays", 0.5}, {"fanWidth", 1}},
         {{"aspectRatio", 0}, {"gaussianSigmaRelative", 0}}},
        {"GChromaHoop",
         "Chroma Hoop",
         {{"circle_d1", 0.6f}, {"circle_d2", 0.8f}, {"fanHalfAngle", 120}, {"singleSpikeAngle", 0.95f}},
         {{"brightnessToSprite", 0.6}, {"gaussianSigmaRelative", 0.08}, {"hue", 0.1}, {"saturation", 0.1},
          {"rainbowfrequency", 1}}},
        {"GTriangleTwoSpike", "Streak Sharp", {{"kl", 4.5}, {"kq", 2}}, {{"scaleToSprite", 1}, {"brightnessToSprite", 1}}},
        {"GSpotLight",
         "Spot Light",
         {{"innerHalfAngle", 0},
          {"outerHalfAngle", 30},
          {"angleFallOffPowerVal", 1},
          {"kl", 4.5},
          {"kq", 75},
          {"srandSeedForRainbowStart", 1}},
         {{"scaleToSprite", 1}}},
        {"GGlowRing", "Glow Ring", {{"kl_lastSegment", 3.6f}, {"kq_lastSegment", 50.18f}}, {{"brightnessToSprite", 1}}},
        {"GGlowDiscFadingStripe",
         "Streak Smooth",
         {{"rCenter", 0.01f}, {"kl_lastSegment", 2}, {"kq_lastSegment", 25}},
         {{"scaleToSprite", 1}}},
        {"GGlowEdgeRing", "Glow Edge Ring", {{"ringWidth", 0.04f}, {"ringNum", 4}}, {{"gaussianSigmaRelative", 0}}},
        {"GAnamorphicLineFlareType2",
         "Streak Sharp with Bump",
         {{"scaleToSpriteBump", 0.5}, {"aspectRatioBump", -0.5}, {"kl", 4.5}, {"kq", 2}},
         {}},
        {"GStreakCombo", "Streak Combo", {{"i:comboboxcurrentindex", 0}, {"kl", 4.5}, {"kq", 2}}, {}},
        {"GStreakBumpCombo", "Streak with Bump Combo", {{"i:comboboxcurrentindex", 0}, {"scaleToSpriteBump", 0.5}}, {}},
    };
    return rows;
}

// Drops the two-character int mark, so "i:comboboxcurrentindex" gives "comboboxcurrentindex" while
// "kl" comes back as it stands.
QString nameOf(const char* key)
{
    const QString k = QLatin1String(key);
    return k.startsWith("i:") ? k.mid(2) : k;
}

} // namespace

// Ties each class to its row through the meta-object. Presets and QML reach these properties by
// name, so a renamed, reordered or retyped property shows up here. The index arithmetic relies on
// moc's numbering, in which signals come before slots.
TEST(DiscNodes, ClassesStartingValuesAndPropertyInterface)
{
    // A plain base node supplies the expected common values. A changed default in the base
    // therefore needs no edit here; a row lists just what its own constructor sets differently.
    const std::unique_ptr<TNode> base = std::make_unique<GLightFlareEleNode>();
    const QVariantMap baseValues = base->params();
    for (const ClassRow& row : classRows()) {
        SCOPED_TRACE(row.className);
        const std::unique_ptr<TNode> n = node(row.className);
        ASSERT_TRUE(n);
        const QVariantMap p = n->params();
        EXPECT_EQ(p.value("text").toString(), row.text);
        EXPECT_EQ(p.value("blendMode").toInt(), 10);
        EXPECT_EQ(n->blendMode(), 10);
        EXPECT_EQ(p.value("version").toInt(), 1);
        // toInt() would also accept a float or a string holding 1, so the stored type is checked
        // separately.
        EXPECT_EQ(p.value("version").userType(), int(QMetaType::Int));
        // Common parameters: the base's, but where the constructor changes them.
        for (const char* key : {"scaleToSprite", "brightnessToSprite", "r", "x_offset", "y_offset", "orientationToSprite",
                                "aspectRatio", "gaussianSigmaRelative", "hue", "saturation", "rainbowfrequency"}) {
            SCOPED_TRACE(key);
            double expected = baseValues.value(key).toDouble();
            // The keys are compared through QString because == on two const char* compares
            // addresses, not text.
            for (const auto& c : row.common)
                if (QString(c.first) == key)
                    expected = c.second;
            EXPECT_NEAR(p.value(key).toDouble(), expected, 1e-7);
        }

        const QMetaObject* mo = n->metaObject();
        EXPECT_EQ(QString(mo->className()), row.className);
        // Direct derivation from the base element matters for the counts below: the offsets skip
        // what is inherited, so an extra class in between would hide its properties from them.
        EXPECT_EQ(mo->superClass(), &GLightFlareEleNode::staticMetaObject);
        const int count = int(row.own.size());
        // These two checks are assertions because the loop below indexes by count. Each property
        // must bring exactly one signal and one setter, and the class may declare no further slot
        // or invokable, or the total of 2 * count is off.
        ASSERT_EQ(mo->propertyCount() - mo->propertyOffset(), count);
        ASSERT_EQ(mo->methodCount() - mo->methodOffset(), 2 * count);
        for (int i = 0; i < count; ++i) {
            const QString name = nameOf(row.own[i].first);
            SCOPED_TRACE(name.toStdString());
            const bool isInt = QString(row.own[i].first).startsWith("i:");
            const QString type = isInt ? "int" : "float";
            const QMetaProperty prop = mo->property(mo->propertyOffset() + i);
            EXPECT_EQ(QString(prop.name()), name);
            EXPECT_EQ(prop.userType(), isInt ? int(QMetaType::Int) : int(QMetaType::Float));
            // Signals are numbered in property order from the method offset, with the setters
            // following in the same order. For the hoop's four properties the signals sit at 0 to
            // 3 and the setters at 4 to 7, so property 2 pairs with methods 2 and 6.
            EXPECT_EQ(prop.notifySignalIndex(), mo->methodOffset() + i);
            EXPECT_TRUE(prop.isWritable() && prop.isStored() && prop.isDesignable() && prop.isScriptable());
            EXPECT_FALSE(prop.isResettable() || prop.isConstant() || prop.isFinal());
            EXPECT_EQ(QString(mo->method(mo->methodOffset() + i).methodSignature()), name + "Changed(" + type + ")");
            const QMetaMethod slot = mo->method(mo->methodOffset() + count + i);
            EXPECT_EQ(slot.methodType(), QMetaMethod::Slot);
            // The setter keeps the property name unaltered after "set", without a capital:
            // "kq_lastSegment" gives "setkq_lastSegment(float)".
            EXPECT_EQ(QString(slot.methodSignature()), "set" + name + "(" + type + ")");
            EXPECT_EQ(p.value(name).userType(), isInt ? int(QMetaType::Int) : int(QMetaType::Float)) << "stored type";
            EXPECT_NEAR(p.value(name).toDouble(), row.own[i].second, 1e-7);
            EXPECT_NEAR(n->property(name.toLatin1()).toDouble(), row.own[i].second, 1e-7);
        }

        const std::unique_ptr<QObject> worker(n->createImproc());
        ASSERT_TRUE(worker);
        EXPECT_EQ(QString(worker->metaObject()->className()), QString(row.className) + "Worker");
        EXPECT_EQ(worker->metaObject()->superClass(), &GLightFlareEleNodeWorker::staticMetaObject);
        // Equal numbers mean that the worker class adds no signal, slot or invokable of its own to
        // those it inherits.
        EXPECT_EQ(worker->metaObject()->methodCount(), worker->metaObject()->methodOffset());
    }

    // The two-spike's sizes are parameters without a property.
    const QVariantMap spike = GTriangleTwoSpike().params();
    EXPECT_FLOAT_EQ(spike.value("aTriangleAt1").toFloat(), 0.06f);
    EXPECT_FLOAT_EQ(spike.value("aTriangleAt0").toFloat(), 0.95f);
    EXPECT_FLOAT_EQ(spike.value("bTriangleAt1").toFloat(), 0.01f);
    EXPECT_EQ(GTriangleTwoSpike().metaObject()->indexOfProperty("aTriangleAt1"), -1);
    EXPECT_EQ(GGlowRing().metaObject()->indexOfProperty("kl"), -1) << "the ring's fall-off keys are others";
    // The stored variant carries the enum type itself. The toInt() reading in the loop above gives
    // 10 for it but cannot tell it from a plain int.
    EXPECT_EQ(GGlowDiscFading().params().value("blendMode").userType(), qMetaTypeId<TNode::BlendMode>());
}

TEST(DiscNodes, WritesEmitAndQueueOnlyOnAChange)
{
    // The held value is written first, so a case need not start from the class's default: the
    // combos begin at 0 and hold 2. The variants must have the property's own type, float or int,
    // as the spy's argument and the queued value are compared with them directly.
    struct Case
    {
        const char* className;
        const char* property;
        QVariant held, next;
    } cases[] = {
        {"GGlowDisc4", "kq_lastSegment", 75.f, 12.5f},
        {"GPolygonEle2", "sideNum", 6.f, 5.5f},
        {"GSpotLight", "srandSeedForRainbowStart", 1.f, 7.f},
        {"GTriangleTwoSpike", "kl", 4.5f, 0.25f},
        {"GStreakCombo", "comboboxcurrentindex", 2, 3},
        {"GStreakBumpCombo", "comboboxcurrentindex", 2, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("%1.%2").arg(c.className, c.property).toStdString());
        const std::unique_ptr<TNode> n = node(c.className);
        const QMetaProperty prop = n->metaObject()->property(n->metaObject()->indexOfProperty(c.property));
        // This first write may itself be a change, as for the combos going from 0 to 2. Its queued
        // entry is therefore taken away, and the spy is attached afterwards, so that the next
        // write is judged alone.
        prop.write(n.get(), c.held);
        n->takePendingParams();
        QSignalSpy spy(n.get(), prop.notifySignal());
        prop.write(n.get(), c.held);
        EXPECT_EQ(spy.count(), 0) << "the value it holds";
        EXPECT_TRUE(n->takePendingParams().isEmpty()) << "nothing queued";
        prop.write(n.get(), c.next);
        ASSERT_EQ(spy.count(), 1);
        EXPECT_EQ(spy.at(0).at(0), c.next);
        EXPECT_EQ(n->property(c.property), c.next);
        // The pending parameters are read after the signal has been counted, which shows that a
        // single write both notifies and queues the value for the worker side.
        EXPECT_EQ(n->takePendingParams().value(c.property), c.next) << "the change is handed over";
    }
}

TEST(DiscNodes, HandlersSeeTheNewValueAndPresetDoublesReadAsFloats)
{
    GStreakCombo combo;
    int seen = -1;
    // The handler ignores its argument and asks the getter instead. The setter must therefore
    // store the value before it emits; the other order would leave the old 0 in seen, and no
    // signal at all would leave -1.
    QObject::connect(&combo, &GStreakCombo::comboboxcurrentindexChanged, [&](int) { seen = combo.comboboxcurrentindex(); });
    combo.setcomboboxcurrentindex(3);
    EXPECT_EQ(seen, 3);

    GGlowRing ring;
    float ringSeen = 0;
    QObject::connect(&ring, &GGlowRing::kl_lastSegmentChanged, [&](float) { ringSeen = ring.kl_lastSegment(); });
    ring.setkl_lastSegment(2.25f);
    EXPECT_EQ(ringSeen, 2.25f);

    GChromaHoop hoop;
    // Puts a double where the class itself would store a float, as a preset may do. The parameter
    // keeps its double type, while the getter and the property narrow on reading, so 33.3 comes
    // back as exactly 33.3f.
    hoop.defineParam<double>("fanHalfAngle", 33.3, true);
    EXPECT_EQ(hoop.params().value("fanHalfAngle").userType(), int(QMetaType::Double));
    EXPECT_EQ(hoop.fanHalfAngle(), 33.3f);
    EXPECT_EQ(hoop.property("fanHalfAngle").userType(), int(QMetaType::Float));
}

// Checks the stored class name on two routes: a preset copied onto a node of the same class, and a
// preset of a whole tree, where the name alone decides which class is made for each child.
TEST(DiscNodes, ClassNameAfterConstructionAndAfterAPresetRoundTrip)
{
    TNode flare;
    auto* group = new GGroupOnRay;
    flare.adoptChild(group);
    QStringList registered;
    for (const ClassRow& row : classRows()) {
        SCOPED_TRACE(row.className);
        std::unique_ptr<TNode> n = node(row.className);
        EXPECT_EQ(n->params().value("className").toString(), row.className);
        EXPECT_EQ(n->className(), row.className);
        const std::unique_ptr<TNode> copy = node(row.className);
        copy->setPreset(n->preset());
        EXPECT_EQ(copy->params().value("className").toString(), row.className);
        EXPECT_TRUE(TNodeFactory::isRegistered(row.className));
        registered << row.className;
        // The node joins the group last, after its own checks. release() ends the unique_ptr's
        // hold, since otherwise the child would be deleted at the end of the iteration while still
        // in the tree.
        group->adoptChild(n.release());
    }
    // Through a tree: the registry makes each child by its stored name.
    TNode restored;
    restored.setPreset(flare.preset());
    // An assertion, because the next line takes child 0. The size check after it protects the
    // indexing into registered in the same way.
    ASSERT_EQ(restored.childCount(), 1);
    const QList<TNode*> children = restored.childNodes().at(0)->childNodes();
    ASSERT_EQ(children.size(), registered.size());
    // Counts the rows of classRows(), so a class added to the table needs this number raised as
    // well.
    EXPECT_EQ(registered.size(), 13);
    for (int i = 0; i < children.size(); ++i) {
        SCOPED_TRACE(registered.at(i).toStdString());
        // The meta-object shows which C++ class was really made, and the parameter which name is
        // stored. Checking both catches a child restored as a plain base node that still carries
        // the right name. Index i works for both lists because children keep their order through
        // the preset.
        EXPECT_EQ(QString(children.at(i)->metaObject()->className()), registered.at(i));
        EXPECT_EQ(children.at(i)->params().value("className").toString(), registered.at(i));
    }
}


// Tests the CPU references themselves against fixed numbers. The render tests below compare pixels
// with these ports, so an error shared by port and shader would go unnoticed without this anchor.
TEST_F(DiscRender, TheCpuPortsGiveTheWorkedValues)
{
    const auto along = [](const Reference& reference, std::initializer_list<double> radii) {
        std::vector<double> values;
        for (double r : radii)
            values.push_back(reference(r, 0));
        return values;
    };
    // The radii cover the full centre, the fall-off and the cut: 0.03 lies inside rCenter 0.05 and
    // gives 1, while 0.96 lies beyond the edge and gives 0. The loop runs over the radii, so the
    // worked array needs an entry for each of them.
    const std::vector<double> fading = along(discReference(withProfile(placedMap("GGlowDiscFading"), fadingProfile(0.05f))),
                                             {0.03, 0.1, 0.2, 0.5, 0.9, 0.96});
    const double fadingWorked[] = {1, 0.786, 0.404, 0.070, 0.0042, 0};
    for (size_t i = 0; i < fading.size(); ++i)
        EXPECT_NEAR(fading[i], fadingWorked[i], 5e-4);
    const std::vector<double> ring = along(discReference(withProfile(placedMap("GGlowRing"), kRingProfile)),
                                           {0, 0.25, 0.4, 0.5, 0.6, 0.7, 0.9, 0.95});
    // The values on the rising side fit 0.5 * (r / 0.5)^5: 0.4 gives 0.5 * 0.8^5 = 0.16384, and
    // 0.25 gives 0.5 * 0.5^5 = 0.015625. The peak of 0.5 is at 0.5, and from there the ring falls
    // to 0 at 0.95.
    const double ringWorked[] = {0, 0.015625, 0.16384, 0.5, 0.243, 0.106, 0.0233, 0};
    for (size_t i = 0; i < ring.size(); ++i)
        EXPECT_NEAR(ring[i], ringWorked[i], 5e-4);
    EXPECT_NEAR(twoSpikeLightness(placedMap("GTriangleTwoSpike"), 0.9499, 0), 0.0056, 1e-4);
    // The port gives 0.3 at the centre, which is the polygon's starting v0. Halved, as its
    // starting brightnessToSprite of 0.5 asks, that makes 0.15, the same number the render test
    // expects at the centre pixel.
    EXPECT_NEAR(discReference(placedMap("GPolygonEle2"), true)(0, 0) * 0.5, 0.15, 1e-4);
}

TEST_F(DiscRender, ProfilesAlongTheRadius)
{
    // Each row pairs a renderer with changes to the class's placed map. Radii of 0 or below, as in
    // the row with r6 alone, stand for unused steps, and the rCenter rows go to both ends of the
    // range and past it.
    const struct Case
    {
        const char* what;
        const char* className;
        Renderer renderer;
        Map changes;
        Map drawnProfile; // what the renderer lays over the map
    } cases[] = {
        {"disc defaults: flat to the inscribed circle", "GGlowDisc4", GGlowDisc4Worker::render, {}, {}},
        {"r1 0.8, r2 0.3: v1 pairs with 0.3", "GGlowDisc4", GGlowDisc4Worker::render,
         {{"r1", 0.8f}, {"r2", 0.3f}, {"v0", 0.2f}, {"v1", 0.9f}, {"v2", 0.4f}, {"powerVal01", 2.f}}, {}},
        {"only r6", "GGlowDisc4", GGlowDisc4Worker::render,
         {{"r1", 0.f}, {"r2", -1.f}, {"r3", 0.f}, {"r4", 0.f}, {"r5", 0.f}, {"r6", 0.8f}, {"v5", 0.9f}, {"v6", 0.1f}}, {}},
        {"fading disc", "GGlowDiscFading", GGlowDiscFadingWorker::render, {}, fadingProfile(0.05f)},
        {"fading disc, rCenter 0", "GGlowDiscFading", GGlowDiscFadingWorker::render, {{"rCenter", 0.f}}, fadingProfile(0.f)},
        {"fading disc, rCenter 0.95", "GGlowDiscFading", GGlowDiscFadingWorker::render, {{"rCenter", 0.95f}},
         fadingProfile(0.95f)},
        {"fading disc, rCenter 2", "GGlowDiscFading", GGlowDiscFadingWorker::render, {{"rCenter", 2.f}}, fadingProfile(2.f)},
        {"ring over a caller's own profile", "GGlowRing", GGlowRingWorker::render, {{"r5", 0.1f}, {"v5", 1.f}},
         kRingProfile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Map map = placedMap(c.className, c.changes);
        // Starts as a text no renderer is expected to give, so an empty result afterwards proves
        // that the outcome was written and reports success.
        QString result = "unset";
        const cv::Mat out = render(c.renderer, map, &result);
        EXPECT_EQ(result, QString());
        // The reference lays the renderer's own profile over the caller's map. In the ring row the
        // caller passes r5 and v5, and the picture still has to follow kRingProfile.
        const Reference reference = discReference(withProfile(map, c.drawnProfile));
        expectAlongAxis(out, reference, true, true);
        expectAlongAxis(out, reference, true, false);
    }
}

TEST_F(DiscRender, TwoSpikeSpotLightAndPolygon)
{
    const Map spike = placedMap("GTriangleTwoSpike");
    const cv::Mat spikeOut = render(GTriangleTwoSpikeWorker::render, spike);
    const Reference spikeRef = [&](double x, double y) { return twoSpikeLightness(spike, x, y); };
    expectAlongAxis(spikeOut, spikeRef, true, true);
    expectAlongAxis(spikeOut, spikeRef, true, false);

    // The four settings are the starting angles, equal angles that leave no width for the fall-off
    // between them, an inner angle larger than the outer, and a wide cone with a squared angular
    // fall-off and no quadratic distance term.
    for (const Map& changes : {Map{}, Map{{"innerHalfAngle", 40.f}, {"outerHalfAngle", 40.f}},
                               Map{{"innerHalfAngle", 60.f}, {"outerHalfAngle", 20.f}},
                               Map{{"outerHalfAngle", 120.f}, {"angleFallOffPowerVal", 2.f}, {"kq", 0.f}}}) {
        SCOPED_TRACE(testing::Message() << "inner " << mapFloat(changes, "innerHalfAngle") << ", outer "
                                        << mapFloat(changes, "outerHalfAngle"));
        const Map spot = placedMap("GSpotLight", changes);
        const cv::Mat out = render(GSpotLightWorker::render, spot);
        const Reference ref = [&](double x, double y) { return spotFactor(spot, x, y); };
        expectAlongAxis(out, ref, false, true);
        expectAlongAxis(out, ref, false, false);
        // Off the axes: the angular factor, and black from 0.9 on.
        for (int y = 0; y < kSide; y += 7)
            for (int x = 0; x < kSide; x += 7) {
                // Every seventh pixel in both directions is turned into element coordinates; those
                // outside the element's square from -1 to 1 are passed over.
                const double ex = elementCoordinate(x, kSide), ey = elementCoordinate(y, kSide);
                if (std::fabs(ex) >= 1 || std::fabs(ey) >= 1)
                    continue;
                // The edge at 0.9 is tested from 0.91 on, which leaves room for a pixel that
                // straddles it. Directions within 0.05 radians, about 3 degrees, of the positive x
                // axis are left out of this check.
                if (std::hypot(ex, ey) >= 0.91)
                    EXPECT_EQ(pixel(out, x, y)[0], 0.f);
                else if (std::fabs(std::atan2(ey, ex)) > 0.05)
                    EXPECT_NEAR(pixel(out, x, y)[1], spotFactor(spot, ex, ey), 0.02) << x << ", " << y;
            }
    }

    // The second map leaves r6 as the one radius above 0. The third has a fractional number of
    // sides and a stronger rounding, so the port and the shader must agree on more than regular
    // polygons.
    for (const Map& changes : {Map{}, Map{{"r1", 0.f}, {"r2", 0.f}, {"r3", 0.f}, {"r4", 0.f}, {"r5", 0.f}},
                               Map{{"sideNum", 5.5f}, {"smoothmax_k", 0.3f}, {"r1", 0.2f}, {"v1", 0.8f}}}) {
        SCOPED_TRACE(testing::Message() << "r1 " << mapFloat(changes, "r1") << ", sides " << mapFloat(changes, "sideNum"));
        Map polygon = placedMap("GPolygonEle2", changes);
        polygon.insert("brightnessIn01", 1.f);
        const cv::Mat out = render(GPolygonEle2Worker::render, polygon);
        const Reference ref = [&](double x, double y) { return 0.5 * discReference(polygon, true)(x, y); };
        expectAlongAxis(out, ref, false, true);
        expectAlongAxis(out, ref, false, false);
    }
    Map polygon = placedMap("GPolygonEle2");
    polygon.insert("brightnessIn01", 1.f);
    // 0.5 * v0 = 0.5 * 0.3 = 0.15, compared without any conversion. The disc test further down
    // passes its expected value through srgbToLinear() instead.
    EXPECT_NEAR(pixel(render(GPolygonEle2Worker::render, polygon), kSide / 2, kSide / 2)[0], 0.15, 2e-3)
        << "display values at the centre";
}

TEST_F(DiscRender, ParametersThatChangeNothingLeaveTheImageBitIdentical)
{
    const struct Case
    {
        const char* className;
        Renderer renderer;
        Map changes;
    } cases[] = {
        {"GSpotLight", GSpotLightWorker::render, {{"gaussianSigmaRelative", 0.5f}}},
        {"GSpotLight", GSpotLightWorker::render, {{"rainbowfrequency", 2.f}, {"saturation", 0.f}}},
        {"GSpotLight", GSpotLightWorker::render, {{"srandSeedForRainbowStart", 9.f}}},
        {"GPolygonEle2", GPolygonEle2Worker::render, {{"gaussianSigmaRelative", 0.5f}}},
        {"GChromaHoop", GChromaHoopWorker::render, {{"hue", 0.6f}}},
    };
    // Equality is exact, so even a tiny influence of the changed parameter fails. The check that
    // something is lit keeps two black images from passing as equal. firstKey() needs at least one
    // change in each row; it gives the smallest key, so the row with two changes is traced as
    // "rainbowfrequency".
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.className << " " << c.changes.firstKey().toStdString());
        const cv::Mat before = render(c.renderer, placedMap(c.className));
        EXPECT_GT(lit(before), 0.01) << "something is drawn";
        EXPECT_EQ(gputest::maxDiff(render(c.renderer, placedMap(c.className, c.changes)), before), 0.0);
    }
}

// A GL program keeps its uniform values between draws. A layer drawn with clip and fade would
// leave them set for the next node drawn with the same program, unless the node's renderer sets
// them again. Each half therefore draws the node, then a layer, then the node once more.
TEST_F(DiscRender, ClipAndFadeOfTheLayerRenderersSharingTheProgramsStayOff)
{
    const Map clipAndFade{{"clip_r_relative01", 0.8f}, {"fading_r_relative01", 0.5f}};
    const Map disc = placedMap("GGlowDisc4", {{"r1", 0.4f}, {"v1", 0.5f}});
    const cv::Mat discAlone = render(GGlowDisc4Worker::render, disc);
    TSFbo layer(kSide, kSide, GL_RGBA32F);
    V2RenderGlowDisc4(LFEdition::nodes()).renderElementW4PtsRenderingArea(layer, withProfile(disc, clipAndFade), 1);
    // Makes sure that the layer really was drawn with clip and fade; without that draw the
    // comparison below would prove nothing.
    EXPECT_GT(lit(layer.dataToMat(CV_32FC4)), 0.1);
    EXPECT_EQ(gputest::maxDiff(render(GGlowDisc4Worker::render, disc), discAlone), 0.0);

    const Map polygon = placedMap("GPolygonEle2");
    const cv::Mat polygonAlone = render(GPolygonEle2Worker::render, polygon);
    V2RenderPolygon(LFEdition::nodes()).renderElementW4PtsRenderingArea(layer, withProfile(polygon, clipAndFade), 1);
    EXPECT_EQ(gputest::maxDiff(render(GPolygonEle2Worker::render, polygon), polygonAlone), 0.0);
}

TEST_F(DiscRender, ChromaHoopAxisList)
{
    const V2RenderChromaHoop::Segments s = GChromaHoopWorker::layout(placedMap("GChromaHoop"));
    // The fan of 120 degrees is split into 60 on either side. The angle is converted with the
    // float 3.14159f and not a more exact pi, because the expected numbers have to repeat the
    // layout's own rounding.
    const float h = float(60.0 / 180 * double(3.14159f));
    const float spike = float(0.975 / 180 * double(3.14159f));
    EXPECT_FLOAT_EQ(s.omega, spike);
    // An axis takes 0.975 degrees on average, so 123 of them end at 119.925 degrees of the 120,
    // give or take 0.195 for the varied boundary. Whether the last one still fits decides between
    // 122 and 123.
    EXPECT_TRUE(s.count() == 122 || s.count() == 123) << s.count();
    ASSERT_EQ(s.inner.size(), s.centre.size());
    double boundary = -h;
    // Starts at 2^31, far above any radius here, so that the first axis replaces it.
    float innerMin = 2147483648.f, outerMax = 0;
    for (int i = 0; i < s.count(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(s.centre[size_t(i)] - s.width[size_t(i)] / 2, boundary, 1e-5) << "axes share their boundaries";
        boundary = s.centre[size_t(i)] + s.width[size_t(i)] / 2.0;
        // Each boundary may stray by a fifth of an axis from an even grid, but the error does not
        // add up along the fan: the first ends at -60 + 0.975 degrees and the hundredth at -60 +
        // 97.5, both within 0.195.
        EXPECT_NEAR(boundary, -h + (i + 1) * spike, spike / 5 + 1e-6);
        EXPECT_GE(s.width[size_t(i)], 0.8f * spike - 1e-6f);
        EXPECT_LE(s.width[size_t(i)], 1.2f * spike + 1e-6f);
        // Radii on the circles of 0.48 and 0.8 at the axis angle, pushed out
        // by up to a twentieth of the band.
        const double c = std::cos(double(s.centre[size_t(i)]));
        // 0.48 is circle_d1 * circle_d2 = 0.6 * 0.8, and the band between the circles is 0.32
        // wide, whose twentieth is 0.016. At an axis angle of 60 degrees the cosine halves both
        // radii, so the inner one lies from 0.24 to below 0.256.
        EXPECT_GE(s.inner[size_t(i)], float(0.48 * c) - 1e-6);
        EXPECT_LT(s.inner[size_t(i)], 0.48 * c + 0.016);
        EXPECT_GE(s.outer[size_t(i)], float(0.8 * c) - 1e-6);
        EXPECT_LT(s.outer[size_t(i)], 0.8 * c + 0.016);
        innerMin = std::min(innerMin, s.inner[size_t(i)]);
        outerMax = std::max(outerMax, s.outer[size_t(i)]);
    }
    EXPECT_LE(boundary, h);
    // Exact equality holds because the stored extremes must be copies of entries in the lists, not
    // values computed again.
    EXPECT_EQ(s.innerMin, innerMin);
    EXPECT_EQ(s.outerMax, outerMax);

    // Beyond a right angle the radii follow the cosine below 0: no floor.
    const V2RenderChromaHoop::Segments wide = GChromaHoopWorker::layout(placedMap("GChromaHoop", {{"fanHalfAngle", 200.f}}));
    // With 200 degrees the outermost axes lie near 100, where the cosine is about -0.17. The inner
    // radius there is about -0.083, which the outward push of at most 0.016 cannot bring back
    // above 0.
    EXPECT_LT(*std::min_element(wide.inner.begin(), wide.inner.end()), 0.f);
    EXPECT_LT(*std::min_element(wide.outer.begin(), wide.outer.end()), 0.f);

    // The expected counts fit an axis width of 10 - 9.5 * density degrees. Density 1 gives 0.5 and
    // so nearly 360 axes on 180 degrees; 1.01 gives 0.405 and would need 444, which is held to
    // 364. At 10 / 9.5 the width is 0 and beyond it negative, so the list is empty, as it is for
    // NaN and an infinite arc.
    const struct
    {
        float arc, density;
        int least, most;
    } counts[] = {{180, 0.95f, 183, 184}, {180, 1, 358, 359}, {0.2f, 0.5f, 0, 0}, {10, 0, 0, 1},
                  {180, 10.f / 9.5f, 0, 0}, {180, 1.0526f, 364, 364}, {180, 1.01f, 364, 364}, {360, 1.2f, 0, 0}, {1e30f, 0.9f, 364, 364},
                  {180, NAN, 0, 0}, {INFINITY, 0.5f, 0, 0}};
    for (const auto& c : counts) {
        SCOPED_TRACE(testing::Message() << "arc " << c.arc << ", density " << c.density);
        const V2RenderChromaHoop::Segments l =
            GChromaHoopWorker::layout(placedMap("GChromaHoop", {{"fanHalfAngle", c.arc}, {"singleSpikeAngle", c.density}}));
        EXPECT_GE(l.count(), c.least);
        EXPECT_LE(l.count(), c.most);
        for (int g = 0; g < V2RenderChromaHoop::kGroups; ++g)
            EXPECT_LE(l.groupCount(g), V2RenderChromaHoop::kGroupSize);
        // Empty lists pass this loop without a check, so for the NaN and infinite inputs it is the
        // count above that decides.
        for (size_t i = 0; i < l.centre.size(); ++i)
            EXPECT_TRUE(std::isfinite(l.centre[i]) && std::isfinite(l.width[i]) && std::isfinite(l.outer[i])) << i;
    }
}

TEST_F(DiscRender, ChromaHoopDrawsTheSameTwiceAndNothingForTheNarrowestArc)
{
    const Map hoop = placedMap("GChromaHoop", {{"gaussianSigmaRelative", 0.f}});
    const cv::Mat first = render(GChromaHoopWorker::render, hoop);
    EXPECT_GT(lit(first), 0.01);
    EXPECT_TRUE(cv::checkRange(first));
    EXPECT_EQ(gputest::maxDiff(render(GChromaHoopWorker::render, hoop), first), 0.0);
    const cv::Mat none = render(GChromaHoopWorker::render, placedMap("GChromaHoop", {{"fanHalfAngle", 0.2f}}));
    EXPECT_EQ(lit(none), 0.0);
}

TEST_F(DiscRender, LargeElementsAreDrawnReducedAndReturnedAtEntrySize)
{
    // 1,000,000 visible pixels: drawn at 500 x 500, resampled back.
    for (const char* className : {"GGlowDisc4", "GTriangleTwoSpike"}) {
        SCOPED_TRACE(className);
        const Renderer renderer = QString(className) == "GGlowDisc4" ? Renderer(GGlowDisc4Worker::render)
                                                                     : Renderer(GTriangleTwoSpikeWorker::render);
        Map full = placedMap(className, {{"r1", 0.5f}, {"v1", 0.3f}}, 1000, 1000);
        // The corners, as x and y pairs from -1 to 1, span the whole buffer, so all 1000 * 1000
        // pixels count as visible. Being relative to the buffer, they serve the 500 x 500 target
        // below without a change.
        full.insert("points4_QList_afterTransform", QVariantList{-1.f, -1.f, 1.f, -1.f, -1.f, 1.f, 1.f, 1.f});
        const cv::Mat large = render(renderer, full, nullptr, 1000, 1000);
        // Repeats the reduced route by hand: the same map drawn into a quarter of the pixels, then
        // scaled up with scaleTo(). A difference below 1e-6 shows that the renderer took this
        // route and not a full-size draw.
        TSFbo reduced(500, 500, GL_RGBA32F);
        ASSERT_EQ(renderer(reduced, full), QString());
        TSFbo back(1000, 1000, GL_RGBA32F);
        reduced.scaleTo(back);
        EXPECT_LT(gputest::maxDiff(large, back.dataToMat(CV_32FC4)), 1e-6);
        EXPECT_GT(lit(large), 0.01);
    }

    // All radii 0: "no drawing", an opaque-black buffer of the entry size.
    Map none = placedMap("GGlowDisc4", {{"r1", 0.f}, {"r2", 0.f}, {"r3", 0.f}, {"r4", 0.f}, {"r5", 0.f}, {"r6", -2.f}},
                         1000, 1000);
    none.insert("points4_QList_afterTransform", QVariantList{-1.f, -1.f, 1.f, -1.f, -1.f, 1.f, 1.f, 1.f});
    QString result;
    const cv::Mat black = render(GGlowDisc4Worker::render, none, &result, 1000, 1000);
    EXPECT_EQ(result, "no drawing");
    EXPECT_EQ(gputest::maxDiff(black, flat(1000, 1000, cv::Scalar(0, 0, 0, 1))), 0.0);
    // The disc's whole map goes in as the polygon's changes, which brings the radii without a
    // positive value along. The target is the usual kSide square this time, so the black answer is
    // tested at a small size too.
    const cv::Mat polygonBlack = render(GPolygonEle2Worker::render, placedMap("GPolygonEle2", none), &result);
    EXPECT_EQ(result, "no drawing");
    EXPECT_EQ(gputest::maxDiff(polygonBlack, flat(kSide, kSide, cv::Scalar(0, 0, 0, 1))), 0.0);
}

TEST_F(DiscRender, GuardsGiveFinitePixels)
{
    const struct Case
    {
        const char* what;
        const char* className;
        Renderer renderer;
        Map changes;
        // Black marks the polygons of fewer sides than can enclose an area. They still count as
        // drawn, with an empty result, unlike the "no drawing" answer to radii that are all 0 or
        // less.
        enum { Lit, Black } expect;
    } cases[] = {
        {"disc without fall-off", "GGlowDisc4", GGlowDisc4Worker::render,
         {{"r1", 0.1f}, {"r2", 0.15f}, {"r3", 0.2f}, {"r4", 0.25f}, {"r5", 0.3f}, {"r6", 0.9f}, {"v6", 0.2f},
          {"kl_lastSegment", 0.f}, {"kq_lastSegment", 0.f}},
         Case::Lit},
        {"fading disc without fall-off", "GGlowDiscFading", GGlowDiscFadingWorker::render,
         {{"kl_lastSegment", 0.f}, {"kq_lastSegment", 0.f}}, Case::Lit},
        {"two-spike without fall-off", "GTriangleTwoSpike", GTriangleTwoSpikeWorker::render,
         {{"kl", 0.f}, {"kq", 0.f}}, Case::Lit},
        {"two-spike of zero sizes", "GTriangleTwoSpike", GTriangleTwoSpikeWorker::render,
         {{"aTriangleAt1", 0.f}, {"bTriangleAt1", -0.5f}}, Case::Lit},
        {"polygon without fall-off", "GPolygonEle2", GPolygonEle2Worker::render,
         {{"kl_lastSegment", 0.f}, {"kq_lastSegment", 0.f}}, Case::Lit},
        {"polygon without rounding", "GPolygonEle2", GPolygonEle2Worker::render, {{"smoothmax_k", 0.f}}, Case::Lit},
        {"polygon of one side", "GPolygonEle2", GPolygonEle2Worker::render, {{"sideNum", 1.f}}, Case::Black},
        {"polygon of no sides", "GPolygonEle2", GPolygonEle2Worker::render, {{"sideNum", -3.f}}, Case::Black},
        {"spot light without fall-off", "GSpotLight", GSpotLightWorker::render, {{"kl", 0.f}, {"kq", 0.f}}, Case::Lit},
        {"hoop of more axes than the passes hold", "GChromaHoop", GChromaHoopWorker::render,
         {{"fanHalfAngle", 180.f}, {"singleSpikeAngle", 1.01f}}, Case::Lit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString result = "unset";
        const cv::Mat out = render(c.renderer, placedMap(c.className, c.changes), &result);
        EXPECT_EQ(result, QString());
        EXPECT_TRUE(cv::checkRange(out)) << "no NaN or infinity";
        if (c.expect == Case::Black)
            EXPECT_EQ(lit(out), 0.0);
        else
            EXPECT_GT(lit(out), 0.01);
    }

    // Without rounding the polygon is the plain maximum: the sharp hexagon.
    Map sharp = placedMap("GPolygonEle2", {{"smoothmax_k", 0.f}});
    sharp.insert("brightnessIn01", 1.f);
    const cv::Mat out = render(GPolygonEle2Worker::render, sharp);
    // The port gets a rounding of 1e-9 in place of 0, so close to the plain maximum that the
    // tolerance hides the difference. The insert changes the captured map itself, so the drawing
    // with 0 has to be finished before the reference is first called.
    const Reference ref = [&](double x, double y) {
        sharp.insert("smoothmax_k", 1e-9f);
        return 0.5 * discReference(sharp, true)(x, y);
    };
    expectAlongAxis(out, ref, false, true);
    // The disc without fall-off holds v6 over its last segment.
    const cv::Mat disc = render(GGlowDisc4Worker::render, placedMap("GGlowDisc4", cases[0].changes));
    // The sample lies between r5 = 0.3 and r6 = 0.9. The disc's 0.2 is a display value while the
    // buffer holds linear light, which makes the expected pixel about 0.033.
    EXPECT_NEAR(pixel(disc, kSide / 2 + 60, kSide / 2)[0], srgbToLinear(0.2), 2e-3);
}

// The streak has no drawing of its own to compare: its worker turns the parameters into a
// star-burst map and passes that on. The map is checked key by key first, and then the two
// pictures against each other.
TEST_F(DiscRender, SmoothBumpStreakHandsTheStarBurstItsMap)
{
    const QVariantMap params = GAnamorphicLineFlareType1().params();
    const QVariantMap sprite = standaloneSprite(160, 120);
    // Copies taken before the call show that building the map leaves the caller's parameters and
    // sprite as they were.
    const QVariantMap paramsBefore = params, spriteBefore = sprite;
    const QVariantMap map = GAnamorphicLineFlareType1Worker::starBurstMap(params, sprite);
    EXPECT_EQ(params, paramsBefore);
    EXPECT_EQ(sprite, spriteBefore);
    // The streak's aspect is lowered by 0.47 for the star burst: the starting 0 becomes -0.47, and
    // the 0.47 set further down becomes 0.
    EXPECT_FLOAT_EQ(map.value("aspectRatio").toFloat(), -0.47f);
    EXPECT_EQ(map.value("brightnessToSprite").userType(), int(QMetaType::Double));
    // The factor is applied in double, and the exact comparison depends on that: 1.3f would differ
    // from 1.3 in the eighth decimal.
    EXPECT_EQ(map.value("brightnessToSprite").toDouble(), double(1.f) * 1.3);
    EXPECT_FLOAT_EQ(map.value("brightnessIn01").toFloat(), 2.6f) << "placed with the raised brightness";
    // The streak's 0.5 is mapped to the star burst's own scale: 0.5 gives 8 here, and 1 gives 12
    // in the second map.
    EXPECT_EQ(map.value("angleGap_subRays").toFloat(), 8.f);
    EXPECT_EQ(map.value("spikeNum").toFloat(), 2.f);
    EXPECT_EQ(map.value("a").toFloat(), 0.1f);
    EXPECT_EQ(map.value("b").toFloat(), 0.12f);
    EXPECT_EQ(map.value("fanWidth").toFloat(), 1.f);
    EXPECT_EQ(map.value("kq").toFloat(), 27.7f);
    EXPECT_TRUE(map.contains("points4_QList_afterTransform"));

    QVariantMap level = params;
    level.insert("aspectRatio", 0.47f);
    level.insert("angleGap_subRays", 1.f);
    level.insert("gaussianSigmaRelative", 0.2f);
    const QVariantMap levelled = GAnamorphicLineFlareType1Worker::starBurstMap(level, sprite);
    EXPECT_EQ(levelled.value("aspectRatio").toFloat(), 0.f);
    EXPECT_EQ(levelled.value("angleGap_subRays").toFloat(), 12.f);
    // The one blur setting is handed on under two keys, so a change to how it is passed has to
    // keep both in step.
    EXPECT_EQ(levelled.value("sigmaRelativePolygonBackground").toFloat(), 0.2f);
    EXPECT_EQ(levelled.value("gaussianSigmaRelative").toFloat(), 0.2f);

    TSFbo streak(160, 120, GL_RGBA32F), direct(160, 120, GL_RGBA32F);
    EXPECT_EQ(GAnamorphicLineFlareType1Worker::render(streak, params, sprite), QString());
    EXPECT_EQ(GStarBurst12Worker::render(direct, map), QString());
    const cv::Mat drawn = streak.dataToMat(CV_32FC4);
    // The streak must match the star burst drawn from the same map bit for bit, and the next check
    // rules out that both are black.
    EXPECT_EQ(gputest::maxDiff(drawn, direct.dataToMat(CV_32FC4)), 0.0);
    EXPECT_GT(lit(drawn), 0.01);
}

// The same node is drawn twice, through its worker and straight through render() with plain
// placement. Blur is off so that the lit extents have sharp edges and can be measured in pixels.
TEST_F(DiscRender, SharpStreakIsPlacedNarrowedByAPanelAspectOf040)
{
    GTriangleTwoSpike spike;
    spike.setelementLocation(QPointF(0.5, 0.5));
    spike.setscaleToSprite(0.8f);
    spike.setgaussianSigmaRelative(0.f);
    const std::unique_ptr<TNodeWorker> worker = flarenodetest::workersFor(spike);
    TSFbo narrowed(800, 400, GL_RGBA32F);
    EXPECT_EQ(worker->doProc(narrowed), QString());
    EXPECT_EQ(spike.aspectRatio(), 0.f) << "the node keeps its aspect";
    TSFbo plain(800, 400, GL_RGBA32F);
    GTriangleTwoSpikeWorker::render(plain, GLightFlareEleNodeWorker::withPlacement(standaloneSprite(800, 400), spike.params()));
    const QSize n = litExtent(narrowed.dataToMat(CV_32FC4)), p = litExtent(plain.dataToMat(CV_32FC4));
    // The height is a divisor below, and at more than 40 pixels an error of one pixel stays small
    // against the tolerance of 0.05.
    ASSERT_GT(p.height(), 40);
    const double squeeze = (double(n.height()) / n.width()) / (double(p.height()) / p.width());
    // 0.4^5 is 0.01024, so the divisor is 1 + 99 * 0.01024 = 2.014 and the streak should come out
    // at about 0.497 of its plain height for the same width.
    EXPECT_NEAR(squeeze, 1 / (1 + 99 * std::pow(0.4, 5)), 0.05);
}

// ---- through a Ray Group over a photo -------------------------------------------

namespace {

// The centroid of what the element adds to the photo.
QPointF addedCentroid(const cv::Mat& out, const cv::Mat& photo)
{
    // Each pixel weighs in with the light it gained over the three colours, less 0.01 so that
    // rounding noise spread over the photo does not pull the centre: a gain of 0.03 counts as
    // 0.02, and one of 0.005 as nothing. Positions are pixel centres, hence the 0.5. Without any
    // gain the answer is (-1, -1), a point outside the photo.
    double sx = 0, sy = 0, sw = 0;
    for (int y = 0; y < out.rows; ++y)
        for (int x = 0; x < out.cols; ++x) {
            const cv::Vec4f a = out.at<cv::Vec4f>(y, x), b = photo.at<cv::Vec4f>(y, x);
            const double w = std::max(0.0, double(a[0] - b[0] + a[1] - b[1] + a[2] - b[2]) - 0.01);
            sx += w * (x + 0.5);
            sy += w * (y + 0.5);
            sw += w;
        }
    return sw > 0 ? QPointF(sx / sw, sy / sw) : QPointF(-1, -1);
}

} // namespace

TEST_F(DiscRender, PlacedInARayGroupOverAPhoto)
{
    const cv::Mat photo = gputest::photo("coffee.png", 4);
    // Each call needs a new element, because the group adopts it and lasts just for the call. The
    // blend state is checked after each pass, as a state left changed would affect later drawing.
    const auto pass = [&](TNode* element) {
        GGroupOnRay group;
        group.adoptChild(element);
        QString error = "unset";
        const cv::Mat out = flarenodetest::runPass(group, photo, &error);
        EXPECT_EQ(error, QString());
        expectDefaultBlendState();
        return out;
    };
    const QPointF light = [&] {
        const QPointF c = GGroupOnRay().center();
        return QPointF(c.x() * photo.cols, c.y() * photo.rows);
    }();
    const QPointF middle(photo.cols / 2.0, photo.rows / 2.0);
    // The unit vector from the light to the middle of the photo. It needs a group centre away from
    // the middle, or the length it divides by would be 0.
    const QPointF towards = (middle - light) / std::hypot(middle.x() - light.x(), middle.y() - light.y());

    for (float r : {0.f, 0.5f}) {
        SCOPED_TRACE(r);
        auto* disc = new GGlowDiscFading;
        disc->setr(r);
        // r is measured in photo diagonals along the ray: 0 lies on the light itself, and 0.5 on a
        // photo of 400 x 300 would lie 250 pixels along it.
        const QPointF expected = light + towards * (r * std::hypot(photo.cols, photo.rows));
        const QPointF centroid = addedCentroid(pass(disc), photo);
        EXPECT_NEAR(centroid.x(), expected.x(), 2.0);
        EXPECT_NEAR(centroid.y(), expected.y(), 2.0);
    }

    const QPointF spot = addedCentroid(pass(new GSpotLight), photo) - light;
    // The cosine between the cone's offset from the light and the ray, from their dot product.
    // Above 0.99 it allows about 8 degrees; the length check after it makes sure that the offset
    // is long enough for a direction to mean something.
    const double along = (spot.x() * towards.x() + spot.y() * towards.y()) / std::hypot(spot.x(), spot.y());
    EXPECT_GT(along, 0.99) << "the cone points from the light towards the image centre";
    EXPECT_GT(std::hypot(spot.x(), spot.y()), 20.0);
}

TEST_F(DiscRender, HoopAndSpotLightAnswerAnEmptyBuffer)
{
    // A default-made buffer has no size. The workers must answer with the message and leave the
    // buffer empty, without giving it a size of their own.
    TSFbo empty;
    for (const char* className : {"GChromaHoop", "GSpotLight", "GGlowDisc4"}) {
        SCOPED_TRACE(className);
        const std::unique_ptr<TNode> n = node(className);
        const std::unique_ptr<TNodeWorker> worker = flarenodetest::workersFor(*n);
        EXPECT_EQ(worker->doProc(empty), "inOut is empty");
        EXPECT_TRUE(empty.isEmpty());
    }
}
