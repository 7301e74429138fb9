#pragma once
// The reader processes (zv-image-reader) a process started, from /proc.
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QThread>
#include <vector>

namespace zvtest {

// The fields of /proc/<pid>/stat after the name: the state first, then the
// parent's id; none when the process is gone.
inline QStringList statFields(int pid, QString* name = nullptr)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(stat.readAll());
    const int open = text.indexOf('(');
    const int close = text.lastIndexOf(')');
    if (name)
        *name = text.mid(open + 1, close - open - 1);
    return text.mid(close + 2).split(' ');
}

// Whether `pid` runs still: not gone, nor ended and waiting to be reaped.
inline bool runs(int pid)
{
    const QStringList fields = statFields(pid);
    return !fields.isEmpty() && fields[0] != "Z";
}

// The readers `parent` started that run still.
inline std::vector<int> runningReaders(int parent)
{
    std::vector<int> readers;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QString name;
        const QStringList fields = statFields(entry.toInt(), &name);
        if (name == "zv-image-reader" && fields.size() > 1 && fields[0] != "Z" && fields[1].toInt() == parent)
            readers.push_back(entry.toInt());
    }
    return readers;
}

inline bool isPictureReader(int reader)
{
    QFile command(QStringLiteral("/proc/%1/cmdline").arg(reader));
    return command.open(QIODevice::ReadOnly) && command.readAll().contains("--pictures");
}

// The picture readers (started with "--pictures") among them.
inline std::vector<int> runningPictureReaders(int parent)
{
    std::vector<int> pictureReaders;
    for (const int reader : runningReaders(parent)) {
        if (isPictureReader(reader))
            pictureReaders.push_back(reader);
    }
    return pictureReaders;
}

// Whether `count` picture readers of `parent` run, once they do within `ms` milliseconds.
inline bool pictureReadersRun(int parent, size_t count, int ms)
{
    for (QDeadlineTimer limit(ms); runningPictureReaders(parent).size() != count; QThread::msleep(20)) {
        if (limit.hasExpired())
            return false;
    }
    return true;
}

// The photo readers among them.
inline std::vector<int> runningPhotoReaders(int parent)
{
    std::vector<int> photoReaders;
    for (const int reader : runningReaders(parent)) {
        if (!isPictureReader(reader))
            photoReaders.push_back(reader);
    }
    return photoReaders;
}

// Whether the photo reader `reader` waits for its request: it reads its
// standard input (read or recvmsg on descriptor 0).
inline bool waitsForRequest(int reader)
{
    QFile file(QStringLiteral("/proc/%1/syscall").arg(reader));
    const QByteArray syscall = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    return syscall.startsWith("0 0x0 ") || syscall.startsWith("47 0x0 ");
}

// A photo reader of `parent` that waits for its request, once one does
// within `ms` milliseconds (one that answered may still be ending beside
// it); 0 for none.
inline int waitingPhotoReader(int parent, int ms)
{
    for (QDeadlineTimer limit(ms); !limit.hasExpired(); QThread::msleep(5)) {
        for (const int reader : runningPhotoReaders(parent)) {
            if (waitsForRequest(reader))
                return reader;
        }
    }
    return 0;
}

} // namespace zvtest
