/*
 * Converts between the raw planes the host handed in and the TSMat images the rest of the program
 * works with. Loading decodes the planes, shrinks the picture to the size limit, brings it to
 * three channels and passes it on by signal. Saving goes the other way: it adds a fourth channel,
 * scales back to the size in m_params and writes into the same planes. Both directions share the
 * parameter record, planes and profile given to the constructor, so these must outlive the object.
 */
#include "PSImageData.h"

#include "CvUtils.h"
#include "ImageIOManager.h"
#include "TImpServer.h"
#include "Workspace.h"

#include <QDebug>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cstring>

PSImageData::PSImageData(IPCParams* params, unsigned char* plane0, unsigned char* plane1, unsigned char* plane2,
                         unsigned char* plane3, unsigned char* srcIcc, piParam* presetId, QObject* parent)
    : QObject(parent)
    , m_params(params)
    , m_planes{plane0, plane1, plane2, plane3}
    , m_srcIcc(srcIcc)
    , m_presetId(presetId)
{
    // Lets a TSMat signal argument travel through queued connections, which need the type
    // registered under its name.
    qRegisterMetaType<TSMat>("TSMat");
}

int PSImageData::getSizeLimit()
{
    return getSizeLimit(TImpServer::gpuRenderer(), TImpServer::glMaxTextureSize());
}

int PSImageData::getSizeLimit(const QString& renderer, int maxTextureSize)
{
    // Both words must occur in the renderer name. A reported 16384 then gives 4000 and 1500 gives
    // 2000, whereas the general rule below would allow 8000 for 16384.
    if (!renderer.isEmpty() && renderer.contains(QLatin1String("Intel"), Qt::CaseInsensitive)
        && renderer.contains(QLatin1String("4600")))
        return std::clamp(maxTextureSize, 2000, 4000);
    // The comparisons are strict: 16384 gives 8000, exactly 16000 gives 4000, and 8000 or less,
    // zero included, gives 2000.
    if (maxTextureSize > 16000)
        return 8000;
    if (maxTextureSize > 8000)
        return 4000;
    return 2000;
}

bool PSImageData::loadPSImage()
{
    cv::Mat image;
    if (!ImageIOManager::loadFromPS(m_params->width, m_params->height, m_planes[0], m_planes[1], m_planes[2],
                                    m_params->rowBytes, m_params->sampleBytes, m_srcIcc, m_params->iccSize, image,
                                    Workspace::m_colorManagementSystem))
        return false;

    const int limit = getSizeLimit();
    const int longest = std::max(image.cols, image.rows);
    if (longest > limit) {
        // One factor for both sides keeps the proportions: 6000 x 3000 with a limit of 4000
        // becomes 4000 x 2000.
        const float s = float(limit) / float(longest);
        if (s < 1.f) {
            cv::Mat scaled;
            // A thin strip keeps at least one pixel across.
            const cv::Size size(std::max(1, cvRound(image.cols * s)), std::max(1, cvRound(image.rows * s)));
            cv::resize(image, scaled, size, 0, 0, cv::INTER_CUBIC);
            image = scaled;
        }
    }

    // A grey result is spread to three channels; anything else unusable is refused.
    if (image.channels() == 4) {
        image = CvUtils::convertC4ToC3(image);
    } else if (image.channels() == 1 && !image.empty()) {
        cv::Mat rgb;
        cv::cvtColor(image, rgb, cv::COLOR_GRAY2RGB);
        image = rgb;
    }
    // Tested after the conversions, so only images they could not bring to three channels end
    // here. Failure is told by the return value alone; psImageLoaded is not emitted.
    if (image.empty() || image.channels() != 3) {
        qWarning() << "PSImageData::loadPSImage() - unusable image from the planes, channels:" << image.channels();
        return false;
    }
    emit psImageLoaded(TSMat(image));
    return true;
}

bool PSImageData::savePSImage(TSMat outIm)
{
    qDebug() << "PSImageData::savePSImage, image size:" << outIm.size();
    bool saved = false;
    if (!outIm.isEmpty()) {
        cv::Mat image = CvUtils::convertC3ToC4(outIm.mat());
        const cv::Size hostSize(m_params->width, m_params->height);
        // Loading may have shrunk the picture, while the planes still have the host's dimensions,
        // so the result is stretched back to them before writing.
        if (!image.empty() && image.size() != hostSize) {
            cv::Mat scaled;
            cv::resize(image, scaled, hostSize, 0, 0, cv::INTER_CUBIC);
            image = scaled;
        }
        saved = ImageIOManager::saveToPS(m_params->width, m_params->height, m_planes[0], m_planes[1], m_planes[2],
                                         m_params->rowBytes, m_params->sampleBytes, m_srcIcc, m_params->iccSize,
                                         image, Workspace::m_colorManagementSystem);
    }
    // Reached for an empty image and for a failed write too, so a listener also hears about
    // failure.
    emit psImageSaved(saved);
    return saved;
}

QString PSImageData::getPresetIdFromPS() const
{
    if (!m_presetId)
        return QString();
    const char* text = m_presetId->data;
    // The length is bounded by the buffer, so an id that fills it without a terminating zero is
    // not read past its end.
    return QString::fromLocal8Bit(text, int(strnlen(text, sizeof(m_presetId->data))));
}

void PSImageData::savePresetIdToPS(const QString& pid)
{
    if (!m_presetId)
        return;
    const QByteArray bytes = pid.toLocal8Bit().left(int(sizeof(m_presetId->data)) - 1);
    // Clearing the whole buffer removes the rest of a longer earlier id and supplies the
    // terminator, for which the cut above left one byte.
    std::memset(m_presetId->data, 0, sizeof(m_presetId->data));
    std::memcpy(m_presetId->data, bytes.constData(), size_t(bytes.size()));
}
