// Effects and their workers through the image server: preview and output on
// the server thread, parameter change rules, error and exception results,
// input uids, post-processing, queue handling, presets and the quit handshake.
#include "CutOutEdge.h"
#include "CvUtils.h"
#include "DrawLog.h"
#include "EffectTestSupport.h"
#include "TEFactory.h"
#include "TEffectMask.h"
#include "TEffectMaskWorker.h"
#include "TImpServer.h"
#include "TImpServerThread.h"

#include <QCoreApplication>
#include <QMap>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QMutex>
#include <QSemaphore>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QThread>
#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <functional>
#include <stdexcept>

namespace {

using effecttest::waitFor;

// What the test worker does in doProc, chosen by its "behaviour" parameter.
enum Behaviour { Invert = 0, Throw = 1, ReturnError = 2, Gated = 3, Progress = 4, Blur = 5 };

// A Gated request waits in doProc until the test opens the gate.
QSemaphore g_gate;

// What the worker saw, one entry per doProc, read by the tests.
struct WorkerCall
{
    // Compared with TImpServerThread::current() to show that doProc ran on the server thread and
    // not on the test's.
    QThread* thread = nullptr;
    // "PREVIEW" or "OUTPUT", as the worker reports it while the request runs.
    QString procMode;
    // Divisor between the full input and the image the worker processes: 1 is full size, 2 turns
    // 4000x3000 into 2000x1500.
    int decimation = 0;
    float gain = 0.f;
    // Uid of the input at the request's own decimation. Tests compare it across requests to see
    // whether the input image counts as the same one.
    uint inputFboUid = 0;
    // Uid of the input at decimation 1. It equals inputFboUid when decimation is 1 and differs
    // from it otherwise.
    uint fullInputFboUid = 0;
    QSize inputFboSize;
};

// Guards g_calls, which the server thread appends to while the test thread polls it through
// calls().
QMutex g_callsMutex;
QList<WorkerCall> g_calls;
// Set by the worker factory below. The test reads it once a request has finished, when the worker
// must already exist.
QThread* g_workerCreatedOn = nullptr;

// Returns a copy taken under the lock, so a test can index or loop over it while the worker goes
// on appending.
QList<WorkerCall> calls()
{
    QMutexLocker lock(&g_callsMutex);
    return g_calls;
}

// The list is global and outlives a single test. The fixture's SetUp empties it, and tests that
// count calls per step empty it again in between.
void clearCalls()
{
    QMutexLocker lock(&g_callsMutex);
    g_calls.clear();
}

} // namespace

// A masked effect with one parameter of its own, declared like a module's.
class TTestEffect : public TEffectMask
{
    Q_OBJECT
    Q_PROPERTY(float gain READ gain WRITE setgain NOTIFY gainChanged)
    Q_PROPERTY(int behaviour READ behaviour WRITE setbehaviour NOTIFY behaviourChanged)

public:
    explicit TTestEffect(QObject* parent = nullptr)
        : TEffectMask(parent)
    {
        // Both parameters are defined before finalizeConstructor, and the defaults here (0.5 and
        // Invert) are what a test gets when it sets nothing. The names must match the strings used
        // in the accessors and in doProc.
        defineParam<float>("gain", 0.5f, true);
        defineParam<int>("behaviour", Invert, true);
        finalizeConstructor("TTestEffect", ver(1, 0));
    }
    // The value lives in the parameter store and has no member of its own, so the setter, a preset
    // and QML all end up at the same value.
    float gain() const { return paramValue<float>("gain"); }
    int behaviour() const { return paramValue<int>("behaviour"); }

public slots:
    void setgain(float value)
    {
        // setParamValue returns true only when the value counts as changed, so a step within the
        // tolerance stays silent: from 0.5 to 0.5000005 nothing is emitted, to 0.500002 the signal
        // goes out.
        if (setParamValue<float>("gain", value))
            emit gainChanged(value);
    }
    void setbehaviour(int value)
    {
        if (setParamValue<int>("behaviour", value))
            emit behaviourChanged(value);
    }

signals:
    void gainChanged(float value);
    void behaviourChanged(int value);
};

// Inverts the input's colour (as RGBA16F) or blurs it, or fails in the ways
// the tests ask for.
class TTestEffectWorker : public TEffectMaskWorker
{
public:
    using TEffectMaskWorker::TEffectMaskWorker;

