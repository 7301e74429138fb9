// The luminous-edge pipeline on the image server: pass-through, working
// sizes, which cached stage runs after which change (counted by the stages'
// debug lines), stage keys of near-equal ids, scale and format of the result,
// determinism and the error of a pass that did not build.
#include "LumoraServerFixture.h"

#include "GLCache.h"
#include "GLTestContext.h"
#include "LumoraStageValues.h"
#include "RenderPass.h"
#include "TImpServerThread.h"

#include <QMutexLocker>
#include <limits>
#include <set>
#include <unordered_map>

using namespace lumoratest;

namespace {

// Prefixes are matched against the start of logged lines, so rewording a stage's debug line makes
// its count drop to 0. kWorking also begins the full text that WorkingSizeHalvesAboveTheLimit
// compares.
const QString kBase = QStringLiteral("finish base adjust.");
const QString kStage1 = QStringLiteral("finish stage1 lumora.");
const QString kStage2 = QStringLiteral("finish stage2 lumora.");
const QString kWorking = QStringLiteral("input width and height:");

struct StageRuns
{
    // Counts cover whatever the recorder holds at that moment, so a case that runs the effect more
    // than once clears the recorder before the run it measures. Initialiser lists such as {0, 1,
    // 1} follow this member order.
    int base, stage1, stage2;
    static StageRuns counted() { return {LogRecorder::countStartingWith(kBase), LogRecorder::countStartingWith(kStage1), LogRecorder::countStartingWith(kStage2)}; }
    bool operator==(const StageRuns& o) const { return base == o.base && stage1 == o.stage1 && stage2 == o.stage2; }
};

// GoogleTest prints a failed comparison through this operator, which makes a wrong count readable
// by stage.
std::ostream& operator<<(std::ostream& os, const StageRuns& r)
{
    return os << "{base " << r.base << ", stage1 " << r.stage1 << ", stage2 " << r.stage2 << "}";
}

// What the last doProc handed back.
struct Result
{
    QSize size;
    GLenum format = 0;
    float scale = 0;
};
// Guards g_result: doProc stores into it while a worker runs, and the test body reads it through
// lastResult.
QMutex g_resultMutex;
Result g_result;

class ProbeWorker : public TLumoraWorker
{
public:
    using TLumoraWorker::TLumoraWorker;
    QString doProc(TSFbo& io) override
    {
        // The real work runs before the lock is taken, and io is read only afterwards, so size,
        // format and scale describe the frame as handed back. An empty frame is recorded with
        // format 0 instead of being asked for one.
        const QString error = TLumoraWorker::doProc(io);
        QMutexLocker lock(&g_resultMutex);
        g_result = {io.size(), io.isEmpty() ? 0u : io.internalFormat(), io.scale()};
        return error;
    }
};

TEBaseWorker* createProbeWorker(const QString& name, unsigned a, unsigned b)
{
    return new ProbeWorker(name, a, b);
}

// A worker whose scarify pass did not build.
class BrokenWorker : public TLumoraWorker
{
public:
    BrokenWorker(const QString& name, unsigned a, unsigned b) : TLumoraWorker(name, a, b)
    {
        // The entry stays in the map with a null value, as for a pass that failed to build.
        // Replacing the freed pointer at once leaves no dangling one behind the key.
        delete passes.value("Scarify");
        passes["Scarify"] = nullptr;
    }
};

TEBaseWorker* createBrokenWorker(const QString& name, unsigned a, unsigned b)
{
    return new BrokenWorker(name, a, b);
}

Result lastResult()
{
    // The returned copy is made before the lock is released, so a caller never sees a half-written
    // Result.
    QMutexLocker lock(&g_resultMutex);
    return g_result;
}

bool identical(const cv::Mat& a, const cv::Mat& b)
{
    // Size and type are compared first because cv::norm throws on mismatched arrays. A largest
    // difference of 0 means equality in each channel, with no tolerance.
    return a.size() == b.size() && a.type() == b.type() && cv::norm(a, b, cv::NORM_INF) == 0.0;
}

// The input as the worker sees it at full size: uploaded as GL_R11F_G11F_B10F.
cv::Mat asWorkingImage(const cv::Mat& rgb)
{
    // The context must exist before the TSFbo is built and outlive it. The pixels are copied into
    // out, which is used after both are gone.
    zvtest::GLTestContext gl;
    cv::Mat out;
    TSFbo(rgb, GL_R11F_G11F_B10F).dataToMat(CV_16UC3).copyTo(out);
    return out;
}

// A light-weight setting: the whole chain runs, no flow stage.
void cheapSettings(TLumora& effect)
{
    // One value away from its default is enough to end the pass-through.
    effect.sethsl_hue_red(0.2f);
}

} // namespace

