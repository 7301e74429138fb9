// The painterly pipeline on the image server: image sizes per mode, which
// cached stage runs after which change (counted by the stages' debug lines),
// progressive previews, determinism, smudge-only reruns and the two-effect
// flow-map case. Real photos, resized where a case needs a size.
#include "DrawLog.h"
#include "VelarteServerFixture.h"

#include <QDir>

using namespace velartetest;

namespace {

QString sizeText(const QSize& size)
{
    return QString("QSize(%1, %2)").arg(size.width()).arg(size.height());
}

double meanAbsDiff(const cv::Mat& a, const cv::Mat& b)
{
    cv::Mat diff;
    cv::absdiff(a, b, diff);
    const cv::Scalar m = cv::mean(diff);
    return (m[0] + m[1] + m[2]) / 3.0;
}

bool identical(const cv::Mat& a, const cv::Mat& b)
{
    return a.size() == b.size() && a.type() == b.type() && cv::norm(a, b, cv::NORM_INF) == 0.0;
}

} // namespace

using VelartePipeline = VelarteServerTest;

TEST_F(VelartePipeline, ImageSizesOfEachMode)
{
    const zvtest::DrawLog draws;
    struct Case
    {
        const char* name;
        QSize input;
        bool lowResolution;
        bool outputRun; // else a preview (decimation 2 for the 4000 x 3000 input)
        QSize preprocessing;
        QSize working;
        QSize result; // output size, or the size the previewer receives
    };
    const Case cases[] = {
        {"large input, preview", {4000, 3000}, false, false, {2048, 1536}, {2000, 1500}, {2000, 1500}},
        {"small input", {1000, 800}, false, true, {1000, 800}, {1000, 800}, {1000, 800}},
        {"low resolution, resized", {3000, 2000}, true, true, {2048, 1365}, {2048, 1365}, {3000, 2000}},
        {"low resolution, factor 1", {1500, 1000}, true, true, {1500, 1000}, {1500, 1000}, {1500, 1000}},
        // 2048 / 2060 > 0.99: still handed back at the decimated size.
        {"low resolution, 2060 px", {2060, 1030}, true, true, {2048, 1024}, {2048, 1024}, {2060, 1030}},
    };
    uint previewer = 9100;
    for (const Case& c : cases) {
        TVelarte effect;
        effect.setPreviewerUid(++previewer);
        effect.setLowResolutionMode(c.lowResolution);
        effect.setdensity_level(0);
        setInput(effect, photo("rocket.jpg", cv::Size(c.input.width(), c.input.height())));
        LogRecorder::clear();
        ASSERT_TRUE(c.outputRun ? output(effect) : preview(effect)) << c.name;

        const QStringList prep = LogRecorder::startingWith(kPreprocessing);
        ASSERT_EQ(prep.size(), 1) << c.name;
        EXPECT_TRUE(prep[0].contains(sizeText(c.preprocessing))) << c.name << ": " << prep[0].toStdString();
        const QStringList working = LogRecorder::startingWith("***********Input Size:********");
        ASSERT_EQ(working.size(), 1) << c.name;
        EXPECT_TRUE(working[0].contains(sizeText(c.working))) << c.name << ": " << working[0].toStdString();
        if (c.outputRun) {
            EXPECT_EQ(effect.output().size(), c.result) << c.name;
        } else {
            EXPECT_EQ(draws.record(previewer).size, c.result) << c.name;
        }
    }
}

