// Writes the parameter records of the six factory light-flare presets as a
// QML script library: a group root with its flare elements in drawing order,
// every element with the common element keys and its class's parameters at
// their defaults, keys in alphabetical order.
#include "TJson.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointF>
#include <QStringList>

#include <cstdio>

namespace {

using Params = QVariantMap;

// Wraps an enum value in a one-entry map keyed by its type name. The records are built by merging
// maps, where a later insert replaces an earlier value: layer keys first, then the common element
// keys, then the class's own. main builds the class table once, has root() assemble a group with
// its children for each preset, and writes each record as JSON inside a script variable. The maps
// are sorted by key, which gives the records their order.
QVariantMap enumWrapper(int value)
{
    return {{QStringLiteral("TImproc::InputType"), value}};
}

// A nested map with x and y, in place of a QPointF, so the point has the same plain form as the
// rest of the record.
QVariantMap point(double x, double y)
{
    return {{QStringLiteral("x"), x}, {QStringLiteral("y"), y}};
}

// The keys every layer carries: placement, opacity and masking.
Params layerKeys()
{
    // The f suffixes are part of the values: 0.2f widened to double is about 0.200000003, not 0.2,
    // so changing a literal's type can change the written text.
    return {{"active", true},
            {"inputType", enumWrapper(1)},
            {"opacity", 1.f},
            {"rotate", 0.f},
            {"scale", 1.f},
            {"selAspect", 0.f},
            {"selColorAware", 0.5f},
            {"selInvert", true},
            {"selMin", 0.f},
            {"selPosition", point(0.5, 0.5)},
            {"selRange", 0.2f},
            {"selRangeCOLOR", 0.4f},
            {"selRangeLUM", 0.4f},
            {"selRotate", 0.f},
            {"selSize", 0.33f},
            {"selTransition", 0.f},
            {"selType", enumWrapper(0)},
            {"selValue", 0.f},
            {"selValueCOLOR", 0.2f},
            {"selValueLUM", 0.2f},
            {"serialInput", true},
            {"translate", point(0, 0)},
            {"version", 1}};
}

// The common element parameters with their defaults.
Params commonElementKeys()
{
    // The common keys add to the layer keys and replace none of them. The class parameters merged
    // later may replace values from both sets.
    Params p = layerKeys();
    // The empty child list marks an element that groups nothing; only the root has its list
    // filled.
    const Params common{{"_children_", QVariantList()},
                        {"aspectRatio", 0.f},
                        {"blendMode", 10},
                        {"brightnessToSprite", 1.f},
                        {"comboboxcurrentindex", 0},
                        {"elementLocation", point(0.2, 0.3)},
                        {"gaussianSigmaRelative", 0.f},
                        {"hue", 0.f},
                        {"orientationToSprite", 0.f},
                        {"r", 0.f},
                        {"r_horizontal", 0.f},
                        {"rainbowfrequency", 0.f},
                        {"saturation", 0.f},
                        {"scaleToSprite", 0.5f},
                        {"x_offset", 0.f},
                        {"y_offset", 0.f}};
    p.insert(common);
    return p;
}

// The 28 star-burst parameters in the class order of the table: the
// remaining 21 differ per class.
Params starBurst(const QList<float>& v)
{
    // Values are matched to these names by position alone, so a change of order here shifts the
    // meaning of all three lists in elementClasses().
    const QStringList keys = {"spikeNum", "subrayNumPerPrimaryAxis", "a", "levelAt0_a_k", "b", "raysLengthPatternIndex",
                              "angleGap_subRays", "patternLengthRelativeRatio", "srandSeedForPRayL", "alphanew_k_powerVal",
                              "fanWidth", "rho_k_powerVal", "rhoExpand_k", "powerVal_LevelAt1", "powerVal_LevelAt0",
                              "smoothKRatio_At0", "smoothKRatio_At1", "smoothKRatio_powerVal", "kl", "kq", "levelB_b_k",
                              "levelC_b_k", "aLevelAt1_base_Background_intensityRatio",
                              "aLevelAt0_base_Background_intensityRatio", "sigmaRelativePolygonBackground",
                              "kl_polygonBackground", "kq_polygonBackground", "polygonbackgroundRelativeBrightness"};
    Params p;
    // The list must hold at least 28 values, as v.at(i) may not go past its end. Values beyond the
    // 28th would be ignored without notice.
    for (int i = 0; i < keys.size(); ++i)
        p.insert(keys[i], v.at(i));
    return p;
}

Params spreadKeys(const QString& kindKey)
{
    return {{kindKey, 0},
            {"count", 10.f},
            {"averageScale", 0.15f},
            {"srandSeedForR", 1.f},
            {"srandSeedForHue", 1.f},
            {"spreadDistance", 0.1f},
            {"brightness", 0.5f},
            {"aspectRatio", 0.f},
            {"orientationToSprite", 0.f},
            {"saturation", 0.5f},
            {"gaussianSigmaRelative", 0.f},
            {"sideNum", 6.f},
            {"clip_center_relativermax", 0.f},
            {"clip_r_relative01", 0.f},
            {"fading_center_relativermax", 0.f},
            {"fading_r_relative01", 0.f}};
}

// Each class's own parameters (its "text" among them) at their defaults.
QMap<QString, Params> elementClasses()
{
    // Only what a class adds or changes is listed. V2NorthStar, for example, sets scaleToSprite to
    // 0.3, while V2GlowRing leaves it out and keeps the common 0.5. The map keys are the names the
    // preset lists use.
    QMap<QString, Params> classes;
    classes["V2NorthStar"] = {{"text", "North Star"}, {"scaleToSprite", 0.3f}, {"spikeNum", 4.f},
                              {"spikeLengthPatternIndex", 0.f}, {"kl", 4.5f}, {"kq", 75.f},
                              {"angleFallOffPowerVal", 1.f}, {"srandSeedForRainbowStart", 1.f}};
    classes["V2GlowDiscFading"] = {{"scaleToSprite", 0.5}, {"text", "Glow Disc"}, {"rCenter", 0.05f},
                                   {"kl_lastSegment", 4.5f}, {"kq_lastSegment", 75.f}};
    classes["V2StreakCombo"] = {{"text", "Streak Combo"}, {"streaktypecomboboxcurrentindex", 0}, {"rCenter", 0.01f},
                                {"kl", 4.5f}, {"kq", 2.f}};
    classes["V2StreakBumpCombo"] = {{"text", "Streak with Bump Combo"}, {"streakbumpcomboboxcurrentindex", 0},
                                    {"scaleToSpriteBump", 0.5f}};
    classes["V2ChromaHoop"] = {{"text", "Chroma Hoop"}, {"brightnessToSprite", 0.65}, {"scaleToSprite", 1.0},
                               {"r", 0.0}, {"gaussianSigmaRelative", 0.14}, {"hue", 0.0}, {"saturation", 0.25},
                               {"rainbowfrequency", 1.f}, {"circle_d1", 0.8f}, {"circle_d2", 0.8f},
                               {"fanHalfAngle", 135.f}, {"singleSpikeAngle", 0.95f}};
    classes["V2GlowRing"] = {{"text", "Glow Ring"}, {"brightnessToSprite", 1.f}, {"kl_lastSegment", 3.6f},
                             {"kq_lastSegment", 50.18f}};
    classes["V2SpotLight"] = {{"text", "Spot Light"}, {"scaleToSprite", 2.f}, {"innerHalfAngle", 0.f},
                              {"outerHalfAngle", 30.f}, {"angleFallOffPowerVal", 1.f}, {"kl", 4.5f}, {"kq", 75.f},
                              {"srandSeedForRainbowStart", 1.f}};
    // Each call returns a map of its own, so the text and the extra distance added to this one do
    // not reach the lens texture set below.
    Params spread = spreadKeys("spreadcomboboxcurrentindex");
    spread.insert({{"text", "Spread Combo"}, {"r_closetElement", 0.1f}});
    classes["V2SpreadCombo"] = spread;
    Params lens = spreadKeys("lenstexturecomboboxcurrentindex");
    lens.insert("text", "Lens Texture Combo");
    classes["V2LensTextureCombo"] = lens;

    // By position, 14 is spikeNum, 3 is subrayNumPerPrimaryAxis, and the 19th and 20th values, 4.5
    // and 27.7, are kl and kq.
    Params normal = starBurst({14, 3, 0.04f, 1.3f, 0.08f, 2, 6, 3, 1, 1, 1, 1.2f, 1, 2, 2, 0.5f, 0.88f, 0.8f, 4.5f,
                               27.7f, 1.6f, 1.6f, 1.15f, 6, 0, 4.5f, 10, 0.64f});
    normal.insert({{"text", "Star Burst Sun Rays"}, {"scaleToSprite", 1.f}, {"brightnessToSprite", 0.9f},
                   {"gaussianSigmaRelative", 0.08f}, {"hue", 0.1f}, {"saturation", 0.3f}});
    classes["V2StarBurstNormalSunRays"] = normal;
    // Same positions as above: here spikeNum is 13, kl is 10 and kq is 0.
    Params snow = starBurst({13, 6, 0.04f, 1.43f, 0.08f, 2, 5.5f, 3, 1, 0.92f, 1, 1.2f, 1, 2, 2, 0.5f, 0.88f, 0.8f, 10,
                             0, 1.6f, 1.6f, 1.15f, 6, 0, 0.01f, 20, 1});
    snow.insert({{"text", "Star Burst Snow Glow"}, {"scaleToSprite", 0.25f}, {"brightnessToSprite", 1.f},
                 {"gaussianSigmaRelative", 0.08f}});
    classes["V2StarBurstSnowGlow"] = snow;
    // No scaleToSprite, hue or saturation is added to this set, so the common values 0.5, 0 and 0
    // remain in the element.
    Params symmetric = starBurst({6, 1, 0.08f, 0.42f, 0.14f, 1, 0, 3.3f, 1, 1.7f, 1.38f, 1.2f, 1, 2, 2, 0.3f, 0.6f, 0.8f,
                                  4.5f, 27.7f, 1.2f, 1.2f, 0.77f, 3.41f, 0, 4.5f, 10, 0.79f});
    symmetric.insert({{"text", "Star Burst Symmetric Sun Rays"}, {"brightnessToSprite", 0.9f},
                      {"gaussianSigmaRelative", 0.04f}});
    classes["V2StarBurstSunRaysSymmetric"] = symmetric;
    return classes;
}

// One group to be written. A class name may occur several times in the list, and each occurrence
// becomes a separate child with the same default parameters.
struct FlarePreset
{
    // Becomes the script's variable name in lower case, "Rainbow" giving rainbow, so it has to be
    // a valid identifier and unique among the presets.
    const char* name;
    // A default-constructed point, (0, 0), means that the preset uses the shared centre set in
    // root(). A centre really at (0, 0) therefore can't be expressed.
    QPointF center;
    QStringList elements;
};

const QList<FlarePreset> s_presets = {
    {"Rainbow", {}, {"V2NorthStar", "V2GlowDiscFading", "V2GlowDiscFading", "V2StreakCombo", "V2GlowDiscFading",
                     "V2GlowDiscFading", "V2LensTextureCombo", "V2LensTextureCombo"}},
    {"Particles", {}, {"V2GlowDiscFading", "V2GlowDiscFading", "V2LensTextureCombo", "V2GlowDiscFading", "V2SpreadCombo",
                       "V2SpreadCombo", "V2ChromaHoop", "V2GlowRing", "V2GlowRing"}},
    {"Rings", {}, {"V2GlowDiscFading", "V2GlowDiscFading", "V2StarBurstSnowGlow", "V2GlowRing", "V2SpreadCombo",
                   "V2GlowRing", "V2GlowDiscFading", "V2GlowDiscFading", "V2GlowDiscFading"}},
    {"Watch", {}, {"V2StreakBumpCombo", "V2StreakCombo", "V2StreakCombo", "V2StarBurstSunRaysSymmetric",
                   "V2GlowDiscFading", "V2StreakCombo", "V2StreakCombo", "V2SpotLight", "V2SpotLight",
                   "V2GlowDiscFading", "V2GlowDiscFading"}},
    {"Sun", {}, {"V2StarBurstNormalSunRays", "V2GlowDiscFading", "V2GlowDiscFading", "V2GlowDiscFading", "V2SpreadCombo",
                 "V2SpreadCombo", "V2SpotLight", "V2ChromaHoop", "V2SpotLight", "V2SpotLight", "V2SpotLight",
                 "V2NorthStar"}},
    {"Depths", QPointF(0.7289354517006716, 0.70385136532291),
     {"V2StarBurstSnowGlow", "V2GlowDiscFading", "V2StreakBumpCombo", "V2StreakBumpCombo", "V2SpreadCombo", "V2GlowRing",
      "V2GlowDiscFading", "V2GlowDiscFading", "V2GlowRing", "V2StreakCombo", "V2StreakCombo"}},
};

// Builds the group from the layer keys and its own grouping keys. The common element keys go only
// into the children.
QVariantMap root(const FlarePreset& preset, const QMap<QString, Params>& classes)
{
    Params p = layerKeys();
    // Five presets have no centre and get x 0.75 and y 0.18f widened to double, about 0.180000007;
    // "Depths" keeps its own.
    const QVariant center = preset.center.isNull() ? QVariant(point(0.75, double(0.18f)))
                                                   : QVariant(point(preset.center.x(), preset.center.y()));
    p.insert({{"className", "V2GroupRelativeToOnePxl"},
              {"text", "Grouping Relative to One Pixel"},
              {"aspectRatioGrouping", 0.f},
              {"blendMode", 10},
              {"brightness", 1.f},
              {"center", center},
              {"gaussianSigmaRelativeGrouping", 0.f},
              {"hue", 0.f},
              {"orientationGrouping", 0.f},
              {"saturation", 0.f},
              {"spriteScale", 1.f}});
    QVariantList children;
    for (const QString& className : preset.elements) {
        Params element = commonElementKeys();
        // The class values go in after the common ones so that they win. value() returns an empty
        // map for an unknown name, which would leave the element with common keys only and raise
        // no error, so each listed name must match a key in elementClasses().
        element.insert(classes.value(className));
        element.insert("className", className);
        children.append(element);
    }
    // Set once the list is complete, because the map stores a copy and later appends would not
    // reach it.
    p.insert("_children_", children);
    return p;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Exit code 2 stands for wrong usage, 1 for a record or file that could not be written, 0 for
    // success.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <script file>\n", argv[0]);
        return 2;
    }
    const QMap<QString, Params> classes = elementClasses();
    QString script = QStringLiteral(".pragma library\n\n// Generated: the parameter records of the factory light-flare presets.\n");
    for (const FlarePreset& preset : s_presets) {
        const QString json = TJson::qmapToString(root(preset, classes));
        // The JSON goes between single quotes, where an apostrophe would end the string early. The
        // check covers the whole record, texts included, and stops before the output file is
        // opened.
        if (json.contains(QLatin1Char('\'')))
            return 1;
        // Both places are filled in one pass, so a percent sign followed by a digit in the JSON is
        // left as it is.
        script += QStringLiteral("var %1 = '%2'\n").arg(QString::fromLatin1(preset.name).toLower(), json);
    }
    // Opened only after the whole script is assembled, since opening for writing empties an
    // existing file. A record rejected above thus leaves the earlier output as it was.
    QFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly) || out.write(script.toUtf8()) < 0)
        return 1;
    return 0;
}
