/*
 * Turns a request's srcUrl into a published image. processProcReq() answers a repeat from the last
 * URL and stamp, refuses URLs that are not files, and otherwise lets readFile() run the reader,
 * cap the size, settle the channels and publish. The remembered URL and stamp move only after a
 * successful read, so a file that failed is tried again on the next request. Every path ends in
 * one procFinished() call, made directly or through fail().
 */
#include "TImageImportWorker.h"

#include "CutOutColour.h"
#include "CvUtils.h"
#include "FileInfo.h"
#include "ImageReaderProcess.h"
#include "TImageImport.h"
#include "TImpServer.h"
#include "TSMat.h"
#include "TUid.h"
#include "Workspace.h"

#include <QDebug>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <opencv2/imgproc.hpp>
#include <vector>

namespace {

const QString kErrorMessage = QStringLiteral("errorMessage");
const QString kProfileLeftOut =
    QStringLiteral("The photo's colour profile is damaged and was left out; the photo opens as sRGB.");
const int kMemoryThresholdKB = 4120576;

} // namespace

TImageImportWorker::TImageImportWorker(const QString& name, unsigned a, unsigned b)
    : TEffectWorker(name, a, b)
{
}

TImageImportWorker::~TImageImportWorker() = default;

void TImageImportWorker::processProcReq(const QString& reqTag, const QVariantMap& request)
{
    QVariantMap state = request;
    state.remove(QStringLiteral("_children_"));
    setStateData(state);
    // Reset before any return below, so no message from an earlier request goes out with this one.
    setUpdateValue<QString>(kErrorMessage, QString());
    const auto cancel = request.value(TImageImport::openCancelKey).value<ImageReaderProcess::CancelToken>();
    setUpdateValue(TImageImport::openCancelKey, cancel);
    setUpdateValue(TImageImport::outcomeKey, ImageReaderProcess::Outcome::Read);

    const QUrl url = paramValue<QUrl>(QStringLiteral("srcUrl"));
    // Taken before the read: if the file changes while it is being read, the older stamp is
    // remembered and the next request reads it again.
    const FileStamp stamp = stampOf(url);
    // A new worker holds an empty URL and a default stamp, so an empty srcUrl matches here too and
    // succeeds with nothing published.
    if (url == m_lastUrl && stamp == m_lastStamp) {
        procFinished(reqTag, true, allUpdateData());
        return;
    }
    if (url.scheme() != QLatin1String("file")) {
        fail(reqTag, ImageReaderProcess::Outcome::Refused, QStringLiteral("ERROR - URL in wrong scheme!!!"));
        return;
    }
    ImageReaderProcess::Outcome outcome = ImageReaderProcess::Outcome::Read;
    const QString error = readFile(url, stamp, cancel, outcome);
    if (!error.isEmpty()) {
        fail(reqTag, outcome, error);
        return;
    }
    m_lastUrl = url;
    m_lastStamp = stamp;
    procFinished(reqTag, true, allUpdateData());
}

QString TImageImportWorker::readFile(const QUrl& url, const FileStamp& stamp,
                                     const ImageReaderProcess::CancelToken& cancel,
                                     ImageReaderProcess::Outcome& outcome)
{
    const QString path = url.toLocalFile();
    cv::Mat image;
    Zanther::FileInfo info;
    std::string failure;
    outcome = ImageReaderProcess::read(path.toStdString(), image, info, failure, cancel);
    // Cancelled while the reader answered: the photo and its record stay out.
    if (cancel.isCancelled())
        outcome = ImageReaderProcess::Outcome::Cancelled;
    const bool ok = outcome == ImageReaderProcess::Outcome::Read;
    qDebug() << "TImageImportWorker::processProcReq() - loadFile:" << ok << image.rows << image.cols
             << (image.type() == CV_16UC4);
    if (!ok)
        return ImageReaderProcess::failureMessage(outcome, path.toStdString(), failure);

    // Capping comes first, so the channel conversion never handles more pixels than are kept.
    const cv::Mat pixels = toWorkingChannels(capped(image));
    outcome = pixels.empty() ? ImageReaderProcess::Outcome::Refused : outcome;
    if (pixels.empty())
        return ImageReaderProcess::failureMessage(
            ImageReaderProcess::Outcome::Refused, path.toStdString(),
            QStringLiteral("it has %1 channels, and only grey, RGB and RGBA images can be opened")
                .arg(image.channels())
                .toStdString());

    // Only URL, time and size go in, so an unchanged file gets the same uid again even if another
    // file was read in between.
    const uint uid = TUid::hash(TUid::hash(qHash(url, 0), qHash(stamp.modified.toMSecsSinceEpoch())),
                                qHash(stamp.size));
    // Output and file record are replaced together, after the last return that can report a
    // failure.
    setOutput(TSMat(pixels, uid, 1.f, url.fileName(QUrl::FullyDecoded)));
    Workspace::m_fileInfo = info;
    // The notice goes into the update and not into the return value, because the caller takes any
    // returned text as a failure.
    if (info.iccLeftOut)
        setUpdateValue<QString>(kErrorMessage, kProfileLeftOut);
    return QString();
}

