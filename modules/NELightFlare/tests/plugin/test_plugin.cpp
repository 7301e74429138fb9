// The light-flare plug-in, loaded by an import as the QML engine loads it:
// the registry rows, the factories and every class's parameters and
// properties, read through the meta-objects only, and every shader of its
// resource file compiled.
#include "GpuTestSupport.h"
#include "PluginImport.h"
#include "TEBase.h"
#include "TEBaseWorker.h"
#include "TEFactory.h"
#include "TTreeNode.h"

#include <QFile>
#include <QMetaProperty>
#include <QPointF>
#include <QSignalSpy>
#include <QUrl>
#include <gtest/gtest.h>
#include <algorithm>
#include <memory>

namespace {

// One expected default of a node class. The exact type of initial matters as much as its value:
// 0.5f and 0.5 are different expectations, because the stored type is compared separately. A row
// with property set to false is checked in the node's parameter map only, with no demand for a Qt
// property of that name.
struct Row
{
    const char* name;
    QVariant initial; // its type is the stored type
    bool property;
};

// What one class must show after the import. The text and desc here are compared with the
// registry's info, while the "text" row inside rows is the node's own stored parameter. The two
// may differ: V2TriangleTwoSpike is listed as "V2TriangleTwoSpike Developer" but stores "Streak
// Sharp".
struct ClassRow
{
    const char* className;
    const char* text;
    const char* desc;
    std::vector<Row> rows;
};

// The 15 defaults shared by the element classes in the table. The list is returned by value, so a
// class can replace or append rows without touching those of another class.
std::vector<Row> commonElementRows()
{
    return {{"blendMode", 10, false},
            {"comboboxcurrentindex", 0, true},
            {"r", 0.f, true},
            {"r_horizontal", 0.f, true},
            {"x_offset", 0.f, true},
            {"y_offset", 0.f, true},
            {"elementLocation", QPointF(0.2, 0.3), true},
            {"scaleToSprite", 0.5f, true},
            {"brightnessToSprite", 1.f, true},
            {"aspectRatio", 0.f, true},
            {"orientationToSprite", 0.f, true},
            {"hue", 0.f, true},
            {"saturation", 0.f, true},
            {"rainbowfrequency", 0.f, true},
            {"gaussianSigmaRelative", 0.f, true}};
}

// The expected classes, in registration order. The order is part of the expectation, since the
// import test compares it with the registry, so a new entry has to go where the library registers
// it. The 15 classes here are a subset of the 23 names checked further down.
std::vector<ClassRow> classTable()
{
    std::vector<ClassRow> t;
    // The group does not take the common element rows and lists its own in full. The y of center
    // is the float 0.18 widened to double, about 7e-9 above the double 0.18, so writing a plain
    // 0.18 would be a different expectation.
    t.push_back({"V2GroupRelativeToOnePxl", "V200 Group Node", "V200 Group Node blah",
                 {{"blendMode", 10, false},
                  {"center", QPointF(0.75, double(0.18f)), true},
                  {"spriteScale", 1.f, true},
                  {"brightness", 1.f, true},
                  {"orientationGrouping", 0.f, true},
                  {"aspectRatioGrouping", 0.f, true},
                  {"gaussianSigmaRelativeGrouping", 0.f, true},
                  {"hue", 0.f, true},
                  {"saturation", 0.f, true},
                  {"tintstrength", 0.f, true}}});
    // A class's own rows replace the common ones of the same name.
    const auto element = [](const char* name, const char* text, const char* desc, std::vector<Row> own) {
        // Starts from a fresh copy of the common rows and merges own into it. For V2SpotLight,
        // scaleToSprite replaces the common 0.5f by 2.f in place and the other seven rows are
        // appended, giving 15 + 7 = 22 rows.
        ClassRow row{name, text, desc, commonElementRows()};
        for (const Row& r : own) {
            // The QByteArray makes this a comparison of characters. Two const char pointers
            // compared with == would only match when they hold the same address.
            auto same = std::find_if(row.rows.begin(), row.rows.end(),
                                     [&](const Row& c) { return QByteArray(c.name) == r.name; });
            // Replacing instead of appending keeps one row per name. With both rows present, the
            // test of the defaults would demand two different values for the same parameter.
            if (same != row.rows.end())
                *same = r;
            else
                row.rows.push_back(r);
        }
        return row;
    };
    t.push_back(element("V2SpotLight", "Spot Light", "Spot Light blah",
                        {{"text", QStringLiteral("Spot Light"), false},
                         {"scaleToSprite", 2.f, true},
                         {"innerHalfAngle", 0.f, true},
                         {"outerHalfAngle", 30.f, true},
                         {"angleFallOffPowerVal", 1.f, true},
                         {"kl", 4.5f, true},
                         {"kq", 75.f, true},
                         {"srandSeedForRainbowStart", 1.f, true}}));
    // This class appends straight to the common rows without the replacing helper, which works
    // because none of its names occurs among them. A row that overrides a common default would
    // have to go through element instead.
    ClassRow disc{"V2GlowDisc4", "Glow Disc Developer", "Glow Disc blah", commonElementRows()};
    disc.rows.push_back({"text", QStringLiteral("Glow Disc DeveloperUse"), false});
    // Eighteen profile parameters that share the default 1.f: six radii names, seven values v0 to
    // v6 and five powers. The disc ends with 15 + 1 + 18 + 2 = 36 rows.
    static const char* profile[] = {"r1", "r2", "r3", "r4", "r5", "r6", "v0", "v1", "v2", "v3",
                                    "v4", "v5", "v6", "powerVal01", "powerVal12", "powerVal23",
                                    "powerVal34", "powerVal45"};
    for (const char* key : profile)
        disc.rows.push_back({key, 1.f, true});
    disc.rows.push_back({"kl_lastSegment", 4.5f, true});
    disc.rows.push_back({"kq_lastSegment", 75.f, true});
    t.push_back(disc);
    // The scale is written as the double 0.5, not 0.5f. The number equals the common default, but
    // this class stores it as a double, and the row exists to pin that type.
    t.push_back(element("V2GlowDiscFading", "Glow Disc", "Glow Disc blah",
                        {{"scaleToSprite", 0.5, true},
                         {"text", QStringLiteral("Glow Disc"), false},
                         {"rCenter", 0.05f, true},
                         {"kl_lastSegment", 4.5f, true},
                         {"kq_lastSegment", 75.f, true}}));
    t.push_back(element("V2GlowRing", "Glow Ring", "Glow Ring blah",
                        {{"text", QStringLiteral("Glow Ring"), false},
                         {"kl_lastSegment", 3.6f, true},
                         {"kq_lastSegment", 50.18f, true}}));
    t.push_back(element("V2TriangleTwoSpike", "V2TriangleTwoSpike Developer", "Glow Ring blah",
                        {{"text", QStringLiteral("Streak Sharp"), false},
                         {"scaleToSprite", 1.f, true},
                         {"aTriangleAt1", 0.06f, true},
                         {"aTriangleAt0", 0.95f, true},
                         {"bTriangleAt1", 0.01f, true},
                         {"kl", 4.5f, true},
                         {"kq", 2.f, true}}));
    t.push_back(element("V2NorthStar", "North Star", "North Star blah",
                        {{"text", QStringLiteral("North Star"), false},
                         {"scaleToSprite", 0.3f, true},
                         {"spikeNum", 4.f, true},
                         {"spikeLengthPatternIndex", 0.f, true},
                         {"kl", 4.5f, true},
                         {"kq", 75.f, true},
                         {"angleFallOffPowerVal", 1.f, true},
                         {"srandSeedForRainbowStart", 1.f, true}}));
    // Several of these defaults are doubles, such as 0.65 and 0.14, while rainbowfrequency and the
    // rows after it are floats. Adding an f suffix for uniformity would make the type check fail.
    t.push_back(element("V2ChromaHoop", "Chroma Hoop", "Chroma Hoop blah",
                        {{"text", QStringLiteral("Chroma Hoop"), false},
                         {"brightnessToSprite", 0.65, true},
                         {"scaleToSprite", 1.0, true},
                         {"r", 0.0, true},
                         {"gaussianSigmaRelative", 0.14, true},
                         {"hue", 0.0, true},
                         {"saturation", 0.25, true},
                         {"rainbowfrequency", 1.f, true},
                         {"circle_d1", 0.8f, true},
                         {"circle_d2", 0.8f, true},
                         {"fanHalfAngle", 135.f, true},
                         {"singleSpikeAngle", 0.95f, true}}));
    t.push_back(element("V2StreakCombo", "Streak Combo", "Streak Combo blah",
                        {{"text", QStringLiteral("Streak Combo"), false},
                         {"streaktypecomboboxcurrentindex", 0, true},
                         {"rCenter", 0.01f, true},
                         {"kl", 4.5f, true},
                         {"kq", 2.f, true}}));
    // Builds the rows shared by the two scattering classes. kindKey is the name of the parameter
    // that selects the kind, which differs between them, and closest adds r_closetElement for the
    // class that stores it as a default.
    const auto scatter = [](const char* kindKey, const char* text, bool closest) {
        std::vector<Row> rows{{"text", QString(text), false},
                              {kindKey, 0, true},
                              {"count", 10.f, true},
                              {"averageScale", 0.15f, true},
                              {"srandSeedForR", 1.f, true},
                              {"srandSeedForHue", 1.f, true},
                              {"spreadDistance", 0.1f, true},
                              {"brightness", 0.5f, true},
                              {"saturation", 0.5f, true},
                              {"sideNum", 6.f, true},
                              {"clip_center_relativermax", 0.f, true},
                              {"clip_r_relative01", 0.f, true},
                              {"fading_center_relativermax", 0.f, true},
                              {"fading_r_relative01", 0.f, true}};
        if (closest)
            rows.push_back({"r_closetElement", 0.1f, true});
        return rows;
    };
    t.push_back(element("V2SpreadCombo", "Spread Combo", "Spread Combo blah",
                        scatter("spreadcomboboxcurrentindex", "Spread Combo", true)));
    // Passes false because this class has r_closetElement as a property but no such entry among
    // its initial parameters, which a separate test below checks.
    t.push_back(element("V2LensTextureCombo", "Lens Texture", "Lens Texture blah",
                        scatter("lenstexturecomboboxcurrentindex", "Lens Texture Combo", false)));
    // The default mask path is an empty QUrl, not an empty string, so the parameter must already
    // have the URL type before a file is chosen.
    t.push_back(element("V2LightMask", "Light Through Mask", "Light Through Mask blah",
                        {{"text", QStringLiteral("Light Through Mask"), false},
                         {"scaleToSprite", 2.0, true},
                         {"kl_lastSegment", 2.f, true},
                         {"kq_lastSegment", 10.f, true},
                         {"maskimagefilepath", QUrl(), true},
                         {"methodIndex", 0, true},
                         {"decay", 0.95f, true}}));
    t.push_back(element("V2LoadImageDrawIt", "Load Texture", "Load Texture blah",
                        {{"text", QStringLiteral("Load Texture"), false},
                         {"brightnessToSprite", 0.f, true},
                         {"saturation", 0.5f, true},
                         {"maskimagefilepath", QUrl(), true}}));
    t.push_back(element("V2SnowGlowVer2", "V2SnowGlowVer2 Developer", "V2SnowGlowVer2 blah",
                        {{"text", QStringLiteral("Snow Glow"), false},
                         {"scaleToSprite", 0.3f, true},
                         {"spikeNum", 14.f, true},
                         {"subrayNumPerPrimaryAxis", 1.f, true},
                         {"spikeLengthPatternIndex", 1.f, true},
                         {"kl", 4.5f, true},
                         {"kq", 75.f, true},
                         {"srandSeedForOrientation", 1.f, true},
                         {"srandSeedForScale", 1.f, true},
                         {"backgroundScale", 0.9f, true},
                         {"backgroundBrightness", 0.3f, true}}));
    t.push_back(element("V2StrainghtLineBursts", "Straight Line Bursts", "Straight Line Bursts blah",
                        {{"text", QStringLiteral("Strainght Line Bursts"), false},
                         {"scaleToSprite", 1.5f, true},
                         {"brightnessToSprite", 0.3f, true},
                         {"spikeNum", 14.f, true},
                         {"subrayNumPerPrimaryAxis", 10.f, true},
                         {"spikeLengthPatternIndex", 2.f, true},
                         {"kl", 4.5f, true},
                         {"kq", 75.f, true},
                         {"srandSeedForOrientation", 1.f, true},
                         {"srandSeedForScale", 1.f, true},
                         {"backgroundScale", 0.9f, true},
                         {"backgroundBrightness", 0.3f, true},
                         {"rayWidth", 3.f, true},
                         {"rCenter", 0.05f, true},
                         {"kl_lastSegment", 0.01f, true},
                         {"kq_lastSegment", 0.f, true},
                         {"fading_r_relative01", 0.06f, true}}));
    return t;
}

class FlarePlugin : public zvtest::SharedImportTest
{
protected:
    // Runs once before the first test of the suite, so the tests share one import and one created
    // object. The QML sets r2 to 0.25, which differs from the default 1, so reading it back shows
    // that the assignment reached the node.
    static void SetUpTestSuite()
    {
        importOnce(NELIGHTFLARE_QML_DIR, "import NELightFlare 1.0\nV2GlowDisc4 { r2: 0.25 }");
    }
};

} // namespace