    // Records what it sees, then acts on "behaviour". An empty return string means success, other
    // text fails the request and reaches the test as the third procDone argument. Gated and
    // Progress leave the switch with break and go on to the inversion, while Blur sets its own
    // output and returns early.
    QString doProc(TSFbo& out) override
    {
        WorkerCall call;
        call.thread = QThread::currentThread();
        call.procMode = procMode();
        call.decimation = decimation();
        call.gain = paramValue<float>("gain");
        const TSFbo in = inputFbo(decimation());
        call.inputFboUid = in.uid();
        call.inputFboSize = in.size();
        // Asked for in addition to the decimated input, so a test can check that each decimation
        // carries a uid of its own.
        call.fullInputFboUid = inputFbo(1).uid();
        {
            QMutexLocker lock(&g_callsMutex);
            // The entry is added before the behaviour is carried out. Tests rely on this:
            // calls().size() == 1 tells them that a Gated request has reached doProc and is
            // waiting, and a throwing request is recorded too.
            g_calls.append(call);
        }
        switch (paramValue<int>("behaviour")) {
        case Throw:
            throw std::runtime_error("boom");
        case ReturnError:
            return "bad input";
        case Gated:
            // Gives up after 20 seconds, so a test that fails before opening the gate does not
            // block the server thread for ever. The semaphore counts, so a release that comes
            // before this line still lets the request through. Each Gated request needs exactly
            // one release, since a spare one would open the gate for a later request.
            g_gate.tryAcquire(1, 20000);
            break;
        case Progress: {
            blockingProcProgress(20, "preprocessing");
            // The input itself serves as the intermediate picture. With the final preview that
            // makes two draws for one request, which the progress test counts.
            TSFbo partial = in;
            drawPreview(partial);
            blockingProcProgress(100, "preprocessing");
            break;
        }
        case Blur: {
            // Mixes neighbours on the GPU: down to an eighth and back up.
            TSFbo small(std::max(1, in.width() / 8), std::max(1, in.height() / 8), GL_RGBA16F);
            // Scaling down blends neighbouring pixels, so colour hidden under transparent ones
            // would leak into the edge if it reached the filter. The sizes above are kept at 1 or
            // more, as a 5 pixel wide input would otherwise give 5 / 8 = 0.
            in.scaleTo(small);
            out = TSFbo(in.size(), GL_RGBA16F);
            small.scaleTo(out);
            return QString();
        }
        default:
            break;
        }
        // Works on three channels only, so alpha is never inverted here. A channel value of 200
        // becomes 55. The tests build their reference with the same subtraction on photo().
        cv::Mat inverted = cv::Scalar::all(255) - CvUtils::convertC4ToC3(input(decimation()).mat());
        out = TSFbo(inverted, GL_RGBA16F);
        return QString();
    }
};

TEBase* createTTestEffect(TEBase*)
{
    // Created without a parent, so whoever calls the factory has to take ownership.
    return new TTestEffect;
}

// An effect whose worker handles requests itself, as the image import does.
class TTestSelfRun : public TEffect
{
public:
    TTestSelfRun()
    {
        // Chooses what the worker does: 0 ends the request without an image, 1 hands back the
        // worker's image, 2 returns without ending the request.
        defineParam<int>("step", 0, true);
        finalizeConstructor("TTestSelfRun", ver(1, 0));
    }
};

class TTestSelfRunWorker : public TEffectWorker
{
public:
    using TEffectWorker::TEffectWorker;

    // Takes the place of the usual path through doProc, so this method has to do every step
    // itself: take over the request's values, set an output if there is one, and report the end
    // with procFinished.
    void processProcReq(const QString& reqTag, const QVariantMap& request) override
    {
        QVariantMap state = request;
        state.remove("_children_");
        // Must come before "step" is read below, because the parameter values of this request
        // arrive in the map. The "_children_" entry is taken out of the copy first and the request
        // itself stays as it was.
        setStateData(state);
        if (paramValue<int>("step") == 2)
            return; // forgets to end the request
        // The same image with the same uid is set each time, which lets the test check that
        // repeating it does not count as a new output.
        if (paramValue<int>("step") == 1)
            setOutput(m_image);
        // allUpdateData carries the worker's changes back to the effect along with the success
        // flag. Without this call the effect would not learn of the new output.
        procFinished(reqTag, true, allUpdateData());
    }

private:
    // The fixed uid 99 is what the test looks for in the effect's output, and it stays the same
    // over all requests to this worker.
    TSMat m_image{cv::Mat(4, 4, CV_16UC3, cv::Scalar::all(1000)), 99};
};

TEBase* createTTestSelfRun(TEBase*)
{
    return new TTestSelfRun;
}

TEBaseWorker* createTTestSelfRunWorker(const QString& name, unsigned a, unsigned b)
{
    return new TTestSelfRunWorker(name, a, b);
}

TEBaseWorker* createTTestEffectWorker(const QString& name, unsigned a, unsigned b)
{
    // Noted here because the factory runs on whichever thread creates the worker, and the test
    // expects that to be the server thread.
    g_workerCreatedOn = QThread::currentThread();
    return new TTestEffectWorker(name, a, b);
}

// Shared setup for the tests below. Types are registered once for the suite, while the record of
// worker calls starts empty for each test.
class EffectTest : public effecttest::ServerTest
{
protected:
    static void SetUpTestSuite()
    {
        // The effect and its worker are registered as a pair under the class name. It is the same
        // name the constructor passes to finalizeConstructor and that presets carry as
        // "className".
        TEFactory::registerClass("TTestEffect", createTTestEffect, createTTestEffectWorker, {}, false);
        TEFactory::registerClass("TTestSelfRun", createTTestSelfRun, createTTestSelfRunWorker, {}, false);
        // Needed only by the tests that write "import ZvTest 1.0" in their QML source. Module
        // name, version and type name must match that text.
        qmlRegisterType<TTestEffect>("ZvTest", 1, 0, "TTestEffect");
    }

    void SetUp() override
    {
        // Done before the base class sets up, so anything recorded from then on belongs to the new
        // test.
        clearCalls();
        ServerTest::SetUp();
    }

    static cv::Mat photo()
    {
        cv::Mat bgr = cv::imread(ZV_TESTDATA_DIR "/coffee.png", cv::IMREAD_COLOR);
        cv::Mat rgb;
        // imread delivers the channels as BGR while the tests treat images as RGB, so they are
        // swapped here. Each call reads the file again and returns pixels of its own, which a test
        // may change.
        cv::cvtColor(bgr, rgb, cv::COLOR_BGR2RGB);
        return rgb;
    }

