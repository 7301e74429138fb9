// First-generation (version 0.0) layer presets, hand-written in presets/:
// each converter's result key by key, the shared keys' edge cases, and an
// old layer stack against the same stack written in version 2.0, rendered
// in a real effect's tree.
#include "EffectTestSupport.h"
#include "NTXHelperClass.h"
#include "NTXPresetConverters.h"
#include "NTextureTestSupport.h"
#include "TJson.h"
#include "TResource.h"
#include "TTreeNode.h"

#include <QFile>
#include <QPointF>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

namespace {

using Converter = QVariantMap (*)(const QVariantMap&);
using Expected = std::vector<std::pair<const char*, QVariant>>;

// A file that can't be opened is recorded as a failure, and the helper still goes on to parse an
// empty string. It has to be EXPECT, because ASSERT returns without a value and so only compiles
// in a void function.
QVariantMap preset(const QString& file)
{
    QFile f(QStringLiteral(ZV_SOURCE_DIR "/modules/NTexture/tests/presets/") + file);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
    return TJson::stringToQMap(QString::fromUtf8(f.readAll()));
}

// Type and value; an invalid expectation is an empty value. Numbers to 1e-6.
void expectEntry(const QVariantMap& result, const char* key, const QVariant& expected)
{
    // The trace puts the key into every failure message below, as the comparisons themselves show
    // only values.
    SCOPED_TRACE(key);
    // Presence is checked first because value() also gives an invalid QVariant for an absent key,
    // so a missing key would pass as an empty one. The ASSERT leaves only this helper, and the
    // caller's loop goes on with its next key.
    ASSERT_TRUE(result.contains(key));
    const QVariant actual = result.value(key);
    if (!expected.isValid()) {
        EXPECT_FALSE(actual.isValid()) << actual.toString().toStdString();
        return;
    }
    // The expected value's type picks the comparison, and the actual value is converted to it. The
    // tolerance lets a float stand against a double: 0.6f is about 2.4e-8 away from 0.6. A wrong
    // number type therefore passes here, and a test that cares about it has to compare userType()
    // itself.
    const int type = expected.userType();
    if (type == QMetaType::Float || type == QMetaType::Double) {
        EXPECT_NEAR(actual.toDouble(), expected.toDouble(), 1e-6);
        return;
    }
    if (type == QMetaType::QPointF) {
        EXPECT_NEAR(actual.toPointF().x(), expected.toPointF().x(), 1e-9);
        EXPECT_NEAR(actual.toPointF().y(), expected.toPointF().y(), 1e-9);
        return;
    }
    EXPECT_EQ(actual, expected);
}

// These tests call the converters directly, without an effect or a render. What they share is
// process-wide state: the registered types and the default parameters in TEBase::s_defaultParams.
class PresetConversion : public ::testing::Test
{
protected:
    // Runs once, before the first test of the suite. The layers are registered before the factory
    // is asked for them by name. A class added to the table of converters below must also be added
    // to the list of names here, or its defaults may be missing when they are compared.
    static void SetUpTestSuite()
    {
        TResource::registerMetaType();
        ntxtest::registerLayers();
        // A class's defaults exist from its first construction on.
        for (const char* name : {"NTXLayerDiffusion", "NTXLayerEdgeBlur", "NTXLayerEdgeExposure", "NTXLayerFilmGrain",
                                 "NTXLayerPosterize", "NTXLayerDualTone", "NTXLayerColorOverlay", "NTXLayerVignette"})
            delete TEFactory::create(name);
    }
};

} // namespace

