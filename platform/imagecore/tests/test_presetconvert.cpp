// Preset -> parameters: converter routing by the preset's version, defaults
// for what a preset lacks, and the class check.
#include "TEBase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// The converters are free functions, so they record their runs here, in order. A test that checks
// the trace clears it right before calling presetToParams.
QStringList g_trace;

// First generation -> 2.0, starting from the class defaults as the modules'
// converters do.
QVariantMap convObjectToV20(const QVariantMap& old)
{
    g_trace << "0->2";
    // Starting from the defaults gives the result a label the old preset never had, and old key
    // names are left behind because only size is carried over.
    QVariantMap result = TEBase::s_defaultParams.value("ConvObject");
    // When the old key is absent, value() returns an invalid variant that overwrites the default
    // size. presetToParams puts 0.5 back afterwards.
    result.insert("size", old.value("stroke.size"));
    return result;
}

class ConvObject : public TEBase
{
public:
    // finalizeConstructor fills the defaults entry that convObjectToV20 reads, so an object of
    // this class has to be constructed before the converter can give useful results.
    ConvObject()
    {
        defineParam<float>("size", 0.5f, true);
        defineParam<QString>("label", QString("brush"), true);
        finalizeConstructor("ConvObject", ver(2, 0));
        addPresetConvertor(ver(0, 0), ver(2, 0), convObjectToV20);
    }
};

// Copies the whole old map and adds a marker, so keys pass through both steps of the chain
// unchanged.
QVariantMap chainTo10(const QVariantMap& old)
{
    g_trace << "0->1";
    QVariantMap result = old;
    result.insert("step1", true);
    return result;
}

QVariantMap chainTo20(const QVariantMap& old)
{
    g_trace << "1->2";
    QVariantMap result = old;
    result.insert("step2", true);
    return result;
}

// Two steps, registered before the name is known (kept until finalize).
class ChainObject : public TEBase
{
public:
    ChainObject()
    {
        defineParam<int>("level", 1, true);
        // The later step is registered first on purpose of the order check: the steps must run by
        // their versions and not in the order they were added.
        addPresetConvertor(ver(1, 0), ver(2, 0), chainTo20);
        addPresetConvertor(ver(0, 0), ver(1, 0), chainTo10);
        finalizeConstructor("ChainObject", ver(2, 0));
    }
};

} // namespace

TEST(PresetConvert, OlderVersionsRunTheConverter)
{
    struct Case
    {
        const char* what;
        QVariantMap preset;
    };
    // Version 101 lies below ver(1, 0), which is 10000, and so starts at the converter from 0. A
    // missing version is treated like 0.
    const Case cases[] = {
        {"version 0", {{"className", "ConvObject"}, {"version", 0}, {"stroke.size", 0.7}}},
        {"version 101 (1.x import)", {{"className", "ConvObject"}, {"version", 101}, {"stroke.size", 0.7}}},
        {"version missing", {{"className", "ConvObject"}, {"stroke.size", 0.7}}},
    };
    for (const Case& c : cases) {
        ConvObject o;
        g_trace.clear();
        QVariantMap params;
        o.presetToParams(c.preset, params);
        EXPECT_EQ(g_trace, QStringList({"0->2"})) << c.what;
        EXPECT_EQ(params.value("size").toDouble(), 0.7) << c.what;
        EXPECT_EQ(params.value("label").toString(), "brush") << c.what;
        EXPECT_FALSE(params.contains("stroke.size")) << c.what;
        // The class name and version describe the preset and are not parameters, so they must not
        // end up in the result.
        EXPECT_FALSE(params.contains("className")) << c.what;
        EXPECT_FALSE(params.contains("version")) << c.what;
    }
}

TEST(PresetConvert, EmptyOrNonFiniteConvertedValuesTakeTheDefaults)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case
    {
        const char* what;
        QVariantMap preset;
        QVariant size;  // expected stored value
        QString label;
    };
    // Null, empty or non-finite values from a converter give way to the default. In a preset of
    // the current version an empty label stays "" and does not become "brush"; only a null is
    // replaced there.
    const Case cases[] = {
        {"converted, key absent", {{"className", "ConvObject"}, {"version", 0}}, 0.5f, "brush"},
        {"converted, NaN", {{"version", 0}, {"stroke.size", nan}}, 0.5f, "brush"},
        {"converted, -Inf", {{"version", 0}, {"stroke.size", -inf}}, 0.5f, "brush"},
        {"converted, empty string", {{"version", 0}, {"stroke.size", QString()}}, 0.5f, "brush"},
        {"converted, a value", {{"version", 0}, {"stroke.size", 0.7}}, 0.7, "brush"},
        // Today's presets keep a NaN as written (workers read the default);
        // a null counts as absent.
        {"current, NaN kept", {{"version", TEBase::ver(2, 0)}, {"size", nan}, {"label", QString()}}, nan, ""},
        {"current, null", {{"version", TEBase::ver(2, 0)}, {"size", QVariant()}}, 0.5f, "brush"},
    };
    for (const Case& c : cases) {
        ConvObject o;
        QVariantMap params;
        o.presetToParams(c.preset, params);
        const QVariant size = params.value("size");
        // NaN is not equal to itself, so an equality check could never pass for that case.
        if (std::isnan(c.size.toDouble()))
            EXPECT_TRUE(std::isnan(size.toDouble())) << c.what;
        else
            EXPECT_EQ(size, c.size) << c.what << ": " << size.toString().toStdString();
        EXPECT_EQ(params.value("label").toString(), c.label) << c.what;
    }
}

