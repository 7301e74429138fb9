/*
 * Carries out the about, parameters, prepare, continue and finish steps of a filter run. They work
 * on the host's record through the globals, and the preset id passes between them in the parameter
 * block: the parameters and prepare steps create or lock it, the finish step records it. Blocks
 * locked here stay locked until runSelector releases them after the step.
 */
#include "FilterSelectors.h"

#include "FilterAlerts.h"
#include "FilterBlocks.h"
#include "FilterGlobals.h"
#include "HostRects.h"
#include "ScriptParameters.h"
#include "ZnTrace.h"

#include <climits>
#include <syslog.h>

namespace {

// An empty preset id and a cleared data integer, when the blocks are locked.
void resetBlocks()
{
    // Creating the blocks may have put an error in the host's result; nothing is locked or cleared
    // then.
    if (*gResult != ZnHost::noErr)
        return;
    LockHandles();
    if (gParams)
        gParams[0] = '\0';
    if (gData)
        *gData = 0;
}

void browse(const char* address)
{
    static const PSGetFileListSuite4* fileList = nullptr;
    // The suite is acquired once and kept. A failed attempt leaves the pointer null, so the next
    // request tries again and this one opens nothing.
    if (!fileList && sSPBasic) {
        const void* suite = nullptr;
        if (sSPBasic->AcquireSuite(ZnHost::fileListSuiteName, ZnHost::fileListSuiteVersion, &suite) == 0)
            fileList = static_cast<const PSGetFileListSuite4*>(suite);
    }
    if (fileList)
        fileList->BrowseUrl(address);
}

} // namespace

void DoAbout()
{
    syslog(LOG_NOTICE, "DoAbout is: %d\n", 16000);
    const int answer = showAboutAlert("Zanther Velarte 2 - Turn photos into creative paintings.",
                                      ZV_HOSTFILTER_HOST_ADDRESS, ZV_HOSTFILTER_MAKER_ADDRESS);
    if (answer == alertSecondButton)
        browse(ZV_HOSTFILTER_HOST_ADDRESS);
    else if (answer == alertThirdButton)
        browse(ZV_HOSTFILTER_MAKER_ADDRESS);
    else
        syslog(LOG_NOTICE, "DoAbout ok clicked.\n");
}

void DoParameters()
{
    ZNTRACE("Kr-DoParameters() - begin, imageMode", int(gFilterRecord->imageMode));
    CreateMissingHandles();
    resetBlocks();
    ZNTRACE("Kr-DoParameters() - end, gResult", int(*gResult));
}

void DoPrepare()
{
    ZNTRACE("Kr-DoPrepare()", "begin");
    // Blocks from an earlier step keep their contents and are only locked. If either is missing,
    // both are cleared once the missing one is made.
    if (gFilterRecord->parameters && *gDataHandle) {
        LockHandles();
    } else {
        CreateMissingHandles();
        resetBlocks();
    }
    // In 64 bits: a big document's pixel count does not fit 32.
    const VRect area = GetFilterRect();
    const int64_t pixels = rectWidth(area) * rectHeight(area);
    // The limit is only ever lowered, so the cast fits: 4000 x 3000 gives 12000000 pixels and a
    // limit of 24000000 if it was higher.
    if (2 * pixels < gFilterRecord->maxSpace)
        gFilterRecord->maxSpace = int32_t(2 * pixels);
    // A 50000 x 50000 area has 2500000000 pixels, so INT_MAX is stored instead.
    gFilterRecord->bufferSpace = int32_t(pixels > INT_MAX ? INT_MAX : pixels);
    ZNTRACE("Kr-DoPrepare() - end, image size", int(pixels > INT_MAX ? INT_MAX : pixels));
}

void DoContinue()
{
    // Leaves the host no area to read, write or mask.
    SetInRect(emptyRect);
    SetOutRect(emptyRect);
    SetMaskRect(emptyRect);
}

void DoFinish()
{
    ZNTRACE("Kr-DoFinish()", "begin");
    // Locking comes first because WriteScriptParameters does nothing while gParams is null.
    LockHandles();
    WriteScriptParameters();
    ZNTRACE("Kr-DoFinish()", "end");
}