    // Waits for the effect's next procDone; returns its arguments.
    static QList<QVariant> runAndWait(TEffect& effect, const std::function<void()>& start)
    {
        // The spy is connected before start() runs, so a request that ends quickly cannot be
        // missed.
        QSignalSpy done(&effect, &TEffect::procDone);
        start();
        if (!waitFor([&] { return done.count() > 0; }))
            return {};
        return done.takeFirst();
    }
};

// Mean absolute difference per channel value, 16-bit output against 8-bit reference.
double meanError16(const cv::Mat& out16, const cv::Mat& expected8)
{
    cv::Mat out8;
    // 65535 / 257 = 255, so this brings 16-bit values to the 8-bit scale. The result stays in
    // floating point to keep rounding out of the error.
    out16.convertTo(out8, CV_32F, 1.0 / 257.0);
    cv::Mat ref;
    expected8.convertTo(ref, CV_32F);
    // cv::mean averages each channel separately and [0] would be the first of them.
    return cv::mean(cv::abs(out8 - ref))[0];
}

TEST_F(EffectTest, PreviewAndOutputRunOnTheServerThread)
{
    const zvtest::DrawLog draws;
    TTestEffect effect;
    effect.setPreviewerUid(77);
    effect.setInput(TSMat(photo(), 11));
    QSignalSpy outputChanged(&effect, &TEffect::outputChanged);

    const QList<QVariant> preview = runAndWait(effect, [&] { effect.procPreview(); });
    ASSERT_EQ(preview.size(), 3);
    EXPECT_EQ(preview[0].toString(), "PREVIEW");
    EXPECT_TRUE(preview[1].toBool());
    EXPECT_EQ(draws.record(77).count, 1);
    EXPECT_EQ(draws.record(77).size, QSize(600, 400));
    // The spy was connected after setInput and before the preview, so one signal in total further
    // down means it came from the output request.
    EXPECT_EQ(outputChanged.count(), 0) << "a preview does not set the output";

    const QList<QVariant> output = runAndWait(effect, [&] { effect.procOutput("out1"); });
    ASSERT_EQ(output.size(), 3);
    EXPECT_EQ(output[0].toString(), "out1");
    EXPECT_TRUE(output[1].toBool());
    EXPECT_EQ(output[2].toString(), "");

    const QList<WorkerCall> seen = calls();
    ASSERT_EQ(seen.size(), 2);
    QThread* serverThread = TImpServerThread::current();
    for (const WorkerCall& call : seen) {
        EXPECT_EQ(call.thread, serverThread);
        EXPECT_NE(call.thread, QThread::currentThread());
    }
    EXPECT_EQ(g_workerCreatedOn, serverThread);
    EXPECT_EQ(seen[0].procMode, "PREVIEW");
    EXPECT_EQ(seen[1].procMode, "OUTPUT");
    // The output is processed at full size, whatever decimation a preview would use.
    EXPECT_EQ(seen[1].decimation, 1);

    ASSERT_EQ(outputChanged.count(), 1);
    const TSMat out = effect.output();
    ASSERT_EQ(out.size(), QSize(600, 400));
    EXPECT_EQ(out.mat().type(), CV_16UC3);
    EXPECT_NE(out.uid(), 0u);
    EXPECT_FLOAT_EQ(out.scale(), 1.f);
    // On the 8-bit scale, so the average deviation must stay below one grey level of 255.
    EXPECT_LT(meanError16(out.mat(), cv::Scalar::all(255) - photo()), 1.0);
    EXPECT_FALSE(effect.isBusy());
}

// A cut-out: the filter sees its colour, its alpha reaches the output
// untouched, and both views show it over a checkerboard (the test filter
// inverts the colour).
TEST_F(EffectTest, ACutOutsAlphaPassesThroughTheFilter)
{
    cv::Mat rgba;
    cv::cvtColor(photo(), rgba, cv::COLOR_RGB2RGBA);
    cv::Mat alpha(rgba.size(), CV_8UC1, cv::Scalar(255));
    cv::circle(alpha, {300, 200}, 180, cv::Scalar(0), -1);
    // The circle was drawn as 0 on 255, so after this line alpha is 255 inside the disc and 0
    // outside.
    alpha = 255 - alpha; // transparent corners, an opaque disc
    cv::insertChannel(alpha, rgba, 3);

    const zvtest::DrawLog draws(true);
    TTestEffect effect;
    effect.setPreviewerUid(77);
    effect.setInputPreviewerUid(78);
    effect.setInput(TSMat(rgba, 12));
    ASSERT_TRUE(runAndWait(effect, [&] { effect.procOutput("out"); }).value(1).toBool());
    const cv::Mat out = effect.output().mat();
    ASSERT_EQ(out.type(), CV_16UC4);
    cv::Mat outAlpha;
    cv::extractChannel(out, outAlpha, 3);
    cv::Mat alpha16;
    // 255 * 257 = 65535, so opaque stays exactly opaque in 16 bits and the comparison below can
    // demand a difference of 0.
    alpha.convertTo(alpha16, CV_16U, 257.0);
    EXPECT_EQ(cv::norm(outAlpha, alpha16, cv::NORM_INF), 0);
    cv::Mat outRgb;
    cv::cvtColor(out, outRgb, cv::COLOR_RGBA2RGB);
    cv::Mat inverted = cv::Scalar::all(255) - photo();
    // Under the transparent corners the filter saw its neighbours' colour.
    outRgb.setTo(cv::Scalar::all(0), alpha == 0);
    inverted.setTo(cv::Scalar::all(0), alpha == 0);
    EXPECT_LT(meanError16(outRgb, inverted), 1.0);

    // The views: the colour over grey squares of 8 pixels by the input's alpha.
    ASSERT_TRUE(runAndWait(effect, [&] { effect.procPreview(); }).value(1).toBool());
    for (const uint view : {77u, 78u}) {
        SCOPED_TRACE(view);
        const cv::Mat shown = draws.record(view).pixels;
        ASSERT_EQ(shown.type(), CV_32FC4);
        cv::Mat small;
        // The view may be drawn smaller than the image, so the reference is averaged down to the
        // size that was drawn.
        cv::resize(rgba, small, shown.size(), 0, 0, cv::INTER_AREA);
        double worst = 0;
        for (int y = 0; y < shown.rows; ++y)
            for (int x = 0; x < shown.cols; ++x) {
                const cv::Vec4b in = small.at<cv::Vec4b>(y, x);
                const cv::Vec4f out = shown.at<cv::Vec4f>(y, x);
                const float a = in[3] / 255.f;
                // Squares alternate in both directions: at x = 8, y = 0 the sum is 1 and the
                // square is 0.6, at x = 8, y = 8 it is 2 and the square is 0.8.
                const float checker = (x / 8 + y / 8) % 2 == 0 ? 0.8f : 0.6f;
                for (int c = 0; c < 3; ++c) {
                    // View 77 shows the filter's result and view 78 the input, so a channel of 200
                    // is expected as 55 / 255 in the first and 200 / 255 in the second. Where a is
                    // 0 only the checker remains, where a is 1 only the colour.
                    const float colour = (view == 77u ? 255 - in[c] : in[c]) / 255.f;
                    worst = std::max(worst, double(std::abs(out[c] - (checker * (1 - a) + colour * a))));
                }
                ASSERT_FLOAT_EQ(out[3], 1.f) << "opaque at " << x << "," << y;
            }
        EXPECT_LT(worst, 0.03);
    }
}

