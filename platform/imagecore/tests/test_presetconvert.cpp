// Preset -> parameters: converter routing by the preset's version, defaults
// for what a preset lacks, and the class check.
#include "TEBase.h"

#include <gtest/gtest.h>

namespace {

QStringList g_trace;

// First generation -> 2.0, starting from the class defaults as the modules'
// converters do.
QVariantMap convObjectToV20(const QVariantMap& old)
{
    g_trace << "0->2";
    QVariantMap result = TEBase::s_defaultParams.value("ConvObject");
    result.insert("size", old.value("stroke.size"));
    return result;
}

class ConvObject : public TEBase
{
public:
    ConvObject()
    {
        defineParam<float>("size", 0.5f, true);
        defineParam<QString>("label", QString("brush"), true);
        finalizeConstructor("ConvObject", ver(2, 0));
        addPresetConvertor(ver(0, 0), ver(2, 0), convObjectToV20);
    }
};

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
        EXPECT_FALSE(params.contains("className")) << c.what;
        EXPECT_FALSE(params.contains("version")) << c.what;
    }
}

TEST(PresetConvert, EmptyValueFromTheConverterIsNotReplacedByTheDefault)
{
    ConvObject o;
    QVariantMap params;
    o.presetToParams({{"className", "ConvObject"}, {"version", 0}}, params);
    ASSERT_TRUE(params.contains("size"));
    EXPECT_FALSE(params.value("size").isValid());
    EXPECT_EQ(params.value("label").toString(), "brush");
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
        EXPECT_EQ(params.value("level").toInt(), 1);
    }
}

TEST(PresetConvert, OtherClassIsRejectedAndChangesNothing)
{
    ConvObject o;
    EXPECT_EQ(o.presetError({{"className", "TVelarte"}, {"version", 20000}}), "class mismatch: ConvObject TVelarte");
    EXPECT_EQ(o.presetError({{"className", "ConvObject"}}), "");
    EXPECT_EQ(o.presetError({{"size", 0.1f}}), "");

    g_trace.clear();
    QVariantMap params{{"kept", 1}};
    o.presetToParams({{"className", "TVelarte"}, {"version", 0}, {"stroke.size", 0.7}}, params);
    EXPECT_TRUE(g_trace.isEmpty());
    EXPECT_EQ(params, QVariantMap({{"kept", 1}}));
}

TEST(PresetConvert, ConvertersAreKeptPerClass)
{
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
    EXPECT_EQ(params.value("stroke.size").toDouble(), 0.7);
    EXPECT_EQ(params.value("size").toFloat(), 0.5f);
}
