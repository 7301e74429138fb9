// Conversion of first-generation painterly presets to version 2.0, and the
// legacy brush and canvas name tables it uses.
#include "PresetNameTables.h"
#include "PresetToV20.h"

#include "ParamRules.h"

#include <QColor>
#include <QPointF>
#include <gtest/gtest.h>

namespace {

// The expected ids are written out instead of being fetched through PresetNameTables, so a wrong
// table entry cannot confirm itself when the conversion and the lookup are compared with them.
const QString kType01 = "e626558c-77dc-4b33-b795-ca2642b2ed21";
const QString kType05 = "12fbba38-feef-42f0-94a3-398a15ea92cc";
const QString kType17 = "0bd6f8d1-a48a-4415-ae9a-9356fc18a235";
const QString kBasketWeave = "eba5b271-0c67-4937-8d34-02d280932023";
const QString kWoodPlankII = "fc8e6bfb-4327-4ef5-b551-2aed2ce6ba13";

// Three groups of nine channels, 27 keys in the version 2.0 spelling. The index of a key also
// gives its test value, 0.01 * (i + 1), from 0.01 for hsl_hue_all to 0.27 for hsl_lum_magenta. The
// values are all different, so two swapped channels show up as a mismatch.
const QStringList kHslKeys = {
    "hsl_hue_all", "hsl_hue_red", "hsl_hue_orange", "hsl_hue_yellow", "hsl_hue_green", "hsl_hue_aqua",
    "hsl_hue_blue", "hsl_hue_purple", "hsl_hue_magenta", "hsl_sat_all", "hsl_sat_red", "hsl_sat_orange",
    "hsl_sat_yellow", "hsl_sat_green", "hsl_sat_aqua", "hsl_sat_blue", "hsl_sat_purple", "hsl_sat_magenta",
    "hsl_lum_all", "hsl_lum_red", "hsl_lum_orange", "hsl_lum_yellow", "hsl_lum_green", "hsl_lum_aqua",
    "hsl_lum_blue", "hsl_lum_purple", "hsl_lum_magenta"};

// Turns a version 2.0 key into its legacy spelling: hsl_hue_red becomes hsl.hue.red. The key is
// taken by value because QString::replace works in place, and kHslKeys has to keep its
// underscores.
QString dotted(QString key)
{
    return key.replace('_', '.');
}

// Values must match in type too: a double that should stay a double, a float
// written as a float.
void expectSameVariant(const QVariantMap& result, const QString& key, const QVariant& expected)
{
    SCOPED_TRACE(key.toStdString());
    // A missing key ends only this helper, as ASSERT returns from the function it stands in. The
    // caller's loop goes on, so one run reports every wrong key.
    ASSERT_TRUE(result.contains(key));
    const QVariant actual = result.value(key);
    // The type needs its own check because QVariant's == converts between numeric types: an int 1
    // and a double 1.0 would compare equal.
    EXPECT_EQ(actual.userType(), expected.userType()) << actual.typeName() << " vs " << expected.typeName();
    EXPECT_EQ(actual, expected) << actual.toString().toStdString();
}

void expectMapEquals(const QVariantMap& result, const QVariantMap& expected)
{
    // The loop below visits only the expected keys, so this comparison is what finds surplus keys
    // in the result. QMap returns its keys sorted, so the order of insertion does not matter.
    EXPECT_EQ(result.keys(), expected.keys());
    for (auto it = expected.begin(); it != expected.end(); ++it)
        expectSameVariant(result, it.key(), it.value());
}

// A first-generation preset with every key the converter reads, legacy
// names, centres in -1..1, and keys the converter must not carry over.
QVariantMap fullLegacyPreset()
{
    // blendMode, opacity, stroke.balance, stroke.highlight and density.level hold values other
    // than those in fixedByConversion(), for example density.level 2 against 1. If the converter
    // copied one of them, the full comparison would fail.
    QVariantMap legacy{
        {"stroke.sets", "type17.json"},
        {"bg.canvas.texture", "Wood Plank II"},
        {"stroke.size", 0.7},
        {"stroke.norm", 0.2},
        {"stroke.transparent", 0.9},
        {"stroke.lengthscale", -0.5},
        {"stroke.widthscale", 0.25},
        {"stroke.thickness", 0.6},
        {"stroke.abstraction", 0.1},
        {"stroke.lightness", -0.3},
        {"adjust.contrast", 0.4},
        {"stroke.smugesize", 0.15},
        {"reveal.size", 0.8},
        {"reveal.spread", 0.35},
        {"reveal.center.x", 0.5},
        {"reveal.center.y", 0.5},
        {"bg.canvas.texture.strength", 0.45},
        {"bg.canvas.texture.scale", -0.2},
        {"bg.canvas.texture.color", QColor(10, 20, 30, 255)},
        {"bg.canvas.texture.xdir", -1.0},
        {"bg.canvas.texture.ydir", 0.0},
        {"bg.type", true},
        {"stroke.rotation", 0.3},
        {"stroke.rotation.jitter", 0.05},
        {"stroke.color.jitter", 0.07},
        {"vignette.size", 0.65},
        {"vignette.spread", 0.55},
        {"vignette.center.x", 0.0},
        {"vignette.center.y", -0.5},
        {"blendMode", 7},
        {"opacity", 0.25},
        {"stroke.balance", 0.9},
        {"stroke.highlight", 0.9},
        {"density.level", 2},
    };
    for (int i = 0; i < kHslKeys.size(); ++i)
        legacy[dotted(kHslKeys[i])] = 0.01 * (i + 1);
    return legacy;
}

// The values the conversion sets whatever the legacy preset holds.
QVariantMap fixedByConversion()
{
    // The mix of float and double literals is deliberate test data: expectSameVariant compares
    // types, so vignette_roundness has to be a float while vignette_amount has to be a double.
    return {
        {"density_level", 1},
        {"stroke_balance", 0.f},
        {"stroke_highlight", 0.f},
        {"stroke_shadow", 0.f},
        {"vignette_roundness", 1.f},
        {"vignette_amount", 1.0},
        {"vignette_color", QColor(0, 0, 0, 255)},
        {"blendMode", 0},
        {"opacity", 1.0},
    };
}

QVariantMap expectedFromFullPreset()
{
    // Legacy centres run from -1 to 1 with y pointing up, the new points from 0 to 1 with y
    // pointing down: x becomes (x + 1) / 2 and y becomes (1 - y) / 2. The reveal centre (0.5, 0.5)
    // thus gives (0.75, 0.25), and the vignette centre (0, -0.5) gives (0.5, 0.75). Copied numbers
    // stay double, but vignette_midpoint is expected as a float.
    QVariantMap expected = fixedByConversion();
    expected.insert({
        {"stroke_type", kType17},
        {"canvas_type", kWoodPlankII},
        {"stroke_brush_size", 0.7},
        {"stroke_paint_volume", 0.2},
        {"stroke_paint_opacity", 0.9},
        {"stroke_length", -0.5},
        {"stroke_width", 0.25},
        {"stroke_thickness", 0.6},
        {"stroke_abstraction", 0.1},
        {"stroke_lightness", -0.3},
        {"stroke_contrast", 0.4},
        {"stroke_smudgesize", 0.15},
        {"reveal_size", 0.8},
        {"reveal_spread", 0.35},
        {"reveal_center", QPointF(0.75, 0.25)},
        {"bg_canvas_texture_strength", 0.45},
        {"bg_canvas_texture_scale", -0.2},
        {"bg_canvas_texture_color", QColor(10, 20, 30, 255)},
        {"bg_canvas_texture_dir", QPointF(0.0, 0.5)},
        {"bg_type", true},
        {"stroke_rotation", 0.3},
        {"stroke_rotation_jitter", 0.05},
        {"stroke_color_jitter", 0.07},
        {"vignette_midpoint", 0.65f},
        {"vignette_transition", 0.55},
        {"vignette_center", QPointF(0.5, 0.75)},
    });
    for (int i = 0; i < kHslKeys.size(); ++i)
        expected[kHslKeys[i]] = 0.01 * (i + 1);
    return expected;
}

QVariantMap expectedFromEmptyPreset()
{
    // Without any source key the result still has all its entries. Names become empty strings, the
    // listed numbers become zero, and a missing coordinate counts as 0, which lands in the middle
    // at 0.5.
    QVariantMap expected = fixedByConversion();
    expected.insert({
        {"stroke_type", QString()},
        {"canvas_type", QString()},
        {"stroke_rotation", 0.0},
        {"stroke_rotation_jitter", 0.0},
        {"stroke_color_jitter", 0.0},
        {"bg_type", false},
        {"vignette_midpoint", 0.f},
        {"reveal_center", QPointF(0.5, 0.5)},
        {"bg_canvas_texture_dir", QPointF(0.5, 0.5)},
        {"vignette_center", QPointF(0.5, 0.5)},
    });
    // These keys are copied without conversion, so a missing source leaves the key in the map with
    // an invalid QVariant. With the 27 hsl keys they make 43 entries; the 9 fixed and 10 converted
    // ones bring the map to 62.
    const QStringList plainCopies = {
        "stroke_brush_size", "stroke_paint_volume", "stroke_paint_opacity", "stroke_length", "stroke_width",
        "stroke_thickness", "stroke_abstraction", "stroke_lightness", "stroke_contrast", "stroke_smudgesize",
        "reveal_size", "reveal_spread", "bg_canvas_texture_strength", "bg_canvas_texture_scale",
        "bg_canvas_texture_color", "vignette_transition"};
    for (const QString& key : plainCopies + kHslKeys)
        expected[key] = QVariant();
    return expected;
}

} // namespace