// A filter that mixes neighbours gives a cut-out's soft edge its own colour,
// whatever is stored under the transparent pixels, in the output and in
// the preview.
TEST_F(EffectTest, ABlurKeepsACutOutsEdgeWhateverIsHidden)
{
    const zvtest::DrawLog draws(true);
    // Builds a new effect for each image, so nothing processed for one cut-out can be reused for
    // the next. The fresh uid marks each image as a different one.
    const auto blurred = [&](const cv::Mat& cutOut) {
        TTestEffect effect;
        effect.setbehaviour(Blur);
        effect.setInput(TSMat(cutOut, TUid().uid()));
        EXPECT_TRUE(runAndWait(effect, [&] { effect.procOutput("out"); }).value(1).toBool());
        return effect.output().mat();
    };
    EXPECT_LE(cutouttest::hiddenColourDifference(blurred), 0.02);

    const cv::Mat cutOut = cutouttest::softCutOut(128, 8, 0);
    const cv::Mat out = blurred(cutOut);
    ASSERT_EQ(out.type(), CV_16UC4);
    // Starts at the 16-bit maximum and looks at the first channel of pixels that are at least
    // partly visible. A dark hidden colour bleeding into the edge would pull this value down.
    double darkest = 65535;
    for (int y = 0; y < out.rows; ++y)
        for (int x = 0; x < out.cols; ++x)
            if (cutOut.at<cv::Vec4b>(y, x)[3] > 0)
                darkest = std::min(darkest, double(out.at<cv::Vec4w>(y, x)[0]));
    EXPECT_GE(darkest / 257.0, 0.98 * cutouttest::kSubject) << "the edge keeps the subject's grey";
}

// Makes pixel buffers and records the thread that frees each of them, with
// the buffer's first value (the tests fill each buffer with its own grey).
class FreeRecorder : public cv::MatAllocator
{
public:
    // Leaves the memory to OpenCV's standard allocator and only takes over the role of current
    // allocator.
    cv::UMatData* allocate(int dims, const int* sizes, int type, void* data, size_t* step, cv::AccessFlag flags,
                           cv::UMatUsageFlags usage) const override
    {
        cv::UMatData* u = cv::Mat::getStdAllocator()->allocate(dims, sizes, type, data, step, flags, usage);
        // OpenCV frees a buffer through its currAllocator. Without this line the standard
        // allocator would free it and deallocate below would not be called.
        u->currAllocator = this;
        return u;
    }
    bool allocate(cv::UMatData* u, cv::AccessFlag flags, cv::UMatUsageFlags usage) const override
    {
        return cv::Mat::getStdAllocator()->allocate(u, flags, usage);
    }
    void deallocate(cv::UMatData* u) const override
    {
        {
            QMutexLocker lock(&m_mutex);
            // The first byte has to be read before the buffer is freed below. -1 stands for a
            // buffer without data.
            m_frees.append({QThread::currentThread(), u->data ? int(u->data[0]) : -1});
        }
        cv::Mat::getStdAllocator()->deallocate(u);
    }
    struct Free
    {
        QThread* thread;
        int grey;
    };
    QList<Free> frees() const
    {
        QMutexLocker lock(&m_mutex);
        return m_frees;
    }

private:
    // Mutable because the allocator interface is const. Frees arrive on other threads while the
    // test polls frees().
    mutable QMutex m_mutex;
    mutable QList<Free> m_frees;
};

