// Preset texts to maps and back.
#include "TJson.h"
#include "TResource.h"
#include "TSMat.h"

#include <QColor>
#include <QJSEngine>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointF>
#include <QUrl>
#include <gtest/gtest.h>

// A registered enumeration, as the node framework's enums are.
namespace TJsonTestEnums {
Q_NAMESPACE
enum Mode { First = 0, Second = 1, Third = 2 };
Q_ENUM_NS(Mode)
} // namespace TJsonTestEnums

namespace {

// The painterly record, as the preset controller's generator writes it.
const char* const kPainterlyPreset = R"({"bg_canvas_texture_color":{"alpha":255,"blue":255,"green":255,"red":255},
"bg_canvas_texture_dir":{"x":1,"y":1},"bg_canvas_texture_scale":0,"bg_canvas_texture_strength":0,"bg_type":1,
"canvas_type":{"imageGuid":"7648351e-1332-4812-883b-4d8e92f49613"},"className":"TVelarte","density_level":0,
"hsl_hue_all":0,"hsl_lum_aqua":0,"hsl_sat_yellow":0,"reveal_center":{"x":0.5,"y":0.5},"reveal_size":1,
"reveal_spread":0.5,"stroke_brush_size":0.5,"stroke_paint_opacity":0.5,"stroke_thickness":0.5,
"stroke_type":{"imageGuid":"005b8f62-d14d-48ba-86c4-f3d7d43777ab"},"version":20000,"vignette_amount":0,
"vignette_center":{"x":0.5,"y":0.5},"vignette_color":{"alpha":255,"blue":255,"green":255,"red":255}})";

// A node-tree record (root with one child), keys in alphabetical order.
const char* const kNodeTreePreset = R"({"_children_":[{"_children_":[],"active":true,"blendMode":0,
"brightness":0.51999998092651367,"className":"NBrightnessContrast","contrast":0,"inputType":1,"opacity":1,
"rotate":0,"scale":1,"selAspect":0,"selColorAware":0.5,"selInvert":true,"selMin":0,"selPosition":{"x":0.5,"y":0.5},
"selRange":0.20000000298023224,"selRangeCOLOR":0.40000000596046448,"selRangeLUM":0.40000000596046448,"selRotate":0,
"selSize":0.33000001311302185,"selTransition":0,"selType":0,"selValue":0,"selValueCOLOR":0.20000000298023224,
"selValueLUM":0.20000000298023224,"serialInput":true,"text":"Brightness Contrast","translate":{"x":0,"y":0},
"version":1}],"active":true,"blendMode":0,"className":"TNodeRoot","imageUrl":{"url":"file:///tmp/example%20image.jpg"},
"inputRotate":0,"inputScale":1,"inputTranslate":{"x":0,"y":0},"inputType":1,"opacity":1,"rotate":0,"scale":1,
"serialInput":true,"text":"Root Node","translate":{"x":0,"y":0},"version":1})";

// The light-flare group root with its enum wrappers and one element.
const char* const kFlarePreset = R"({"_children_":[{"_children_":[],"active":true,"aspectRatio":1,"blendMode":10,
"className":"V2GlowDiscFading","inputType":{"TImproc::InputType":1},"opacity":0.80000001192092896,"r":0.25,
"selType":{"TImproc::InputType":0},"text":"Glow Disc Fading","translate":{"x":-0.25,"y":0.125},"version":1}],
"active":true,"blendMode":10,"brightness":1,"center":{"x":0.75,"y":0.18000000715255737},"className":"V2GroupRelativeToOnePxl",
"inputType":{"TImproc::InputType":1},"selInvert":true,"selType":{"TImproc::InputType":0},"serialInput":true,
"text":"Grouping Relative to One Pixel","translate":{"x":0,"y":0},"version":1})";

QVariantMap parse(const char* text)
{
    return TJson::stringToQMap(QString::fromUtf8(text));
}

QJsonDocument document(const QString& text)
{
    return QJsonDocument::fromJson(text.toUtf8());
}

