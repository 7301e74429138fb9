#pragma once

#include "CZNIPC.h"
#include "IPCParams.h"
#include "ZnIpcNameSet.h"

#include <QString>

#include <chrono>
#include <memory>
#include <vector>

// The program's side of one host-filter run: opens the five segments the host
// filter plug-in created, holds their locks for the whole run, checks the
// record against the real segments, and at the end writes the result.
//
// Failures of three kinds:
//  - the host is gone (a segment cannot be opened, a lock is not free within
//    the bound, the record does not fit its segment): open() throws an integer
//    code and nothing is written, so the plug-in keeps seeing status 0xFF;
//  - the record or a plane guard is bad: open() returns false after writing
//    status 2 and a message; no plane is touched;
//  - a segment shrinks or vanishes after the checks: the copy in or out
//    fails, the exchange ends with status 2 and a message where the record
//    can still be written, and the host planes stay as they were.
// The planes and the profile are copied into the program at opening, and the
// planes go back in close() for a run that ends with ERR_NONE; every copy
// goes through the segments' memory objects (CZNIPC::readBacked and
// writeBacked), so a host that shrinks a segment causes no fault.
// The status byte is always the last byte written into any segment.
class ZnHostExchange
{
public:
    static constexpr int lockTimedOut = -1010;
    static constexpr int recordTooSmall = -1011;
    static constexpr std::chrono::milliseconds defaultLockBound{3000};

    explicit ZnHostExchange(const ZnIpcNameSet& names = ZnIpcNameSet(),
                            std::chrono::milliseconds lockBound = defaultLockBound);
    ~ZnHostExchange();

    // Opens, locks, verifies and copies the image in; true when the run can go on.
    bool open();
    // Writes the planes back for ERR_NONE, releases the locks and writes the
    // result selected by the delegate's error code; false when the result
    // could not reach the host (status 2, or no status at all).
    bool close(int errorCode);

    // The record's sizes as checked at opening; the image record reads these,
    // so a later change in shared memory cannot point it past the planes.
    IPCParams* checkedRecord() { return &m_checked; }
    // The program's copies of the planes (rowBytes x height bytes each) and
    // of the profile (iccSize bytes).
    unsigned char* plane(int index) { return m_planeCopies[index].data(); }
    unsigned char* profile() { return m_profileCopy.data(); }
    piParam* presetId() { return &m_presetId; }
    bool isSilent() const { return m_checked.showDialog == 0; }

private:
    // Empty when the checked record describes the segments it came with, else why not.
    QString validateRecord() const;
    template <typename T>
    void lockOrThrow(CZNIPC<T>& segment);
    void releasePlaneLocks();
    void releaseParamLock();
    // Empty when the planes and the profile were copied in, else why not.
    QString copyIn();
    QString copyOut();
    void reject(const QString& message);
    // False when the record can no longer be written.
    bool writeMessage(const QString& message);
    bool writeStatus(uint8_t status);

    // Before the segments: they keep pointers to its names.
    const ZnIpcNameSet m_names;
    std::chrono::milliseconds m_lockBound;
    std::unique_ptr<CZNIPC<IPCParams>> m_param;
    std::unique_ptr<CZNIPC<unsigned char>> m_planes[3];
    std::unique_ptr<CZNIPC<unsigned char>> m_srcIcc;
    int m_planeLocksHeld = 0;
    bool m_paramLockHeld = false;
    piParam m_presetId {};
    IPCParams m_checked {};
    std::vector<unsigned char> m_planeCopies[3];
    std::vector<unsigned char> m_profileCopy;
};
