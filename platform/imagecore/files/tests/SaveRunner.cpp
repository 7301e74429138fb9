// Saves one generated photo through the core, as the program does, in a
// process of its own: the file-replacement tests run it as another user and
// kill it mid-save.
//
//   imagecore_saverun <path> [--as <uid>:<gid>] [--size <width>x<height>]
//   [--no-tmpfile] [--no-proc] [--metadata] [--check]
//
// --as drops to that user before anything else; --no-tmpfile makes every
// unnamed-file open fail as on a file system without them; --no-proc saves
// with /proc unmounted, in a mount namespace of its own (needs root, so it
// comes before --as); --metadata gives the photo an artist and a
// description, as a camera's has; --check first asks whether the save would
// be refused and prints "asked: " and the answer (empty when it may go ahead)
// on a line of its own. Prints the failure sentence of a failed save and
// exits 1; exits 0 when saved, 2 on bad use.
#include "ImageIOManager.h"

#include <QCoreApplication>
#include <QStringList>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <fcntl.h>
#include <grp.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

bool becomeUser(const QString& ids)
{
    const QStringList parts = ids.split(':');
    bool uidOk = false, gidOk = false;
    const uid_t uid = parts.value(0).toUInt(&uidOk);
    const gid_t gid = parts.value(1).toUInt(&gidOk);
    return parts.size() == 2 && uidOk && gidOk && setgroups(0, nullptr) == 0 && setgid(gid) == 0 && setuid(uid) == 0;
}

#if defined(__x86_64__)
const unsigned int kArch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
const unsigned int kArch = AUDIT_ARCH_AARCH64;
#endif

// A seccomp filter: openat with O_TMPFILE fails with EOPNOTSUPP (a call
// of another architecture ends the process).
bool refuseUnnamedFiles()
{
    const unsigned int tmpfile = __O_TMPFILE;
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kArch, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_openat, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[2])),
        BPF_STMT(BPF_ALU | BPF_AND | BPF_K, tmpfile),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, tmpfile, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EOPNOTSUPP),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog program = {static_cast<unsigned short>(sizeof filter / sizeof filter[0]), filter};
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

bool unmountProc()
{
    return unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0
        && umount2("/proc", MNT_DETACH) == 0;
}

// A 16-bit photo of random samples, which no compression makes small.
cv::Mat photo(int width, int height)
{
    cv::Mat image(height, width, CV_16UC3);
    cv::randu(image, 0, 65535);
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return 2;
    const QString path = args.takeFirst();
    int width = 64, height = 48;
    bool check = false;
    Zanther::FileInfo info;
    while (!args.isEmpty()) {
        const QString option = args.takeFirst();
        if (option == "--as" && !args.isEmpty()) {
            if (!becomeUser(args.takeFirst()))
                return std::perror("--as"), 2;
        } else if (option == "--size" && !args.isEmpty()) {
            const QStringList size = args.takeFirst().split('x');
            width = size.value(0).toInt();
            height = size.value(1).toInt();
        } else if (option == "--no-tmpfile") {
            if (!refuseUnnamedFiles())
                return std::perror("--no-tmpfile"), 2;
        } else if (option == "--metadata") {
            info.metadata.exif["Exif.Image.Artist"] = "A. Person";
            info.metadata.xmp["Xmp.dc.description"] = "A street at dusk";
        } else if (option == "--check") {
            check = true;
        } else if (option == "--no-proc") {
            if (!unmountProc())
                return std::perror("--no-proc"), 2;
        } else {
            return 2;
        }
    }
    if (check)
        std::printf("asked: %s\n", ImageIOManager::saveRefusal(path.toStdString()).c_str());
    ColorManagementSystem cms;
    const std::map<std::string, std::string> options;
    std::string failure;
    if (ImageIOManager::saveFile(path.toStdString(), photo(width, height), info, cms, options, failure))
        return 0;
    std::printf("%s\n", failure.c_str());
    return 1;
}
