/*
 * Receives the host's call, points the globals at its record, data slot and result, and runs the
 * routine for the selector. The about call goes its own way because its record is an AboutRecord.
 * An integer raised by a routine becomes the host's result and any other exception a memory error;
 * the blocks are unlocked afterwards in both cases.
 */
#include "PluginMain.h"

#include "CZNProcess.h"
#include "FilterBlocks.h"
#include "FilterGlobals.h"
#include "FilterSelectors.h"
#include "ZnTrace.h"

namespace {

void dispatch(int16_t selector)
{
    switch (selector) {
    case ZnHost::filterSelectorParameters:
        DoParameters();
        break;
    case ZnHost::filterSelectorPrepare:
        DoPrepare();
        break;
    case ZnHost::filterSelectorStart:
        DoStart();
        break;
    case ZnHost::filterSelectorContinue:
        DoContinue();
        break;
    case ZnHost::filterSelectorFinish:
        DoFinish();
        break;
    default:
        // An unknown selector leaves the result untouched.
        break;
    }
}

void runSelector(int16_t selector, void* record)
{
    // gFilterRecord already holds this pointer, but here it addresses an AboutRecord, so the
    // branch must return before any FilterRecord field is read.
    if (selector == ZnHost::filterSelectorAbout) {
        sSPBasic = static_cast<AboutRecord*>(record)->sSPBasic;
        ZNTRACE("Kr-Selector", 0);
        DoAbout();
        return;
    }
    sSPBasic = gFilterRecord->sSPBasic;
    // Announced before dispatch, because HostRects uses the 32-bit fields whenever this record is
    // present.
    if (gFilterRecord->bigDocumentData)
        gFilterRecord->bigDocumentData->PluginUsing32BitCoordinates = 1;
    ZNTRACE("Kr-Selector", int(selector));
    try {
        dispatch(selector);
    } catch (int code) {
        // The mode test's code (nothing else leaves the routines as an integer).
        *gResult = int16_t(code);
    } catch (...) {
        *gResult = ZnHost::memFullErr;
    }
    // Stands after the handlers so that a step ended by an exception also releases its blocks.
    UnlockHandles();
}

} // namespace

// The host's entry point. Nothing the plug-in raises may unwind into the host.
extern "C" __attribute__((visibility("default"))) void PluginMain(int16_t selector, void* record, intptr_t* data,
                                                                  int16_t* result)
{
    try {
        gFilterRecord = static_cast<FilterRecord*>(record);
        gDataHandle = data;
        gResult = result;
        CZNProcess::reapPending();
        ZNTRACE_INIT("Kr-Entry Zanther Velarte");
        ZNTRACE("Kr-PluginMain()", "begin");
        runSelector(selector, record);
        ZNTRACE("Kr-PluginMain()", "end");
    } catch (...) {
        *result = ZnHost::memFullErr;
    }
}