// Checks the registry after the import against the table: the info of each class, the panel file
// behind it, the order of registration and the presence of the shader files.
TEST_F(FlarePlugin, ImportRegistersTheRowsInOrderWithTheirInfo)
{
    // Stops the test here when the import failed, since the next lines dereference the object; the
    // plug-in's error text goes into the message.
    ASSERT_NE(s_imported, nullptr) << s_plugin->error();
    EXPECT_EQ(s_imported->parent(), nullptr);
    EXPECT_FLOAT_EQ(s_imported->property("r2").toFloat(), 0.25f);

    QStringList order;
    for (const ClassRow& row : classTable()) {
        SCOPED_TRACE(row.className);
        const QVariantMap info = TEFactory::info(row.className);
        // A QVariantMap returns its keys sorted, so the expected list is alphabetical. An
        // additional info key fails this check as well as a missing one.
        EXPECT_EQ(info.keys(), (QStringList{"desc", "icon", "qml", "text"}));
        EXPECT_EQ(info.value("text").toString(), row.text);
        EXPECT_EQ(info.value("desc").toString(), row.desc);
        EXPECT_EQ(info.value("qml").toString(), QString("qrc:/NELightFlare/%1GUI.qml").arg(row.className));
        EXPECT_EQ(info.value("icon").toString(), "");
        // QFile takes resource paths in the form ":/..." while the info holds a URL. Dropping the
        // first three characters turns "qrc:/NELightFlare/X.qml" into ":/NELightFlare/X.qml".
        EXPECT_TRUE(QFile::exists(info.value("qml").toString().mid(3))) << "the panel is a resource";
        order.append(row.className);
    }
    QStringList registered = TEFactory::classNames(true);
    // Reduces the registry to the classes of the table. remove_if keeps the relative order of the
    // names that stay, so the comparison below proves both that each class is registered and that
    // they come in the table's order, while other registered classes do not disturb it.
    registered.erase(std::remove_if(registered.begin(), registered.end(),
                                    [&](const QString& name) { return !order.contains(name); }),
                     registered.end());
    EXPECT_EQ(registered, order);
    EXPECT_TRUE(QFile::exists(":/NELightFlare/LightFlareToThePxlEleNodeCommonGUI.qml"));
    for (const char* shader : {"gaussian1d.frag", "lightflareelemen4ptsarea.vert", "lightflareelementdraw.vert",
                               "groupnodecasttint.frag", "linear_srgb_to_srgb.frag", "lightflareglowdisc4.frag",
                               "lightflareglowdisc4linear.frag", "spotlightrainbow.frag", "spotlightrainbowlinear.frag",
                               "triangletwospike.frag", "triangletwospikelinear.frag", "lensflarechromahoop.frag",
                               "lensflarechromahooplinear.frag", "glinitializetexture4chshader.frag",
                               "drawtexture.frag", "lightflaretexturedraw.vert", "straightline_forstarburst.frag",
                               "straightline_forstarburstlinear.frag", "lensflarepolygon2.frag",
                               "lensflarepolygon2linear.frag", "glowedgering.frag", "glowedgeringlinear.frag",
                               "lightscatterocclusion.frag", "lightscatterocclusionmethod2.frag",
                               "lightflaretexturehuesatcast.frag"})
        EXPECT_TRUE(QFile::exists(QString(":/NELightFlare/glshaders/") + shader)) << shader;
}