TEST_F(EffectTest, PixelsTheEffectLetsGoOfAreFreedOnTheServerThread)
{
    // Declared outside the block that holds the effect, because the buffers refer to it until the
    // last of them is freed.
    FreeRecorder recorder;
    const auto image = [&](int grey) {
        cv::Mat pixels;
        // Has to be set before create(), which takes the memory from the allocator the matrix has
        // at that moment.
        pixels.allocator = &recorder;
        pixels.create(64, 64, CV_8UC3);
        pixels.setTo(cv::Scalar::all(grey));
        return TSMat(pixels, TUid().uid());
    };
    {
        TTestEffect effect;
        effect.setInput(image(1));
        effect.setInput(image(2));
        effect.setOutput(image(3));
        effect.setOutput(image(4));
        const QList<QVariant> output = runAndWait(effect, [&] { effect.procOutput("out"); });
        ASSERT_EQ(output.size(), 3);
        EXPECT_TRUE(output[1].toBool());
    }
    // Replaced: input 1 and output 3, output 4 by the worker's; held when the
    // effect went: input 2 (the worker's own copy goes with the worker).
    ASSERT_TRUE(waitFor([&] { return recorder.frees().size() == 4; })) << recorder.frees().size();
    for (const FreeRecorder::Free& free : recorder.frees())
        EXPECT_EQ(free.thread, TImpServerThread::current())
            << "image " << free.grey << " freed on "
            << (free.thread == QCoreApplication::instance()->thread() ? "the GUI thread" : "another thread");
}

TEST_F(EffectTest, EffectDeclaredInQmlRendersItsOutput)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import ZvTest 1.0\nTTestEffect { gain: 0.25; opacity: 0.5 }", QUrl());
    // Declared after the engine and the component, so it is destroyed before them.
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    auto* effect = qobject_cast<TTestEffect*>(object.get());
    ASSERT_NE(effect, nullptr);
    EXPECT_FLOAT_EQ(effect->gain(), 0.25f);

    const cv::Mat rgb = photo();
    object->setProperty("input", QVariant::fromValue(TSMat(rgb, 12)));
    // Called by name and without a tag, the way script would call it.
    const QList<QVariant> done = runAndWait(*effect, [&] { QMetaObject::invokeMethod(effect, "procOutput"); });
    ASSERT_EQ(done.size(), 3);
    EXPECT_TRUE(done[1].toBool());
    ASSERT_EQ(calls().size(), 1);
    EXPECT_FLOAT_EQ(calls()[0].gain, 0.25f);

    // Half of the inverted image over the input: mid-grey everywhere.
    const TSMat out = object->property("output").value<TSMat>();
    ASSERT_FALSE(out.isEmpty());
    // At opacity 0.5 a value v gives 0.5 * v + 0.5 * (255 - v) = 127.5 whatever v is. The 8-bit
    // reference rounds that to 128, which the tolerance covers.
    EXPECT_LT(meanError16(out.mat(), cv::Mat(rgb.size(), CV_8UC3, cv::Scalar::all(127.5))), 3.0);
}

// Script code that read an effect's images (a property bound to them, a
// handler's argument kept, a binding's temporaries) let go of a replaced
// input or output once the event loop has turned: nothing but the test
// holds its pixels then.
TEST_F(EffectTest, ScriptCopiesOfAReplacedImageLetGoOfItsPixels)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import ZvTest 1.0\n"
                      "TTestEffect {\n"
                      "    property var seenInput: input\n"
                      "    property var seenOutput\n"
                      "    property var sizes: []\n"
                      "    onOutputChanged: { seenOutput = image; sizes.push(output) }\n"
                      "}",
                      QUrl());
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    auto* effect = qobject_cast<TTestEffect*>(object.get());
    ASSERT_NE(effect, nullptr);

    const cv::Mat firstInput(8, 8, CV_16UC3, cv::Scalar::all(1));
    const cv::Mat firstOutput(8, 8, CV_16UC3, cv::Scalar::all(2));
    // The image shares its pixels with firstInput, so each holder raises the reference count that
    // is checked at the end.
    effect->setInput(TSMat(firstInput, TUid().uid()));
    effect->setOutput(TSMat(firstOutput, TUid().uid()));
    object->setProperty("sizes", QVariantList()); // the array of the first output becomes garbage
    // Replacing the input makes the seenInput binding run again, and the new output below does the
    // same for the handler that fills seenOutput.
    effect->setInput(TSMat(cv::Mat(8, 8, CV_16UC3, cv::Scalar::all(3)), TUid().uid()));
    effect->setOutput(TSMat(cv::Mat(8, 8, CV_16UC3, cv::Scalar::all(4)), TUid().uid()));

    // A count of 1 leaves only the test's own matrix. waitFor keeps the event loop turning, which
    // the release of the script's copies depends on.
    EXPECT_TRUE(waitFor([&] { return firstInput.u->refcount == 1 && firstOutput.u->refcount == 1; }))
        << "input held " << firstInput.u->refcount << " times, output " << firstOutput.u->refcount << " times";
}