TEST_F(PresetConversion, SharedKeysFromTheirOldNames)
{
    // What an empty preset turns into. The literals' types count as much as their values, since
    // the test compares userType() too: 1.f demands a float, while 0.0 for selColorAware demands a
    // double. A missing opacity becomes 0, not 1.
    const Expected emptyMap = {
        {"scale", 1.f},           {"translate", QPointF(0, 0)}, {"rotate", 0.f},         {"blendMode", 0},
        {"opacity", 0.f},         {"selType", 0},               {"selInvert", false},    {"selMin", 0.f},
        {"selValueCOLOR", 0.2f},  {"selRangeCOLOR", 0.4f},      {"selValueLUM", 0.2f},   {"selRangeLUM", 0.4f},
        {"selPosition", QPointF(0, 0)}, {"selSize", 0.f},       {"selTransition", 0.f},  {"selAspect", 0.f},
        {"selRotate", 0.f},       {"selColorAware", 0.0}};
    // Only the keys listed in a case are checked, so a case about the blend mode can name that one
    // key. A number and a text both have to arrive as the integer 3, and an unusable mode falls
    // back to 0. The half case expects 0.5 / 0.97, about 0.5155, and not 0.5.
    const struct
    {
        const char* file;
        Expected expected;
    } cases[] = {
        {"empty.json", emptyMap},
        {"blendmode_int.json", {{"blendMode", 3}}},
        {"blendmode_text.json", {{"blendMode", 3}}},
        {"blendmode_bad.json", {{"blendMode", 0}}},
        {"coloraware_half.json", {{"selColorAware", 0.5 / 0.97}}},
        {"diffusion.json",
         {{"blendMode", 8}, {"opacity", 0.75f}, {"selType", 0}, {"selInvert", true}, {"selMin", 0.1f},
          {"selPosition", QPointF(0.3, 0.6)}, {"selSize", 0.4f}, {"selTransition", 0.2f}, {"selAspect", -0.5f},
          {"selRotate", 0.25f}, {"selColorAware", 1.0}}},
    };
    const NTXHelperClass helper;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // The map starts with a foreign key to show that the conversion adds to the caller's map
        // instead of replacing it.
        QVariantMap result{{"kept", 5}};
        helper.convertPresetV1toV2_forNodeCommonGUIs(preset(c.file), result);
        EXPECT_EQ(result.value("kept"), QVariant(5)) << "keys not named stay";
        for (const auto& [key, value] : c.expected) {
            expectEntry(result, key, value);
            // Closes the gap left by expectEntry: a double 0.75 would pass there for the opacity
            // 0.75f, but fails here because the stored type differs.
            EXPECT_EQ(result.value(key).userType(), value.userType()) << key;
        }
    }
}