TEST(TJson, ReadsThePainterlyRecord)
{
    const QVariantMap preset = parse(kPainterlyPreset);
    EXPECT_EQ(preset.keys(), document(kPainterlyPreset).object().keys());
    EXPECT_EQ(preset["className"], QString("TVelarte"));
    EXPECT_EQ(preset["version"].userType(), int(QMetaType::Int));
    EXPECT_EQ(preset["version"].toInt(), 20000);
    EXPECT_EQ(preset["stroke_brush_size"].userType(), int(QMetaType::Double));
    EXPECT_EQ(preset["vignette_color"].userType(), int(QMetaType::QColor));
    EXPECT_EQ(preset["vignette_color"].value<QColor>(), QColor(255, 255, 255, 255));
    EXPECT_EQ(preset["reveal_center"].userType(), int(QMetaType::QPointF));
    EXPECT_EQ(preset["reveal_center"].toPointF(), QPointF(0.5, 0.5));
    // Not a wrapper: a map with its own key.
    EXPECT_EQ(preset["canvas_type"].userType(), int(QMetaType::QVariantMap));
    EXPECT_EQ(preset["canvas_type"].toMap()["imageGuid"], QString("7648351e-1332-4812-883b-4d8e92f49613"));
}

TEST(TJson, ReadsTheNodeTreeRecord)
{
    const QVariantMap root = parse(kNodeTreePreset);
    EXPECT_EQ(root["imageUrl"].userType(), int(QMetaType::QUrl));
    EXPECT_EQ(root["imageUrl"].toUrl().toLocalFile(), "/tmp/example image.jpg");
    const QVariantList children = root["_children_"].toList();
    ASSERT_EQ(children.size(), 1);
    const QVariantMap child = children[0].toMap();
    EXPECT_EQ(child["className"], QString("NBrightnessContrast"));
    EXPECT_EQ(child["_children_"].toList().size(), 0);
    EXPECT_EQ(child["_children_"].userType(), int(QMetaType::QVariantList));
    // Floats stored as the double of the float read back as that float.
    EXPECT_EQ(child["brightness"].toDouble(), double(0.52f));
    EXPECT_EQ(child["brightness"].toFloat(), 0.52f);
    EXPECT_EQ(child["selSize"].toFloat(), 0.33f);
    EXPECT_EQ(child["selInvert"].userType(), int(QMetaType::Bool));
}

TEST(TJson, KeepsAnUnregisteredEnumWrapperAsAMap)
{
    if (QMetaType::type("TImproc::InputType") != QMetaType::UnknownType)
        GTEST_SKIP() << "the node framework's enum is registered here";
    const QVariantMap root = parse(kFlarePreset);
    EXPECT_EQ(root["inputType"].toMap(), (QVariantMap{{"TImproc::InputType", 1}}));
    EXPECT_EQ(root["center"].toPointF(), QPointF(0.75, double(0.18f)));
}

TEST(TJson, SeedRecordsRoundTripKeepingEveryKeyAndValue)
{
    for (const char* text : {kPainterlyPreset, kNodeTreePreset, kFlarePreset}) {
        const QVariantMap map = parse(text);
        ASSERT_FALSE(map.isEmpty());
        const QString written = TJson::qmapToString(map);
        EXPECT_EQ(TJson::stringToQMap(written), map);
        EXPECT_EQ(document(written), document(QString::fromUtf8(text))) << written.toStdString();
        EXPECT_FALSE(written.contains('\n')); // compact
    }
}

TEST(TJson, WritesFloatsAsTheDoubleOfTheFloat)
{
    const QString text = TJson::qmapToString({{"selRange", 0.2f}, {"opacity", 1.0f}, {"d", 0.2}});
    EXPECT_TRUE(text.contains("\"selRange\":0.20000000298023224")) << text.toStdString();
    EXPECT_TRUE(text.contains("\"opacity\":1")) << text.toStdString();
    EXPECT_TRUE(text.contains("\"d\":0.2")) << text.toStdString();
    EXPECT_EQ(TJson::stringToQMap(text)["selRange"].toFloat(), 0.2f);
}

