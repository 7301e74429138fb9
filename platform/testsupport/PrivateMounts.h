#pragma once

// File systems a test makes for itself: a small tmpfs that a filler file has
// filled, a folder mounted read-only onto itself, and a FAT file system (as
// camera cards have) through FUSE. They live in a private
// mount namespace of the calling thread, which the processes it starts
// inherit, so nothing outside the test sees them and they vanish with it.
// Needs root or unprivileged user namespaces; enter() says why when neither
// is there.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <unistd.h>

class PrivateMounts
{
public:
    // Enters the namespace; false with the reason when the system refuses.
    static bool enter(std::string& reason)
    {
        const uid_t uid = geteuid();
        const gid_t gid = getegid();
        if (unshare(CLONE_NEWNS) != 0) {
            if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
                return fail("no private mount namespace", reason);
            writeFile("/proc/self/setgroups", "deny");
            writeFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1");
            writeFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1");
        }
        // Mounts made from here on stay inside.
        if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return fail("mounts cannot be made private", reason);
        return true;
    }

    // A tmpfs of `kib` KiB at `dir` (made when missing) holding `keep` under
    // `keepName`, the rest taken by a filler file: nothing more fits.
    static bool fullFileSystem(const QString& dir, int kib, const QString& keepName, const QByteArray& keep,
                               std::string& reason)
    {
        QDir().mkpath(dir);
        const std::string options = "size=" + std::to_string(kib) + "k";
        if (mount("tmpfs", dir.toLocal8Bit().constData(), "tmpfs", 0, options.c_str()) != 0)
            return fail("tmpfs not mounted", reason);
        QFile kept(dir + "/" + keepName);
        if (!kept.open(QIODevice::WriteOnly) || kept.write(keep) != keep.size() || !kept.flush())
            return fail("the kept file does not fit", reason);
        QFile filler(dir + "/.filler");
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return fail("no filler", reason);
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
        return true;
    }

    // `dir` mounted onto itself read-only.
    static bool readOnlyFolder(const QString& dir, std::string& reason)
    {
        const QByteArray path = dir.toLocal8Bit();
        if (mount(path.constData(), path.constData(), nullptr, MS_BIND, nullptr) != 0
            || mount(nullptr, path.constData(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0)
            return fail("no read-only bind mount", reason);
        return true;
    }

    // A FAT file system of 4 MiB at `dir` (made when missing), its image
    // beside it, its files shown as `owner`'s with mode 0755, as a desktop
    // mounts a camera's card for the person using it. Needs fusefat and
    // mkfs.fat (dosfstools).
    static bool fatFileSystem(const QString& dir, unsigned int owner, std::string& reason)
    {
        QDir().mkpath(dir);
        const QString image = dir + ".img";
        QFile::remove(image);
        if (QProcess::execute("mkfs.fat", {"-C", image, "4096"}) != 0)
            return fail("no FAT image (mkfs.fat)", reason);
        const QString ids = QString::number(owner);
        const QString options = "rw+,allow_other,umask=022,uid=" + ids + ",gid=" + ids;
        if (QProcess::execute("fusefat", {"-o", options, image, dir}) != 0)
            return fail("FAT image not mounted (fusefat)", reason);
        return true;
    }

    // Takes a mount away again, so the folder can be removed.
    static void release(const QString& dir) { umount2(dir.toLocal8Bit().constData(), MNT_DETACH); }

private:
    static bool fail(const char* what, std::string& reason)
    {
        reason = std::string(what) + ": " + std::strerror(errno);
        return false;
    }

    static void writeFile(const char* path, const std::string& text)
    {
        std::ofstream(path) << text;
    }
};
