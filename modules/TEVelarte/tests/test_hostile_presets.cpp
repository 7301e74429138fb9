// Presets the painterly effect cannot honour, on the real engine and image
// server: texts that are no preset are refused and change nothing; what a
// preset holds that the engine cannot use (empty values, NaN and infinities,
// brush sets and canvases that are not installed, costs beyond the controls)
// paints as the defaults or the controls' ends would; tiny photos still paint.
#include "VelarteServerFixture.h"

#include <cmath>
#include <limits>

using namespace velartetest;

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();
const QString kNoResource = QStringLiteral("names no installed resource");

// Size and type are compared first because cv::norm throws on matrices that differ in them.
bool identical(const cv::Mat& a, const cv::Mat& b)
{
    return a.size() == b.size() && a.type() == b.type() && cv::norm(a, b, cv::NORM_INF) == 0.0;
}

// absdiff keeps the magnitude where a plain 8-bit subtraction would clip negative differences to
// 0. Both images must have the same size and type. The result is in levels of 0 to 255.
double meanAbsDiff(const cv::Mat& a, const cv::Mat& b)
{
    cv::Mat diff;
    cv::absdiff(a, b, diff);
    const cv::Scalar m = cv::mean(diff);
    return (m[0] + m[1] + m[2]) / 3.0;
}

double meanLevel(const cv::Mat& image)
{
    const cv::Scalar m = cv::mean(image);
    return (m[0] + m[1] + m[2]) / 3.0;
}

// Today's preset of a new effect with one value replaced.
QVariantMap presetWith(const QString& key, const QVariant& value)
{
    // Starting from a complete preset matters to tests that reuse one effect: applying it also
    // puts the value replaced in the round before back to its default.
    QVariantMap preset = TVelarte().getPreset();
    preset.insert(key, value);
    return preset;
}

} // namespace

class VelarteHostilePresets : public VelarteServerTest
{
protected:
    static cv::Mat photoSmall() { return photo("chelsea.png", cv::Size(240, 160)); }

    // The output of a default effect on the small photo.
    cv::Mat defaultPainting()
    {
        // A new effect on each call, so that no earlier preset can leak into the reference
        // painting.
        TVelarte effect;
        setInput(effect, photoSmall());
        EXPECT_TRUE(output(effect));
        return output8(effect);
    }

    // The effect must already have its input. An empty string from setPreset means the preset was
    // accepted.
    cv::Mat paintWith(TVelarte& effect, const QVariantMap& preset)
    {
        EXPECT_EQ(effect.setPreset(preset), "");
        EXPECT_TRUE(output(effect));
        return output8(effect);
    }
};

TEST_F(VelarteHostilePresets, TextsThatAreNoPresetChangeNothing)
{
    const struct
    {
        const char* what;
        QString text;
        // Compared as a prefix, since the parser's own detail can follow "is not JSON: ".
        QString error;
    } cases[] = {
        {"cut off", R"({"className": "TVelarte", "version": 20000, "stroke_brush_size": 0.)",
         "preset text is not JSON: "},
        {"empty", "", "preset text is not JSON: the text is empty"},
        {"blank", "  \n", "preset text is not JSON: the text is empty"},
        {"array", "[1, 2]", "preset text is not a JSON object"},
        {"empty object", "{}", "not a preset of this effect"},
        {"no version, no old keys", R"({"className": "TVelarte", "stroke_brush_size": 0.9})",
         "not a preset of this effect"},
        {"other effect", R"({"className": "TLumora", "version": 20000})", "class mismatch: TVelarte TLumora"},
        {"parameters nested one level deeper",
         R"({"className": "TVelarte", "version": 20000, "params": {"stroke_brush_size": 0.9}})",
         "not a preset of this effect"},
        {"only keys of no parameter", R"({"className": "TVelarte", "version": 20000, "brushSize": 0.9})",
         "not a preset of this effect"},
    };
    TVelarte effect;
    // A value other than the default and one undo point make side effects visible: a refused
    // preset that reset the parameters or recorded an undo step would change the state or the
    // count of 1.
    effect.setstroke_brush_size(0.3f);
    effect.setUndoPoint();
    const QVariantMap before = effect.stateData();
    // Attached after the setup above, so it counts only signals sent by the refused presets.
    QSignalSpy changed(&effect, &TEBase::paramsChanged);
    for (const auto& c : cases) {
        const QString error = effect.setPreset(c.text);
        EXPECT_TRUE(error.startsWith(c.error)) << c.what << ": " << error.toStdString();
        EXPECT_EQ(effect.stateData(), before) << c.what;
        EXPECT_EQ(effect.getNumUndos(), 1) << c.what;
    }
    EXPECT_EQ(changed.count(), 0);
    // The text form applies a stored preset like the map form; keys beside
    // the parameters are never taken into the effect's parameters.
    EXPECT_EQ(effect.setPreset(R"({"className": "TVelarte", "version": 20000, "stroke_brush_size": 0.9,
                                   "params": {"stroke_brush_size": 0.1}, "brushSize": 2})"),
              "");
    // The 0.9 beside the class name wins; the 0.1 nested under "params" is ignored once a valid
    // key stands at the top level.
    EXPECT_FLOAT_EQ(effect.stroke_brush_size(), 0.9f);
    EXPECT_EQ(effect.params().keys(), TVelarte().params().keys());
    EXPECT_FALSE(effect.getPreset().contains("brushSize"));
}