TEST_F(FlarePlugin, EveryShaderOfTheResourceFileCompiles)
{
    ASSERT_NE(s_imported, nullptr) << s_plugin->error();
    // The context has to exist before the first shader is compiled and stays alive until the end
    // of the test. The assertion after it prevents GL calls without a valid context.
    const zvtest::GLTestContext gl;
    ASSERT_TRUE(gl.isValid());
    // The bound equals the 25 file names listed in the test above. It is a minimum, so adding a
    // shader passes, while an empty or shortened resource folder fails instead of passing with
    // nothing compiled.
    EXPECT_GE(gputest::expectEveryShaderCompiles(":/NELightFlare/glshaders"), 25);
}

// Creates each class with a parent of the wrong kind and with a tree node, then creates its
// worker.
TEST_F(FlarePlugin, FactoriesTakeOnlyTreeParentsAndPassWorkerArguments)
{
    TEBase notATree;
    TTreeNode tree;
    for (const ClassRow& row : classTable()) {
        SCOPED_TRACE(row.className);
        // With a plain TEBase as parent the factory still returns a node, but one without a
        // parent. Nothing else owns it, so the unique_ptr has to.
        std::unique_ptr<TEBase> loose(TEFactory::create(row.className, &notATree));
        ASSERT_NE(loose, nullptr);
        EXPECT_EQ(loose->parent(), nullptr);
        EXPECT_EQ(loose->className(), row.className);
        // This node becomes a child of tree and is deleted with it at the end of the test;
        // wrapping it in a unique_ptr too would give it two owners.
        EXPECT_EQ(TEFactory::create(row.className, &tree)->parent(), &tree);

        // The two arguments differ, so a factory that swapped the uid and the flags would be
        // noticed.
        std::unique_ptr<TEBaseWorker> worker(TEFactory::createWorker(row.className, 7u, 9u));
        ASSERT_NE(worker, nullptr);
        EXPECT_EQ(worker->objectUid(), 7u);
        EXPECT_EQ(worker->flags(), 9u);
        // The meta-object reports the worker's own name only if its class has the Q_OBJECT macro;
        // without it the name of the base class would appear here.
        EXPECT_EQ(QByteArray(worker->metaObject()->className()), QByteArray(row.className) + "Worker");
    }
}

