#pragma once
// The resident memory of the running process, from /proc/self.
#include <QByteArray>
#include <QFile>
#include <QList>

namespace zvtest {

// Lets the next peak reading ("VmHWM") report the peak from now on; false
// where the kernel does not let it be reset.
inline bool resetPeakResident()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

// A field of /proc/self/status in MB ("VmHWM" the peak, "VmRSS" now); 0 when unread.
inline double statusMB(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

} // namespace zvtest