TEST_F(EffectTest, ParameterChangesFollowTheToleranceRule)
{
    struct Case
    {
        float value;
        bool changes;
    };
    // Each value is compared with the last accepted one, starting from the default 0.5. The third
    // case repeats the second and must stay silent.
    const Case cases[] = {{0.5000005f, false}, {0.500002f, true}, {0.500002f, false}, {0.7f, true}};
    TTestEffect effect;
    QSignalSpy gainChanged(&effect, &TTestEffect::gainChanged);
    QSignalSpy paramsChanged(&effect, &TEBase::paramsChanged);
    int expectedSignals = 0;
    for (const Case& c : cases) {
        effect.setgain(c.value);
        expectedSignals += c.changes ? 1 : 0;
        EXPECT_EQ(gainChanged.count(), expectedSignals) << c.value;
        EXPECT_EQ(paramsChanged.count(), expectedSignals) << c.value;
    }
    EXPECT_FLOAT_EQ(gainChanged.last()[0].toFloat(), 0.7f);

    QSignalSpy opacityChanged(&effect, &TEffect::opacityChanged);
    effect.setOpacity(1.0000005f);
    EXPECT_EQ(opacityChanged.count(), 0);
    effect.setOpacity(0.4f);
    ASSERT_EQ(opacityChanged.count(), 1);
    EXPECT_FLOAT_EQ(opacityChanged[0][0].toFloat(), 0.4f);
    const QMetaMethod notify = effect.metaObject()->property(effect.metaObject()->indexOfProperty("selInvert")).notifySignal();
    EXPECT_EQ(notify.parameterNames().value(0), "selInvert") << "QML handlers read the key's name";

    // The worker sees the value of the moment the request was queued.
    effect.setInput(TSMat(photo(), 13));
    runAndWait(effect, [&] { effect.procPreview(); });
    ASSERT_EQ(calls().size(), 1);
    EXPECT_FLOAT_EQ(calls()[0].gain, 0.7f);
}

TEST_F(EffectTest, ThrowingWorkerYieldsAnErrorAndTheNextRequestRuns)
{
    TTestEffect effect;
    effect.setInput(TSMat(photo(), 14));
    effect.setbehaviour(Throw);
    const QList<QVariant> failed = runAndWait(effect, [&] { effect.procOutput("throws"); });
    ASSERT_EQ(failed.size(), 3);
    EXPECT_EQ(failed[0].toString(), "throws");
    EXPECT_FALSE(failed[1].toBool());
    // Only part of the text is compared, so the message may carry more than the exception's own
    // words.
    EXPECT_TRUE(failed[2].toString().contains("boom")) << failed[2].toString().toStdString();
    EXPECT_TRUE(effect.output().isEmpty());

    // The same effect is used again on purpose: a request that threw must leave the worker able to
    // run the next one.
    effect.setbehaviour(Invert);
    const QList<QVariant> next = runAndWait(effect, [&] { effect.procOutput("next"); });
    ASSERT_EQ(next.size(), 3);
    EXPECT_TRUE(next[1].toBool());
    EXPECT_FALSE(effect.output().isEmpty());
    EXPECT_TRUE(waitFor([&] { return !effect.isBusy(); }));
}

TEST_F(EffectTest, ErrorTextFailsTheRequestAndKeepsTheOutput)
{
    TTestEffect effect;
    effect.setInput(TSMat(photo(), 15));
    runAndWait(effect, [&] { effect.procOutput("good"); });
    const TSMat before = effect.output();
    ASSERT_FALSE(before.isEmpty());

    effect.setbehaviour(ReturnError);
    QSignalSpy outputChanged(&effect, &TEffect::outputChanged);
    const QList<QVariant> failed = runAndWait(effect, [&] { effect.procOutput("bad"); });
    ASSERT_EQ(failed.size(), 3);
    EXPECT_FALSE(failed[1].toBool());
    EXPECT_EQ(failed[2].toString(), "bad input");
    EXPECT_EQ(outputChanged.count(), 0);
    // A failed request leaves the earlier image in place instead of clearing it.
    EXPECT_TRUE(effect.output() == before);
}

TEST_F(EffectTest, InputFboUidIsStableWhileTheInputIsUnchanged)
{
    TTestEffect effect;
    const cv::Mat rgb = photo();
    effect.setInput(TSMat(rgb, 21));
    runAndWait(effect, [&] { effect.procOutput("a"); });
    effect.setgain(0.9f); // a parameter change is not an input change
    runAndWait(effect, [&] { effect.procOutput("b"); });
    effect.setInput(TSMat(rgb.clone(), 22));
    runAndWait(effect, [&] { effect.procOutput("c"); });
    // Two different images without uid must not pass for one.
    effect.setInput(TSMat(rgb.clone()));
    runAndWait(effect, [&] { effect.procOutput("d"); });
    effect.setInput(TSMat(rgb.clone()));
    runAndWait(effect, [&] { effect.procOutput("e"); });

    const QList<WorkerCall> seen = calls();
    ASSERT_EQ(seen.size(), 5);
    EXPECT_NE(seen[0].inputFboUid, 0u);
    EXPECT_EQ(seen[0].inputFboUid, seen[1].inputFboUid);
    EXPECT_NE(seen[1].inputFboUid, seen[2].inputFboUid);
    EXPECT_NE(seen[2].inputFboUid, seen[3].inputFboUid);
    EXPECT_NE(seen[3].inputFboUid, seen[4].inputFboUid);
}

TEST_F(EffectTest, PreviewDecimationFollowsTheInputSize)
{
    struct Case
    {
        QSize input;
        int decimation;
        QSize decimated;
    };
    // Decimated sizes are rounded to the nearest pixel: 5000 / 3 = 1666.7 gives 1667 and 3100 / 3
    // = 1033.3 gives 1033.
    const Case cases[] = {
        {{1000, 800}, 1, {1000, 800}},
        {{3240, 2000}, 2, {1620, 1000}},
        {{4000, 3000}, 2, {2000, 1500}},
        {{5000, 3100}, 3, {1667, 1033}},
    };
    TTestEffect effect;
    for (const Case& c : cases) {
        clearCalls();
        effect.setInput(TSMat(cv::Mat(c.input.height(), c.input.width(), CV_8UC3, cv::Scalar(10, 20, 30))));
        runAndWait(effect, [&] { effect.procPreview(); });
        ASSERT_EQ(calls().size(), 1) << c.input.width();
        const WorkerCall call = calls()[0];
        EXPECT_EQ(call.decimation, c.decimation) << c.input.width();
        EXPECT_EQ(call.inputFboSize, c.decimated) << c.input.width();
        if (c.decimation > 1) // each decimation is its own image
            EXPECT_NE(call.inputFboUid, call.fullInputFboUid);
        else
            EXPECT_EQ(call.inputFboUid, call.fullInputFboUid);
    }
}

