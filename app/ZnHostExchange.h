#pragma once

#include "CZNIPC.h"
#include "IPCParams.h"

#include <QString>

#include <chrono>
#include <memory>

// The program's side of one host-filter run: opens the five segments the host
// filter plug-in created, holds their locks for the whole run, checks the
// record against the real segments, and at the end writes the result.
//
// Failures of two kinds:
//  - the host is gone (a segment cannot be opened, a lock is not free within
//    the bound, the record does not fit its segment): open() throws an integer
//    code and nothing is written, so the plug-in keeps seeing status 0xFF;
//  - the record or a plane guard is bad: open() returns false after writing
//    status 2 and a message; no plane is touched.
// The status byte is always the last byte written into any segment.
class ZnHostExchange
{
public:
    static constexpr int lockTimedOut = -1010;
    static constexpr int recordTooSmall = -1011;
    static constexpr std::chrono::milliseconds defaultLockBound{3000};

    explicit ZnHostExchange(std::chrono::milliseconds lockBound = defaultLockBound);
    ~ZnHostExchange();

    // Opens, locks, verifies; true when the run can go on.
    bool open();
    // Releases the locks and writes the result selected by the delegate's error code.
    void close(int errorCode);

    IPCParams* record() const { return m_param->data(); }
    // The record's sizes as checked at opening; the image record reads these,
    // so a later change in shared memory cannot point it past the planes.
    IPCParams* checkedRecord() { return &m_checked; }
    unsigned char* plane(int index) const { return m_planes[index]->data(); }
    unsigned char* profile() const { return m_srcIcc->data(); }
    piParam* presetId() { return &m_presetId; }
    bool isSilent() const { return record()->showDialog == 0; }

private:
    // Empty when the checked record describes the segments it came with, else why not.
    QString validateRecord() const;
    void lockOrThrow(CZNIPCHeader* header);
    void releasePlaneLocks();
    void releaseParamLock();
    void reject(const QString& message);
    void writeStatus(uint8_t status);

    std::chrono::milliseconds m_lockBound;
    std::unique_ptr<CZNIPC<IPCParams>> m_param;
    std::unique_ptr<CZNIPC<unsigned char>> m_planes[3];
    std::unique_ptr<CZNIPC<unsigned char>> m_srcIcc;
    int m_planeLocksHeld = 0;
    bool m_paramLockHeld = false;
    piParam m_presetId {};
    IPCParams m_checked {};
};
