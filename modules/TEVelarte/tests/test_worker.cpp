// TVelarteWorker::loadParams: the dotted parameter snapshot and the key lists
// the pipeline builds its cache uids from.
#include "TVelarteWorker.h"

#include <QColor>
#include <QPointF>
#include <gtest/gtest.h>

namespace {

const QStringList kChannels = {"all", "red", "orange", "yellow", "green", "aqua", "blue", "purple", "magenta"};

// The same 27 keys in the same order for either separator: "_" gives request names such as
// hsl_hue_all, "." gives snapshot names such as hsl.hue.all. The table pairs the two lists by
// index and the adjustment keys are compared in this order, so the property must stay the outer
// loop.
QStringList hslKeys(const QString& separator)
{
    QStringList keys;
    for (const char* property : {"hue", "sat", "lum"})
        for (const QString& channel : kChannels)
            keys << QString("hsl%1%2%1%3").arg(separator, property, channel);
    return keys;
}

// One parameter written into the request, the snapshot entries it gives.
struct SnapshotRow
{
    QString param;
    QVariant value;
    // A map because one parameter can give two entries: a point such as reveal_center is split
    // into x and y.
    QVariantMap entries;
};

// The expected translation from request to snapshot. Most rows only change the name, but numbers
// and the bg_type flag arrive as float, split points as double, and stroke_balance is converted:
// 0.5 gives 0.25. The vignette centre stays a whole point.
std::vector<SnapshotRow> snapshotTable()
{
    std::vector<SnapshotRow> rows = {
        {"density_level", 2, {{"density.level", 2.f}}},
        {"stroke_lightness", 0.11f, {{"stroke.lightness", 0.11f}}},
        {"stroke_contrast", 0.12f, {{"stroke.contrast", 0.12f}}},
        {"stroke_shadow", 0.13f, {{"stroke.shadow", 0.13f}}},
        {"stroke_highlight", 0.14f, {{"stroke.highlight", 0.14f}}},
        {"vignette_center", QPointF(0.2, 0.8), {{"vignette.center", QPointF(0.2, 0.8)}}},
        {"vignette_amount", 0.15f, {{"vignette.amount", 0.15f}}},
        {"vignette_roundness", 0.16f, {{"vignette.roundness", 0.16f}}},
        {"vignette_midpoint", 0.17f, {{"vignette.midpoint", 0.17f}}},
        {"vignette_transition", 0.18f, {{"vignette.transition", 0.18f}}},
        {"vignette_color", QColor(1, 2, 3, 255), {{"vignette.color", QColor(1, 2, 3, 255)}}},
        {"stroke_type", QString("brush-set-guid"), {{"stroke.sets", QString("brush-set-guid")}}},
        {"stroke_abstraction", 0.21f, {{"stroke.abstraction", 0.21f}}},
        {"stroke_paint_volume", 0.22f, {{"stroke.norm", 0.22f}}},
        {"stroke_paint_opacity", 0.23f, {{"stroke.transparent", 0.23f}}},
        {"stroke_brush_size", 0.24f, {{"stroke.size", 0.24f}}},
        {"stroke_length", -0.25f, {{"stroke.length.scale", -0.25f}}},
        {"stroke_width", 0.26f, {{"stroke.width.scale", 0.26f}}},
        {"stroke_rotation", 0.27f, {{"stroke.rotation", 0.27f}}},
        {"stroke_rotation_jitter", 0.28f, {{"stroke.rotation.jitter", 0.28f}}},
        {"stroke_color_jitter", 0.29f, {{"stroke.color.jitter", 0.29f}}},
        {"stroke_balance", 0.5f, {{"stroke.balance", 0.25f}}},
        {"reveal_size", 0.31f, {{"reveal.size", 0.31f}}},
        {"reveal_spread", 0.32f, {{"reveal.spread", 0.32f}}},
        {"reveal_center", QPointF(0.25, 0.75), {{"reveal.center.x", 0.25}, {"reveal.center.y", 0.75}}},
        {"bg_canvas_texture_color", QColor(9, 8, 7, 255), {{"bg.canvas.texture.color", QColor(9, 8, 7, 255)}}},
        {"bg_type", true, {{"bg.type", 1.f}}},
        {"canvas_type", QString("canvas-guid"), {{"canvas_type", QString("canvas-guid")}}},
        {"stroke_smudgesize", 0.33f, {{"stroke.smugesize", 0.33f}}},
        {"bg_canvas_texture_strength", 0.34f, {{"bg.canvas.texture.strength", 0.34f}}},
        {"bg_canvas_texture_dir", QPointF(-0.5, 0.125),
         {{"bg.canvas.texture.xdir", -0.5}, {"bg.canvas.texture.ydir", 0.125}}},
        {"bg_canvas_texture_scale", -0.35f, {{"bg.canvas.texture.scale", -0.35f}}},
    };
    const QStringList params = hslKeys("_");
    const QStringList entries = hslKeys(".");
    for (int i = 0; i < params.size(); ++i) {
        // Each of the 27 keys gets a value of its own, 0.01 to 0.27, so two channels or properties
        // mixed up with each other can't go unnoticed.
        const float value = 0.01f * float(i + 1);
        rows.push_back({params[i], value, {{entries[i], value}}});
    }
    return rows;
}

QVariantMap requestParams()
{
    QVariantMap params;
    for (const SnapshotRow& row : snapshotTable())
        params.insert(row.param, row.value);
    // This and the next parameter have no row in the table. They are in the request to show that
    // loadParams leaves them out of the snapshot.
    params.insert("stroke_thickness", 0.9f);
    params.insert("opacity", 0.5f); // a base parameter: not the stages' business
    return params;
}

// loadParams reads the state stored by setStateData, so the order matters. The snapshot then stays
// as it is until loadParams runs again.
void loadWith(TVelarteWorker& worker, const QVariantMap& params)
{
    worker.setStateData({{"params", params}, {"procMode", "PREVIEW"}, {"decimation", 1}});
    worker.loadParams();
}

void expectSameVariant(const QVariant& actual, const QVariant& expected, const QString& key)
{
    // QVariant compares numbers of different types by value, so an int 2 would equal a float 2.
    // The type therefore needs its own check.
    EXPECT_EQ(actual.userType(), expected.userType()) << key.toStdString() << ": " << actual.typeName();
    EXPECT_EQ(actual, expected) << key.toStdString();
}

} // namespace

