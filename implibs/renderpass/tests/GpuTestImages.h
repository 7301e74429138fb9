#pragma once

// Helpers shared by the GPU library tests: sample photos as float RGB, GPU
// upload and read-back, error measures and a capture of Qt's log lines.

#include "LogRecorder.h"
#include "TSFbo.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace gputest {

// A sample photo as CV_32FC3 RGB in [0, 1], shrunk so its longer side is at
// most maxSide (0 keeps the size).
inline cv::Mat photo(const std::string& name, int maxSide = 0)
{
    cv::Mat bgr = cv::imread(std::string(ZV_TESTDATA_DIR) + "/" + name, cv::IMREAD_COLOR);
    if (bgr.empty())
        return bgr;
    cv::Mat rgb;
    cv::cvtColor(bgr, rgb, cv::COLOR_BGR2RGB);
    rgb.convertTo(rgb, CV_32FC3, 1.0 / 255.0);
    const int longer = std::max(rgb.cols, rgb.rows);
    if (maxSide > 0 && longer > maxSide) {
        const double f = double(maxSide) / longer;
        cv::resize(rgb, rgb, cv::Size(), f, f, cv::INTER_AREA);
    }
    return rgb;
}

inline TSFbo upload(const cv::Mat& image, GLenum format = GL_RGBA32F)
{
    return TSFbo(image, format);
}

// Reads the first channels of a GPU image back as float.
inline cv::Mat download(const TSFbo& image, int channels = 3)
{
    cv::Mat rgba = image.dataToMat(CV_32FC4, true, false);
    if (channels == 4)
        return rgba;
    std::vector<cv::Mat> planes;
    cv::split(rgba, planes);
    planes.resize(size_t(channels));
    cv::Mat out;
    cv::merge(planes, out);
    return out;
}

inline double maxAbsDiff(const cv::Mat& a, const cv::Mat& b)
{
    return cv::norm(a, b, cv::NORM_INF);
}

inline double meanAbsDiff(const cv::Mat& a, const cv::Mat& b)
{
    return cv::norm(a, b, cv::NORM_L1) / double(a.total() * size_t(a.channels()));
}

// Peak signal-to-noise ratio in dB for values in [0, 1].
inline double psnr(const cv::Mat& a, const cv::Mat& b)
{
    const double mse = std::pow(cv::norm(a, b, cv::NORM_L2), 2) / double(a.total() * size_t(a.channels()));
    return 10.0 * std::log10(1.0 / std::max(mse, 1e-12));
}

// A float image of w x h split vertically: left half `left`, right half `right`.
inline cv::Mat stepEdge(int w, int h, cv::Vec3f left, cv::Vec3f right)
{
    cv::Mat m(h, w, CV_32FC3, cv::Scalar(left[0], left[1], left[2]));
    m.colRange(w / 2, w).setTo(cv::Scalar(right[0], right[1], right[2]));
    return m;
}

// Collects every Qt log line while it lives.
class LogCapture
{
public:
    QStringList lines() const { return zvtest::LogRecorder::lines(); }
    int count(const QString& text) const { return zvtest::LogRecorder::count(text); }

private:
    const zvtest::LogRecorder::Scope m_recording;
};

} // namespace gputest