TEST_F(VelarteHostilePresets, OldPresetMissingKeysPaintsWithTheDefaults)
{
    // Half of a first-generation preset: no opacity, coverage, volume, canvas
    // or centres.
    const QVariantMap legacy = {
        {"className", "TVelarte"}, {"stroke.sets", "type05"},   {"stroke.size", 0.6},
        {"stroke.lengthscale", 0.2}, {"hsl.sat.all", 0.2},     {"adjust.contrast", 0.1},
        {"stroke.lightness", 0.1}, {"vignette.size", 0.0},
    };
    TVelarte effect;
    setInput(effect, photoSmall());
    const cv::Mat painted = paintWith(effect, legacy);

    // From here to the canvas colour, the expected values are defaults, as the preset holds no
    // keys for them.
    EXPECT_FLOAT_EQ(effect.stroke_paint_opacity(), 0.5f);
    EXPECT_FLOAT_EQ(effect.reveal_size(), 1.f);
    EXPECT_FLOAT_EQ(effect.reveal_spread(), 0.5f);
    EXPECT_FLOAT_EQ(effect.vignette_transition(), 1.f);
    EXPECT_EQ(effect.canvas_type(), "7648351e-1332-4812-883b-4d8e92f49613");
    EXPECT_EQ(effect.bg_canvas_texture_color(), QColor(255, 255, 255, 255));
    // These two come from old keys: "stroke.size" 0.6 is carried over as it is, and the "type05"
    // of "stroke.sets" is translated to the brush set's identifier.
    EXPECT_FLOAT_EQ(effect.stroke_brush_size(), 0.6f);
    EXPECT_EQ(effect.stroke_type(), "12fbba38-feef-42f0-94a3-398a15ea92cc");

    // A painting of the photo: neither black nor blank.
    EXPECT_GT(meanLevel(painted), 40.0);
    // On average a channel may be off by fewer than 45 of 255 levels, which leaves room for
    // strokes and the preset's colour changes.
    EXPECT_LT(meanAbsDiff(painted, photoSmall()), 45.0);
}

TEST_F(VelarteHostilePresets, NonFiniteNumbersPaintAsTheDefaults)
{
    const cv::Mat expected = defaultPainting();
    TVelarte effect;
    setInput(effect, photoSmall());
    // A snapshot taken before the loop. The presets change the effect's own parameters, even their
    // types, so neither the keys nor the type tests may come from the live map.
    const QVariantMap defaults = effect.params();
    int numeric = 0;
    for (auto it = defaults.cbegin(); it != defaults.cend(); ++it) {
        const int type = it.value().userType();
        const bool point = type == QMetaType::QPointF;
        // Strings, colours and other types that hold no number are skipped.
        if (type != QMetaType::Float && type != QMetaType::Int && type != QMetaType::Bool && !point)
            continue;
        ++numeric;
        for (const double bad : {kNaN, kInf, -kInf}) {
            // For points only y is made bad while x stays at 0.5, so one bad coordinate must be
            // enough to bring back the default.
            const QVariant value = point ? QVariant(QPointF(0.5, bad)) : QVariant(bad);
            const cv::Mat painted = paintWith(effect, presetWith(it.key(), value));
            EXPECT_TRUE(identical(painted, expected)) << it.key().toStdString() << " = " << bad;
        }
        // The value stays as the preset wrote it.
        EXPECT_EQ(effect.params().value(it.key()).userType(), point ? int(QMetaType::QPointF) : int(QMetaType::Double))
            << it.key().toStdString();
    }
    // The exact count keeps the type filter from silently skipping parameters; a new numeric
    // parameter has to be added to it. Each one is painted three times, 222 paintings in all.
    EXPECT_EQ(numeric, 74); // 56 of the effect, 18 of the masked-effect base

    // A property write of an infinity is stored and paints as the default too.
    effect.setPreset(TVelarte().getPreset());
    // The setter takes a float and bypasses setPreset, so this covers the second way a value can
    // get in. Infinity survives the conversion from double.
    effect.setstroke_brush_size(float(kInf));
    EXPECT_TRUE(std::isinf(effect.stroke_brush_size()));
    ASSERT_TRUE(output(effect));
    EXPECT_TRUE(identical(output8(effect), expected));
}