// Compares a freshly created node of each class with its rows, first the stored parameter and then
// the property that exposes it.
TEST_F(FlarePlugin, DefaultsStoredTypesAndProperties)
{
    for (const ClassRow& cls : classTable()) {
        std::unique_ptr<TEBase> node(TEFactory::create(cls.className));
        const QVariantMap params = node->params();
        for (const Row& row : cls.rows) {
            SCOPED_TRACE(std::string(cls.className) + "." + row.name);
            const QVariant stored = params.value(row.name);
            // The type is checked on its own because QVariant can compare numbers of different
            // types as equal, so a float 0.5 would pass for a double 0.5. A parameter that is
            // absent gives an invalid QVariant and fails here too.
            EXPECT_EQ(stored.userType(), row.initial.userType());
            EXPECT_EQ(stored, row.initial);
            const int index = node->metaObject()->indexOfProperty(row.name);
            if (!row.property)
                continue;
            // indexOfProperty returns -1 for an unknown name, so the test stops before it reads a
            // property that does not exist.
            ASSERT_GE(index, 0);
            const QMetaProperty p = node->metaObject()->property(index);
            // Each property must be writable and announce changes through a signal named after it,
            // such as r2Changed for r2. QML bindings depend on the notify signal to update. The
            // value read afterwards is a float even where the parameter is a double: 0.65 comes
            // back as 0.65f.
            EXPECT_TRUE(p.isWritable() && p.hasNotifySignal());
            EXPECT_EQ(QByteArray(p.notifySignal().name()), QByteArray(row.name) + "Changed");
            // The property reads the stored double as its float.
            EXPECT_EQ(node->property(row.name), row.initial.userType() == QMetaType::Double
                                                    ? QVariant(row.initial.toFloat())
                                                    : row.initial);
        }
    }
}

