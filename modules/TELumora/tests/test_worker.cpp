// TLumoraWorker::loadParams: the stage parameters and the key lists the
// pipeline hashes its stage keys from.
#include "TLumoraWorker.h"

#include <gtest/gtest.h>

namespace {

// Compared as whole lists below, so the order of these eleven keys counts as well as their names.
const QStringList kStroke = {"lumora_type", "slinewidth", "sthreshold", "ssaturation", "ssharpness", "scontrast",
                             "sbrightness", "scolorization", "sradius", "sdiffusion", "sscarify"};

// Keeps the order and appends "1" to each key, so "sradius" becomes "sradius1".
QStringList secondary(const QStringList& keys)
{
    QStringList out;
    for (const QString& key : keys)
        out << key + "1";
    return out;
}

// Built without a GL context: the passes are missing, the parameters are not.
TLumoraWorker* loaded(TLumoraWorker& worker, const QVariantMap& params)
{
    // The state has to be in place first, since loadParams takes its values from this snapshot.
    worker.setStateData({{"params", params}});
    worker.loadParams();
    return &worker;
}

} // namespace

TEST(LumoraWorker, LoadParamsWritesTheStageParametersAndKeyLists)
{
    TLumoraWorker worker("TLumora", 0u, 0u);
    loaded(worker, {{"lumora_type", false}, {"lumora_type1", true}, {"hsl_sat_blue", 0.25f}, {"sradius1", 0.4f},
                    {"sbaseradius", 0.3f}, {"postsharpness", 0.9f}});
    EXPECT_EQ(worker.stageParams.size(), 53);
    // The flags went in as booleans and are expected as the numbers 0 and 1.
    EXPECT_EQ(worker.stageParams.value("lumora_type"), QVariant(0.f));
    EXPECT_EQ(worker.stageParams.value("lumora_type1"), QVariant(1.f));
    // Supplied as "hsl_sat_blue": the stage name has dots for the underscores, while "lumora_type"
    // keeps its own.
    EXPECT_EQ(worker.stageParams.value("hsl.sat.blue"), QVariant(0.25f));
    EXPECT_EQ(worker.stageParams.value("sradius1"), QVariant(0.4f));
    EXPECT_EQ(worker.stageParams.value("sbaseradius"), QVariant(0.3f));
    EXPECT_EQ(worker.stageParams.value("hsl.hue.all"), QVariant(0.f)) << "missing reads as 0";
    // Supplied above, yet it must not show up among the stage parameters.
    EXPECT_FALSE(worker.stageParams.contains("postsharpness"));
    EXPECT_FALSE(worker.stageParams.contains("svignetteSize1"));

    EXPECT_EQ(worker.baseKeys, (QStringList{"sbasesharpness", "sbaseradius"}));
    EXPECT_EQ(worker.stage1Keys, (kStroke + QStringList{"svignetteSpread", "svignetteSize"}));
    // Only the stroke keys take the suffix; the second stage shares the unsuffixed vignette keys
    // with the first.
    EXPECT_EQ(worker.stage2Keys, (secondary(kStroke) + QStringList{"svignetteSpread", "svignetteSize"}));

    // The same snapshot again leaves everything as it was.
    const QVariantMap before = worker.stageParams;
    const QStringList keys = worker.stage1Keys + worker.stage2Keys + worker.baseKeys;
    // A reload that appended to the key lists instead of rebuilding them would double their
    // entries and fail here.
    worker.loadParams();
    EXPECT_EQ(worker.stageParams, before);
    EXPECT_EQ(worker.stage1Keys + worker.stage2Keys + worker.baseKeys, keys);
}

TEST(LumoraWorker, SecondaryCoverageKeysReachNoStage)
{
    TLumoraWorker a("TLumora", 0u, 0u);
    TLumoraWorker b("TLumora", 0u, 0u);
    loaded(a, {{"sradius", 0.5f}});
    // The only difference from a is the two suffixed vignette keys, so equal results show that
    // they are ignored.
    loaded(b, {{"sradius", 0.5f}, {"svignetteSize1", 0.8f}, {"svignetteSpread1", 0.1f}});
    EXPECT_EQ(a.stageParams, b.stageParams);
    EXPECT_EQ(a.stage2Keys, b.stage2Keys);
}

TEST(LumoraWorker, WithoutAContextEveryPassIsMissing)
{
    TLumoraWorker worker("TLumora", 0u, 0u);
    EXPECT_EQ(worker.missingPasses().size(), 13);
}