class LumoraPipeline : public LumoraServerTest
{
protected:
    void SetUp() override
    {
        LumoraServerTest::SetUp();
        // Comes after the base SetUp so that the probe is the factory in force when the test body
        // starts. Without it lastResult would not be updated.
        useWorkerFactory(createProbeWorker);
    }
    // Puts the plain worker back, so tests that follow do not run on the probe or on the broken
    // worker.
    void TearDown() override { useWorkerFactory(createTLumoraWorker); }
};

TEST_F(LumoraPipeline, DefaultsPassTheInputThrough)
{
    TLumora effect;
    const cv::Mat coffee = photo("coffee.png");
    const uint uid = TUid().uid();
    setInput(effect, coffee, uid);
    // The key the base stage of this input takes with the default base values.
    const QSize size(coffee.cols, coffee.rows);
    // Must repeat the worker's own derivation, in the same order. With a wrong key the check that
    // nothing is cached would pass for no reason; the later check that the same key is filled
    // rules that out.
    const uint workingUid = TUid::hash(TUid::hash(uid, 1u), uint(GL_R11F_G11F_B10F));
    const uint baseKey = LumoraStageValues::stageKey({"sbasesharpness", "sbaseradius"},
                                                     {{"sbasesharpness", 0.f}, {"sbaseradius", 0.f}}, workingUid, size);
    // Looks the key up anew at each call: empty after the pass-through, filled once the chain has
    // run.
    const auto baseCached = [&] { return !GLCache::get(TLumoraWorker::baseAdjustCacheKey, baseKey).isEmpty(); };

    ASSERT_EQ(output(effect), QString());
    EXPECT_TRUE(identical(effect.output().mat(), asWorkingImage(coffee)));
    EXPECT_EQ(LogRecorder::countStartingWith(kWorking), 0) << "nothing logged";
    EXPECT_EQ(StageRuns::counted(), (StageRuns{0, 0, 0}));
    EXPECT_FALSE(baseCached());

    // The two secondary coverage keys that nothing reads end the pass-through
    // only: the chain then runs on default values.
    effect.setsvignetteSize1(0.7f);
    LogRecorder::clear();
    ASSERT_EQ(output(effect), QString());
    EXPECT_EQ(LogRecorder::countStartingWith(kWorking), 1);
    EXPECT_TRUE(baseCached());
}

TEST_F(LumoraPipeline, WorkingSizeHalvesAboveTheLimit)
{
    const struct
    {
        // The limit itself is still allowed: width 4096 stays, 4097 is halved. Low resolution
        // lowers the limit to 2048. Odd sizes round up, so 4097 gives 2049 and 2049 gives 1025.
        QSize input;
        bool lowResolution;
        QSize working;
    } cases[] = {
        {{4096, 3000}, false, {4096, 3000}},
        {{4097, 3000}, false, {2049, 1500}},
        {{2049, 1000}, true, {1025, 500}},
        {{2048, 1000}, true, {2048, 1000}},
    };
    const cv::Mat rocket = photo("rocket.jpg");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input.width());
        TLumora effect;
        cheapSettings(effect);
        effect.setLowResolutionMode(c.lowResolution);
        cv::Mat image;
        cv::resize(rocket, image, cv::Size(c.input.width(), c.input.height()), 0, 0, cv::INTER_NEAREST);
        setInput(effect, image);
        LogRecorder::clear();
        ASSERT_EQ(output(effect), QString());
        // Comparing the whole list also checks that the size is logged exactly once per run.
        ASSERT_EQ(LogRecorder::startingWith(kWorking),
                  QStringList{QString("input width and height: %1 , %2").arg(c.working.width()).arg(c.working.height())});
        EXPECT_EQ(lastResult().size, c.input) << "handed back at the input's size";
        EXPECT_EQ(effect.output().size(), c.input);
    }
}