// An image within the limit comes back as it is, sharing its pixels. Otherwise both sides shrink
// by one factor: 6000 x 4000 with a limit of 4000 gives a scale of about 0.667 and 4000 x 2667.
cv::Mat TImageImportWorker::capped(const cv::Mat& image) const
{
    const int limit = getSizeLimit();
    const int longest = std::max(image.rows, image.cols);
    if (longest <= limit)
        return image;
    const float scale = float(limit) / float(longest);
    // The resize rounds each side times the scale; a thin strip whose short
    // side would round to nothing keeps one pixel there.
    cv::Size size(cvRound(image.cols * double(scale)), cvRound(image.rows * double(scale)));
    // An empty size makes cv::resize work out the sides from the scales; a size that is given
    // overrides them. For a 10000 x 1 strip and a limit of 4000 the short side rounds from 0.4 to
    // 0, the area is 0, and 4000 x 1 is passed instead.
    size = size.area() > 0 ? cv::Size() : cv::Size(std::max(1, size.width), std::max(1, size.height));
    // A cut-out's colour is weighted by its alpha before the resize mixes it.
    cv::Mat resized;
    cv::resize(CutOutColour::filled(image), resized, size, scale, scale, cv::INTER_CUBIC);
    return resized;
}

// The result has three or four channels, or is empty, which readFile() turns into a refusal. Four
// remain only where some alpha is transparent.
cv::Mat TImageImportWorker::toWorkingChannels(const cv::Mat& image)
{
    switch (image.channels()) {
    case 1:
    case 3:
        return CvUtils::convertC4ToC3(image);
    case 4:
        // An alpha that hides nothing is left out: the image stays as light as a photo.
        return CvUtils::hasTransparency(image) ? image : CvUtils::convertC4ToC3(image);
    case 2: {
        // Grey + alpha: the grey plane replicated, under the same alpha.
        std::vector<cv::Mat> planes;
        cv::split(image, planes);
        const cv::Mat rgba[] = {planes[0], planes[0], planes[0], planes[1]};
        cv::Mat merged;
        cv::merge(rgba, 4, merged);
        // The merged image has four channels, so this recurses just once, and a grey image with an
        // opaque alpha loses it by the same rule as RGBA.
        return toWorkingChannels(merged);
    }
    default:
        return cv::Mat();
    }
}

// Overwrites the Read outcome and the empty message set at the start of the request, so both must
// be set before the update data is collected. The output and the remembered file are left alone.
void TImageImportWorker::fail(const QString& reqTag, ImageReaderProcess::Outcome outcome, const QString& message)
{
    qWarning() << "TImageImportWorker::processProcReq() -" << message;
    setUpdateValue(TImageImport::outcomeKey, outcome);
    setUpdateValue<QString>(kErrorMessage, message);
    procFinished(reqTag, false, allUpdateData());
}

// A URL that is not local or a missing file gets the default stamp with size -1. No existing file
// can equal it, so a file deleted since the last read is not answered as a repeat.
TImageImportWorker::FileStamp TImageImportWorker::stampOf(const QUrl& url)
{
    if (!url.isLocalFile())
        return FileStamp();
    const QFileInfo file(url.toLocalFile());
    if (!file.exists())
        return FileStamp();
    return FileStamp{file.lastModified(), file.size()};
}

int TImageImportWorker::getSizeLimit() const
{
    const QString renderer = glGpuRenderer();
    const int maxTextureSize = glMaxTextureSize();
    const int ramKB = TImpServer::cpuRamKB();
    const int limit = sizeLimitFor(renderer, maxTextureSize, ramKB);
    if (!isIntelHd4600(renderer))
        qDebug() << "cpu memory size:" << ramKB << " size limit:" << limit << " glTextureLimit:" << maxTextureSize;
    return limit;
}

// The comparisons are strict, so a value exactly on a threshold falls to the lower branch. A
// texture size of 16384 gives 8000 with 8388608 KB and 4000 with 4000000 KB; 16000 gives 4000 with
// either. On the HD 4600 memory plays no part: 16384 gives 4000 and 1024 gives 2000.
int TImageImportWorker::sizeLimitFor(const QString& renderer, int maxTextureSize, int ramKB)
{
    if (isIntelHd4600(renderer))
        return std::max(2000, std::min(maxTextureSize, 4000));
    const bool bigMemory = ramKB > kMemoryThresholdKB;
    if (maxTextureSize > 16000)
        return bigMemory ? 8000 : 4000;
    if (maxTextureSize > 8000)
        return 4000;
    // Small textures with much memory get the smaller cap (2000, not 4000).
    return bigMemory ? 2000 : 4000;
}

bool TImageImportWorker::isIntelHd4600(const QString& renderer)
{
    // Both parts must match, so a renderer with 4600 in its name but no Intel follows the general
    // rule.
    return renderer.contains(QLatin1String("Intel"), Qt::CaseInsensitive) && renderer.contains(QLatin1String("4600"));
}

TEBaseWorker* createTImageImportWorker(const QString& name, unsigned a, unsigned b)
{
    return new TImageImportWorker(name, a, b);
}
