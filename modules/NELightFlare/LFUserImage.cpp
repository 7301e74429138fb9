/*
 * Turns a picture file chosen by the user into a texture for the layers. load decodes the file and
 * hands the pixels to toTexture, which checks them, reduces them to 8-bit RGB of limited size and
 * uploads them. On failure the caller's texture stays as it was, so an earlier picture survives a
 * bad path.
 */
#include "LFUserImage.h"

#include "ColorManagementSystem.h"
#include "FileInfo.h"
#include "ImageIOManager.h"
#include "TSFbo.h"

#include <QDebug>
#include <QUrl>

#include <cmath>
#include <opencv2/imgproc.hpp>

namespace {

constexpr double kMaxPixels = 4000000.0;

// Also rejects an empty image, whose depth is 8-bit; load relies on this to report a failed read.
bool readable(const cv::Mat& image)
{
    return image.depth() == CV_16U && image.channels() >= 3;
}

cv::Mat toRgb8(const cv::Mat& image)
{
    cv::Mat shrunk = image;
    const double area = double(image.rows) * double(image.cols);
    if (area > kMaxPixels) {
        // The root, because both sides shrink: 4000 x 3000 gives f = 0.577 and about 2309 x 1732.
        const double f = std::sqrt(kMaxPixels / area);
        cv::resize(image, shrunk, cv::Size(), f, f, cv::INTER_LINEAR);
    }
    cv::Mat eightBit;
    shrunk.convertTo(eightBit, CV_8U, 1.0 / 255.0);
    cv::Mat rgb(eightBit.size(), CV_8UC3);
    // Source and target channel pairs: the first three are copied in order, a fourth is dropped.
    const int pairs[] = {0, 0, 1, 1, 2, 2};
    cv::mixChannels(&eightBit, 1, &rgb, 1, pairs, 3);
    return rgb;
}

} // namespace

bool LFUserImage::load(const QUrl& url, TSFbo& kept)
{
    qDebug() << "maskimagefilepath: " << url;
    cv::Mat image;
    Zanther::FileInfo info;
    ColorManagementSystem cms;
    // Discards whatever a failed read left behind, so that toTexture refuses it.
    if (!ImageIOManager::loadFile(url.toLocalFile().toUtf8().toStdString(), image, info, cms))
        image = cv::Mat();
    return toTexture(image, kept);
}

bool LFUserImage::toTexture(const cv::Mat& read, TSFbo& kept)
{
    if (!readable(read)) {
        qWarning() << "fail to load occlusionIn image;";
        return false;
    }
    kept = TSFbo(toRgb8(read), GL_R11F_G11F_B10F);
    qDebug() << "output occlusionIn TSFbo;";
    return true;
}
