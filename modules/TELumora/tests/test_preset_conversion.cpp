// presetToV20: the version 0.0 parameter map in the keys of version 2.0.
#include "PresetToV20.h"

#include <QColor>
#include <QPointF>
#include <gtest/gtest.h>

// An empty legacy map still yields the whole key set. Of the 62 keys, 15 get a value (the seven in
// fixed, five floats of 0, two bools and a point), and the other 47 hold an empty QVariant because
// there was nothing to copy.
TEST(LumoraPresetConversion, EmptyInputGivesAllSixtyTwoKeys)
{
    const QVariantMap out = presetToV20({});
    EXPECT_EQ(out.size(), 62);

    const QVariantMap fixed = {{"vignette_roundness", 1.f}, {"vignette_amount", 1.0},
                               {"vignette_color", QColor(0, 0, 0, 255)}, {"scolorization1", 0.16f},
                               {"ssaturation1", 0.0}, {"blendMode", 0}, {"opacity", 1.0}};
    for (auto it = fixed.begin(); it != fixed.end(); ++it) {
        // The type is compared apart from the value because QVariant equality converts between
        // numeric types: 1.0 as a double equals 1.f as a float, so a changed type would pass the
        // value check.
        EXPECT_EQ(out.value(it.key()).userType(), it.value().userType()) << it.key().toStdString();
        EXPECT_EQ(out.value(it.key()), it.value()) << it.key().toStdString();
    }
    int empty = 0;
    for (const QVariant& value : out)
        empty += value.isValid() ? 0 : 1;
    EXPECT_EQ(empty, 47) << "copied keys without a legacy value";
    EXPECT_FALSE(out.value("hsl_lum_magenta").isValid());
    EXPECT_FALSE(out.value("postsharpsize").isValid());
    for (const char* key : {"sbaseradius", "sbasesharpness", "ssharpness", "ssharpness1", "vignette_midpoint"}) {
        EXPECT_EQ(out.value(key).userType(), int(QMetaType::Float)) << key;
        EXPECT_EQ(out.value(key).toFloat(), 0.f) << key;
    }
    EXPECT_EQ(out.value("lumora_type"), QVariant(false));
    EXPECT_EQ(out.value("lumora_type1"), QVariant(false));
    EXPECT_EQ(out.value("vignette_center"), QVariant(QPointF(0.5, 0.5)));
    // value() returns an empty QVariant both for an absent key and for one stored empty, so
    // contains() is needed. The difference matters to setPreset: the absent svignetteSpread takes
    // its default of 0.5, while a copied key stored empty reads as 0.
    for (const char* absent : {"svignetteSize", "svignetteSpread", "svignetteSize1", "svignetteSpread1"})
        EXPECT_FALSE(out.contains(absent)) << absent;
}

// The bool keys pass through without being negated. Float keys are converted, so the text "2.5"
// becomes 2.5f and the unreadable "x" becomes 0; copied keys keep value and type, so 0.3 stays a
// double.
TEST(LumoraPresetConversion, LegacyKeysMapByKind)
{
    const QVariantMap out = presetToV20({{"inverse", true},
                                         {"inverse1", false},
                                         {"sharpness", QString("2.5")},
                                         {"radius", QString("2.5")},
                                         {"basesharpness", -0.5},
                                         {"threshold1", 0.3},
                                         {"hsl.sat.blue", 0.25},
                                         {"postlinewidth", 0.7},
                                         {"vignette.spread", 0.4},
                                         {"vignette.size", QString("x")}});
    EXPECT_EQ(out.value("lumora_type"), QVariant(true));
    EXPECT_EQ(out.value("lumora_type1"), QVariant(false));
    EXPECT_EQ(out.value("ssharpness"), QVariant(2.5f)) << "float kind converts a text";
    EXPECT_EQ(out.value("sradius"), QVariant(QString("2.5"))) << "copy kind keeps the text";
    EXPECT_EQ(out.value("sbasesharpness"), QVariant(-0.5f));
    EXPECT_EQ(out.value("sthreshold1"), QVariant(0.3));
    EXPECT_EQ(out.value("hsl_sat_blue"), QVariant(0.25));
    // The names cross here: postsharpsize is filled from postlinewidth, and a legacy entry already
    // called postsharpsize is ignored, as IgnoredKeysDoNotLeakThrough checks.
    EXPECT_EQ(out.value("postsharpsize"), QVariant(0.7));
    EXPECT_EQ(out.value("vignette_transition"), QVariant(0.4));
    EXPECT_EQ(out.value("vignette_midpoint"), QVariant(0.f));
}

// The cases fit x' = (x + 1) / 2 and y' = (1 - y) / 2, with y flipped: (0.5, 0.5) becomes (0.75,
// 0.25).
TEST(LumoraPresetConversion, CentreMovesToTopLeftOrigin)
{
    const struct
    {
        double x, y;
        QPointF expected;
    } cases[] = {{-1, 1, {0, 0}}, {1, -1, {1, 1}}, {0, 0, {0.5, 0.5}}, {0.5, 0.5, {0.75, 0.25}}};
    for (const auto& c : cases) {
        const QVariantMap out = presetToV20({{"vignette.center.x", c.x}, {"vignette.center.y", c.y}});
        EXPECT_EQ(out.value("vignette_center").toPointF(), c.expected) << c.x << ", " << c.y;
    }
}

TEST(LumoraPresetConversion, IgnoredKeysDoNotLeakThrough)
{
    const QVariantMap out = presetToV20({{"colorization1", 0.8},
                                         {"saturation1", 0.9},
                                         {"postsharpsize", 0.6},
                                         {"blendMode", 5},
                                         {"opacity", 0.2},
                                         {"radius", 0.3}});
    EXPECT_EQ(out.value("scolorization1"), QVariant(0.16f));
    EXPECT_EQ(out.value("ssaturation1"), QVariant(0.0));
    EXPECT_FALSE(out.value("postsharpsize").isValid());
    EXPECT_EQ(out.value("blendMode"), QVariant(0));
    EXPECT_EQ(out.value("opacity"), QVariant(1.0));
    // radius is read but stored as sradius, so the old name must not remain in the result.
    EXPECT_FALSE(out.contains("radius"));
    EXPECT_FALSE(out.contains("colorization1"));
    EXPECT_EQ(out.size(), 62);
}
