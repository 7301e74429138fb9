/*
 * Runs one filter call from the host's pixels to the program and back. DoStart() locks the blocks
 * and lets handOff() create the shared segments, fill the record and planes, launch the program,
 * wait in DoUI() and copy the result back. The record, planes and profile must be complete before
 * the launch, because the program finds them by the names in its argument. Failures travel as
 * thrown integers or standard exceptions, which DoStart() turns into alerts; the integer 1 means
 * the alert was already given.
 */
#include "DoStart.h"

#include "CZNIPC.h"
#include "CZNProcess.h"
#include "FilterAlerts.h"
#include "FilterBlocks.h"
#include "FilterGlobals.h"
#include "HostRects.h"
#include "IPCParams.h"
#include "ImageMode.h"
#include "PlaneExchange.h"
#include "ProgramWait.h"
#include "RecordReadBack.h"
#include "ScriptParameters.h"
#include "ZnIpcNameSet.h"
#include "ZnTrace.h"

#include <array>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <string>
#include <sys/statvfs.h>

namespace {

using Segment = CZNIPC<unsigned char>;

// A program ends moments after its last word; a loaded machine may take longer.
constexpr std::chrono::milliseconds childReapBound {2000};
constexpr std::chrono::milliseconds recordLockBound {2000};
// Bytes added behind the pixels of each plane; only the pixel part is preset to 0xFF.
constexpr int64_t planeSpare = 64;
constexpr int32_t profileSpare = 100;
// Size of the segment made when there is no profile, so its name exists in either case.
constexpr int32_t noProfileCount = 16;

// The program to start: the environment's choice, else the built one.
const char* programPath()
{
    const char* path = std::getenv("ZV_HOSTFILTER_PROGRAM");
    return path && *path ? path : ZV_HOSTFILTER_DEFAULT_PROGRAM;
}

// The start call's globals point into its segments only while they exist.
struct StartGlobals
{
    // Runs on a normal return and on a throw alike, so no later call finds pointers from a
    // finished run.
    ~StartGlobals()
    {
        gIPCParams = nullptr;
        gIPCProc = nullptr;
        propSuite = nullptr;
    }
};

// Needs gIPCParams set, since it records the profile size there. An iccSize of 0 marks the segment
// as holding no profile; a missing, empty or unlockable profile ends that way and is not an error.
std::unique_ptr<Segment> makeProfileSegment(const ZnIpcNameSet& names)
{
    FilterRecord* fr = gFilterRecord;
    const bool usable = fr->canUseICCProfiles && fr->iCCprofileData && fr->iCCprofileSize >= 1;
    const Ptr profile = usable ? fr->handleProcs->lockProc(fr->iCCprofileData, true) : nullptr;
    if (!profile) {
        if (usable)
            fr->handleProcs->unlockProc(fr->iCCprofileData);
        gIPCParams->iccSize = 0;
        return std::make_unique<Segment>(names.srcIcc(), noProfileCount);
    }
    std::unique_ptr<Segment> segment;
    // The host's handle is locked here, so a failed creation must unlock it before the exception
    // goes on.
    try {
        segment = std::make_unique<Segment>(names.srcIcc(), uint64_t(fr->iCCprofileSize) + profileSpare);
    } catch (...) {
        fr->handleProcs->unlockProc(fr->iCCprofileData);
        throw;
    }
    gIPCParams->iccSize = fr->iCCprofileSize;
    std::memcpy(segment->data(), profile, size_t(fr->iCCprofileSize));
    fr->handleProcs->unlockProc(fr->iCCprofileData);
    return segment;
}

// Answers 0 for no dialog, 2 for a dialog when the host reports a nonzero "plip" property, else 1.
// It also sets propSuite, even when no dialog is wanted.
uint8_t dialogMode(bool displayDialog)
{
    propSuite = gFilterRecord->propertyProcs;
    if (!displayDialog)
        return 0;
    intptr_t plip = 0;
    if (propSuite && propSuite->getPropertyProc(fourCharCode("8BIM"), fourCharCode("plip"), 0, &plip, nullptr) == 0
        && plip != 0)
        return 2;
    return 1;
}

// The plane stride for a width; a stride the record cannot hold is a size
// the system cannot make.
int32_t planeRowBytes(int64_t width)
{
    // The limit is 134217726 * 8 = 1073741808 samples. At two bytes each that is 2147483616 bytes,
    // just under INT32_MAX. The test must precede the narrowing to int32_t.
    if (width < 0 || width > (INT32_MAX / 16 - 1) * int64_t(8))
        throw CZNIPCError::outOfMemory;
    return ipcRowBytes(int32_t(width));
}

// Three planes must fit the shared-memory folder: a segment is sized sparse,
// and filling one past the free room would kill the host.
void checkPlaneRoom(uint64_t planeCount)
{
    // If the folder cannot be queried the check is skipped, and creating the segments decides.
    struct statvfs room;
    if (statvfs("/dev/shm", &room) != 0)
        return;
    // Floating point keeps the products from wrapping around for huge sizes. With 2000 bytes a row
    // and 1000 rows, a plane counts 2000064 bytes with its spare, so 6000192 must be free.
    const long double free = (long double)room.f_bavail * room.f_frsize;
    if ((long double)planeCount * 3 > free)
        throw CZNIPCError::outOfMemory;
}

// Expects gParams locked and iccSize already set by makeProfileSegment(). The status starts as
// running and the message empty, so a program that ends without a word leaves a state handOff()
// can recognise. The gray flag is provisional until readImage() sets it.
void fillRecord(bool displayDialog, const VRect& area, int32_t rowBytes)
{
    std::memcpy(gIPCParams->piParam, gParams, sizeof(gIPCParams->piParam));
    gIPCParams->showDialog = dialogMode(displayDialog);
    gIPCParams->status = ZnIpcStatus::running;
    gIPCParams->message[0] = '\0';
    gIPCParams->width = int32_t(rectWidth(area));
    gIPCParams->height = int32_t(rectHeight(area));
    gIPCParams->gray = 0;
    gIPCParams->sampleBytes = 2;
    gIPCParams->rowBytes = rowBytes;
}

// A gray image fills plane 0 only; planes 1 and 2 keep the 0xFF bytes from handOff().
void readImage(const std::array<std::unique_ptr<Segment>, 3>& planes, int32_t rowBytes)
{
    const bool gray = isGray();
    gIPCParams->gray = gray ? 1 : 0;
    const bool partial = isPartial();
    for (int p = 0; p < (gray ? 1 : 3); ++p) {
        const bool read = partial ? getPlane(p, planes[p]->data(), rowBytes)
                                  : getPlaneByTiles(p, planes[p]->data(), rowBytes);
        if (!read)
            throw ZnFilterError::planeReadFailed;
    }
}

void launchProgram(std::unique_ptr<CZNProcess>& process, std::unique_ptr<Segment>& profile,
                   const ZnIpcNameSet& names)
{
    ZNTRACE("Kr-Create IPC", "begin");
    process = std::make_unique<CZNProcess>();
    gIPCProc = process.get();
    ZNTRACE("Kr-Create IPC - end, gIPCProc", static_cast<const void*>(gIPCProc));
    ZNTRACE("Kr-Launch GUI", "begin");
    static char programName[] = "Zanther_Velarte";
    // execv takes writable strings, hence a local copy; the forked child has its own image of it.
    std::string runArgument = names.argument();
    char* const argv[] = {programName, &runArgument[0], nullptr};
    if (!process->launch(programPath(), argv)) {
        process.reset();
        profile.reset();
        gIPCProc = nullptr;
        ZNTRACE("Kr-doStart()", "Error: launch plug-in failure");
        userCanceled("Error: launch plug-in failure.");
        throw 1;
    }
    ZNTRACE("Kr-Launch GUI", "end");
}

// The preset id the program handed back. The program releases the record's
// lock after the id, so the copy waits for it (bounded) and is never torn.
void copyPresetIdBack(CZNIPC<IPCParams>& paramShMem)
{
    // If the lock is not free within two seconds the id is copied anyway, and the unlock is
    // skipped because this side does not hold the lock.
    const bool locked = paramShMem.header()->mutex.try_lock_for(recordLockBound);
    if (!locked)
        ZNTRACE("Kr-DoStart()", "record lock not free, id copied as it stands");
    static_assert(parameterBlockSize == sizeof(IPCParams::piParam), "the id block is the record's");
    RecordReadBack::presetId(*gIPCParams, gParams);
    if (locked)
        paramShMem.unlock();
}

void handOff(bool displayDialog)
{
    StartGlobals globals;
    gIPCProc = nullptr;
    // Names of this run alone, handed to the program it starts.
    const ZnIpcNameSet names(ZnIpcNameSet::newTag());
    ZNTRACE("Kr-Create IPC Shared Memory for Parameters", "begin");
    CZNIPC<IPCParams> paramShMem(names.param(), 1);
    ZNTRACE("Kr-Create IPC Shared Memory for Parameters", "end");
    gIPCParams = paramShMem.data();
    if (!gIPCParams) {
        userCanceled("Error: cannot create paramsShMem.");
        throw 1;
    }
    std::unique_ptr<Segment> profile = makeProfileSegment(names);

    // Sizes come from the plug-in's own figures, before and after the run.
    const VRect area = GetFilterRect();
    const int32_t rowBytes = planeRowBytes(rectWidth(area));
    const int64_t height = rectHeight(area);
    // A height of zero or less gives 0 pixel bytes, so the segments still get their spare and the
    // product cannot wrap from a negative value.
    const uint64_t planeBytes = uint64_t(rowBytes) * uint64_t(height > 0 ? height : 0);
    fillRecord(displayDialog, area, rowBytes);
    checkPlaneRoom(planeBytes + planeSpare);

    std::array<std::unique_ptr<Segment>, 3> planes;
    for (int p = 0; p < 3; ++p) {
        planes[p] = std::make_unique<Segment>(names.plane(p), planeBytes + planeSpare);
        std::memset(planes[p]->data(), 0xFF, planeBytes);
    }
    readImage(planes, rowBytes);

    std::unique_ptr<CZNProcess> process;
    launchProgram(process, profile, names);
    DoUI();

    *gData = 0;
    // A program that outlives the bound is not killed: destroying the process object below puts
    // its id on the pending list.
    if (!process->reapWithin(childReapBound))
        ZNTRACE("Kr-DoStart(), program still running", int(process->pid()));
    process.reset();
    gIPCProc = nullptr;
    profile.reset();
    const uint8_t status = gIPCParams->status;
    ZNTRACE("Kr-IPC OutStatus", int(status));

    // Anything but done counts as a failure, including a status still at running because the
    // program ended early. handleError() throws after an alert but returns for a cancelled run,
    // which then goes on to DoContinue() with the cancel code in *gResult.
    if (status != ZnIpcStatus::done) {
        handleError(gIPCParams);
    } else {
        unsigned char* const shared[3] = {planes[0]->data(), planes[1]->data(), planes[2]->data()};
        savePlanarData(shared, isGray() ? 1 : 3, rowBytes);
        copyPresetIdBack(paramShMem);
    }
    for (int p = 2; p >= 0; --p)
        planes[p].reset();
}

// A refused plane (-2001) gets the general message, as does any other code not named here.
void reportFailure(int code)
{
    ZNTRACE("Kr-DoStart(), exception", code);
    if (code == 1)
        return;
    if (code == CZNIPCError::outOfMemory || code == CZNIPCError::createFailed)
        userCanceled("IPC Memory in use or \n Image size is too big for the system. ");
    else
        userCanceled("Error: please report this error to Zanther.");
}

} // namespace