TEST(VelarteWorker, SnapshotHoldsEveryEntryOfTheTable)
{
    TVelarteWorker worker("TVelarte", 1, 0);
    loadWith(worker, requestParams());

    QVariantMap expected;
    for (const SnapshotRow& row : snapshotTable())
        for (auto it = row.entries.begin(); it != row.entries.end(); ++it)
            expected.insert(it.key(), it.value());
    // The 32 rows written out give 34 entries, as two of them split a point, and the 27 HSL rows
    // add one each. The fixed number also catches two rows that write the same entry, which the
    // map would merge silently.
    ASSERT_EQ(expected.size(), 61);

    // Both maps return their keys sorted, so this compares the set of names and also fails on an
    // entry the table doesn't have.
    EXPECT_EQ(worker.paramSnapshot.keys(), expected.keys());
    for (auto it = expected.begin(); it != expected.end(); ++it)
        expectSameVariant(worker.paramSnapshot.value(it.key()), it.value(), it.key());
    EXPECT_FALSE(worker.paramSnapshot.contains("stroke.thickness"));
    EXPECT_EQ(worker.densityLevel, 2);
}

struct DerivedCase
{
    // Becomes the last part of the test's name, where GoogleTest wants unique names made of
    // letters, digits and underscores.
    const char* name;
    QString param;
    QVariant value;
    QString entry;
    QVariant expected;
};

class VelarteWorkerDerived : public ::testing::TestWithParam<DerivedCase>
{
};

TEST_P(VelarteWorkerDerived, ComputesTheEntry)
{
    const DerivedCase& c = GetParam();
    TVelarteWorker worker("TVelarte", 1, 0);
    // Starts from the full request and replaces one value, so each case differs from the table in
    // a single parameter.
    QVariantMap params = requestParams();
    params.insert(c.param, c.value);
    loadWith(worker, params);
    expectSameVariant(worker.paramSnapshot.value(c.entry), c.expected, c.entry);
    // The level is kept twice, as a float entry and as an int member, and both have to take a
    // value such as 7 unchanged.
    if (c.param == "density_level") {
        EXPECT_EQ(worker.densityLevel, c.value.toInt()) << "not clamped";
    }
}

// The balance cases follow (1 - b) / 2: 0 gives 0.5, 1 gives 0 and -1 gives 1. The "Missing" cases
// keep the key but give it an invalid QVariant. The entry must still be there with the default
// value of its own type, such as 0.f or an empty QColor.
INSTANTIATE_TEST_SUITE_P(
    Table, VelarteWorkerDerived,
    ::testing::Values(DerivedCase{"BalanceZero", "stroke_balance", 0.f, "stroke.balance", 0.5f},
                      DerivedCase{"BalanceOne", "stroke_balance", 1.f, "stroke.balance", 0.f},
                      DerivedCase{"BalanceMinusOne", "stroke_balance", -1.f, "stroke.balance", 1.f},
                      DerivedCase{"BackgroundOriginal", "bg_type", false, "bg.type", 0.f},
                      DerivedCase{"LevelStoredAsDouble", "density_level", 0.0, "density.level", 0.f},
                      DerivedCase{"LevelOutsideTheToggle", "density_level", 7, "density.level", 7.f},
                      DerivedCase{"FloatStoredAsDouble", "stroke_brush_size", 0.7, "stroke.size", 0.7f},
                      DerivedCase{"MissingFloat", "stroke_width", QVariant(), "stroke.width.scale", 0.f},
                      DerivedCase{"MissingColour", "vignette_color", QVariant(), "vignette.color", QColor()},
                      DerivedCase{"MissingText", "canvas_type", QVariant(), "canvas_type", QString()},
                      DerivedCase{"MissingPoint", "reveal_center", QVariant(), "reveal.center.y", 0.0}),
    [](const ::testing::TestParamInfo<DerivedCase>& row) { return std::string(row.param.name); });