TEST(TJson, WrapsTypedValuesAndReadsThemBack)
{
    const cv::Mat pixels(2, 2, CV_8UC3);
    QVariantMap map;
    map["point"] = QPointF(0.25, -3.5);
    map["intPoint"] = QPoint(3, 4);
    map["colour"] = QColor(1, 2, 3, 4);
    map["url"] = QUrl("zmrc:/a b.png");
    map["size"] = QSize(640, 480);
    map["resource"] = QVariant::fromValue(TResource("a9c29302-4612-443a-b32c-483de076f64d", "TextureEffectV1"));
    map["mode"] = QVariant::fromValue(TJsonTestEnums::Third);
    map["image"] = QVariant::fromValue(TSMat(pixels, 3));
    map["list"] = QVariantList{1, "two", QPointF(3, 3), QVariantMap{{"deep", QColor(9, 8, 7)}}};
    map["big"] = qlonglong(1) << 40;
    map["unsigned"] = uint(4000000000u);

    const QString text = TJson::qmapToString(map);
    const QVariantMap json = document(text).toVariant().toMap();
    EXPECT_EQ(json["point"].toMap(), (QVariantMap{{"x", 0.25}, {"y", -3.5}}));
    EXPECT_EQ(json["colour"].toMap(), (QVariantMap{{"alpha", 4}, {"blue", 3}, {"green", 2}, {"red", 1}}));
    EXPECT_EQ(json["url"].toMap(), (QVariantMap{{"url", "zmrc:/a%20b.png"}}));
    EXPECT_EQ(json["size"].toMap(), (QVariantMap{{"height", 480}, {"width", 640}}));
    EXPECT_EQ(json["resource"].toMap()["TResource"].toMap(),
              (QVariantMap{{"name", "a9c29302-4612-443a-b32c-483de076f64d"}, {"type", "TextureEffectV1"}}));
    EXPECT_EQ(json["mode"].toMap(), (QVariantMap{{"TJsonTestEnums::Mode", 2}}));
    EXPECT_TRUE(json.contains("image"));
    EXPECT_TRUE(json["image"].isNull()); // images are not stored

    const QVariantMap back = TJson::stringToQMap(text);
    EXPECT_EQ(back["point"], QVariant(QPointF(0.25, -3.5)));
    EXPECT_EQ(back["intPoint"].toPointF(), QPointF(3, 4));
    EXPECT_EQ(back["colour"], QVariant(QColor(1, 2, 3, 4)));
    EXPECT_EQ(back["url"], QVariant(QUrl("zmrc:/a b.png")));
    EXPECT_EQ(back["size"], QVariant(QSize(640, 480)));
    EXPECT_EQ(back["resource"].userType(), qMetaTypeId<TResource>());
    EXPECT_TRUE(back["resource"] == map["resource"]);
    EXPECT_EQ(back["mode"].userType(), qMetaTypeId<TJsonTestEnums::Mode>());
    EXPECT_EQ(back["mode"].value<TJsonTestEnums::Mode>(), TJsonTestEnums::Third);
    EXPECT_FALSE(back["image"].isValid());
    EXPECT_EQ(back["list"], map["list"]);
    EXPECT_EQ(back["big"].toLongLong(), qlonglong(1) << 40);
    EXPECT_EQ(back["unsigned"].toLongLong(), 4000000000LL);
}

TEST(TJson, RecognisesAWrapperOnlyByItsExactKeys)
{
    const char* const plainMaps[] = {
        R"({"v":{"x":1,"y":2,"z":3}})",
        R"({"v":{"x":"1","y":2}})",
        R"({"v":{"url":5}})",
        R"({"v":{"red":1,"green":2,"blue":3}})",
        R"({"v":{"TResource":{"name":"g"}}})",
        R"({"v":{"NoSuch::Type":1}})",
        R"({"v":{"TJsonTestEnums::Mode":"x"}})",
    };
    for (const char* text : plainMaps) {
        const QVariantMap map = parse(text);
        EXPECT_EQ(map["v"].userType(), int(QMetaType::QVariantMap)) << text;
        EXPECT_EQ(document(TJson::qmapToString(map)), document(text)) << text;
    }
}

