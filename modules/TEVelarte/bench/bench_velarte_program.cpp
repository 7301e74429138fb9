// The painterly program itself, as a person meets it: started on an Xvfb
// display of its own with a 7360 x 4912 JPEG (-e), the view set by its key
// (Ctrl+0 fitted, Ctrl+1 1:1) into the window given the input focus (no
// window manager gives it) and checked by the zoom its title shows (the run
// fails when the view is not the one asked for), then "High" and "Med" of
// "Number of Strokes" clicked in turn by real X input (xdotool). An iteration is one preview
// painting (1840 x 1228), timed from its "Input Size" log line to the
// "All done" after it as the lines arrive; "high_ms" and "med_ms" are the
// medians of each kind.
//
// ZV_BENCH_OTHER_PROGRAM names a second build of the program (say one of an
// earlier commit): its runs alternate with this build's, view by view and
// round by round, each a fresh start, so both meet the same machine load.
//
//   bench_velarte_program [--benchmark_filter=...] [rounds]   (default 3)
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

enum class View { Fitted, OneToOne };

// Where a 1024 x 572 window at the screen's corner has them.
const QStringList kHigh{"mousemove", "893", "445", "click", "1"};
const QStringList kMed{"mousemove", "825", "445", "click", "1"};
const QStringList kCanvas{"mousemove", "300", "300"};

QString photoPath(const QString& folder)
{
    const QString path = folder + "/photo.jpg";
    if (QFile::exists(path))
        return path;
    const cv::Mat source = cv::imread(ZV_TESTDATA_DIR "/astronaut.png", cv::IMREAD_COLOR);
    cv::Mat big;
    cv::resize(source, big, cv::Size(7360, 4912), 0, 0, cv::INTER_LINEAR);
    cv::imwrite(path.toStdString(), big, {cv::IMWRITE_JPEG_QUALITY, 92});
    return path;
}

// One start of a program on its own display, its log lines stamped as they arrive.
class Run
{
public:
    Run(const QString& program, const QString& photo)
    {
        int display = 400 + int(QCoreApplication::applicationPid() % 400);
        while (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(display)))
            ++display;
        m_display = QStringLiteral(":%1").arg(display);
        m_xvfb.start("Xvfb", {m_display, "-screen", "0", "1600x1200x24", "-nolisten", "tcp"});
        m_xvfb.waitForStarted();
        QThread::msleep(800);
        const QString home = m_home.path();
        QDir(home).mkpath("config/Zanther");
        QFile conf(home + "/config/Zanther/Zanther Velarte 2.conf");
        conf.open(QIODevice::WriteOnly);
        conf.write("[General]\nUPDATE_BASE_URL=http://127.0.0.1:1\n[Community]\nscheme=http\n"
                   "backendBase=127.0.0.1:1/v3/\n[Preference]\nshowWelcome=false\n");
        conf.close();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home);
        env.insert("XDG_CONFIG_HOME", home + "/config");
        env.insert("XDG_DATA_HOME", home + "/data");
        env.insert("XDG_CACHE_HOME", home + "/cache");
        env.insert("DISPLAY", m_display);
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("QT_XCB_GL_INTEGRATION", "xcb_glx");
        env.insert("LIBGL_ALWAYS_SOFTWARE", "1");
        m_app.setProcessEnvironment(env);
        m_app.setProcessChannelMode(QProcess::MergedChannels);
        QObject::connect(&m_app, &QProcess::readyRead, [this] { readLines(); });
        m_clock.start();
        m_app.start(program, {"-e", photo});
    }

    ~Run()
    {
        m_app.kill();
        m_app.waitForFinished(10000);
        m_xvfb.terminate();
        m_xvfb.waitForFinished(10000);
    }

    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    // The index of the first line from `from` on that contains `text`, -1 after the timeout.
    int waitLine(const QString& text, int from, int timeoutMs = 300000)
    {
        QElapsedTimer waited;
        waited.start();
        for (;;) {
            for (int i = from; i < int(m_lines.size()); ++i) {
                if (m_lines[i].second.contains(text))
                    return i;
            }
            if (waited.elapsed() > timeoutMs || m_app.state() == QProcess::NotRunning)
                return -1;
            m_app.waitForReadyRead(100);
        }
    }

    // Until nothing was logged for two seconds.
    void waitQuiet()
    {
        int before = -1;
        while (before != int(m_lines.size())) {
            before = int(m_lines.size());
            QElapsedTimer quiet;
            quiet.start();
            while (quiet.elapsed() < 2000)
                m_app.waitForReadyRead(int(2000 - quiet.elapsed()));
        }
    }

    // What xdotool printed.
    QString input(const QStringList& args) const
    {
        QProcess tool;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", m_display);
        tool.setProcessEnvironment(env);
        tool.start("xdotool", args);
        tool.waitForFinished(10000);
        return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
    }

    // Gives the program's window the input focus, presses the view's key and
    // waits until the title shows its zoom: 100% at 1:1, less when fitted.
    // The zoom in per cent; -1 when the view was not reached in ten seconds.
    double setView(View view)
    {
        const QString window = input({"search", "--onlyvisible", "--name", "^Zanther Velarte 2 V"}).section('\n', 0, 0);
        if (window.isEmpty())
            return -1;
        input({"windowfocus", "--sync", window});
        input({"key", view == View::Fitted ? "ctrl+0" : "ctrl+1"});
        static const QRegularExpression zoomText(QStringLiteral(" @ ([0-9.]+)%$"));
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 10000) {
            const QRegularExpressionMatch m = zoomText.match(input({"getwindowname", window}));
            const double zoom = m.hasMatch() ? m.captured(1).toDouble() : -1;
            if (view == View::Fitted ? zoom > 0 && zoom < 100 : zoom == 100)
                return zoom;
            QThread::msleep(100);
        }
        return -1;
    }

    // Milliseconds from the painting's "Input Size" to its "All done"; -1 when none came.
    double paint(const QStringList& button)
    {
        const int from = int(m_lines.size());
        input(button);
        const int start = waitLine(QStringLiteral("Input Size:******** QSize(1840"), from);
        const int end = start < 0 ? -1 : waitLine(QStringLiteral("All done"), start);
        if (end < 0)
            return -1;
        const double ms = double(m_lines[end].first - m_lines[start].first);
        waitQuiet(); // the preset thumbnails painted after it
        return ms;
    }

    bool started() { return waitLine(QStringLiteral("All done"), 0) >= 0; }

