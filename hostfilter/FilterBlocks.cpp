/*
 * Manages the two blocks the host allocates for the plug-in, one for parameters and one holding a
 * single int32_t. Their handles stay with the host between calls, while gParams and gData are
 * valid only from LockHandles() to UnlockHandles(). Failures are reported through *gResult, so
 * callers must check it.
 */
#include "FilterBlocks.h"

#include "FilterGlobals.h"

namespace {

Handle dataHandle()
{
    return reinterpret_cast<Handle>(*gDataHandle);
}

} // namespace

void CreateParameterHandle()
{
    gFilterRecord->parameters = gFilterRecord->handleProcs->newProc(parameterBlockSize);
    if (!gFilterRecord->parameters)
        *gResult = ZnHost::memFullErr;
}

void CreateDataHandle()
{
    HandleProcs* procs = gFilterRecord->handleProcs;
    Handle h = procs->newProc(sizeof(int32_t));
    if (!h) {
        *gResult = ZnHost::memFullErr;
        return;
    }
    *gDataHandle = reinterpret_cast<intptr_t>(h);
    procs->lockProc(h, true);
    procs->unlockProc(h);
}

// Existing blocks are kept, along with their contents.
void CreateMissingHandles()
{
    if (!gFilterRecord->parameters)
        CreateParameterHandle();
    if (!*gDataHandle)
        CreateDataHandle();
}

void LockHandles()
{
    // On this path gParams and gData keep their former values.
    if (!gFilterRecord->parameters || !*gDataHandle) {
        *gResult = ZnHost::filterBadParameters;
        return;
    }
    HandleProcs* procs = gFilterRecord->handleProcs;
    gParams = procs->lockProc(gFilterRecord->parameters, true);
    gData = reinterpret_cast<int32_t*>(procs->lockProc(dataHandle(), true));
    if (!gParams || !gData)
        *gResult = ZnHost::memFullErr;
}

void UnlockHandles()
{
    HandleProcs* procs = gFilterRecord->handleProcs;
    if (*gDataHandle)
        procs->unlockProc(dataHandle());
    if (gFilterRecord->parameters)
        procs->unlockProc(gFilterRecord->parameters);
    // Cleared because an unlocked block may move, which would leave the old addresses stale.
    gParams = nullptr;
    gData = nullptr;
}
