/*
 * Maps errno values to fixed sentences, and falls back on the system's or the caller's words for
 * the rest. The code is passed in because later calls may overwrite errno.
 */
#include "SaveRefusal.h"

#include <QFileInfo>
#include <cerrno>
#include <cstring>

namespace Imagecore {
namespace detail {

std::string SaveRefusal::sentence(int error, const QString& path, const QString& detail)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT: return "The disk is full.";
    case EACCES:
    case EPERM:
    case EROFS: return "The folder cannot be written.";
    case ENOENT:
    case ENOTDIR: return "The folder does not exist.";
    case EISDIR: return "A folder of that name is in the way.";
    default: break;
    }
    // Codes without a sentence of their own, 0 included, reach this point, so the destination
    // itself is looked at before the general answer.
    if (QFileInfo(path).isDir())
        return "A folder of that name is in the way.";
    return "The file cannot be written (" + detail.toStdString() + ").";
}

std::string SaveRefusal::writeFailure(int error, const QString& detail)
{
    if (error == ENOSPC || error == EDQUOT)
        return "The disk is full.";
    // With 0 there is no system error to name, and strerror would describe a success, so the
    // caller's words are used.
    const QString cause = error != 0 ? QString::fromLocal8Bit(std::strerror(error)) : detail;
    return "The file cannot be written (" + cause.toStdString() + ").";
}

std::string SaveRefusal::readOnlyFile()
{
    return "The file is read-only.";
}

std::string SaveRefusal::anotherUsersFile()
{
    return "The file belongs to another user.";
}

} // namespace detail
} // namespace Imagecore