TEST_F(PresetConversion, EachClassTakesItsOwnKeysAndKeepsItsOtherDefaults)
{
    // Stands for a key that must be in the result but hold no value, which is what the converters
    // write when the old preset lacks their key. That differs from a key which the converter
    // doesn't write at all, and which keeps its default.
    const QVariant empty;
    const struct
    {
        const char* file;
        const char* className;
        Converter convert;
        Expected own; // every key the class's list writes
    } cases[] = {
        {"diffusion.json", "NTXLayerDiffusion", NTXLayerDiffusion_presetToV20,
         {{"diffusion_method", empty}, {"diffusion_strength", 0.6}, {"diffusion_softness", 0.4}, {"diffusion_blur", empty}}},
        {"edgeblur.json", "NTXLayerEdgeBlur", NTXLayerEdgeBlur_presetToV20,
         {{"blurAmount", 0.5}, {"blurRadiusRelative", 0.3}, {"transition", 0.25}, {"focusCenter", QPointF(0.4, 0.6)},
          {"angle", 0.5}, {"a_outerScale", 2}, {"b_outerScale", 1}}},
        {"edgeexposure.json", "NTXLayerEdgeExposure", NTXLayerEdgeExposure_presetToV20,
         {{"edgeexposure_size_top", 0.2}, {"edgeexposure_exposure_top", 0.4}, {"edgeexposure_transition_top", 0.1},
          {"edgeexposure_size_left", 0.3}, {"edgeexposure_exposure_left", 0.5}, {"edgeexposure_transition_left", 0.2},
          {"edgeexposure_size_bottom", 0.4}, {"edgeexposure_exposure_bottom", -0.3},
          {"edgeexposure_transition_bottom", 0.3}, {"edgeexposure_size_right", 0.5},
          {"edgeexposure_exposure_right", 0.6}, {"edgeexposure_transition_right", 0.4}, {"castHue", empty},
          {"castStrength", 0.7}}},
        {"filmgrain.json", "NTXLayerFilmGrain", NTXLayerFilmGrain_presetToV20,
         {{"filmgrain_strength", 0.2}, {"filmgrain_randomizer", empty}, {"filmgrain_size", 3}}},
        {"posterize.json", "NTXLayerPosterize", NTXLayerPosterize_presetToV20, {{"posterize_depth", 8}}},
        {"dualtone.json", "NTXLayerDualTone", NTXLayerDualTone_presetToV20,
         {{"hlHue", 0.1}, {"hlSat", 0.6}, {"sdHue", empty}, {"sdSat", 0.4}, {"hsMidp", -0.5}}},
        {"coloroverlay.json", "NTXLayerColorOverlay", NTXLayerColorOverlay_presetToV20,
         {{"color", QColor(255, 0, 0, 255)}}},
        {"vignette.json", "NTXLayerVignette", NTXLayerVignette_presetToV20,
         {{"amount", 0.8}, {"midpoint", 0.5}, {"transition", 0.3}, {"roundness", 0.9},
          {"color", QColor(10, 20, 40, 255)}, {"vignetteLocation", QPointF(0.4, 0.55)}}},
        {"empty.json", "NTXLayerVignette", NTXLayerVignette_presetToV20,
         {{"amount", empty}, {"midpoint", empty}, {"transition", empty}, {"roundness", empty}, {"color", empty},
          {"vignetteLocation", empty}}},
    };
    // The shared keys are taken from converting an empty preset instead of being listed again.
    // This works because the conversion writes each of them even when the old preset names none,
    // as the test above checks.
    QVariantMap shared;
    NTXHelperClass().convertPresetV1toV2_forNodeCommonGUIs({}, shared);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.className);
        const QVariantMap old = preset(c.file);
        const QVariantMap result = c.convert(old);
        const QVariantMap defaults = TEBase::s_defaultParams.value(c.className);
        // keys() of a QVariantMap is sorted, so comparing the two lists compares the sets. It
        // fails for an old name that slipped through as well as for a default that got lost.
        EXPECT_EQ(result.keys(), defaults.keys()) << "no old key is carried over";
        QStringList written = shared.keys();
        for (const auto& [key, value] : c.own) {
            expectEntry(result, key, value);
            written.append(key);
        }
        // Whatever neither the shared conversion nor the class's own list wrote must equal the
        // class default. For posterize.json, posterize_depth is written as 8 while
        // posterize_details isn't in the list, so it has to keep its default, which is pinned to
        // 0.8 after the loop.
        for (auto it = defaults.begin(); it != defaults.end(); ++it)
            if (!written.contains(it.key()))
                EXPECT_EQ(result.value(it.key()), it.value()) << it.key().toStdString() << " keeps its default";
    }
    EXPECT_FLOAT_EQ(NTXLayerPosterize_presetToV20(preset("posterize.json")).value("posterize_details").toFloat(), 0.8f);
    EXPECT_FLOAT_EQ(NTXLayerColorOverlay_presetToV20(preset("coloroverlay.json")).value("opacity").toFloat(), 0.f)
        << "the shared conversion writes the missing strength as 0";
}