TEST(VelarteWorker, KeyListsInTheirOrder)
{
    TVelarteWorker worker("TVelarte", 1, 0);
    loadWith(worker, requestParams());

    EXPECT_EQ(worker.brushKeys, QStringList{"density.level"});
    // The order is part of the check, since the lists are what the cache uids are built from. It
    // makes 4 stroke keys, 27 HSL keys and 6 vignette keys, 37 in all.
    const QStringList adjustment = QStringList{"stroke.lightness", "stroke.contrast", "stroke.shadow", "stroke.highlight"}
                                   + hslKeys(".")
                                   + QStringList{"vignette.center", "vignette.amount", "vignette.roundness",
                                                 "vignette.midpoint", "vignette.transition", "vignette.color"};
    EXPECT_EQ(worker.adjustmentKeys, adjustment);
    EXPECT_EQ(worker.adjustmentKeys.size(), 37);
    // density.level and stroke.lightness are also in one of the other lists, so a change to either
    // reaches two of the lists. Four entries are in none of them: canvas_type, stroke.smugesize,
    // bg.canvas.texture.strength and bg.canvas.texture.scale.
    const QStringList painting = {
        "stroke.sets", "density.level", "stroke.abstraction", "stroke.norm", "stroke.transparent",
        "stroke.lightness", "stroke.size", "stroke.length.scale", "stroke.width.scale", "stroke.rotation",
        "stroke.rotation.jitter", "stroke.color.jitter", "stroke.balance", "reveal.size", "reveal.spread",
        "reveal.center.x", "reveal.center.y", "bg.canvas.texture.color", "bg.type", "bg.canvas.texture.xdir",
        "bg.canvas.texture.ydir"};
    EXPECT_EQ(worker.paintingKeys, painting);

    // Every listed key is an entry of the snapshot.
    for (const QString& key : worker.brushKeys + worker.adjustmentKeys + worker.paintingKeys)
        EXPECT_TRUE(worker.paramSnapshot.contains(key)) << key.toStdString();
}

TEST(VelarteWorker, LoadingAgainGivesTheSameSnapshotAndLists)
{
    TVelarteWorker worker("TVelarte", 1, 0);
    loadWith(worker, requestParams());
    // Copies taken before the second load. Qt containers detach on write, so later changes in the
    // worker don't reach them.
    const QMap<QString, QVariant> snapshot = worker.paramSnapshot;
    const QStringList lists = worker.brushKeys + worker.adjustmentKeys + worker.paintingKeys;

    // Loads again without new state. Lists that were appended to and not rebuilt would now hold
    // their keys twice.
    worker.loadParams();
    EXPECT_EQ(worker.paramSnapshot, snapshot);
    EXPECT_EQ(worker.brushKeys + worker.adjustmentKeys + worker.paintingKeys, lists);

    // Only stroke_thickness changed: nothing the pipeline sees changes.
    QVariantMap params = requestParams();
    params.insert("stroke_thickness", 0.1f);
    loadWith(worker, params);
    EXPECT_EQ(worker.paramSnapshot, snapshot);

    // A new request replaces every value: nothing stays from the last one.
    loadWith(worker, QVariantMap());
    // An empty request still gives all 61 entries, because absent parameters are written with
    // defaults. The balance becomes 0.5 and not 0, as the missing 0 goes through the same
    // conversion: (1 - 0) / 2.
    EXPECT_EQ(worker.paramSnapshot.size(), 61);
    EXPECT_EQ(worker.paramSnapshot.value("stroke.size"), QVariant(0.f));
    EXPECT_EQ(worker.paramSnapshot.value("stroke.balance"), QVariant(0.5f));
    EXPECT_EQ(worker.densityLevel, 0);
}

TEST(VelarteWorker, NewWorkerStartsWithoutCachedState)
{
    TVelarteWorker worker("TVelarte", 1, 0);
    EXPECT_TRUE(worker.paramSnapshot.isEmpty());
    EXPECT_TRUE(worker.brushKeys.isEmpty() && worker.adjustmentKeys.isEmpty() && worker.paintingKeys.isEmpty());
    // Width and height of -1 are what a default QSize holds, which Qt treats as invalid, so no
    // real image size can equal it.
    EXPECT_EQ(worker.prepSize, QSize(-1, -1));
    EXPECT_TRUE(worker.flowMap.isEmpty());
    EXPECT_EQ(worker.inputUid, 0u);
    // Unlike inputUid this starts with all bits set, so a test for "nothing loaded yet" has to use
    // each uid's own start value.
    EXPECT_EQ(worker.brushUid, ~0u);
    EXPECT_TRUE(worker.brushAtlasTexture.isEmpty() && worker.canvasTexture.isEmpty());
}