TEST_F(LumoraPipeline, StagesRecomputedOnlyAfterTheirKeysChange)
{
    TLumora effect;
    effect.setsradius(0.3f);
    effect.setssharpness(0.4f);
    effect.setsradius1(0.2f);
    setInput(effect, photo("coffee.png"));
    struct Step
    {
        const char* change;
        std::function<void()> apply;
        StageRuns expected;
    };
    // Steps build on each other: settings and cached stages carry over, so reordering them can
    // change the expected counts. A change reruns its own stage and those after it: sradius1 gives
    // {0, 0, 1}, sdiffusion {0, 1, 1}, sbasesharpness {1, 1, 1}. Low resolution reruns nothing, as
    // the 600 x 400 photo is under both limits.
    const std::vector<Step> steps = {
        {"first run", [] {}, {1, 1, 1}},
        {"same request again", [] {}, {0, 0, 0}},
        {"hsl_hue_red", [&] { effect.sethsl_hue_red(0.3f); }, {0, 0, 0}},
        {"postsharpness", [&] { effect.setpostsharpness(0.5f); }, {0, 0, 0}},
        {"smudgesize", [&] { effect.setsmudgesize(0.2f); }, {0, 0, 0}},
        {"vignette_midpoint", [&] { effect.setvignette_midpoint(0.5f); }, {0, 0, 0}},
        {"sradius1", [&] { effect.setsradius1(0.25f); }, {0, 0, 1}},
        {"lumora_type1", [&] { effect.setlumora_type1(false); }, {0, 0, 1}},
        {"svignetteSpread1 (read by nothing)", [&] { effect.setsvignetteSpread1(0.9f); }, {0, 0, 0}},
        {"sdiffusion", [&] { effect.setsdiffusion(0.4f); }, {0, 1, 1}},
        {"svignetteSize", [&] { effect.setsvignetteSize(0.3f); }, {0, 1, 1}},
        {"sbasesharpness", [&] { effect.setsbasesharpness(-0.4f); }, {1, 1, 1}},
        {"low resolution, same size", [&] { effect.setLowResolutionMode(true); }, {0, 0, 0}},
        {"new input", [&] { setInput(effect, photo("coffee.png")); }, {1, 1, 1}},
    };
    for (const Step& step : steps) {
        step.apply();
        // Cleared after the change and before the run, so the counts belong to this step alone.
        LogRecorder::clear();
        ASSERT_EQ(run(effect, [&] { effect.procPreview(true); }), QString()) << step.change;
        EXPECT_EQ(StageRuns::counted(), step.expected) << step.change;
        EXPECT_EQ(LogRecorder::countStartingWith("postsharpness:"), 1) << step.change << ": the finishing chain always runs";
    }
}

TEST_F(LumoraPipeline, InputsWhoseIdsShareTheirHighBitsGetTheirOwnStages)
{
    // Two input uids whose working-image ids, hashed with the size, are the
    // same number once converted to float: a key seeded with that float would
    // hand the second input the first one's stages.
    const cv::Mat coffee = photo("coffee.png");
    const QSize size(coffee.cols, coffee.rows);
    // Same derivation as the working id in DefaultsPassTheInputThrough, with the size hashed in
    // last.
    const auto workingId = [&](uint uid) {
        return TUid::hash(TUid::hash(TUid::hash(uid, 1u), uint(GL_R11F_G11F_B10F)), size);
    };
    // A float keeps 24 significant bits, so ids above 2^31 are rounded to multiples of 256:
    // 4000000001 and 4000000002 both become 4000000000.
    std::unordered_map<float, uint> seen;
    uint first = 0, second = 0;
    // 0 stands for "not found yet", which works because the candidates start at 900001.
    for (uint uid = 900001; uid < 1100000 && !second; ++uid) {
        const uint id = workingId(uid);
        const auto [it, inserted] = seen.emplace(float(id), uid);
        // On a repeated float, emplace keeps the earlier uid and returns its entry. Pairs whose
        // full ids are equal are skipped, since no key built from the id could tell them apart.
        if (!inserted && workingId(it->second) != id) {
            first = it->second;
            second = uid;
        }
    }
    ASSERT_NE(second, 0u) << "no pair found";

    TLumora effect;
    effect.setsbasesharpness(0.5f);
    effect.setssharpness(0.4f);
    setInput(effect, coffee, first);
    ASSERT_EQ(output(effect), QString());
    const cv::Mat coffeeResult = output8(effect);

    cv::Mat other;
    // Brought to the same size because the size is part of the id; with another size the keys
    // would differ anyway and the pair would prove nothing.
    cv::resize(photo("chelsea.png"), other, coffee.size());
    setInput(effect, other, second);
    LogRecorder::clear();
    ASSERT_EQ(output(effect), QString());
    EXPECT_EQ(StageRuns::counted(), (StageRuns{1, 1, 1}));
    EXPECT_FALSE(identical(output8(effect), coffeeResult));
}

