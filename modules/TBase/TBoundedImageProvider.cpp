#include "TBoundedImageProvider.h"

#include "PictureReaderProcess.h"

#include <QDebug>
#include <QQmlEngine>
#include <climits>

namespace {

const char* const kProviderName = "bounded";
const QSize kCellBox(1024, 1024);

// The box an Image's sourceSize asks for; a side it leaves open is unbounded.
QSize boxOf(const QSize& requestedSize)
{
    if (requestedSize.width() <= 0 && requestedSize.height() <= 0)
        return kCellBox;
    return QSize(requestedSize.width() > 0 ? requestedSize.width() : INT_MAX,
                 requestedSize.height() > 0 ? requestedSize.height() : INT_MAX);
}

} // namespace

TBoundedImageProvider::TBoundedImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image)
{
}

void TBoundedImageProvider::install(QQmlEngine* engine)
{
    if (!engine->imageProvider(QLatin1String(kProviderName)))
        engine->addImageProvider(QLatin1String(kProviderName), new TBoundedImageProvider);
}

// The path goes percent-encoded whole, "/" included: the engine hands the
// provider the URL's path with some escapes undone, never "%25", so one
// decoding here gives every name back as it was ("#", "?" and "%" too).
QUrl TBoundedImageProvider::url(const QUrl& file)
{
    if (!file.isLocalFile())
        return QUrl();
    return QUrl(QStringLiteral("image://%1/").arg(QLatin1String(kProviderName))
                + QString::fromLatin1(QUrl::toPercentEncoding(file.toLocalFile())));
}

QImage TBoundedImageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    const QString path = QUrl::fromPercentEncoding(id.toUtf8());
    QImage image;
    QSize declared;
    QString failure;
    if (PictureReaderProcess::thumbnails().read(path, boxOf(requestedSize), image, declared, failure)
        != PictureReaderProcess::Outcome::Read) {
        qWarning().noquote() << "TBoundedImageProvider::requestImage() - not read:" << path << "-" << failure;
        return QImage();
    }
    if (size)
        *size = declared;
    return image;
}
