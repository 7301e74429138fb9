#pragma once

// Our own stand-in of the image-editing host's filter plug-in interface: the
// records, suites, selectors, image modes and result codes the plug-in uses,
// and nothing more. It makes no claim of binary compatibility with any host.

#include <cstdint>

using OSErr = int16_t;
using Boolean = uint8_t;
using Ptr = char*;
using Fixed = int32_t; // 16.16 fixed point
using PIType = uint32_t; // four-character code, first character in the top byte
using DescriptorKeyID = uint32_t;
using Str255 = unsigned char[256]; // length byte, then up to 255 characters

struct PIHandleRecord; // owned by the host
using Handle = PIHandleRecord*;
using PIDescriptorHandle = Handle;
struct PIReadDescriptorRecord;
using PIReadDescriptor = PIReadDescriptorRecord*;
struct PIWriteDescriptorRecord;
using PIWriteDescriptor = PIWriteDescriptorRecord*;

constexpr PIType fourCharCode(const char (&code)[5])
{
    return (PIType(uint8_t(code[0])) << 24) | (PIType(uint8_t(code[1])) << 16) | (PIType(uint8_t(code[2])) << 8)
        | PIType(uint8_t(code[3]));
}

// 16-bit rectangle and point of the filter record.
struct Rect
{
    int16_t top, left, bottom, right;
};
struct Point
{
    int16_t v, h;
};

// 32-bit rectangle and point of the big-document record.
struct VRect
{
    int32_t top, left, bottom, right;
};
struct VPoint
{
    int32_t v, h;
};

struct HandleProcs
{
    Handle (*newProc)(int32_t size);
    void (*disposeProc)(Handle h);
    Ptr (*lockProc)(Handle h, Boolean moveHigh);
    void (*unlockProc)(Handle h);
};

struct ReadDescriptorProcs
{
    PIReadDescriptor (*openReadDescriptorProc)(PIDescriptorHandle descriptor, DescriptorKeyID* keys);
    OSErr (*closeReadDescriptorProc)(PIReadDescriptor token);
    Boolean (*getKeyProc)(PIReadDescriptor token, DescriptorKeyID* key);
    OSErr (*getStringProc)(PIReadDescriptor token, Str255* value);
};

struct WriteDescriptorProcs
{
    PIWriteDescriptor (*openWriteDescriptorProc)();
    OSErr (*closeWriteDescriptorProc)(PIWriteDescriptor token, PIDescriptorHandle* descriptor);
    OSErr (*putStringProc)(PIWriteDescriptor token, DescriptorKeyID key, const unsigned char* value);
};

struct PIDescriptorParameters
{
    int16_t playInfo; // playInfoDisplayDialog: show the dialog on this run
    int16_t recordInfo;
    PIDescriptorHandle descriptor;
    WriteDescriptorProcs* writeDescriptorProcs;
    ReadDescriptorProcs* readDescriptorProcs;
};

struct PropertyProcs
{
    OSErr (*getPropertyProc)(PIType signature, PIType key, int32_t index, intptr_t* simpleProperty,
                             Handle* complexProperty);
};

struct SPBasicSuite
{
    int32_t (*AcquireSuite)(const char* name, int32_t version, const void** suite);
    int32_t (*ReleaseSuite)(const char* name, int32_t version);
};

// The file-list suite; the plug-in uses only its browser call.
struct PSGetFileListSuite4
{
    OSErr (*BrowseUrl)(const char* url);
};

struct BigDocumentStruct
{
    int32_t PluginUsing32BitCoordinates;
    VPoint wholeSize32;
    VRect filterRect32;
    VRect inRect32;
    VRect outRect32;
    VRect maskRect32;
};

using AdvanceStateProc = OSErr (*)();

struct FilterRecord
{
    Handle parameters;
    HandleProcs* handleProcs;
    Rect filterRect;
    int32_t maxSpace;
    int32_t bufferSpace;
    int16_t imageMode;
    Point wholeSize;
    Rect inRect;
    int16_t inLoPlane, inHiPlane;
    void* inData;
    int32_t inRowBytes;
    Rect outRect;
    int16_t outLoPlane, outHiPlane;
    void* outData;
    int32_t outRowBytes;
    Rect maskRect;
    AdvanceStateProc advanceState;
    Boolean supportsPadding;
    int16_t inputPadding;
    int16_t outputPadding;
    int16_t samplingSupport;
    Fixed inputRate;
    PIDescriptorParameters* descriptorParameters;
    PropertyProcs* propertyProcs;
    Handle iCCprofileData;
    int32_t iCCprofileSize;
    int32_t canUseICCProfiles;
    SPBasicSuite* sSPBasic;
    BigDocumentStruct* bigDocumentData;
};

struct AboutRecord
{
    SPBasicSuite* sSPBasic;
};

namespace ZnHost {

// Selectors of the entry point.
constexpr int16_t filterSelectorAbout = 0;
constexpr int16_t filterSelectorParameters = 1;
constexpr int16_t filterSelectorPrepare = 2;
constexpr int16_t filterSelectorStart = 3;
constexpr int16_t filterSelectorContinue = 4;
constexpr int16_t filterSelectorFinish = 5;

// Image modes.
constexpr int16_t plugInModeBitmap = 0;
constexpr int16_t plugInModeGrayScale = 1;
constexpr int16_t plugInModeRGBColor = 3;
constexpr int16_t plugInModeGray16 = 10;
constexpr int16_t plugInModeRGB48 = 11;

// Result codes.
constexpr OSErr noErr = 0;
constexpr OSErr memFullErr = -108;
constexpr OSErr userCanceledErr = -128;
constexpr OSErr filterBadParameters = -30100;
constexpr OSErr filterBadMode = -30101;

constexpr int16_t playInfoDisplayDialog = 1;
constexpr int16_t recordInfoOptionalDialog = 0;
// Padding value: the host reports an error instead of inventing pixels outside the image.
constexpr int16_t plugInWantsErrorOnBoundsException = -3;
constexpr Fixed fixedOne = 0x10000;

// The file-list suite as the basic suite hands it out.
constexpr const char* fileListSuiteName = "ZnHost File List Suite";
constexpr int32_t fileListSuiteVersion = 4;

} // namespace ZnHost

// The plug-in's entry point.
using PluginMainProc = void (*)(int16_t selector, void* record, intptr_t* data, int16_t* result);