TEST_F(LumoraPipeline, ResultCarriesTheScaleAndFormatAndRepeats)
{
    TLumora effect;
    effect.setsradius(0.2f);
    effect.setssharpness(0.5f);
    const cv::Mat coffee = photo("coffee.png");
    setInput(effect, coffee);
    ASSERT_EQ(output(effect), QString());
    EXPECT_EQ(lastResult().format, GLenum(GL_R11F_G11F_B10F));
    EXPECT_EQ(lastResult().scale, 1.f);
    const cv::Mat once = output8(effect);

    // A preset thumbnail of the 600 x 400 photo runs at decimation 2.
    QSignalSpy thumbnails(&effect, &TEffect::presetImage);
    // The thumbnail arrives later by signal, so the spy is connected before the request and
    // lastResult is read only after the wait. Decimation 2 gives scale 1/2 = 0.5 and 600 x 400
    // becomes 300 x 200.
    ASSERT_EQ(effect.procPreset("thumb", effect.params()), "");
    ASSERT_TRUE(effecttest::waitFor([&] { return thumbnails.count() > 0; }));
    EXPECT_EQ(lastResult().format, GLenum(GL_R11F_G11F_B10F));
    EXPECT_EQ(lastResult().scale, 0.5f);
    EXPECT_EQ(lastResult().size, QSize(300, 200));

    // The same pixels under a new uid: every stage runs again, to the same result.
    setInput(effect, coffee);
    LogRecorder::clear();
    ASSERT_EQ(output(effect), QString());
    EXPECT_EQ(StageRuns::counted(), (StageRuns{1, 1, 1}));
    EXPECT_TRUE(identical(output8(effect), once));
}

TEST_F(LumoraPipeline, HostilePresetValuesFinishWithAnImage)
{
    // As a preset from elsewhere may carry them: the setters would refuse a NaN.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    TLumora effect;
    QVariantMap state = effect.stateData();
    // toMap returns a copy, so the changed params have to be inserted into the state again before
    // it is set.
    QVariantMap params = state.value("params").toMap();
    const QVariantMap hostile = {{"sradius", std::numeric_limits<float>::infinity()},
                                 {"sscarify", 0.5f},
                                 {"slinewidth", 1e30f},
                                 {"sbasesharpness", 0.5f},
                                 {"sbaseradius", 1e30f},
                                 {"postsharpsize", 1e30f},
                                 {"smudgesize", 1e30f},
                                 {"ssharpness", nan},
                                 {"hsl_hue_red", nan},
                                 {"vignette_midpoint", nan}};
    for (auto it = hostile.begin(); it != hostile.end(); ++it)
        params.insert(it.key(), it.value());
    state.insert("params", params);
    effect.setStateData(state);
    setInput(effect, photo("coffee.png", cv::Size(64, 48)));
    ASSERT_EQ(output(effect), QString());
    cv::Mat asFloat;
    effect.output().mat().convertTo(asFloat, CV_32F);
    EXPECT_TRUE(cv::checkRange(asFloat));
    // NaN is unequal even to itself, so an equality check could not confirm it.
    EXPECT_TRUE(std::isnan(effect.ssharpness())) << "the stored value is left as it is";
}

TEST_F(LumoraPipeline, MissingPassIsAnError)
{
    // Replaces the probe from SetUp before the effect is created; TearDown restores the plain
    // worker.
    useWorkerFactory(createBrokenWorker);
    TLumora effect;
    const cv::Mat coffee = photo("coffee.png");
    setInput(effect, coffee);
    // Ends the pass-through, which runs no stage and would not show the missing pass.
    effect.setsradius(0.2f);
    const QString message = output(effect);
    EXPECT_TRUE(message.startsWith("failed: ")) << message.toStdString();
    EXPECT_TRUE(message.contains("Scarify")) << message.toStdString();
    EXPECT_EQ(LogRecorder::countStartingWith(kBase), 0) << "no stage ran";
}
