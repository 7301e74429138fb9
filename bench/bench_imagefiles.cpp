// Loading a 12 MP JPEG and a 24 MP 16-bit TIFF of the same photo, each
// without a profile and with an embedded Adobe RGB (1998) or camera-style
// profile. Every iteration loads the plain file and the one with the profile
// in turn; the manual time is the latter's, and "profile_over_plain" the
// ratio of their medians.
#include "BenchSizes.h"
#include "CameraStyleProfile.h"
#include "ColorManagementSystem.h"
#include "ColorProfile.h"
#include "ImageIOManager.h"

#include <OpenImageIO/imageio.h>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

namespace {

enum Kind { Jpeg12, Tiff24 };
enum Profile { NoProfile, AdobeRgb, CameraStyle };

QByteArray iccOf(Profile profile)
{
    switch (profile) {
    case AdobeRgb: return ColorProfile::fromName("Adobe RGB(1998)").icc();
    case CameraStyle: return zvtest::cameraStyleProfile();
    default: return {};
    }
}

// The rocket photo at the kind's size and depth, RGB.
cv::Mat source(Kind kind)
{
    const cv::Mat bgr = cv::imread(ZV_TESTDATA_DIR "/rocket.jpg", cv::IMREAD_COLOR);
    cv::Mat rgb;
    cv::cvtColor(bgr, rgb, cv::COLOR_BGR2RGB);
    // The TIFF is scaled at 16 bits, so its samples are not 8-bit ones.
    if (kind == Tiff24)
        rgb.convertTo(rgb, CV_16U, 257.0);
    const QSize size = megapixels(kind == Jpeg12 ? 12 : 24);
    cv::resize(rgb, rgb, cv::Size(size.width(), size.height()), 0, 0, cv::INTER_CUBIC);
    return rgb;
}

// The file of that kind with that profile, written once per run.
std::string file(Kind kind, Profile profile)
{
    static QTemporaryDir dir;
    static std::map<std::pair<int, int>, std::string> written;
    const auto key = std::make_pair(int(kind), int(profile));
    if (written.count(key))
        return written[key];
    const cv::Mat image = source(kind);
    const std::string path =
        dir.filePath(QStringLiteral("photo-%1.%2").arg(profile).arg(kind == Jpeg12 ? "jpg" : "tif")).toStdString();
    OIIO::ImageSpec spec(image.cols, image.rows, 3, kind == Jpeg12 ? OIIO::TypeDesc::UINT8 : OIIO::TypeDesc::UINT16);
    const QByteArray icc = iccOf(profile);
    if (!icc.isEmpty())
        spec.attribute("ICCProfile", OIIO::TypeDesc(OIIO::TypeDesc::UINT8, icc.size()), icc.constData());
    if (kind == Jpeg12)
        spec.attribute("Compression", "jpeg:92");
    auto out = OIIO::ImageOutput::create(path);
    if (!out || !out->open(path, spec) || !out->write_image(spec.format, image.data) || !out->close())
        return {};
    written[key] = path;
    return path;
}

double loadSeconds(const std::string& path)
{
    ColorManagementSystem cms;
    cv::Mat image;
    Zanther::FileInfo info;
    QElapsedTimer timer;
    timer.start();
    const bool ok = ImageIOManager::loadFile(path, image, info, cms);
    const double seconds = timer.nsecsElapsed() * 1e-9;
    return ok ? seconds : -1.0;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// range(0): Kind, range(1): Profile other than none.
void BM_LoadWithProfile(benchmark::State& state)
{
    const auto kind = Kind(state.range(0));
    const std::string plain = file(kind, NoProfile);
    const std::string profiled = file(kind, Profile(state.range(1)));
    if (plain.empty() || profiled.empty()) {
        state.SkipWithError("cannot write the test files");
        return;
    }
    std::vector<double> plainTimes, profiledTimes;
    for (auto _ : state) {
        const double p = loadSeconds(plain);
        const double q = loadSeconds(profiled);
        if (p < 0 || q < 0) {
            state.SkipWithError("cannot load the test files");
            break;
        }
        plainTimes.push_back(p);
        profiledTimes.push_back(q);
        state.SetIterationTime(q);
    }
    const double plainMedian = median(plainTimes);
    state.counters["plain_s"] = plainMedian;
    state.counters["profile_over_plain"] = plainMedian > 0 ? median(profiledTimes) / plainMedian : 0.0;
}

BENCHMARK(BM_LoadWithProfile)
    ->Args({Jpeg12, AdobeRgb})
    ->Args({Jpeg12, CameraStyle})
    ->Args({Tiff24, AdobeRgb})
    ->Args({Tiff24, CameraStyle})
    ->ArgNames({"kind", "profile"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

} // namespace
