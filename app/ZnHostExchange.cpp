#include "ZnHostExchange.h"

#include <QDebug>

#include <atomic>
#include <cstring>

namespace {

const char* const planeNames[3] = {ZnIpcNames::plane0, ZnIpcNames::plane1, ZnIpcNames::plane2};

// Payload bytes that are really there: the header's count, but never more
// than the mapping holds in front of the guard bytes.
uint64_t realPayload(const CZNIPC<unsigned char>& segment)
{
    const uint64_t mapped = segment.mappedDataSize();
    const uint64_t room = mapped > CZNIPC<unsigned char>::guardSize ? mapped - CZNIPC<unsigned char>::guardSize : 0;
    return std::min<uint64_t>(segment.count(), room);
}

} // namespace

ZnHostExchange::ZnHostExchange(std::chrono::milliseconds lockBound)
    : m_lockBound(lockBound)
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

void ZnHostExchange::lockOrThrow(CZNIPCHeader* header)
{
    if (!header->mutex.try_lock_for(m_lockBound)) {
        qWarning() << "ZnHostExchange::open() - segment lock not free in time";
        throw lockTimedOut;
    }
}

bool ZnHostExchange::open()
{
    m_param = std::make_unique<CZNIPC<IPCParams>>(ZnIpcNames::param, 0);
    qDebug() << "CZNIPC<IPCParams>     paramShMem(IPCPARAM, 0)";
    if (m_param->mappedDataSize() < sizeof(IPCParams)) {
        qWarning() << "ZnHostExchange::open() - parameter segment too small";
        throw recordTooSmall;
    }
    lockOrThrow(m_param->header());
    m_paramLockHeld = true;

    try {
        for (int i = 0; i < 3; ++i)
            m_planes[i] = std::make_unique<CZNIPC<unsigned char>>(planeNames[i], 0);
        for (int i = 0; i < 3; ++i) {
            lockOrThrow(m_planes[i]->header());
            m_planeLocksHeld = i + 1;
        }
    } catch (...) {
        releasePlaneLocks();
        releaseParamLock();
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
        m_srcIcc = std::make_unique<CZNIPC<unsigned char>>(ZnIpcNames::srcIcc, 0);
    } catch (...) {
        releasePlaneLocks();
        releaseParamLock();
        throw;
    }

    // Checked and used from one snapshot, so the host cannot change it in between.
    std::memcpy(&m_checked, record(), sizeof(m_checked));
    const QString invalid = validateRecord();
    if (!invalid.isEmpty()) {
        reject(QStringLiteral("IPC parameter record invalid: ") + invalid);
        return false;
    }

    // Private copy of the preset id, bounded whatever the host left in it.
    std::memcpy(m_presetId.data, record()->piParam, sizeof(m_presetId.data));
    m_presetId.data[sizeof(m_presetId.data) - 1] = '\0';
    return true;
}

QString ZnHostExchange::validateRecord() const
{
    const IPCParams* r = &m_checked;
    if (r->sampleBytes != 2)
        return QStringLiteral("sampleBytes %1").arg(r->sampleBytes);
    if (r->width <= 0 || r->height <= 0)
        return QStringLiteral("image size %1 x %2").arg(r->width).arg(r->height);
    if (int64_t(r->rowBytes) < 2 * int64_t(r->width))
        return QStringLiteral("rowBytes %1 for width %2").arg(r->rowBytes).arg(r->width);
    const uint64_t planeBytes = uint64_t(r->rowBytes) * uint64_t(r->height);
    for (int i = 0; i < 3; ++i) {
        if (realPayload(*m_planes[i]) < planeBytes)
            return QStringLiteral("plane %1 smaller than rowBytes x height").arg(i);
    }
    if (r->iccSize < 0 || (r->iccSize > 0 && int64_t(r->iccSize) > int64_t(realPayload(*m_srcIcc)) - 100))
        return QStringLiteral("iccSize %1").arg(r->iccSize);
    return QString();
}

void ZnHostExchange::releasePlaneLocks()
{
    for (int i = 0; i < m_planeLocksHeld; ++i)
        m_planes[i]->unlock();
    m_planeLocksHeld = 0;
}

void ZnHostExchange::releaseParamLock()
{
    if (m_paramLockHeld)
        m_param->unlock();
    m_paramLockHeld = false;
}

void ZnHostExchange::reject(const QString& message)
{
    qWarning() << "ZnHostExchange::open() -" << message;
    releasePlaneLocks();
    const QByteArray text = message.toLocal8Bit().left(sizeof(IPCParams::message) - 1);
    std::memset(record()->message, 0, sizeof(IPCParams::message));
    std::memcpy(record()->message, text.constData(), size_t(text.size()));
    releaseParamLock();
    writeStatus(ZnIpcStatus::error);
}

void ZnHostExchange::close(int errorCode)
{
    releasePlaneLocks();
    IPCParams* r = record();
    uint8_t status = ZnIpcStatus::error;
    if (errorCode == 0) {
        std::memcpy(r->piParam, m_presetId.data, sizeof(r->piParam));
        r->piParam[sizeof(r->piParam) - 1] = '\0';
        status = ZnIpcStatus::done;
    } else if (errorCode == 1) {
        status = ZnIpcStatus::cancelled;
    } else {
        const char text[] = "unknown error from GUI";
        std::memset(r->message, 0, sizeof(r->message));
        std::memcpy(r->message, text, sizeof(text));
    }
    releaseParamLock();
    writeStatus(status);
}

void ZnHostExchange::writeStatus(uint8_t status)
{
    // Everything written before must be visible to the plug-in once it sees
    // a final status.
    std::atomic_thread_fence(std::memory_order_release);
    reinterpret_cast<volatile uint8_t*>(&record()->status)[0] = status;
}
