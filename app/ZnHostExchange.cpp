/*
 * Carries one run through shared memory: open() takes the record's lock, then the planes' locks,
 * checks everything and copies the image into private buffers; close() copies the result back and
 * reports the outcome. Between the two, the program works on the copies alone. m_paramLockHeld and
 * m_planeLocksHeld record which locks are held, so that every way out releases just those. close()
 * belongs after an open() that returned true, since it relies on the segments and copies made
 * there.
 */
#include "ZnHostExchange.h"

#include "ZnRecordCheck.h"

#include <QDebug>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstring>
#include <new>

namespace {

// Payload bytes that are really there in front of the guard bytes.
uint64_t realPayload(const CZNIPC<unsigned char>& segment)
{
    return ZnRecordCheck::payload(segment.count(), segment.mappedDataSize(), segment.backedSize(),
                                  CZNIPC<unsigned char>::guardSize);
}

const QString kMemoryLost = QStringLiteral("IPC memory lost: ");

} // namespace

ZnHostExchange::ZnHostExchange(const ZnIpcNameSet& names, std::chrono::milliseconds lockBound)
    : m_names(names)
    , m_lockBound(lockBound)
{
}

ZnHostExchange::~ZnHostExchange()
{
    // Each wrapper removes its names; the order mirrors the opening.
    m_srcIcc.reset();
    for (int i = 2; i >= 0; --i)
        m_planes[i].reset();
    m_param.reset();
}

// The mutex lies in the segment's own header, so the header must be backed before it is touched.
// The wait is bounded, since a host that died holding the lock would otherwise block the program
// forever.
template <typename T>
void ZnHostExchange::lockOrThrow(CZNIPC<T>& segment)
{
    if (!segment.headerBacked()) {
        qWarning() << "ZnHostExchange::open() - segment header lost";
        throw recordTooSmall;
    }
    if (!segment.header()->mutex.try_lock_for(m_lockBound)) {
        qWarning() << "ZnHostExchange::open() - segment lock not free in time";
        throw lockTimedOut;
    }
}

bool ZnHostExchange::open()
{
    m_param = std::make_unique<CZNIPC<IPCParams>>(m_names.param(), 0);
    qDebug() << "CZNIPC<IPCParams>     paramShMem(IPCPARAM, 0)";
    // Checked before the lock is taken, so this throw leaves nothing to release.
    if (m_param->mappedDataSize() < sizeof(IPCParams) || m_param->backedSize() < sizeof(IPCParams)) {
        qWarning() << "ZnHostExchange::open() - parameter segment too small";
        throw recordTooSmall;
    }
    lockOrThrow(*m_param);
    // Set only after the lock succeeded; a throw above leaves it false and nothing is unlocked by
    // mistake.
    m_paramLockHeld = true;

    try {
        // All planes are opened before the first is locked, so a missing segment is noticed
        // without waiting for a lock.
        for (int i = 0; i < 3; ++i)
            m_planes[i] = std::make_unique<CZNIPC<unsigned char>>(m_names.plane(i), 0);
        for (int i = 0; i < 3; ++i) {
            lockOrThrow(*m_planes[i]);
            // Updated after each lock. If the third plane fails, the count is 2 and the handler
            // releases planes 0 and 1 only.
            m_planeLocksHeld = i + 1;
        }
    } catch (...) {
        releasePlaneLocks();
        releaseParamLock();
        // Passes the original exception on, after the locks are back in the reverse order of their
        // groups.
        throw;
    }
    qDebug() << "got PS image planar data!";

    for (const auto& plane : m_planes) {
        if (!plane->guardIntact()) {
            reject(QStringLiteral("IPC memory verify fail"));
            return false;
        }
    }

    try {
        // No lock is taken for the profile segment, so a failure here only has to give back the
        // plane and record locks.
        m_srcIcc = std::make_unique<CZNIPC<unsigned char>>(m_names.srcIcc(), 0);
    } catch (...) {
        releasePlaneLocks();
        releaseParamLock();
        throw;
    }

    // Checked and used from one snapshot, so the host cannot change it in between.
    if (!m_param->readBacked(0, &m_checked, sizeof(m_checked))) {
        reject(kMemoryLost + QStringLiteral("the parameter record cannot be read"));
        return false;
    }
    const QString invalid = validateRecord();
    if (!invalid.isEmpty()) {
        reject(QStringLiteral("IPC parameter record invalid: ") + invalid);
        return false;
    }
    const QString lost = copyIn();
    if (!lost.isEmpty()) {
        reject(kMemoryLost + lost);
        return false;
    }

    // Private copy of the preset id, bounded whatever the host left in it.
    std::memcpy(m_presetId.data, m_checked.piParam, sizeof(m_presetId.data));
    m_presetId.data[sizeof(m_presetId.data) - 1] = '\0';
    return true;
}