private:
    void readLines()
    {
        m_partial += m_app.readAll();
        int newline;
        while ((newline = m_partial.indexOf('\n')) >= 0) {
            m_lines.emplace_back(m_clock.elapsed(), QString::fromUtf8(m_partial.left(newline)));
            m_partial.remove(0, newline + 1);
        }
    }

    QTemporaryDir m_home;
    QString m_display;
    QProcess m_xvfb;
    QProcess m_app;
    QElapsedTimer m_clock;
    QByteArray m_partial;
    std::vector<std::pair<qint64, QString>> m_lines;
};

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void paintInProgram(benchmark::State& state, const QString& program, View view)
{
    static QTemporaryDir folder;
    const QString photo = photoPath(folder.path());
    Run run(program, photo);
    if (!run.started()) {
        state.SkipWithError("the program painted nothing after its start");
        return;
    }
    run.waitQuiet();
    run.input(kCanvas);
    const double zoom = run.setView(view);
    if (zoom < 0) {
        state.SkipWithError(view == View::Fitted ? "the view was not fitted" : "the view was not 1:1");
        return;
    }
    QThread::msleep(1000);
    std::vector<double> high;
    std::vector<double> med;
    bool highNext = true;
    for (auto _ : state) {
        const double ms = run.paint(highNext ? kHigh : kMed);
        if (ms < 0) {
            state.SkipWithError("a click painted nothing");
            break;
        }
        (highNext ? high : med).push_back(ms);
        highNext = !highNext;
        state.SetIterationTime(ms * 1e-3);
    }
    state.counters["high_ms"] = median(high);
    state.counters["med_ms"] = median(med);
    state.counters["zoom_pc"] = zoom;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    std::vector<std::pair<std::string, QString>> programs{{"this", QStringLiteral(ZV_VELARTE_PROGRAM)}};
    if (const QString other = qEnvironmentVariable("ZV_BENCH_OTHER_PROGRAM"); !other.isEmpty())
        programs.emplace_back("other", other);
    for (int round = 1; round <= rounds; ++round) {
        for (const View view : {View::Fitted, View::OneToOne}) {
            for (const auto& [name, program] : programs) {
                const std::string title = std::string("BM_PaintInProgram/") + (view == View::Fitted ? "fitted" : "1:1")
                    + "/" + name + "/round:" + std::to_string(round);
                benchmark::RegisterBenchmark(title.c_str(), paintInProgram, program, view)
                    ->UseManualTime()
                    ->Unit(benchmark::kMillisecond)
                    ->Iterations(4);
            }
        }
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