TEST_F(FlarePlugin, TheLibraryHasItsTwentyThreeClassesInOrder)
{
    ASSERT_NE(s_imported, nullptr) << s_plugin->error();
    // The complete list in registration order, including the eight classes whose defaults are not
    // in the table. A new class whose name starts with V2 must be added here at its place, and the
    // panel count below must grow with it.
    const QStringList all{"V2GroupRelativeToOnePxl", "V2SpotLight", "V2GlowDisc4", "V2GlowDiscFading", "V2GlowRing",
                          "V2TriangleTwoSpike", "V2NorthStar", "V2ChromaHoop", "V2StarBurst", "V2StreakCombo",
                          "V2StreakBumpCombo", "V2SpreadCombo", "V2LensTextureCombo", "V2LightMask",
                          "V2LoadImageDrawIt", "V2SnowGlowVer2", "V2StarBurstSunRaysSymmetric", "V2StarBurstFanRays",
                          "V2StarBurstSnowGlow", "V2StarBurstNormalSunRays", "V2StarBurstSunRaysDense",
                          "V2StarBurstSunRaysLong", "V2StrainghtLineBursts"};
    QStringList registered = TEFactory::classNames(true);
    // The registry is filtered by prefix and not by this list, so an unexpected V2 class stays in
    // and makes the comparison fail.
    registered.erase(std::remove_if(registered.begin(), registered.end(),
                                    [](const QString& name) { return !name.startsWith("V2"); }),
                     registered.end());
    EXPECT_EQ(registered, all);
    QStringList panels{":/NELightFlare/LightFlareToThePxlEleNodeCommonGUI.qml"};
    for (const QString& name : all)
        panels << TEFactory::info(name).value("qml").toString().mid(3);
    // The common panel plus one for each class: 1 + 23 = 24.
    EXPECT_EQ(panels.size(), 24);
    for (const QString& panel : panels)
        EXPECT_TRUE(QFile::exists(panel)) << panel.toStdString();
}