TEST(PresetToV20, FullLegacyPresetGivesTheVersion20Map)
{
    const QVariantMap result = presetToV20(fullLegacyPreset());
    EXPECT_EQ(result.size(), 62);
    expectMapEquals(result, expectedFromFullPreset());
}

TEST(PresetToV20, EmptyPresetGivesEmptyValuesFixedValuesAndCentredPoints)
{
    const QVariantMap result = presetToV20(QVariantMap());
    EXPECT_EQ(result.size(), 62);
    expectMapEquals(result, expectedFromEmptyPreset());
}

struct LegacyCase
{
    // Becomes the last part of the generated test name, so it has to be unique in the table and
    // may hold only letters, digits and underscores.
    const char* name;
    QVariantMap legacy;
    QVariantMap expected; // the keys this case is about
};

class PresetToV20Cases : public ::testing::TestWithParam<LegacyCase>
{
};

TEST_P(PresetToV20Cases, ConvertsTheKeysOfTheCase)
{
    const QVariantMap result = presetToV20(GetParam().legacy);
    // The number of keys does not depend on the input: a preset with a single legacy key still
    // converts to the complete map.
    EXPECT_EQ(result.size(), 62);
    for (auto it = GetParam().expected.begin(); it != GetParam().expected.end(); ++it)
        expectSameVariant(result, it.key(), it.value());
}

