/*
 * Carries the preset id between the parameter block and the host's descriptor. Reading walks the
 * descriptor's keys, copies the id into gParams and disposes of the descriptor; writing builds a
 * new one from gParams and stores it in the host's record. The id is a C string in the block and a
 * length-prefixed Str255 in the descriptor, capped at 99 characters both ways. Reading needs
 * gParams locked beforehand.
 */
#include "ScriptParameters.h"

#include "FilterGlobals.h"
#include "ZnTrace.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr size_t maxPresetIdLength = parameterBlockSize - 1;

// Reads every key of an open descriptor; the id replaces the block's only
// when its value could be read.
void readKeys(ReadDescriptorProcs* procs, PIReadDescriptor token)
{
    DescriptorKeyID key = 0;
    OSErr error = ZnHost::noErr;
    // Ends when the host has no further key or a value cannot be read; other keys are passed over
    // without fetching their values.
    while (error == ZnHost::noErr && procs->getKeyProc(token, &key)) {
        if (key != keyPresetId)
            continue;
        Str255 value = {};
        error = procs->getStringProc(token, &value);
        if (error == ZnHost::noErr) {
            // The first byte is the length. At 120, only 99 characters are copied and the
            // terminator lands at index 99, the last byte of the block.
            const size_t length = std::min<size_t>(value[0], maxPresetIdLength);
            std::memcpy(gParams, value + 1, length);
            gParams[length] = '\0';
        }
    }
}

} // namespace

OSErr ReadScriptParameters(bool* displayDialog)
{
    ZNTRACE("Kr-ReadScriptParameters()", "begin");
    PIDescriptorParameters* descParams = gFilterRecord->descriptorParameters;
    // In this and the next two early returns, the block and *displayDialog keep the caller's
    // values.
    if (!descParams) {
        ZNTRACE("Kr-ReadScriptParameters()", "return descParams == NULL");
        return ZnHost::noErr;
    }
    ReadDescriptorProcs* readProcs = descParams->readDescriptorProcs;
    if (!readProcs) {
        ZNTRACE("Kr-ReadScriptParameters()", "return readProcs == NULL");
        return ZnHost::noErr;
    }
    if (!descParams->descriptor) {
        ZNTRACE("Kr-ReadScriptParameters() - return", 0);
        return ZnHost::noErr;
    }

    ZNTRACE("Kr-ReadScriptParameters()", "Reading param...");
    OSErr result = ZnHost::noErr;
    // The zero ends the key list.
    DescriptorKeyID keys[] = {keyPresetId, 0};
    if (PIReadDescriptor token = readProcs->openReadDescriptorProc(descParams->descriptor, keys)) {
        readKeys(readProcs, token);
        result = readProcs->closeReadDescriptorProc(token);
        // The descriptor is disposed of after its token is closed, and the field is cleared so
        // that WriteScriptParameters does not dispose of it again.
        gFilterRecord->handleProcs->disposeProc(descParams->descriptor);
        descParams->descriptor = nullptr;
    }
    *displayDialog = descParams->playInfo == ZnHost::playInfoDisplayDialog;
    ZNTRACE("Kr-ReadScriptParameters() - return", int(result));
    return result;
}

void WriteScriptParameters()
{
    ZNTRACE("Kr-WriteScriptParameters()", "begin");
    PIDescriptorParameters* descParams = gFilterRecord->descriptorParameters;
    if (!descParams || !descParams->writeDescriptorProcs || !gParams)
        return;
    WriteDescriptorProcs* writeProcs = descParams->writeDescriptorProcs;
    PIWriteDescriptor token = writeProcs->openWriteDescriptorProc();
    if (!token)
        return;
    writeStringParameter(writeProcs, token, keyPresetId, gParams);
    // The old descriptor goes first, since the close call below stores the new handle in the same
    // field and the old one would be lost.
    if (descParams->descriptor)
        gFilterRecord->handleProcs->disposeProc(descParams->descriptor);
    descParams->descriptor = nullptr;
    writeProcs->closeWriteDescriptorProc(token, &descParams->descriptor);
    descParams->recordInfo = ZnHost::recordInfoOptionalDialog;
    ZNTRACE("Kr-WriteScriptParameters()", "written");
}

OSErr writeStringParameter(WriteDescriptorProcs* procs, PIWriteDescriptor token, DescriptorKeyID key,
                           const char* value)
{
    Str255 text = {};
    // At most 99 characters fit both the length byte and the buffer. The id "abc" is stored as 3,
    // 'a', 'b', 'c'.
    const size_t length = strnlen(value, maxPresetIdLength);
    text[0] = static_cast<unsigned char>(length);
    std::memcpy(text + 1, value, length);
    return procs->putStringProc(token, key, text);
}