QString ZnHostExchange::copyIn()
{
    // Each factor is widened before multiplying: 70000 x 40000 is 2,800,000,000, more than a
    // 32-bit int holds. It relies on validateRecord() having accepted the sizes.
    const std::size_t planeBytes = std::size_t(m_checked.rowBytes) * std::size_t(m_checked.height);
    try {
        for (int i = 0; i < 3; ++i) {
            m_planeCopies[i].resize(planeBytes);
            if (!m_planes[i]->readBacked(0, m_planeCopies[i].data(), planeBytes))
                return QStringLiteral("plane %1 cannot be read").arg(i);
        }
        // At least one byte, so the profile pointer is never null.
        m_profileCopy.assign(std::max<std::size_t>(1, std::size_t(m_checked.iccSize)), 0);
    } catch (const std::bad_alloc&) {
        // Running out of memory becomes a message, so open() ends through reject() and the host
        // gets a status instead of an exception ending the run.
        return QStringLiteral("no memory for a copy of the image");
    }
    // With iccSize 0 nothing is read and the profile stays a single zero byte.
    if (m_checked.iccSize > 0 && !m_srcIcc->readBacked(0, m_profileCopy.data(), std::size_t(m_checked.iccSize)))
        return QStringLiteral("the colour profile cannot be read");
    return QString();
}

QString ZnHostExchange::copyOut()
{
    // copyIn() gave the three copies the same size, so the first stands for all.
    const std::size_t planeBytes = m_planeCopies[0].size();
    // All or nothing: a plane that shrank keeps every plane as the host left it.
    for (int i = 0; i < 3; ++i) {
        if (m_planes[i]->backedSize() < planeBytes)
            return QStringLiteral("plane %1 shrank before the result was written").arg(i);
    }
    for (int i = 0; i < 3; ++i) {
        if (!m_planes[i]->writeBacked(0, m_planeCopies[i].data(), planeBytes))
            return QStringLiteral("plane %1 shrank while the result was written").arg(i);
    }
    return QString();
}

QString ZnHostExchange::validateRecord() const
{
    const uint64_t planePayload[3] = {realPayload(*m_planes[0]), realPayload(*m_planes[1]), realPayload(*m_planes[2])};
    return ZnRecordCheck::problem(m_checked, planePayload, realPayload(*m_srcIcc));
}

void ZnHostExchange::releasePlaneLocks()
{
    // A lost header has no lock left to release.
    for (int i = 0; i < m_planeLocksHeld; ++i) {
        if (m_planes[i]->headerBacked())
            m_planes[i]->unlock();
    }
    // Clearing the count makes a second call do nothing.
    m_planeLocksHeld = 0;
}

void ZnHostExchange::releaseParamLock()
{
    // The flag is tested first, so m_param is not touched unless its lock was taken.
    if (m_paramLockHeld && m_param->headerBacked())
        m_param->unlock();
    m_paramLockHeld = false;
}

// The message is written while the record's lock is still held; the status follows after the
// unlock, as the last write.
void ZnHostExchange::reject(const QString& message)
{
    qWarning() << "ZnHostExchange::open() -" << message;
    releasePlaneLocks();
    writeMessage(message);
    releaseParamLock();
    writeStatus(ZnIpcStatus::error);
}

bool ZnHostExchange::close(int errorCode)
{
    // Runs while the plane locks are still held. For a cancelled or failed run the host's planes
    // are not written at all.
    const QString lost = errorCode == 0 ? copyOut() : QString();
    releasePlaneLocks();
    // Starts as error, so the branches that do not choose a status, a lost plane or an unknown
    // code, report failure.
    uint8_t status = ZnIpcStatus::error;
    bool written = true;
    if (!lost.isEmpty()) {
        qWarning() << "ZnHostExchange::close() -" << lost;
        writeMessage(kMemoryLost + lost);
        written = false;
    } else if (errorCode == 0) {
        // Callers fill this buffer through presetId(), so the terminator is set again before it
        // goes out.
        m_presetId.data[sizeof(m_presetId.data) - 1] = '\0';
        // Only the preset id field goes back; the sizes in the host's record are left alone.
        written = m_param->writeBacked(offsetof(IPCParams, piParam), m_presetId.data, sizeof(m_presetId.data));
        status = written ? ZnIpcStatus::done : ZnIpcStatus::error;
    } else if (errorCode == 1) {
        status = ZnIpcStatus::cancelled;
    } else {
        writeMessage(QStringLiteral("unknown error from GUI"));
    }
    releaseParamLock();
    // The result tells whether the outcome reached the host, not whether the run succeeded:
    // close(1) returns true once the cancelled status is written.
    return writeStatus(status) && written;
}

bool ZnHostExchange::writeMessage(const QString& message)
{
    char text[sizeof(IPCParams::message)] = {};
    const QByteArray bytes = message.toLocal8Bit().left(int(sizeof(text)) - 1);
    std::memcpy(text, bytes.constData(), size_t(bytes.size()));
    // The whole zero-filled field is written, which ends the text and wipes any longer earlier
    // message.
    return m_param->writeBacked(offsetof(IPCParams, message), text, sizeof(text));
}

bool ZnHostExchange::writeStatus(uint8_t status)
{
    // Written through the memory object after everything else, so the
    // plug-in sees a final status only once the rest is in place.
    std::atomic_thread_fence(std::memory_order_release);
    return m_param->writeBacked(offsetof(IPCParams, status), &status, 1);
}