TEST_F(VelartePipeline, CachedStagesRunOnlyAfterTheirInputsChange)
{
    TVelarte effect;
    const cv::Mat coffee = photo("coffee.png");
    setInput(effect, coffee);

    // The expected runs of preprocessing, placement, adjustment, painting, smudge.
    struct Step
    {
        const char* change;
        std::function<void()> apply;
        StageRuns expected;
    };
    const std::vector<Step> steps = {
        {"first run", [] {}, {1, 1, 1, 1, 1}},
        {"same request again, forced", [] {}, {0, 0, 0, 0, 1}},
        {"hsl.sat.red", [&] { effect.sethsl_sat_red(0.4f); }, {0, 0, 1, 1, 1}},
        {"density.level", [&] { effect.setdensity_level(2); }, {0, 1, 0, 1, 1}},
        {"stroke size (a painting key)", [&] { effect.setstroke_brush_size(0.7f); }, {0, 0, 0, 1, 1}},
        {"smudge size", [&] { effect.setstroke_smudgesize(0.3f); }, {0, 0, 0, 0, 1}},
        {"canvas texture", [&] { effect.setbg_canvas_texture_strength(0.5f); }, {0, 0, 0, 0, 1}},
        {"stroke thickness (not copied)", [&] { effect.setstroke_thickness(0.9f); }, {0, 0, 0, 0, 1}},
        // 600 x 400 stays below 2048: the working size and uid do not change.
        {"low resolution, same size", [&] { effect.setLowResolutionMode(true); }, {0, 0, 0, 0, 1}},
        {"back to a placed level", [&] { effect.setdensity_level(0); }, {0, 1, 0, 1, 1}},
        {"new input", [&] { setInput(effect, photo("chelsea.png")); }, {1, 1, 1, 1, 1}},
    };
    for (const Step& step : steps) {
        step.apply();
        LogRecorder::clear();
        ASSERT_TRUE(run(effect, [&] { effect.procPreview(true); })) << step.change;
        EXPECT_EQ(StageRuns::counted(), step.expected) << step.change;
        // The first run and a new input reset the placed strokes.
        EXPECT_EQ(LogRecorder::countStartingWith(kInputChanged), step.expected.preprocessing) << step.change;
    }
}

TEST_F(VelartePipeline, OnlyInteractivePreviewsShowThePaintingGrow)
{
    const zvtest::DrawLog draws;
    TVelarte effect;
    setInput(effect, photo("coffee.png"));
    effect.setdensity_level(2);
    struct Case
    {
        const char* name;
        bool outputRun;
        bool showPainting;
        bool lowResolution;
        int minDraws, maxDraws; // draws the previewer receives in the run
    };
    // A preview paints in six to twelve steps (or one per batch), then the
    // core shows the result; output and the other previews show no steps.
    const Case cases[] = {
        {"preview", false, true, false, 7, 13},
        {"output", true, true, false, 0, 0},
        {"preview, painting hidden", false, false, false, 1, 1},
        {"preview, low resolution", false, true, true, 1, 1},
        {"preview again", false, true, false, 7, 13},
    };
    uint previewer = 9200;
    float rotation = 0.f;
    for (const Case& c : cases) {
        effect.setPreviewerUid(++previewer);
        effect.setShowPainting(c.showPainting);
        effect.setLowResolutionMode(c.lowResolution);
        effect.setstroke_rotation(rotation += 0.1f); // the painting runs every time
        LogRecorder::clear();
        ASSERT_TRUE(c.outputRun ? output(effect) : preview(effect)) << c.name;
        EXPECT_EQ(LogRecorder::countStartingWith(kPainting), 1) << c.name;
        const int drawn = draws.record(previewer).count;
        EXPECT_GE(drawn, c.minDraws) << c.name;
        EXPECT_LE(drawn, c.maxDraws) << c.name;
    }
}

TEST_F(VelartePipeline, SameInputAndParametersPaintTheSameImage)
{
    TVelarte effect;
    const cv::Mat coffee = photo("coffee.png");
    effect.setstroke_smudgesize(0.2f);
    effect.setbg_canvas_texture_strength(0.6f);
    setInput(effect, coffee);
    ASSERT_TRUE(output(effect));
    const cv::Mat first = output8(effect);

    // The same pixels under a new uid: every stage runs again.
    setInput(effect, coffee.clone());
    LogRecorder::clear();
    ASSERT_TRUE(output(effect));
    EXPECT_EQ(StageRuns::counted(), (StageRuns{1, 1, 1, 1, 1}));
    EXPECT_TRUE(identical(output8(effect), first));

    // A painting is not the photo, and not a blank canvas.
    EXPECT_GT(meanAbsDiff(first, coffee), 3.0);
    cv::Scalar mean, deviation;
    cv::meanStdDev(first, mean, deviation);
    EXPECT_GT(deviation[0], 10.0);
    cv::Mat bgr;
    cv::cvtColor(first, bgr, cv::COLOR_RGB2BGR);
    cv::imwrite(QDir::current().filePath("painted-coffee.png").toStdString(), bgr);
}

