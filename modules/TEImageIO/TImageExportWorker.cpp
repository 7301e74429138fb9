/*
 * Saves the full-resolution input to a file. doProc() turns the destination into a local path and
 * the options into text, picks the output size by comparing the image with the opened file's
 * record, resizes if needed and passes the result to ImageIOManager. The string it returns is the
 * outcome: empty for success, else the message. The static helpers work from their arguments
 * alone; doProc() also reads Workspace.
 */
#include "TImageExportWorker.h"

#include "ColorManagementSystem.h"
#include "FileInfo.h"
#include "ImageIOManager.h"
#include "TSMat.h"
#include "Workspace.h"

#include <QDebug>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <opencv2/imgproc.hpp>

TImageExportWorker::TImageExportWorker(const QString& name, unsigned a, unsigned b)
    : TEffectWorker(name, a, b)
{
}

TImageExportWorker::~TImageExportWorker() = default;

QString TImageExportWorker::doProc(TSFbo& /*out*/)
{
    const QString destination = paramValue<QString>(QStringLiteral("destUrl"));
    const std::map<std::string, std::string> options =
        optionTexts(paramValue<QVariantMap>(QStringLiteral("metaData")));
    const QString path = localPath(destination);
    if (path.isEmpty()) {
        qDebug() << "TImageExportWorker::procImp() - finish" << false;
        return QStringLiteral("The destination is not a file on this computer.");
    }

    // The image as it is; a resize mixes a cut-out's colour weighted by its alpha.
    cv::Mat image = fullInput().mat();
    ColorManagementSystem cms = Workspace::m_colorManagementSystem;
    const Zanther::FileInfo& record = Workspace::m_fileInfo;
    const QSize imageSize(image.cols, image.rows);
    const QSize target = exportSize(imageSize, QSize(record.spec.width, record.spec.height), orientationOf(record));
    if (target != imageSize) {
        cv::Mat resized;
        // With a target size given, OpenCV derives the scale factors itself and the two zeros are
        // ignored.
        cv::resize(input(1).mat(), resized, cv::Size(target.width(), target.height()), 0, 0, cv::INTER_CUBIC);
        image = resized;
    }

    std::string failure;
    const bool ok = ImageIOManager::saveFile(path.toStdString(), image, Workspace::m_fileInfo, cms, options, failure);
    qDebug() << "TImageExportWorker::procImp() - finish" << ok;
    return ok ? QString() : QString::fromStdString(failure);
}

QSize TImageExportWorker::exportSize(const QSize& imageSize, const QSize& recordSize, int orientation)
{
    // EXIF orientations 5 to 8 include a quarter turn, so a record of 6000 x 4000 with orientation
    // 6 gives a target of 4000 x 6000.
    const bool quarterTurn = orientation >= 5 && orientation <= 8;
    const QSize target = quarterTurn ? recordSize.transposed() : recordSize;
    // Also keeps the division below from a zero side.
    if (imageSize.isEmpty() || target.isEmpty())
        return imageSize;
    // The size the import's cap gives the target when its longest side
    // becomes the image's: the image has the file's aspect when it is that
    // size within a pixel.
    const float scale = float(std::max(imageSize.width(), imageSize.height()))
                        / float(std::max(target.width(), target.height()));
    // For a 6000 x 4001 target, a 3000 x 2000 image gives scale 0.5 and 3000 x 2001, within a
    // pixel, so the target is used. A 2000 x 2000 crop gives 2000 x 1334 and keeps its own size.
    const int w = int(std::lround(target.width() * scale));
    const int h = int(std::lround(target.height() * scale));
    const bool sameAspect = std::abs(w - imageSize.width()) <= 1 && std::abs(h - imageSize.height()) <= 1;
    return sameAspect ? target : imageSize;
}

QString TImageExportWorker::localPath(const QString& destination)
{
    // "C:/a.jpg" has the scheme "c" and "/tmp/a.jpg" none, so both come back as they are; so does
    // empty text, which doProc() then refuses.
    const QUrl url(destination);
    // One-letter schemes are drive letters, not URLs.
    if (url.scheme().size() <= 1)
        return destination;
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

std::map<std::string, std::string> TImageExportWorker::optionTexts(const QVariantMap& options)
{
    std::map<std::string, std::string> texts;
    // A number 90 becomes "90" and true becomes "true"; a value without a text form, such as a
    // nested map, becomes empty text.
    for (auto it = options.cbegin(); it != options.cend(); ++it)
        texts[it.key().toStdString()] = it.value().toString().toStdString();
    return texts;
}

int TImageExportWorker::orientationOf(const Zanther::FileInfo& info)
{
    // UNKNOWN accepts the attribute whatever its type, and false ignores case; get_int(1) falls
    // back to 1, upright, when the value is no integer.
    const OIIO::ParamValue* value = info.spec.find_attribute("Orientation", OIIO::TypeDesc::UNKNOWN, false);
    return value ? value->get_int(1) : 1;
}

TEBaseWorker* createTImageExportWorker(const QString& name, unsigned a, unsigned b)
{
    return new TImageExportWorker(name, a, b);
}
