/*
 * Turns a picture file named by a URL into a texture. load filters the path, has
 * ImageReaderProcess decode the file and passes the result to toTexture, which checks, converts
 * and uploads it. A refused path and a failed read both arrive there as an empty matrix, which it
 * turns away, so kept is assigned only when there is a usable picture.
 */
#include "LFUserImage.h"

#include "FileInfo.h"
#include "ImageReaderProcess.h"
#include "TSFbo.h"

#include <QDebug>
#include <QFileInfo>
#include <QUrl>

#include <cmath>
#include <opencv2/imgproc.hpp>

namespace {

bool readable(const cv::Mat& image)
{
    return image.depth() == CV_16U && image.channels() >= 3;
}

// Both axes shrink by the square root of the area ratio: 8000 x 2000 with a limit of 4,000,000
// gives f = 0.5 and 4000 x 1000.
cv::Mat toRgb8(const cv::Mat& image, double maxPixels)
{
    cv::Mat shrunk = image;
    const double area = double(image.rows) * double(image.cols);
    if (area > maxPixels) {
        const double f = std::sqrt(maxPixels / area);
        cv::resize(image, shrunk, cv::Size(), f, f, cv::INTER_LINEAR);
    }
    cv::Mat eightBit;
    shrunk.convertTo(eightBit, CV_8U, 1.0 / 255.0);
    cv::Mat rgb(eightBit.size(), CV_8UC3);
    const int pairs[] = {0, 0, 1, 1, 2, 2};
    // Copies channels 0 to 2 in their order and drops a fourth; mixChannels needs rgb allocated
    // beforehand.
    cv::mixChannels(&eightBit, 1, &rgb, 1, pairs, 3);
    return rgb;
}

} // namespace

bool LFUserImage::isReadablePath(const QUrl& url)
{
    if (!url.isLocalFile())
        return false;
    const QFileInfo file(url.toLocalFile());
    const QString suffix = file.suffix().toLower();
    return file.isFile() && (suffix == QLatin1String("png") || suffix == QLatin1String("jpg")
                             || suffix == QLatin1String("jpeg"));
}

bool LFUserImage::load(const QUrl& url, TSFbo& kept, double maxPixels)
{
    qDebug() << "maskimagefilepath: " << url;
    cv::Mat image;
    if (isReadablePath(url)) {
        // Decoded in the reader: a picture that crashes its decoder ends only this read.
        const std::string path = url.toLocalFile().toUtf8().toStdString();
        Zanther::FileInfo info;
        std::string failure;
        const ImageReaderProcess::Outcome outcome = ImageReaderProcess::read(path, image, info, failure);
        if (outcome != ImageReaderProcess::Outcome::Read) {
            qWarning().noquote() << "LFUserImage::load() -" << ImageReaderProcess::failureMessage(outcome, path, failure);
            // Clears whatever a failed read may have left in the matrix, so that toTexture rejects
            // it.
            image = cv::Mat();
        }
    }
    return toTexture(image, kept, maxPixels);
}

bool LFUserImage::toTexture(const cv::Mat& read, TSFbo& kept, double maxPixels)
{
    if (!readable(read)) {
        qWarning() << "fail to load occlusionIn image;";
        return false;
    }
    kept = TSFbo(toRgb8(read, maxPixels), GL_R11F_G11F_B10F);
    qDebug() << "output occlusionIn TSFbo;";
    return true;
}