TEST_F(VelarteHostilePresets, MissingBrushSetsAndCanvasesPaintWithTheDefaults)
{
    const cv::Mat expected = defaultPainting();
    const struct
    {
        const char* what;
        QString brushSet;
        QString canvas;
    } cases[] = {
        {"not installed", "00000000-0000-4000-8000-000000000000", "ffffffff-ffff-4fff-bfff-ffffffffffff"},
        {"traversal", "../../../etc/passwd", "/tmp/x"},
        {"upper case", "E626558C-77DC-4B33-B795-CA2642B2ED21", "7648351E-1332-4812-883B-4D8E92F49613"},
        {"trailing text", "e626558c-77dc-4b33-b795-ca2642b2ed21/x", "7648351e-1332-4812-883b-4d8e92f49613\n"},
        {"empty", "", ""},
    };
    for (const auto& c : cases) {
        // A new effect for each case, as the message is expected once per effect and value, not
        // once per run.
        TVelarte effect;
        setInput(effect, photoSmall());
        // Cleared after the input is set and before the first painting, so the counts below cover
        // both runs of this case.
        LogRecorder::clear();
        QVariantMap preset = presetWith("stroke_type", c.brushSet);
        preset.insert("canvas_type", c.canvas);
        const cv::Mat painted = paintWith(effect, preset);
        // A second run with another stroke value logs nothing new.
        effect.setstroke_rotation(0.2f);
        // The changed rotation requests a different painting with the same bad names, which is
        // where a repeated message would show up.
        ASSERT_TRUE(output(effect)) << c.what;

        // Two cases spell the default names in upper case or with text added. Their painting would
        // match even if the names were accepted, so only the log lines below prove the refusal.
        EXPECT_TRUE(identical(painted, expected)) << c.what;
        EXPECT_EQ(effect.stroke_type(), c.brushSet) << c.what << ": the property keeps the value";
        const QStringList logged = LogRecorder::startingWith("TVelarteWorker - \"stroke_type\" " + kNoResource);
        ASSERT_EQ(logged.size(), 1) << c.what;
        // The message also names the brush set used in its place, the default one.
        EXPECT_TRUE(logged[0].contains("e626558c-77dc-4b33-b795-ca2642b2ed21")) << logged[0].toStdString();
        EXPECT_EQ(LogRecorder::countStartingWith("TVelarteWorker - \"canvas_type\" " + kNoResource), 1) << c.what;
        // A refused name must be caught before any file is opened; a failed load would mean it had
        // been used in a path.
        EXPECT_EQ(LogRecorder::countStartingWith("mygl::file::load failed"), 0) << c.what;
    }
}

TEST_F(VelarteHostilePresets, CostsBeyondTheControlsPaintAsTheControlsEnd)
{
    const struct
    {
        const char* key;
        double end; // the control's end
    } cases[] = {
        {"stroke_brush_size", 1.0}, {"stroke_length", 1.0},           {"stroke_width", 1.0},
        {"stroke_smudgesize", 1.0}, {"bg_canvas_texture_scale", 1.0},
    };
    TVelarte effect;
    setInput(effect, photoSmall());
    for (const auto& c : cases) {
        // The reference is painted by the same effect at the control's end, with all other
        // parameters at their defaults.
        const cv::Mat atEnd = paintWith(effect, presetWith(c.key, c.end));
        for (const double far : {1e4, 1e9}) {
            const cv::Mat painted = paintWith(effect, presetWith(c.key, far));
            EXPECT_TRUE(identical(painted, atEnd)) << c.key << " = " << far;
            // The limit applies only when painting: the stored parameter still reads 1e4 or 1e9,
            // so saving the preset again keeps what was written.
            EXPECT_EQ(effect.params().value(c.key).toDouble(), far) << c.key;
        }
    }
}

TEST_F(VelarteHostilePresets, PhotosSmallerThanAStrokeStillPaint)
{
    // Width comes first in cv::Size. The sizes run from a single pixel to 31 x 17, each tried on
    // the canvas colour and on the photo background.
    for (const cv::Size size : {cv::Size(1, 1), cv::Size(5, 3), cv::Size(31, 17)}) {
        const cv::Mat small = photo("chelsea.png", size);
        for (const bool photoBackground : {false, true}) {
            TVelarte effect;
            effect.setbg_type(photoBackground);
            setInput(effect, small);
            ASSERT_TRUE(output(effect)) << size;
            const cv::Mat painted = output8(effect);
            // Must stop here on a wrong size, because absdiff in the next check throws on matrices
            // of different sizes.
            ASSERT_EQ(painted.size(), size);
            // Fewer than 30 of 255 levels on average, about 12 %, so a blank or black result would
            // fail on a photo of middle tones.
            EXPECT_LT(meanAbsDiff(painted, small), 30.0) << size << " on " << (photoBackground ? "photo" : "colour");
        }
    }
}