TEST(TJson, NumbersBeyondAWrappersRangeReadAsTheNearestSoundValue)
{
    qRegisterMetaType<TJsonTestEnums::Mode>();
    const QVariantMap map = parse(R"({"big":{"width":1e300,"height":2},"wide":{"width":3000000000,"height":1},
"bright":{"alpha":1e300,"blue":-1e300,"green":300,"red":-5},"mode":{"TJsonTestEnums::Mode":1e300},
"far":{"TJsonTestEnums::Mode":4294967297},"near":{"TJsonTestEnums::Mode":2},"odd":{"TJsonTestEnums::Mode":13}})");
    EXPECT_EQ(map["big"], QVariant(QSizeF(1e300, 2)));
    EXPECT_EQ(map["wide"], QVariant(QSizeF(3e9, 1)));
    EXPECT_EQ(map["bright"].value<QColor>(), QColor(0, 255, 0, 255));
    EXPECT_EQ(map["near"], QVariant::fromValue(TJsonTestEnums::Third));
    // No enumerator is that large, or 13: the objects stay maps.
    EXPECT_EQ(map["odd"].toMap(), (QVariantMap{{"TJsonTestEnums::Mode", 13}}));
    EXPECT_EQ(map["mode"].userType(), int(QMetaType::QVariantMap));
    EXPECT_EQ(map["far"].toMap(), (QVariantMap{{"TJsonTestEnums::Mode", 4294967297LL}}));
}

TEST(TJson, LargePresetRoundTrips)
{
    QVariantMap root = parse(kFlarePreset);
    QVariantList children;
    for (int i = 0; i < 16; ++i) {
        QVariantMap child = parse(kNodeTreePreset)["_children_"].toList()[0].toMap();
        for (int k = 0; k < 30; ++k)
            child[QString("param_%1").arg(k)] = float(i * 0.37 + k * 0.011);
        child["translate"] = QPointF(i * 0.1, -i * 0.05);
        children << child;
    }
    root["_children_"] = children;
    const QString text = TJson::qmapToString(root);
    EXPECT_GT(text.size(), 16000);
    const QVariantMap back = TJson::stringToQMap(text);
    EXPECT_EQ(TJson::qmapToString(back), text);
    EXPECT_EQ(back["_children_"].toList().size(), 16);
}

TEST(TJson, ScriptValuesFromQmlAreWrittenAsTheirContents)
{
    QJSEngine engine;
    const QJSValue value = engine.evaluate("({a: 1, b: {c: [1, 'x']}, d: true})");
    const QString text = TJson::qmapToString({{"p", QVariant::fromValue(value)}});
    EXPECT_EQ(document(text), document(R"({"p":{"a":1,"b":{"c":[1,"x"]},"d":true}})")) << text.toStdString();
}

TEST(TJson, MalformedTextGivesAnEmptyMapAndTheReason)
{
    const struct
    {
        const char* text;
        const char* reason;
    } cases[] = {
        {"", "not JSON: the text is empty"}, {" \n", "not JSON: the text is empty"},
        {"{", "not JSON: "},                  {"{\"a\":}", "not JSON: "},
        {"garbage", "not JSON: "},            {"{}x", "not JSON: "},
        {"{\"a\":1,}", "not JSON: "},         {"[1,2]", "not a JSON object"},
        {"null", "not JSON: "},               {"\"text\"", "not JSON: "},
    };
    for (const auto& c : cases) {
        QString reason = "stale";
        EXPECT_TRUE(TJson::stringToQMap(QString::fromUtf8(c.text), reason).isEmpty()) << c.text;
        EXPECT_TRUE(reason.startsWith(c.reason)) << c.text << ": " << reason.toStdString();
        EXPECT_TRUE(TJson::stringToQMap(QString::fromUtf8(c.text)).isEmpty()) << c.text;
    }
    QString none = "stale";
    EXPECT_EQ(TJson::stringToQMap("{\"a\":1}", none).value("a").toInt(), 1);
    EXPECT_EQ(none, "");
    EXPECT_EQ(TJson::qmapToString({}), "{}");
}

} // namespace

#include "test_tjson.moc"