// A converter that names the keys it reads makes a preset without version
// and without any of them no preset of the class.
class KeyedObject : public TEBase
{
public:
    KeyedObject()
    {
        defineParam<float>("size", 0.5f, true);
        finalizeConstructor("KeyedObject", ver(2, 0));
        // The list names the old keys that identify an unversioned preset. Finding one of them is
        // enough: "stroke.sets" alone is accepted below.
        addPresetConvertor(ver(0, 0), ver(2, 0), convObjectToV20, {"stroke.size", "stroke.sets"});
    }
};

TEST(PresetConvert, UnversionedPresetWithoutOldKeysIsNoPreset)
{
    struct Case
    {
        const char* what;
        QVariantMap preset;
        QString error;
    };
    // The class name is checked first, so a foreign preset reports the mismatch even without a
    // version. A matching class name does not replace the old keys, but any stated version does,
    // even 0.
    const Case cases[] = {
        {"empty", {}, "not a preset of this effect"},
        {"class only", {{"className", "KeyedObject"}}, "not a preset of this effect"},
        {"today's keys, no version", {{"size", 0.2}}, "not a preset of this effect"},
        {"one old key", {{"stroke.sets", "type01"}}, ""},
        {"version 0, no old keys", {{"version", 0}}, ""},
        {"current version", {{"version", TEBase::ver(2, 0)}}, ""},
        {"other class first", {{"className", "Other"}}, "class mismatch: KeyedObject Other"},
    };
    KeyedObject keyed;
    for (const Case& c : cases)
        EXPECT_EQ(keyed.presetError(c.preset), c.error) << c.what;
    // Without named keys every unversioned preset goes to the converter.
    EXPECT_EQ(ConvObject().presetError({}), "");
}

TEST(PresetConvert, CurrentVersionIsTakenAsIsWithDefaultsForMissingKeys)
{
    ConvObject o;
    g_trace.clear();
    QVariantMap params;
    o.presetToParams({{"className", "ConvObject"},
                      {"version", TEBase::ver(2, 0)},
                      {"size", 0.25f},
                      {"unknownKey", 3},
                      {"_children_", QVariantList()}},
                     params);
    EXPECT_TRUE(g_trace.isEmpty());
    EXPECT_EQ(params.value("size").toFloat(), 0.25f);
    EXPECT_EQ(params.value("label").toString(), "brush");
    // Keys the class never defined are kept as they are; only "_children_" and the descriptive
    // keys are taken out.
    EXPECT_EQ(params.value("unknownKey").toInt(), 3);
    EXPECT_FALSE(params.contains("_children_"));
    EXPECT_FALSE(params.contains("className"));
}

TEST(PresetConvert, StepsRunFromTheGreatestSourceVersionNotAbove)
{
    struct Case
    {
        QVariant version;
        QStringList trace;
    };
    // Version 1.5 is 10500, and the greatest source not above it is 10000, so only the second step
    // runs. Presets at the class's own version 2.0 or newer run no step, although 10000 would be
    // below them too.
    const Case cases[] = {
        {0, {"0->1", "1->2"}},
        {101, {"0->1", "1->2"}},
        {TEBase::ver(1, 0), {"1->2"}},
        {TEBase::ver(1, 5), {"1->2"}},
        {TEBase::ver(2, 0), {}},
        {TEBase::ver(3, 0), {}},
    };
    for (const Case& c : cases) {
        ChainObject o;
        g_trace.clear();
        QVariantMap params;
        o.presetToParams({{"className", "ChainObject"}, {"version", c.version}}, params);
        EXPECT_EQ(g_trace, c.trace) << c.version.toInt();
        // Neither the preset nor the converters supply level, so the 1 is the default filled in
        // after the steps.
        EXPECT_EQ(params.value("level").toInt(), 1);
    }
}

TEST(PresetConvert, OtherClassIsRejectedAndChangesNothing)
{
    ConvObject o;
    // The message names the object's own class first, then the preset's.
    EXPECT_EQ(o.presetError({{"className", "TVelarte"}, {"version", 20000}}), "class mismatch: ConvObject TVelarte");
    EXPECT_EQ(o.presetError({{"className", "ConvObject"}}), "");
    EXPECT_EQ(o.presetError({{"size", 0.1f}}), "");

    g_trace.clear();
    // The map starts with an entry of its own to show that a rejected preset leaves the output
    // alone and does not clear it.
    QVariantMap params{{"kept", 1}};
    o.presetToParams({{"className", "TVelarte"}, {"version", 0}, {"stroke.size", 0.7}}, params);
    EXPECT_TRUE(g_trace.isEmpty());
    EXPECT_EQ(params, QVariantMap({{"kept", 1}}));
}

TEST(PresetConvert, ConvertersAreKeptPerClass)
{
    // These two objects are constructed only to register their converters. If converters were
    // shared between classes, the version 0 preset below would run them and leave a trace.
    ConvObject registersConvObject;
    ChainObject registersChain;
    // A class without converters keeps an old preset's keys unconverted.
    TEBase plain;
    plain.defineParam<float>("size", 0.5f, true);
    plain.finalizeConstructor("PlainObject", TEBase::ver(2, 0));
    g_trace.clear();
    QVariantMap params;
    plain.presetToParams({{"className", "PlainObject"}, {"version", 0}, {"stroke.size", 0.7}}, params);
    EXPECT_TRUE(g_trace.isEmpty());
    // With no converter to rename it, the old key stays in the result beside the default size.
    EXPECT_EQ(params.value("stroke.size").toDouble(), 0.7);
    EXPECT_EQ(params.value("size").toFloat(), 0.5f);
}