TEST_F(EffectTest, NewestPreviewWinsAndClearDropsQueuedWork)
{
    TTestEffect effect;
    effect.setInput(TSMat(photo(), 31));
    effect.setbehaviour(Gated);
    QSignalSpy done(&effect, &TEffect::procDone);
    // Occupies the server thread, so the three previews that follow must queue up and can replace
    // each other.
    effect.procOutput("gated");
    // Without this wait the output might not have started yet, and the test would not know that
    // the previews queue behind a running request.
    ASSERT_TRUE(waitFor([] { return calls().size() == 1; })) << "the gated output is running";
    effect.setbehaviour(Invert);
    effect.procPreview();
    effect.setgain(0.1f);
    effect.procPreview();
    effect.setgain(0.2f);
    effect.procPreview();
    EXPECT_TRUE(waitFor([&] { return effect.isBusy(); }));
    g_gate.release();
    // Two ends are expected: the gated output and the last of the three previews.
    ASSERT_TRUE(waitFor([&] { return done.count() == 2; }));
    ASSERT_TRUE(waitFor([&] { return !effect.isBusy(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(done.count(), 2) << "replaced previews send nothing";
    ASSERT_EQ(calls().size(), 2);
    // 0.2 was set just before the last preview, so this shows that the newest request survived.
    EXPECT_FLOAT_EQ(calls()[1].gain, 0.2f);

    clearCalls();
    done.clear();
    effect.setbehaviour(Gated);
    effect.procOutput("running");
    ASSERT_TRUE(waitFor([] { return calls().size() == 1; }));
    effect.procOutput("dropped");
    effect.clearProcQueue();
    g_gate.release();
    ASSERT_TRUE(waitFor([&] { return done.count() == 2; }));
    ASSERT_TRUE(waitFor([&] { return !effect.isBusy(); }));
    // Leaves time for a surplus signal to arrive, so the count of 2 below also shows that nothing
    // was reported twice.
    QThread::msleep(100);
    QCoreApplication::processEvents();
    ASSERT_EQ(done.count(), 2);
    // Keyed by tag, since the dropped request may report its end before or after the running one.
    QMap<QString, QVariantList> byTag;
    for (const QVariantList& args : qAsConst(done))
        byTag.insert(args[0].toString(), args);
    ASSERT_TRUE(byTag.contains("running"));
    EXPECT_TRUE(byTag["running"][1].toBool());
    ASSERT_TRUE(byTag.contains("dropped")) << "a dropped output still ends";
    EXPECT_FALSE(byTag["dropped"][1].toBool());
    EXPECT_EQ(byTag["dropped"][2].toString(), "The image changed before it was rendered.");
    // Only "running" reached doProc, "dropped" ended without being processed.
    EXPECT_EQ(calls().size(), 1);
}

TEST_F(EffectTest, SetPresetAnnouncesChangedParameters)
{
    TTestEffect effect;
    QSignalSpy gainChanged(&effect, &TTestEffect::gainChanged);
    QSignalSpy opacityChanged(&effect, &TEffect::opacityChanged);
    QSignalSpy maskTypeChanged(&effect, &TEffect::maskTypeChanged);
    QSignalSpy paramsChanged(&effect, &TEBase::paramsChanged);

    EXPECT_EQ(effect.setPreset({{"className", "TTestEffect"}, {"version", TEBase::ver(1, 0)},
                                {"gain", 0.8}, {"opacity", 0.4}}),
              "");
    EXPECT_FLOAT_EQ(effect.gain(), 0.8f);
    ASSERT_EQ(gainChanged.count(), 1);
    EXPECT_FLOAT_EQ(gainChanged[0][0].toFloat(), 0.8f);
    EXPECT_EQ(opacityChanged.count(), 1);
    EXPECT_EQ(maskTypeChanged.count(), 0);
    // Two parameters changed, yet the general signal comes once for the whole preset.
    EXPECT_EQ(paramsChanged.count(), 1);

    const QVariantMap preset = effect.getPreset();
    EXPECT_EQ(preset.value("className").toString(), "TTestEffect");
    EXPECT_EQ(preset.value("version").toInt(), TEBase::ver(1, 0));
    EXPECT_FLOAT_EQ(preset.value("gain").toFloat(), 0.8f);
    // Was not in the preset that was set, so getPreset also writes parameters that still have
    // their default.
    EXPECT_FLOAT_EQ(preset.value("selSize").toFloat(), 0.3333f);

    EXPECT_EQ(effect.setPreset({{"className", "TVelarte"}, {"gain", 0.1}}), "class mismatch: TTestEffect TVelarte");
    // The rejected preset carried gain 0.1, so a mismatch must be found before any value is
    // applied.
    EXPECT_FLOAT_EQ(effect.gain(), 0.8f);
}

TEST_F(EffectTest, ReadyToQuitFollowsTheLastRequest)
{
    TTestEffect effect;
    effect.setInput(TSMat(photo(), 41));
    effect.setbehaviour(Gated);
    QSignalSpy done(&effect, &TEffect::procDone);
    QSignalSpy ready(&effect, &TEffect::readyToQuit);
    effect.procOutput("last");
    // Asked while the request is still pending, so the answer has to wait for its end.
    effect.prepareToQuit();
    ASSERT_TRUE(waitFor([] { return calls().size() == 1; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(ready.count(), 0);
    g_gate.release();
    ASSERT_TRUE(waitFor([&] { return ready.count() == 1; }));
    // By the time readyToQuit arrives, the last request has already reported its procDone.
    EXPECT_EQ(done.count(), 1);

    effect.prepareToQuit(); // nothing pending: answered at once, but queued
    EXPECT_EQ(ready.count(), 1);
    ASSERT_TRUE(waitFor([&] { return ready.count() == 2; }));
}

TEST_F(EffectTest, IsBusyChangesAfterTheCallReturns)
{
    TTestEffect effect;
    effect.setInput(TSMat(photo(), 51));
    QSignalSpy busyChanged(&effect, &TEffect::isBusyChanged);
    effect.procOutput("busy");
    EXPECT_EQ(busyChanged.count(), 0);
    EXPECT_FALSE(effect.isBusy());
    // Accepts more than one, as the changes to busy and back may both arrive within one turn of
    // the event loop.
    ASSERT_TRUE(waitFor([&] { return busyChanged.count() >= 1; }));
    ASSERT_TRUE(waitFor([&] { return busyChanged.count() == 2; }));
    EXPECT_FALSE(effect.isBusy());
}

TEST_F(EffectTest, ProgressAndIntermediatePreviewsReachTheirTargets)
{
    const zvtest::DrawLog draws;
    TTestEffect effect;
    effect.setInput(TSMat(photo(), 61));
    effect.setPreviewerUid(88);
    effect.setbehaviour(Progress);
    QSignalSpy busy(&effect, &TEffect::blockingBusy);
    runAndWait(effect, [&] { effect.procPreview(); });
    ASSERT_EQ(busy.count(), 2) << "progress arrives before the end of the request";
    EXPECT_EQ(busy[0][0].toInt(), 20);
    EXPECT_EQ(busy[0][1].toString(), "preprocessing");
    EXPECT_EQ(busy[1][0].toInt(), 100);
    EXPECT_EQ(draws.record(88).count, 2) << "one intermediate and the final preview";
}

TEST_F(EffectTest, OnlyBaseParameterChangesReuseTheProcessedImage)
{
    TTestEffect effect;
    const cv::Mat rgb = photo();
    effect.setInput(TSMat(rgb, 71));
    runAndWait(effect, [&] { effect.procOutput("full"); });
    effect.setOpacity(0.5f);
    runAndWait(effect, [&] { effect.procOutput("opacity only"); });
    // The first output was processed at the old opacity. Opacity only affects the mix with the
    // input, so the stored result is mixed again and the count stays at 1.
    EXPECT_EQ(calls().size(), 1) << "doProc skipped";
    EXPECT_LT(meanError16(effect.output().mat(), cv::Mat(rgb.size(), CV_8UC3, cv::Scalar::all(127.5))), 3.0);

    effect.setgain(0.9f);
    runAndWait(effect, [&] { effect.procOutput("own parameter"); });
    EXPECT_EQ(calls().size(), 2);
    runAndWait(effect, [&] { effect.procPreview(true); });
    runAndWait(effect, [&] { effect.procPreview(true); });
    // Two calls so far plus two forced previews. Nothing changed between those two, so only the
    // argument can have caused the second.
    EXPECT_EQ(calls().size(), 4) << "a forced preview always processes";
}

TEST_F(EffectTest, SelfRunWorkerHandsBackItsUpdates)
{
    TTestSelfRun effect;
    QSignalSpy outputChanged(&effect, &TEffect::outputChanged);
    // Set through the generic call because this class has no setter for "step".
    effect.setParamValue<int>("step", 1);
    EXPECT_TRUE(runAndWait(effect, [&] { effect.procOutput("load"); }).value(1).toBool());
    ASSERT_EQ(outputChanged.count(), 1);
    EXPECT_EQ(effect.output().uid(), 99u);

    EXPECT_TRUE(runAndWait(effect, [&] { effect.procOutput("again"); }).value(1).toBool());
    EXPECT_EQ(outputChanged.count(), 1) << "the same image again is no change";

    // A later image set by the GUI is not undone by the worker's older one.
    const TSMat fromGui(cv::Mat(2, 2, CV_16UC3, cv::Scalar::all(7)), 5);
    effect.setOutput(fromGui);
    // "step" is still 1, so the worker offers image 99 again. The effect must keep the one set in
    // between.
    runAndWait(effect, [&] { effect.procOutput("stale"); });
    EXPECT_TRUE(effect.output() == fromGui);

    effect.setParamValue<int>("step", 2);
    const QList<QVariant> forgotten = runAndWait(effect, [&] { effect.procOutput("forgotten"); });
    ASSERT_EQ(forgotten.size(), 3);
    // The worker returned without procFinished, yet the request ends as failed with a text, so a
    // caller waiting for procDone is not left hanging.
    EXPECT_FALSE(forgotten[1].toBool());
    EXPECT_FALSE(forgotten[2].toString().isEmpty());
    EXPECT_TRUE(waitFor([&] { return !effect.isBusy(); }));
}

#include "test_effect.moc"