TEST_F(VelartePipeline, SmudgeAndCanvasChangesPaintWhatAFreshEffectPaints)
{
    const TSMat coffee(photo("coffee.png"), TUid().uid());
    const std::vector<std::pair<float, float>> settings = {{0.2f, 0.5f}, {0.f, 0.5f}, {0.7f, 0.9f}, {0.4f, 0.9f}};
    const auto paint = [&](TVelarte& effect, const std::pair<float, float>& setting) {
        effect.setstroke_smudgesize(setting.first);
        effect.setbg_canvas_texture_strength(setting.second);
        EXPECT_TRUE(output(effect));
        return output8(effect);
    };
    // One effect reruns only the smudge and texture stages.
    std::vector<cv::Mat> reruns;
    {
        TVelarte effect;
        effect.setInput(coffee);
        for (const auto& setting : settings) {
            LogRecorder::clear();
            reruns.push_back(paint(effect, setting));
            if (reruns.size() > 1)
                EXPECT_EQ(StageRuns::counted(), (StageRuns{0, 0, 0, 0, 1})) << setting.first;
        }
    }
    for (size_t i = 0; i < settings.size(); ++i) {
        TVelarte fresh;
        fresh.setInput(coffee);
        EXPECT_TRUE(identical(paint(fresh, settings[i]), reruns[i])) << settings[i].first << " " << settings[i].second;
    }
}

TEST_F(VelartePipeline, DensityAndBrushSizeChangeTheStrokes)
{
    TVelarte effect;
    const cv::Mat coffee = photo("coffee.png");
    setInput(effect, coffee);
    const auto paintWith = [&](int level, float size) {
        effect.setdensity_level(level);
        effect.setstroke_brush_size(size);
        EXPECT_TRUE(output(effect));
        return output8(effect);
    };
    const cv::Mat coarse = paintWith(0, 0.5f);
    const cv::Mat fine = paintWith(2, 0.5f);
    // More and smaller strokes follow the photo's detail more closely.
    EXPECT_LT(meanAbsDiff(fine, coffee), meanAbsDiff(coarse, coffee));

    LogRecorder::clear();
    const cv::Mat small = paintWith(2, 0.3f);
    const cv::Mat large = paintWith(2, 0.8f);
    EXPECT_EQ(LogRecorder::countStartingWith(kPlacement), 0) << "a size change keeps the placed strokes";
    EXPECT_GT(meanAbsDiff(small, large), 1.0);
    EXPECT_LT(meanAbsDiff(small, coffee), meanAbsDiff(large, coffee));
}

TEST_F(VelartePipeline, TwoEffectsNeverPaintWithEachOthersFlowMap)
{
    const TSMat coffee(photo("coffee.png"), TUid().uid());
    TVelarte first;
    TVelarte second;
    for (TVelarte* effect : {&first, &second}) {
        effect->setstroke_smudgesize(0.6f); // the smudge follows the flow map
        effect->setdensity_level(0);
    }
    first.setInput(coffee);
    // Another photo of the same size: its flow map would fit, and be wrong.
    second.setInput(TSMat(photo("chelsea.png", cv::Size(600, 400)), TUid().uid()));
    // The second effect paints first, so the cache holds the first one's
    // preprocessing when the second effect gets the same image (same uid).
    ASSERT_TRUE(output(second));
    ASSERT_TRUE(output(first));
    const cv::Mat expected = output8(first);

    second.setInput(coffee);
    LogRecorder::clear();
    ASSERT_TRUE(output(second));
    EXPECT_EQ(LogRecorder::countStartingWith(kPreprocessing), 1) << "the second effect's flow map is computed for it";
    EXPECT_TRUE(identical(output8(second), expected));
}

TEST_F(VelartePipeline, EffectWithoutInputReturnsWithoutOutput)
{
    TVelarte effect;
    LogRecorder::clear();
    EXPECT_TRUE(output(effect));
    EXPECT_TRUE(effect.output().isEmpty());
    EXPECT_EQ(StageRuns::counted(), (StageRuns{0, 0, 0, 0, 0}));
}