// The corner cases pin the direction of y: legacy (-1, 1) is the top left and becomes (0, 0).
// Coordinates given as text are parsed, and "bad" counts as 0, hence 0.5. A brush name is matched
// without its extension, so "type05.png" finds type05, while ".type01" finds nothing. Unknown
// names give an empty string, not an error. RotationKeepsItsType expects a float to stay a float
// where the full preset has a double.
INSTANTIATE_TEST_SUITE_P(
    Table, PresetToV20Cases,
    ::testing::Values(
        LegacyCase{"CornerLeftTop", {{"reveal.center.x", -1.0}, {"reveal.center.y", 1.0}},
                   {{"reveal_center", QPointF(0.0, 0.0)}}},
        LegacyCase{"CornerRightBottom", {{"reveal.center.x", 1.0}, {"reveal.center.y", -1.0}},
                   {{"reveal_center", QPointF(1.0, 1.0)}}},
        LegacyCase{"CoordinatesAsText", {{"vignette.center.x", "0.5"}, {"vignette.center.y", "bad"}},
                   {{"vignette_center", QPointF(0.75, 0.5)}}},
        LegacyCase{"BrushName", {{"stroke.sets", "type05"}}, {{"stroke_type", kType05}}},
        LegacyCase{"BrushNameWithExtension", {{"stroke.sets", "type05.png"}}, {{"stroke_type", kType05}}},
        LegacyCase{"BrushNameInCapitals", {{"stroke.sets", "TYPE05"}}, {{"stroke_type", QString()}}},
        LegacyCase{"BrushNameDotFirst", {{"stroke.sets", ".type01"}}, {{"stroke_type", QString()}}},
        LegacyCase{"SharedCanvasNewName", {{"bg.canvas.texture", "Canvas II"}}, {{"canvas_type", kBasketWeave}}},
        LegacyCase{"SharedCanvasOldName", {{"bg.canvas.texture", "basket-weave-1"}},
                   {{"canvas_type", kBasketWeave}}},
        LegacyCase{"UnknownCanvas", {{"bg.canvas.texture", "Velvet"}}, {{"canvas_type", QString()}}},
        LegacyCase{"MidpointAsText", {{"vignette.size", "0.25"}}, {{"vignette_midpoint", 0.25f}}},
        LegacyCase{"MidpointNotNumeric", {{"vignette.size", "wide"}}, {{"vignette_midpoint", 0.f}}},
        LegacyCase{"RotationKeepsItsType", {{"stroke.rotation", 0.5f}}, {{"stroke_rotation", 0.5f}}},
        LegacyCase{"BackgroundTypeCopied", {{"bg.type", 1}}, {{"bg_type", 1}}},
        LegacyCase{"BaseParametersIgnored", {{"blendMode", 12}, {"opacity", 0.1}},
                   {{"blendMode", 0}, {"opacity", 1.0}}}),
    [](const ::testing::TestParamInfo<LegacyCase>& row) { return std::string(row.param.name); });