// Script parameters are written before the status is looked at, so cancelled and failed runs
// record them too.
void handleError(IPCParams* record)
{
    LockHandles();
    WriteScriptParameters();
    const uint8_t status = record->status;
    if (status == ZnIpcStatus::cancelled) {
        userCanceled(nullptr);
        ZNTRACE("Kr-DoStart()", "User Cancelled");
        return;
    }
    char message[sizeof(record->message)];
    RecordReadBack::errorMessage(*record, message);
    ZNTRACE("Kr-doStart()", message);
    userCanceled(message);
    throw 1;
}

// Reaches DoContinue() and advanceState() only when handOff() returns; both catch blocks leave
// early with the cancel code set.
void DoStart()
{
    ZNTRACE("Kr-DoStart()", "begin");
    LockHandles();
    // Without its blocks the run has no preset id to hand over.
    if (*gResult != ZnHost::noErr)
        return;
    // An image the plug-in cannot take is refused before anything is made.
    is16Bits();
    bool displayDialog = true;
    ReadScriptParameters(&displayDialog);
    try {
        handOff(displayDialog);
    } catch (int code) {
        reportFailure(code);
        return;
    } catch (const std::exception& e) {
        ZNTRACE("Kr-DoStart(), standard C/C++ exception", e.what());
        userCanceled("Error: C++ exception");
        return;
    }
    DoContinue();
    gFilterRecord->advanceState();
    ZNTRACE("Kr-DoStart()", "end");
}
