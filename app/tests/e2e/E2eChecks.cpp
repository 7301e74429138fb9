/*
 * Measures images, reads values out of the driver's log and keeps a run's files for later
 * inspection. The image helpers build on readColour(), which settles the channels but leaves the
 * bit depth, and on meanDifference(), which brings both depths to one scale. The log helpers rely
 * on the driver's "e2e: " prefix. The expect functions report through gtest and do not stop the
 * test, while the others return a value for the caller to judge.
 */
#include "E2eChecks.h"

#include "ReaderProcesses.h"
#include "ZvProcess.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <csignal>

namespace e2e {

int photoReaderBeforeFirstOpen(zvtest::ZvProcess& process, int ms)
{
    if (!process.start())
        return 0;
    // The time limit applies to each of the two waits separately, so the call can take about twice
    // `ms`.
    const int reader = process.waitForError("--- toplevel module loaded", ms)
                           ? zvtest::waitingPhotoReader(process.pid(), ms)
                           : 0;
    ::kill(process.pid(), SIGKILL);
    // Reaps the killed process and removes its output files.
    process.wait(60000);
    return reader;
}

double meanDifference(const cv::Mat& a, const cv::Mat& b)
{
    cv::Mat a8, b8, bs;
    // Dividing by 257 maps 65535 to 255. Floats keep the resize from rounding to whole levels.
    a.convertTo(a8, CV_32F, a.depth() == CV_16U ? 1.0 / 257.0 : 1.0);
    b.convertTo(b8, CV_32F, b.depth() == CV_16U ? 1.0 / 257.0 : 1.0);
    cv::resize(b8, bs, a8.size(), 0, 0, cv::INTER_AREA);
    cv::Mat diff;
    cv::absdiff(a8, bs, diff);
    const cv::Scalar m = cv::mean(diff);
    // Expects three channels: mean differences of 3, 6 and 0 give 3. A fourth channel would be
    // ignored.
    return (m[0] + m[1] + m[2]) / 3.0;
}

cv::Mat blurred(const cv::Mat& image)
{
    cv::Mat out;
    // With a kernel size of 0 OpenCV derives the kernel from the sigma of 2.
    cv::GaussianBlur(image, out, cv::Size(0, 0), 2.0);
    return out;
}

cv::Mat centre(const cv::Mat& image, double share)
{
    const int w = int(image.cols * share), h = int(image.rows * share);
    // The result shares its pixels with `image`, so writing to it changes both. A share of 0.5 of
    // 101 columns gives 50, starting at column 25; a share above 1 makes OpenCV throw.
    return image(cv::Rect((image.cols - w) / 2, (image.rows - h) / 2, w, h));
}

double greyDeviation(const cv::Mat& image)
{
    cv::Mat grey;
    cv::cvtColor(image, grey, cv::COLOR_BGR2GRAY);
    cv::Scalar mean, deviation;
    cv::meanStdDev(grey, mean, deviation);
    return deviation[0];
}

cv::Mat readColour(const QString& path)
{
    cv::Mat image = cv::imread(path.toStdString(), cv::IMREAD_UNCHANGED);
    // Alpha is dropped, not blended, so colours hidden under transparent pixels become visible to
    // the checks.
    if (!image.empty() && image.channels() == 4)
        cv::cvtColor(image, image, cv::COLOR_BGRA2BGR);
    return image;
}

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

QRect loggedRect(const std::string& log, const QString& tag)
{
    // The tag is escaped and must be followed by a space, so "view" does not match "view2". The
    // first match in the log wins, and a negative coordinate does not match.
    const QRegularExpressionMatch m =
        QRegularExpression("e2e: " + QRegularExpression::escape(tag) + " (\\d+) (\\d+) (\\d+) (\\d+)")
            .match(QString::fromStdString(log));
    if (!m.hasMatch())
        return {};
    return {m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt()};
}

double loggedResidentMB(const std::string& log, const std::string& when)
{
    const QRegularExpressionMatch m =
        QRegularExpression("e2e: resident " + QRegularExpression::escape(QString::fromStdString(when)) + " (\\d+)")
            .match(QString::fromStdString(log));
    return m.hasMatch() ? m.captured(1).toDouble() : -1;
}

int offCentre(const QRect& box, const QRect& window)
{
    // Horizontal and vertical distances are added: centres at (400, 300) and (410, 295) are 15
    // apart.
    return (box.center() - window.center()).manhattanLength();
}

cv::Mat partOf(const QString& grabPath, const QRect& part)
{
    const cv::Mat grab = readColour(grabPath);
    const cv::Rect r(part.x(), part.y(), part.width(), part.height());
    // The intersection equals the part only if the part lies wholly inside the grab; without this
    // test OpenCV would throw on the crop.
    if (grab.empty() || (r & cv::Rect(0, 0, grab.cols, grab.rows)) != r)
        return {};
    return grab(r).clone();
}

QString artefactsFolder()
{
    // Worked out once per process, so every run kept by one test program lands under the same
    // start time.
    static const QString folder = [] {
        const QString base = qEnvironmentVariableIsEmpty("ZV_E2E_ARTEFACTS") ? QStringLiteral(ZV_E2E_ARTEFACTS)
                                                                             : qEnvironmentVariable("ZV_E2E_ARTEFACTS");
        return base + "/" + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss")) + "-"
               + QString::number(QCoreApplication::applicationPid());
    }();
    return folder;
}

void keepArtefacts(const QString& folder, const QString& run)
{
    const QString kept = artefactsFolder() + "/" + run;
    // Older copies are removed first because QFile::copy refuses to overwrite.
    QDir(kept).removeRecursively();
    QDir().mkpath(kept);
    for (const QString& name : QDir(folder).entryList({"*.png", "*.jpg", "*.tif"}))
        QFile::copy(folder + "/" + name, kept + "/" + name);
    qInfo().noquote() << "artefacts of" << run << "kept in" << kept;
}

void expectSteps(const std::string& log, std::initializer_list<const char*> steps)
{
    EXPECT_FALSE(contains(log, "e2e: FAIL")) << log;
    // Plain substring search: the step "open" is also met by "e2e: opened".
    for (const char* step : steps)
        EXPECT_TRUE(contains(log, std::string("e2e: ") + step)) << step << "\n" << log;
    for (const char* fault : {"TypeError", "ReferenceError", "Cannot open: qrc:", "Unable to create component"})
        EXPECT_FALSE(contains(log, fault)) << fault << "\n" << log;
}

void expectStepsInOrder(const std::string& log, std::initializer_list<const char*> steps)
{
    expectSteps(log, steps);
    std::size_t from = 0;
    for (const char* step : steps) {
        const std::size_t at = log.find(std::string("e2e: ") + step, from);
        EXPECT_NE(at, std::string::npos) << step << " after the steps before it\n" << log;
        // A missing step leaves the position alone, so the steps after it are still checked from
        // the last one found.
        if (at != std::string::npos)
            from = at;
    }
}

std::vector<std::string> qmlFaults(const std::string& log, const QString& allowed)
{
    std::vector<std::string> faults;
    // The pattern spans the whole line, so a line with two of these words is reported once.
    const QRegularExpression fault("[^\\n]*(TypeError|ReferenceError|No such file or directory|Cannot open|"
                                   "is not a type|module \"[^\"]*\" is not installed)[^\\n]*");
    for (auto it = fault.globalMatch(QString::fromStdString(log)); it.hasNext();) {
        const QString line = it.next().captured(0);
        if (allowed.isEmpty() || !line.contains(allowed))
            faults.push_back(line.toStdString());
    }
    return faults;
}

} // namespace e2e