// The property reads 0 while the parameter map has no entry. A write of 5e-7 is too close to that
// 0 to emit the signal, and a write of 0.3 emits it once and creates the parameter as a float.
TEST_F(FlarePlugin, LensTextureClosestElementIsAPropertyWithoutParameter)
{
    std::unique_ptr<TEBase> lens(TEFactory::create("V2LensTextureCombo"));
    EXPECT_FALSE(lens->params().contains("r_closetElement"));
    EXPECT_EQ(lens->property("r_closetElement"), QVariant(0.f));
    QSignalSpy spy(lens.get(), SIGNAL(r_closetElementChanged(float)));
    lens->setProperty("r_closetElement", 5e-7f);
    EXPECT_EQ(spy.count(), 0);
    lens->setProperty("r_closetElement", 0.3f);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(lens->params().value("r_closetElement"), QVariant(0.3f));
}

// Brackets the threshold from both sides: a step of 5e-7 must leave the value and the signal count
// alone, and a step of 2e-6 must change both.
TEST_F(FlarePlugin, SettersSignalOnlyChangesAboveOneMillionth)
{
    std::unique_ptr<TEBase> disc(TEFactory::create("V2GlowDisc4"));
    // The cases run in order on one disc and build on each other. The last one starts from the
    // 0.5f + 2e-6f that the first one wrote, so moving or removing the first breaks it. The point
    // moves in x for the small step and in y alone for the large one, so a change in a single
    // coordinate has to be enough.
    const struct
    {
        const char* property;
        QVariant nearlySame;
        QVariant changed;
    } cases[] = {{"scaleToSprite", 0.5f + 5e-7f, 0.5f + 2e-6f},
                 {"elementLocation", QPointF(0.2 + 5e-7, 0.3), QPointF(0.2, 0.3 + 2e-6)},
                 {"comboboxcurrentindex", 0, 3},
                 {"scaleToSprite", 0.5f + 2e-6f, 5.f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.property);
        const QMetaProperty p = disc->metaObject()->property(disc->metaObject()->indexOfProperty(c.property));
        // QSignalSpy expects the string that the SIGNAL macro makes, which is the signature with a
        // leading "2". Building it by hand lets the loop spy on a signal known only at run time.
        QSignalSpy spy(disc.get(), QByteArray("2") + p.notifySignal().methodSignature());
        const QVariant before = disc->property(c.property);
        p.write(disc.get(), c.nearlySame);
        EXPECT_EQ(spy.count(), 0);
        EXPECT_EQ(disc->property(c.property), before);
        p.write(disc.get(), c.changed);
        // Has to stop the test on a wrong count, because the next line reads the first recorded
        // emission.
        ASSERT_EQ(spy.count(), 1);
        EXPECT_EQ(spy.at(0).at(0), c.changed);
        EXPECT_EQ(disc->property(c.property), c.changed);
        // Writing the current value again must stay silent, so the count remains 1.
        p.write(disc.get(), c.changed);
        EXPECT_EQ(spy.count(), 1);
    }
}