TEST(PresetToV20, LegacyDoubleReadsAsFloatThroughTheParameterRules)
{
    const QVariantMap result = presetToV20({{"stroke.size", 0.7}});
    // The conversion leaves the number a double although the parameter is a float. Narrowing
    // happens on reading, through ParamRules, so readers of converted presets must not rely on the
    // stored type.
    EXPECT_EQ(result.value("stroke_brush_size").userType(), int(QMetaType::Double));
    EXPECT_FLOAT_EQ(ParamRules::fromVariant<float>(result.value("stroke_brush_size")), 0.7f);
}

TEST(PresetNameTables, LooksUpLegacyNamesCaseSensitively)
{
    EXPECT_EQ(PresetNameTables::brushGuid("type01"), kType01);
    EXPECT_EQ(PresetNameTables::brushGuid("type17"), kType17);
    // QString's == treats null and empty strings as equal, so the checks for unknown names accept
    // either.
    EXPECT_EQ(PresetNameTables::brushGuid("Type01"), QString());
    EXPECT_EQ(PresetNameTables::brushGuid(""), QString());

    EXPECT_EQ(PresetNameTables::canvasGuid("Angled Weave"), "7648351e-1332-4812-883b-4d8e92f49613");
    // A canvas can have two legacy names. Both must lead to the same id, so presets saved under
    // either name open with the same texture.
    EXPECT_EQ(PresetNameTables::canvasGuid("Canvas II"), kBasketWeave);
    EXPECT_EQ(PresetNameTables::canvasGuid("basket-weave-1"), kBasketWeave);
    EXPECT_EQ(PresetNameTables::canvasGuid("Canvas IV"), PresetNameTables::canvasGuid("loose-weave-3"));
    EXPECT_EQ(PresetNameTables::canvasGuid("Painting II"), PresetNameTables::canvasGuid("Paper VIII"));
    // The spelling is the lookup key itself. Correcting it here or in the table alone would break
    // the match.
    EXPECT_EQ(PresetNameTables::canvasGuid("Wood Partical"), "c2372bd8-0253-406c-a2aa-9c715a20ac6b");
    EXPECT_EQ(PresetNameTables::canvasGuid("Wood Plank II"), kWoodPlankII);
    EXPECT_EQ(PresetNameTables::canvasGuid("angled weave"), QString());
    EXPECT_EQ(PresetNameTables::canvasGuid(""), QString());
    // The two tables are apart.
    EXPECT_EQ(PresetNameTables::canvasGuid("type01"), QString());
    EXPECT_EQ(PresetNameTables::brushGuid("Angled Weave"), QString());
}