TEST_F(PresetConversion, TextureKeysNameTheTextureByTheFilesBaseName)
{
    // Folder and extension are dropped. In "/Users/a/dir.old/abc" the dot belongs to a folder and
    // must not cut the name, and "a/.tx" has nothing before its dot, so its name is empty. The
    // invalid QVariant stands for a preset without the key.
    const struct
    {
        QVariant fileName;
        const char* name;
    } cases[] = {
        {"/Users/a/dir.old/abc", "abc"}, {"abc.tx", "abc"}, {"abc", "abc"}, {"a/.tx", ""},
        {"/res/9b3ec27e-a049-482e-a97c-64082c5b0c7d.png", "9b3ec27e-a049-482e-a97c-64082c5b0c7d"}, {QVariant(), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fileName.toString().toStdString());
        QVariantMap old{{"texture.sets", "grunge"}, {"scale", 0.5}};
        if (c.fileName.isValid())
            old.insert("fileName", c.fileName);
        // The scale is preset to 1 so that the check for 0.5 proves an overwrite.
        QVariantMap result{{"scale", 1.f}};
        NTXHelperClass().convertPresetV1toV2_forNodeLoadTexture(old, result);
        const QVariant guid = result.value("textureGuid");
        // Must stop here on a wrong type: value<TResource>() would then return a
        // default-constructed resource, and the cases expecting an empty name could pass by
        // accident.
        ASSERT_EQ(guid.userType(), qMetaTypeId<TResource>());
        EXPECT_EQ(guid.value<TResource>().name(), c.name);
        EXPECT_EQ(guid.value<TResource>().type(), "TextureEffectV1");
        EXPECT_EQ(result.value("texture_sets"), QVariant("grunge"));
        EXPECT_EQ(result.value("scale"), QVariant(0.5));
        for (const char* key : {"offset", "rotation", "flipmode", "keepAspectRatio", "texture_inverse"})
            EXPECT_FALSE(result.value(key).isValid()) << key;
        EXPECT_FALSE(result.contains("texture.sets"));
    }
}

namespace {

class OldStackInAnEffect : public effecttest::ServerTest
{
protected:
    static void SetUpTestSuite()
    {
        ntxtest::registerLayers();
        ntxtest::registerPassEffect();
    }

    cv::Mat renderStack(const QString& file)
    {
        // Builds the tree from the file's children, renders it and returns the picture. Old
        // children go in unconverted, so any conversion has to happen inside insertPresetChild.
        // Clearing first keeps a second call from stacking six layers instead of three.
        TTreeNode* root = effect.rootNode();
        root->clearChildren();
        for (const QVariant& child : preset(file).value("_children_").toList())
            EXPECT_NE(root->insertPresetChild(root->childCount(), child.toMap()), nullptr);
        EXPECT_EQ(root->childCount(), 3);
        // The spy has to exist before the render starts, or an early procDone would be missed and
        // the wait would time out.
        QSignalSpy done(&effect, &TEffect::procDone);
        effect.procOutput();
        EXPECT_TRUE(effecttest::waitFor([&] { return done.count() > 0; }));
        // A deep copy, because cv::Mat shares its pixels and the first picture must outlive the
        // second render.
        return effect.output().mat().clone();
    }

    ntxtest::PassEffect effect;
};

} // namespace

TEST_F(OldStackInAnEffect, ConvertsOnInsertionAndRendersAsTheNewStack)
{
    cv::Mat photo = cv::imread(ZV_TESTDATA_DIR "/coffee.png", cv::IMREAD_COLOR);
    ASSERT_FALSE(photo.empty());
    cv::resize(photo, photo, cv::Size(160, 120), 0, 0, cv::INTER_AREA);
    cv::cvtColor(photo, photo, cv::COLOR_BGR2RGB);
    // Widens 8 bits to the full 16-bit range: 255 * 257 = 65535. The input is set once, so both
    // stacks render from the same photo.
    photo.convertTo(photo, CV_16UC3, 257);
    effect.setInput(TSMat(photo, 11));

    const cv::Mat old = renderStack("stack_v0.json");
    // The old stack's vignette has to be inspected before the next renderStack, which clears the
    // root's children. The pointer must not be used after that.
    auto* vignette = qobject_cast<TTreeNodeLayer*>(effect.rootNode()->child(2));
    ASSERT_NE(vignette, nullptr);
    EXPECT_EQ(vignette->blendMode(), 3);
    EXPECT_FLOAT_EQ(vignette->property("amount").toFloat(), 0.8f);
    EXPECT_FLOAT_EQ(vignette->paramValue<float>("opacity"), 0.9f);
    const cv::Mat current = renderStack("stack_v2.json");
    ASSERT_EQ(old.size(), current.size());
    EXPECT_EQ(cv::norm(old, current, cv::NORM_INF), 0.0) << "the same picture";
    // Guards against two stacks that agree only because neither did anything. 4000 is about 6 % of
    // the 16-bit range.
    EXPECT_GT(cv::norm(old, photo, cv::NORM_INF), 4000.0) << "the stack changed the photo";
}
