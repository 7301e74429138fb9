#include "TiffSaver.h"

#include "MetadataWriter.h"
#include "SaveRefusal.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Imagecore {
namespace detail {

namespace {

const char* const kCaller = "ImageIOManager::saveFile() -";

// The errno of the first call that failed, and its own words.
struct Failure
{
    int error = 0;
    QString detail;

    bool set(const QString& what)
    {
        if (detail.isEmpty()) {
            error = errno;
            detail = what;
        }
        return false;
    }
};

// A new file beside `destination` ("." + its name + a random part), created
// with the old file's permissions or, for a new one, those the umask leaves.
QString createBeside(const QString& destination, Failure& failure)
{
    const QFileInfo target(destination);
    struct stat old;
    const bool replaces = ::stat(QFile::encodeName(destination).constData(), &old) == 0 && S_ISREG(old.st_mode);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const quint32 random = QRandomGenerator::global()->generate();
        const QString name = QStringLiteral(".%1.%2.tif").arg(target.fileName()).arg(random, 8, 16, QLatin1Char('0'));
        const QString path = target.dir().filePath(name);
        errno = 0;
        const int fd = ::open(QFile::encodeName(path).constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0) {
            failure.set(QString::fromLocal8Bit(std::strerror(errno)));
            return {};
        }
        if (replaces)
            ::fchmod(fd, old.st_mode & 07777);
        ::close(fd);
        return path;
    }
    failure.set(QStringLiteral("no free temporary name"));
    return {};
}

bool encode(const QString& path, const cv::Mat& pixels, const OIIO::ImageSpec& spec, Failure& failure)
{
    auto output = OIIO::ImageOutput::create("tiff");
    if (!output)
        return failure.set(QString::fromStdString(OIIO::geterror()));
    errno = 0;
    const bool ok = output->open(path.toStdString(), spec) && output->write_image(spec.format, pixels.data)
        && output->close();
    if (!ok || output->has_error())
        return failure.set(QString::fromStdString(output->geterror()));
    return true;
}

// The metadata written into the encoded file, which OpenImageIO wrote with
// pixels and profile only.
bool writeMetadata(const QString& path, const Zanther::PhotoMetadata& metadata, Failure& failure)
{
    QString detail;
    errno = 0;
    return MetadataWriter::intoTiff(path, metadata, detail) || failure.set(detail);
}

bool syncAndRename(const QString& path, const QString& destination, Failure& failure)
{
    const QByteArray from = QFile::encodeName(path);
    errno = 0;
    const int fd = ::open(from.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) {
        failure.set(QString::fromLocal8Bit(std::strerror(errno)));
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    ::close(fd);
    errno = 0;
    if (::rename(from.constData(), QFile::encodeName(destination).constData()) != 0)
        return failure.set(QString::fromLocal8Bit(std::strerror(errno)));
    return true;
}

} // namespace

bool TiffSaver::save(const QString& destination, const cv::Mat& pixels, const OIIO::ImageSpec& spec,
                     const Zanther::PhotoMetadata& metadata, std::string& sentence)
{
    Failure failure;
    // A link is followed, as QSaveFile does: the file it names is replaced.
    const QFileInfo link(destination);
    const QString target = link.isSymLink() && !link.canonicalFilePath().isEmpty() ? link.canonicalFilePath()
                                                                                   : destination;
    const QString path = createBeside(target, failure);
    const bool ok = !path.isEmpty() && encode(path, pixels, spec, failure) && writeMetadata(path, metadata, failure)
        && syncAndRename(path, target, failure);
    if (ok)
        return true;
    if (!path.isEmpty())
        ::unlink(QFile::encodeName(path).constData());
    sentence = SaveRefusal::sentence(failure.error, destination, failure.detail);
    qWarning() << kCaller << "cannot write" << destination << ":" << failure.detail << "-"
               << std::strerror(failure.error);
    return false;
}

} // namespace detail
} // namespace Imagecore
