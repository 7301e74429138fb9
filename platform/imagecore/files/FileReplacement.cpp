#include "FileReplacement.h"

#include "SaveRefusal.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Imagecore {
namespace detail {

namespace {

const char* const kCaller = "ImageIOManager::saveFile() -";

// As many links as the kernel follows in one path.
const int kMaxLinks = 40;

// The path a chain of symbolic links ends at, whether that file exists or not.
QString followLinks(QString path)
{
    for (int hop = 0; hop < kMaxLinks; ++hop) {
        const QByteArray native = QFile::encodeName(path);
        char target[PATH_MAX];
        const ssize_t length = ::readlink(native.constData(), target, sizeof target);
        if (length <= 0 || length == ssize_t(sizeof target))
            return path;
        const QString next = QFile::decodeName(QByteArray(target, int(length)));
        path = QDir::isAbsolutePath(next) ? next : QFileInfo(path).dir().filePath(next);
    }
    return path;
}

// Short, so that a destination name of up to 255 bytes works beside it.
QByteArray hiddenName()
{
    return ".save-" + QByteArray::number(QRandomGenerator::global()->generate(), 16).rightJustified(8, '0');
}

// What a file system that keeps no permissions (FAT) answers a change of them.
bool keepsNoPermissions(int error)
{
    return error == ENOSYS || error == EPERM || error == EOPNOTSUPP;
}

} // namespace

FileReplacement::FileReplacement(const QString& destination)
    : m_destination(destination)
{
}

FileReplacement::~FileReplacement()
{
    if (!m_done && !m_hidden.isEmpty())
        ::unlinkat(m_folderFd, m_hidden.constData(), 0);
    if (m_fd >= 0)
        ::close(m_fd);
    if (m_folderFd >= 0)
        ::close(m_folderFd);
}

bool FileReplacement::replace(const QString& destination, const Writer& writer, std::string& failure)
{
    FileReplacement file(destination);
    if (file.open() && file.written(writer) && file.commit())
        return true;
    failure = file.sentence();
    qWarning() << kCaller << "cannot write" << destination << ":" << file.m_detail << "-"
               << std::strerror(file.m_error);
    return false;
}

std::string FileReplacement::refusal(const QString& destination)
{
    FileReplacement file(destination);
    return file.open() ? std::string() : file.sentence();
}

QString FileReplacement::contentPath() const
{
    if (m_named)
        return m_folder + QLatin1Char('/') + QFile::decodeName(m_hidden);
    return QStringLiteral("/proc/self/fd/%1").arg(m_fd);
}

bool FileReplacement::write(const std::vector<unsigned char>& bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        errno = 0;
        const ssize_t written = ::write(m_fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return fail();
        done += size_t(written);
    }
    m_length += int64_t(done);
    return true;
}

bool FileReplacement::failed(int error, const QString& detail)
{
    if (m_detail.isEmpty()) {
        m_error = error;
        m_detail = detail;
        m_failedWriting = m_writing;
    }
    return false;
}

// A failure while the content is written is the file's: the folder took it.
bool FileReplacement::written(const Writer& writer)
{
    m_writing = true;
    const bool ok = writer(*this);
    m_writing = false;
    return ok;
}

// The destination resolved once: its folder stays open and every later step
// names the file relative to it.
bool FileReplacement::open()
{
    const QFileInfo target(followLinks(m_destination));
    m_folder = target.path();
    m_name = QFile::encodeName(target.fileName());
    errno = 0;
    m_folderFd = ::open(QFile::encodeName(m_folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_folderFd < 0)
        return fail();
    struct stat old;
    m_replaces = ::fstatat(m_folderFd, m_name.constData(), &old, AT_SYMLINK_NOFOLLOW) == 0;
    if (m_replaces && (S_ISLNK(old.st_mode) || S_ISDIR(old.st_mode))) {
        errno = S_ISDIR(old.st_mode) ? EISDIR : ELOOP;
        return fail();
    }
    if (!openContent())
        return false;
    if (!m_replaces)
        return true;
    m_mode = old.st_mode & 07777;
    if (!keepOwnership(old.st_uid, old.st_gid))
        return false;
    errno = 0;
    if (::faccessat(m_folderFd, m_name.constData(), W_OK, AT_EACCESS) != 0)
        return errno == EACCES ? refuse(SaveRefusal::readOnlyFile()) : fail();
    return true;
}

bool FileReplacement::openContent()
{
    return openUnnamed() || openHidden();
}

// An unnamed file that /proc/self/fd names (it is linked and opened through
// that name); false without a trace when there is none.
bool FileReplacement::openUnnamed()
{
    m_fd = ::openat(m_folderFd, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
    if (m_fd < 0)
        return false;
    struct stat opened, named;
    if (::fstat(m_fd, &opened) == 0 && ::stat(QFile::encodeName(contentPath()).constData(), &named) == 0
        && opened.st_dev == named.st_dev && opened.st_ino == named.st_ino)
        return true;
    ::close(m_fd);
    m_fd = -1;
    return false;
}

bool FileReplacement::openHidden()
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray name = hiddenName();
        errno = 0;
        m_fd = ::openat(m_folderFd, name.constData(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, 0666);
        if (m_fd >= 0) {
            m_hidden = name;
            m_named = true;
            return true;
        }
        if (errno != EEXIST)
            return fail();
    }
    return fail();
}

// The new file gets the old one's owner and group. Only a process allowed to
// give files away can keep another user's; for everyone else that file is
// refused, since replacing it would make it theirs.
bool FileReplacement::keepOwnership(unsigned int owner, unsigned int group)
{
    struct stat created;
    if (::fstat(m_fd, &created) != 0)
        return fail();
    if (owner != created.st_uid)
        return ::fchown(m_fd, owner, group) == 0 || refuse(SaveRefusal::anotherUsersFile());
    if (group != created.st_gid && ::fchown(m_fd, uid_t(-1), group) != 0)
        qDebug() << kCaller << "the group of" << m_destination << "is not kept:" << std::strerror(errno);
    return true;
}

bool FileReplacement::commit()
{
    errno = 0;
    if (m_replaces && ::fchmod(m_fd, m_mode) != 0 && !keepsNoPermissions(errno))
        return fail();
    if (::fsync(m_fd) != 0 || !readBack())
        return fail();
    if (!m_named && !linkHidden())
        return false;
    errno = 0;
    if (::renameat(m_folderFd, m_hidden.constData(), m_folderFd, m_name.constData()) != 0)
        return fail();
    m_done = true;
    if (::fsync(m_folderFd) != 0)
        qWarning() << kCaller << "the folder of" << m_destination << "was not synced:" << std::strerror(errno);
    return true;
}

// The length the disk holds, once synced, is the length written.
bool FileReplacement::readBack()
{
    struct stat synced;
    if (::fstat(m_fd, &synced) != 0)
        return false;
    if (synced.st_size == m_length)
        return true;
    qWarning() << kCaller << m_destination << "holds" << qint64(synced.st_size) << "bytes of the" << qint64(m_length)
               << "written";
    errno = EIO;
    return false;
}

bool FileReplacement::linkHidden()
{
    const QByteArray content = QFile::encodeName(contentPath());
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray name = hiddenName();
        errno = 0;
        if (::linkat(AT_FDCWD, content.constData(), m_folderFd, name.constData(), AT_SYMLINK_FOLLOW) == 0) {
            m_hidden = name;
            return true;
        }
        if (errno != EEXIST)
            return fail();
    }
    return fail();
}

bool FileReplacement::fail()
{
    const int error = errno;
    return failed(error, QString::fromLocal8Bit(std::strerror(error)));
}

// Right after the call that said no: the log keeps its errno.
bool FileReplacement::refuse(const std::string& sentence)
{
    m_refusal = sentence;
    return fail();
}

std::string FileReplacement::sentence() const
{
    if (!m_refusal.empty())
        return m_refusal;
    return m_failedWriting ? SaveRefusal::writeFailure(m_error, m_detail)
                           : SaveRefusal::sentence(m_error, m_destination, m_detail);
}

} // namespace detail
} // namespace Imagecore
