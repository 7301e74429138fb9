/*
 * Plays the image-editing host inside one process, so that filter code can be called and watched
 * without the real application. call() hands the entry point a record whose function pointers lead
 * to HostCallbacks, and those static functions reach the right object through the file-wide
 * pointer current. Pixels move when advanceState is called: it first stores the output buffer of
 * the request before, then serves the new input and output rectangles, one plane per request. What
 * happens on the way (handles, locks, requests, opened addresses) is recorded in the object for
 * tests to query afterwards. The free functions at the end look at the process from outside:
 * shared memory names, child processes and report files.
 */
#include "FilterHostStandIn.h"

#include "IPCParams.h"

#include <QImage>

#include <lcms2.h>

#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

// The constructor puts this value and untouchedRate into the record, so noteRequest can tell
// whether the fields were written since.
constexpr int16_t untouchedPadding = 77;
constexpr Fixed untouchedRate = 0x7777;
constexpr OSErr requestRefused = -30102;
// Host rows carry a few spare bytes, so a plug-in that assumes packed rows shows.
constexpr int32_t hostRowSpare = 10;

// The suite functions are plain function pointers without a host argument, so they find their host
// here. The constructor and call() set it; with several hosts alive, the one last constructed or
// called is in force.
FilterHostStandIn* current = nullptr;

// Zero and negative extents both count as empty; advanceState takes an empty rectangle as "nothing
// asked for" and not as an error.
bool isEmpty(const VRect& r)
{
    return r.right <= r.left || r.bottom <= r.top;
}

bool isGreyMode(int16_t mode)
{
    return mode == ZnHost::plugInModeGrayScale || mode == ZnHost::plugInModeGray16;
}

bool is16BitMode(int16_t mode)
{
    return mode == ZnHost::plugInModeGray16 || mode == ZnHost::plugInModeRGB48;
}

// Descriptor contents: key and string pairs, stored in a handle's bytes.
using DescriptorItems = std::vector<std::pair<DescriptorKeyID, std::string>>;

// Each item becomes four key bytes, highest first, one length byte and the text. The key "zvmk"
// with the text "ab" gives 7 bytes: z, v, m, k, 2, a, b. The single length byte limits a text to
// 255 bytes. parse() reads the same layout, so the two must change together.
std::vector<char> serialise(const DescriptorItems& items)
{
    std::vector<char> bytes;
    for (const auto& item : items) {
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes.push_back(char(item.first >> shift));
        bytes.push_back(char(item.second.size()));
        bytes.insert(bytes.end(), item.second.begin(), item.second.end());
    }
    return bytes;
}

DescriptorItems parse(const std::vector<char>& bytes)
{
    DescriptorItems items;
    // An item needs at least its 5 header bytes, so a shorter rest is ignored. The condition also
    // keeps the subtraction bytes.size() - i - 5 below from wrapping around.
    for (size_t i = 0; i + 5 <= bytes.size();) {
        DescriptorKeyID key = 0;
        for (int k = 0; k < 4; ++k)
            key = (key << 8) | uint8_t(bytes[i + k]);
        const size_t length = uint8_t(bytes[i + 4]);
        // A length that points past the end is cut to the bytes that are there; i then lands
        // beyond the end and the loop stops.
        items.emplace_back(key, std::string(bytes.data() + i + 5, std::min(length, bytes.size() - i - 5)));
        i += 5 + length;
    }
    return items;
}

} // namespace

// A read token: a decoded copy of the descriptor and a cursor. Because it is a copy, the handle
// may change or go away while the token is open.
struct PIReadDescriptorRecord
{
    DescriptorItems items;
    // Index of the item getKey gives out next; the item getString reads is the one before it.
    size_t next = 0;
};

struct PIWriteDescriptorRecord
{
    DescriptorItems items;
};

// The C entry points of the suites, forwarding to the current host.
struct HostCallbacks
{
    static Handle newProc(int32_t size)
    {
        // Counted here and not in newHandle, so that handles the host makes for itself, such as
        // the profile or a written descriptor, stay out of the figure.
        ++current->m_newCalls;
        return current->newHandle(size);
    }
    static void disposeProc(Handle h) { current->disposeHandle(h); }
    static Ptr lockProc(Handle h, Boolean)
    {
        // The lock is a flag and not a depth: after two locks, one unlock leaves the handle
        // unlocked, while m_lockCalls and m_unlockCalls still show 2 and 1.
        ++current->m_lockCalls;
        h->locked = true;
        return h->bytes.data();
    }
    static void unlockProc(Handle h)
    {
        ++current->m_unlockCalls;
        h->locked = false;
    }
    static OSErr advanceState() { return current->advanceState(); }

    // The token belongs to the caller until closeRead deletes it. The key list in the second
    // argument is not looked at, so all items are offered.
    static PIReadDescriptor openRead(PIDescriptorHandle descriptor, DescriptorKeyID*)
    {
        return new PIReadDescriptorRecord {parse(descriptor->bytes)};
    }
    static OSErr closeRead(PIReadDescriptor token)
    {
        delete token;
        return ZnHost::noErr;
    }
    static Boolean getKey(PIReadDescriptor token, DescriptorKeyID* key)
    {
        // Returning false at the end is what ends a caller's key loop; key is then left as it was.
        if (token->next >= token->items.size())
            return false;
        *key = token->items[token->next++].first;
        return true;
    }
    static OSErr getString(PIReadDescriptor token, Str255* value)
    {
        // Valid only after a getKey that returned true, since that call moved the cursor past the
        // item. Reading the string does not move it, so it can be read twice.
        const std::string& text = token->items[token->next - 1].second;
        (*value)[0] = uint8_t(text.size());
        // The text follows its length byte and gets no terminating NUL.
        std::memcpy(*value + 1, text.data(), text.size());
        return ZnHost::noErr;
    }
    static PIWriteDescriptor openWrite() { return new PIWriteDescriptorRecord; }
    static OSErr closeWrite(PIWriteDescriptor token, PIDescriptorHandle* descriptor)
    {
        // The items were only collected in the token until now; this builds the handle in one go.
        // The host's handle list owns the new handle, and the token is dead after this call.
        const std::vector<char> bytes = serialise(token->items);
        *descriptor = current->newHandle(int32_t(bytes.size()));
        std::copy(bytes.begin(), bytes.end(), (*descriptor)->bytes.begin());
        delete token;
        return ZnHost::noErr;
    }
    static OSErr putString(PIWriteDescriptor token, DescriptorKeyID key, const unsigned char* value)
    {
        // The first byte of value is the length, so the text may hold NUL bytes. A repeated key is
        // appended as a second item, not replaced.
        token->items.emplace_back(key, std::string(reinterpret_cast<const char*>(value + 1), value[0]));
        return ZnHost::noErr;
    }

    static OSErr getProperty(PIType signature, PIType key, int32_t, intptr_t* simple, Handle*)
    {
        // One property is known, the one setPlip sets; the index and the handle argument play no
        // part in the answer.
        if (signature != fourCharCode("8BIM") || key != fourCharCode("plip"))
            return requestRefused;
        *simple = current->m_plip;
        return ZnHost::noErr;
    }

    static OSErr browseUrl(const char* url)
    {
        // The address is only noted, so a test can check it without a browser opening.
        current->m_browsed.push_back(url);
        return ZnHost::noErr;
    }
    static int32_t acquireSuite(const char* name, int32_t version, const void** suite)
    {
        // Static, because the caller keeps a pointer to the suite after this function has
        // returned.
        static const PSGetFileListSuite4 fileList {&browseUrl};
        // Name and version must both match exactly; otherwise *suite stays untouched.
        if (std::strcmp(name, ZnHost::fileListSuiteName) != 0 || version != ZnHost::fileListSuiteVersion)
            return -1;
        *suite = &fileList;
        return 0;
    }
    static int32_t releaseSuite(const char*, int32_t) { return 0; }
};

namespace {

HandleProcs handleProcs {&HostCallbacks::newProc, &HostCallbacks::disposeProc, &HostCallbacks::lockProc,
                         &HostCallbacks::unlockProc};
ReadDescriptorProcs readProcs {&HostCallbacks::openRead, &HostCallbacks::closeRead, &HostCallbacks::getKey,
                               &HostCallbacks::getString};
WriteDescriptorProcs writeProcs {&HostCallbacks::openWrite, &HostCallbacks::closeWrite, &HostCallbacks::putString};
PropertyProcs propertyProcs {&HostCallbacks::getProperty};
SPBasicSuite basicSuite {&HostCallbacks::acquireSuite, &HostCallbacks::releaseSuite};

} // namespace

HostImage HostImage::fromPhoto(const QString& path, int16_t mode)
{
    const bool grey = isGreyMode(mode);
    const QImage photo = QImage(path).convertToFormat(grey ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
    HostImage image;
    // An image that could not be loaded gives an empty HostImage, for which hasPixels() is false
    // and plane requests are refused.
    if (photo.isNull())
        return image;
    image.width = photo.width();
    image.height = photo.height();
    image.planes = grey ? 1 : 3;
    image.sixteen = is16BitMode(mode);
    image.samples.resize(size_t(image.planes) * image.width * image.height);
    for (int y = 0; y < image.height; ++y) {
        // Rows are fetched through constScanLine because QImage pads them to 4 bytes: 5 RGB pixels
        // take 15 bytes but the row takes 16.
        const uchar* row = photo.constScanLine(y);
        for (int x = 0; x < image.width; ++x)
            for (int p = 0; p < image.planes; ++p) {
                const int v = row[x * image.planes + p];
                // Maps 0..255 onto 0..32768 with both ends exact: 255 gives 8355967 / 255 = 32768,
                // 128 gives 16448. save() turns 16448 back into 128.
                image.at(p, x, y) = image.sixteen ? uint16_t((v * 32768 + 127) / 255) : uint16_t(v);
            }
    }
    return image;
}

HostImage HostImage::pattern(int width, int height, int planes, bool sixteen)
{
    HostImage image;
    image.width = width;
    image.height = height;
    image.planes = planes;
    image.sixteen = sixteen;
    image.samples.resize(size_t(planes) * width * height);
    for (int p = 0; p < planes; ++p)
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                // Plane 1 at x 1, y 2 gives 7 + 26 + 50 = 83, or 83 * 128 = 10624 in 16 bits. The
                // largest 16-bit value is 255 * 128 = 32640, within the host's range.
                const int v = (x * 7 + y * 13 + p * 50) % 256;
                image.at(p, x, y) = uint16_t(sixteen ? v * 128 : v);
            }
    return image;
}

bool HostImage::save(const QString& path) const
{
    QImage out(width, height, planes == 1 ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
    for (int y = 0; y < height; ++y) {
        uchar* row = out.scanLine(y);
        for (int x = 0; x < width; ++x)
            for (int p = 0; p < planes; ++p) {
                const int v = at(p, x, y);
                // The added 16384 rounds to nearest. The cap matters for samples above 32768,
                // which a filter can write and which would otherwise wrap around in the 8-bit
                // result.
                row[x * planes + p] = uchar(sixteen ? std::min(255, (v * 255 + 16384) / 32768) : v);
            }
    }
    return out.save(path);
}

FilterHostStandIn::FilterHostStandIn(HostImage image, int16_t mode)
    : m_image(std::move(image))
{
    // The record filled in below points at members of this object, which is why the object must
    // stay at one address and is not copyable.
    current = this;
    m_record.handleProcs = &handleProcs;
    m_record.imageMode = mode;
    m_record.maxSpace = 1 << 30;
    // The order is top, left, bottom, right, so a 640 x 480 image gives {0, 0, 480, 640}. The
    // 16-bit fields cannot hold large sizes; the 32-bit twins carry the full values.
    // bigDocumentData stays null until useBigDocument(true).
    m_record.filterRect = {0, 0, int16_t(m_image.height), int16_t(m_image.width)};
    m_record.wholeSize = {int16_t(m_image.height), int16_t(m_image.width)};
    m_bigDocument.filterRect32 = {0, 0, m_image.height, m_image.width};
    m_bigDocument.wholeSize32 = {m_image.height, m_image.width};
    m_record.advanceState = &HostCallbacks::advanceState;
    m_record.inputPadding = untouchedPadding;
    m_record.outputPadding = untouchedPadding;
    m_record.inputRate = untouchedRate;
    setPaddingSupport(true);
    m_descParams.playInfo = ZnHost::playInfoDisplayDialog;
    m_descParams.readDescriptorProcs = &readProcs;
    m_descParams.writeDescriptorProcs = &writeProcs;
    m_record.descriptorParameters = &m_descParams;
    m_record.propertyProcs = &propertyProcs;
    m_record.sSPBasic = &basicSuite;
    m_about.sSPBasic = &basicSuite;
}

FilterHostStandIn::~FilterHostStandIn()
{
    // A newer host may have taken over the pointer; destroying an older one must not cut it off.
    if (current == this)
        current = nullptr;
}

std::unique_ptr<FilterHostStandIn> FilterHostStandIn::withoutPixels(int width, int height, int16_t mode)
{
    // The samples stay empty on purpose: the sizes read as usual, but deliverInput and
    // prepareOutput refuse each request.
    HostImage image;
    image.width = width;
    image.height = height;
    image.planes = isGreyMode(mode) ? 1 : 3;
    image.sixteen = is16BitMode(mode);
    return std::make_unique<FilterHostStandIn>(std::move(image), mode);
}

void FilterHostStandIn::setSelection(const VRect& area)
{
    // Both forms of the rectangle are kept in step, because filterArea() reads one or the other
    // depending on what the plug-in chose.
    m_record.filterRect = {int16_t(area.top), int16_t(area.left), int16_t(area.bottom), int16_t(area.right)};
    m_bigDocument.filterRect32 = area;
}

void FilterHostStandIn::useBigDocument(bool on)
{
    m_record.bigDocumentData = on ? &m_bigDocument : nullptr;
}

void FilterHostStandIn::setProfile(std::vector<unsigned char> profile)
{
    m_record.canUseICCProfiles = 1;
    m_record.iCCprofileSize = int32_t(profile.size());
    m_record.iCCprofileData = newHandle(int32_t(profile.size()));
    std::copy(profile.begin(), profile.end(), m_record.iCCprofileData->bytes.begin());
}

void FilterHostStandIn::setRecordedPresetId(const std::string& id)
{
    const std::vector<char> bytes = serialise({{fourCharCode("zvmk"), id}});
    m_descParams.descriptor = newHandle(int32_t(bytes.size()));
    std::copy(bytes.begin(), bytes.end(), m_descParams.descriptor->bytes.begin());
}

void FilterHostStandIn::setPaddingSupport(bool on)
{
    m_record.supportsPadding = on;
    m_record.samplingSupport = on ? 1 : 0;
}

int16_t FilterHostStandIn::call(PluginMainProc entry, int16_t selector)
{
    // Set again for each call, as another host may have been constructed or called in between.
    current = this;
    int16_t result = 0;
    void* record = selector == ZnHost::filterSelectorAbout ? static_cast<void*>(&m_about) : &m_record;
    // The same data slot is passed for each selector, so what the plug-in stores there in one call
    // is found again in the next.
    entry(selector, record, &m_dataSlot, &result);
    return result;
}

int16_t FilterHostStandIn::runFilter(const std::function<int16_t(int16_t)>& call, bool withParameters)
{
    // Without the parameters call the result starts at 0, so the loop goes on to prepare; a failed
    // parameters call skips the whole loop.
    int16_t result = withParameters ? call(ZnHost::filterSelectorParameters) : 0;
    for (int16_t selector : {ZnHost::filterSelectorPrepare, ZnHost::filterSelectorStart, ZnHost::filterSelectorFinish}) {
        if (result != 0)
            break;
        result = call(selector);
    }
    return result;
}

VRect FilterHostStandIn::filterArea() const
{
    return rectOf(&FilterRecord::filterRect, &BigDocumentStruct::filterRect32);
}

std::string FilterHostStandIn::recordedPresetId() const
{
    if (!m_descParams.descriptor)
        return std::string();
    for (const auto& item : parse(m_descParams.descriptor->bytes))
        if (item.first == fourCharCode("zvmk"))
            return item.second;
    return std::string();
}

std::string FilterHostStandIn::parameterBlockId() const
{
    if (!m_record.parameters)
        return std::string();
    const std::vector<char>& bytes = m_record.parameters->bytes;
    // The search for the NUL stops at the end of the block, so a block filled to its last byte is
    // read without running past it.
    return std::string(bytes.data(), strnlen(bytes.data(), bytes.size()));
}

int FilterHostStandIn::lockedHandles() const
{
    return int(std::count_if(m_handles.begin(), m_handles.end(), [](const auto& h) { return h->locked; }));
}

int FilterHostStandIn::requestCount(bool write, int plane) const
{
    return int(std::count_if(m_requests.begin(), m_requests.end(),
                             [&](const PlaneRequest& r) { return r.write == write && r.plane == plane; }));
}

int FilterHostStandIn::unpreparedRequests() const
{
    // The rule depends on what the host offers: with padding support a request must have set both
    // paddings and the rate, without it these fields must still hold the host's values. The flag
    // is read now, not as it stood at each request, so it should not change during a run.
    const bool supported = m_record.supportsPadding;
    return int(std::count_if(m_requests.begin(), m_requests.end(), [&](const PlaneRequest& r) {
        return supported ? !(r.paddingSet && r.rateSet) : !r.fieldsUntouched;
    }));
}

VRect FilterHostStandIn::rectOf(Rect FilterRecord::*small, VRect BigDocumentStruct::*big) const
{
    // The 32-bit rectangles count only when the host offered the big document structure and the
    // plug-in set its flag. With either missing, the 16-bit ones hold.
    if (m_record.bigDocumentData && m_bigDocument.PluginUsing32BitCoordinates)
        return m_bigDocument.*big;
    const Rect& r = m_record.*small;
    return {r.top, r.left, r.bottom, r.right};
}

PlaneRequest FilterHostStandIn::noteRequest(bool write, int plane, const VRect& rect)
{
    PlaneRequest request;
    request.write = write;
    request.plane = plane;
    request.rect = rect;
    // The record is examined at the moment of the request, since the plug-in may change the fields
    // again before the next one.
    request.paddingSet = m_record.inputPadding == ZnHost::plugInWantsErrorOnBoundsException
        && m_record.outputPadding == ZnHost::plugInWantsErrorOnBoundsException;
    request.rateSet = m_record.inputRate == ZnHost::fixedOne;
    request.fieldsUntouched = m_record.inputPadding == untouchedPadding && m_record.outputPadding == untouchedPadding
        && m_record.inputRate == untouchedRate;
    m_requests.push_back(request);
    return request;
}

OSErr FilterHostStandIn::advanceState()
{
    // Must come first: a request may read an area that was just written, and prepareOutput
    // overwrites the buffer. Output therefore reaches the image only with the next advanceState
    // call, so the last buffer needs one more call, which may have both rectangles empty.
    commitOutput();
    // Cleared so that a refused or empty request leaves no pointer to an earlier buffer behind.
    m_record.inData = nullptr;
    m_record.outData = nullptr;
    const VRect in = rectOf(&FilterRecord::inRect, &BigDocumentStruct::inRect32);
    const VRect out = rectOf(&FilterRecord::outRect, &BigDocumentStruct::outRect32);
    // Input and output in one call count as two requests, input first. If the input is refused,
    // the output is neither prepared nor noted.
    if (!isEmpty(in)) {
        if (const OSErr error = deliverInput(in))
            return error;
    }
    if (!isEmpty(out))
        return prepareOutput(out);
    return ZnHost::noErr;
}

OSErr FilterHostStandIn::deliverInput(const VRect& in)
{
    // Noted before the checks, so refused requests are counted too and the list size is this
    // request's number, starting at 1. That is why a m_failRequest of 0 never matches.
    noteRequest(false, m_record.inLoPlane, in);
    const bool inside = in.left >= 0 && in.top >= 0 && in.right <= m_image.width && in.bottom <= m_image.height;
    if (int(m_requests.size()) == m_failRequest || !m_image.hasPixels() || !inside
        || m_record.inHiPlane != m_record.inLoPlane || m_record.inLoPlane >= m_image.planes)
        return requestRefused;
    const int bytes = m_image.sixteen ? 2 : 1;
    // For 100 samples of 16 bits a row takes 100 * 2 + 10 = 210 bytes. The spare bytes keep the
    // fill value, so reading rows as packed picks up wrong samples from the second row on.
    m_record.inRowBytes = (in.right - in.left) * bytes + hostRowSpare;
    m_inBuffer.assign(size_t(m_record.inRowBytes) * (in.bottom - in.top), 0xAB);
    for (int y = in.top; y < in.bottom; ++y) {
        unsigned char* row = m_inBuffer.data() + size_t(y - in.top) * m_record.inRowBytes;
        for (int x = in.left; x < in.right; ++x) {
            const uint16_t v = m_image.at(m_record.inLoPlane, x, y);
            if (m_image.sixteen)
                std::memcpy(row + 2 * (x - in.left), &v, 2);
            else
                row[x - in.left] = uint8_t(v);
        }
    }
    m_record.inData = m_inBuffer.data();
    return ZnHost::noErr;
}

OSErr FilterHostStandIn::prepareOutput(const VRect& out)
{
    noteRequest(true, m_record.outLoPlane, out);
    const bool inside = out.left >= 0 && out.top >= 0 && out.right <= m_image.width && out.bottom <= m_image.height;
    if (int(m_requests.size()) == m_failRequest || !m_image.hasPixels() || !inside
        || m_record.outHiPlane != m_record.outLoPlane || m_record.outLoPlane >= m_image.planes)
        return requestRefused;
    const int bytes = m_image.sixteen ? 2 : 1;
    m_pendingRowBytes = (out.right - out.left) * bytes + hostRowSpare;
    // The buffer does not start with the image's samples. Samples the plug-in leaves unwritten are
    // committed with this fill, 205 in 8 bits, and so show up as changes.
    m_outBuffer.assign(size_t(m_pendingRowBytes) * (out.bottom - out.top), 0xCD);
    m_record.outRowBytes = m_pendingRowBytes;
    m_record.outData = m_outBuffer.data();
    m_outputPending = true;
    // Rectangle, plane and row size are kept aside because the plug-in has usually set up the next
    // request in the record by the time commitOutput runs.
    m_pendingRect = out;
    m_pendingPlane = m_record.outLoPlane;
    return ZnHost::noErr;
}

// The output buffer of the previous request goes into the image.
void FilterHostStandIn::commitOutput()
{
    if (!m_outputPending)
        return;
    // Cleared at once so a buffer is stored a single time, even when the following request is
    // refused.
    m_outputPending = false;
    const VRect& r = m_pendingRect;
    for (int y = r.top; y < r.bottom; ++y) {
        const unsigned char* row = m_outBuffer.data() + size_t(y - r.top) * m_pendingRowBytes;
        for (int x = r.left; x < r.right; ++x) {
            // Right for 8-bit samples; in the 16-bit case the memcpy below replaces the value with
            // two bytes in machine order, the way deliverInput wrote them.
            uint16_t v = row[x - r.left];
            if (m_image.sixteen)
                std::memcpy(&v, row + 2 * (x - r.left), 2);
            m_image.at(m_pendingPlane, x, y) = v;
        }
    }
}

// The list owns the record and holds it by pointer, so a Handle stays valid while others come and
// go. The bytes start as 0, and a negative size gives an empty handle.
Handle FilterHostStandIn::newHandle(int32_t size)
{
    m_handles.push_back(std::make_unique<PIHandleRecord>());
    m_handles.back()->bytes.assign(size_t(std::max(size, 0)), 0);
    return m_handles.back().get();
}

void FilterHostStandIn::disposeHandle(Handle h)
{
    // A null or unknown handle matches nothing and is ignored. A disposed handle also leaves the
    // lockedHandles() count, even if it was still locked.
    m_handles.remove_if([h](const auto& owned) { return owned.get() == h; });
}

std::vector<unsigned char> srgbProfileBytes()
{
    cmsHPROFILE profile = cmsCreate_sRGBProfile();
    cmsUInt32Number size = 0;
    // The first call, without a buffer, only asks for the size; the second one writes the profile.
    cmsSaveProfileToMem(profile, nullptr, &size);
    std::vector<unsigned char> bytes(size);
    cmsSaveProfileToMem(profile, bytes.data(), &size);
    cmsCloseProfile(profile);
    // No creation date, so every call gives the same bytes.
    std::fill(bytes.begin() + 24, bytes.begin() + 36, 0);
    return bytes;
}

int leftoverSegmentNames()
{
    // The plug-in's run tags begin with the id of the process it runs in.
    const std::string runsHere = "_" + std::to_string(getpid()) + "_";
    int count = 0;
    // If the directory cannot be opened, the count is 0.
    if (DIR* dir = opendir("/dev/shm")) {
        while (const dirent* entry = readdir(dir)) {
            for (const char* name : {ZnIpcNames::param, ZnIpcNames::plane0, ZnIpcNames::plane1, ZnIpcNames::plane2,
                                     ZnIpcNames::srcIcc}) {
                const std::string prefix = name + runsHere;
                count += std::strncmp(entry->d_name, prefix.c_str(), prefix.size()) == 0 ? 1 : 0;
            }
        }
        closedir(dir);
    }
    return count;
}

int childProcesses()
{
    int count = 0;
    DIR* dir = opendir("/proc");
    // Tells "cannot be determined" apart from 0 children.
    if (!dir)
        return -1;
    while (const dirent* entry = readdir(dir)) {
        std::ifstream stat(std::string("/proc/") + entry->d_name + "/stat");
        std::string text;
        // Skips entries that are not processes and processes that ended since the directory was
        // read. An ended child that nobody has waited for still has its entry and is counted.
        if (!std::getline(stat, text))
            continue;
        // pid (name) state ppid ...: the name may hold blanks, so read after the last ')'.
        std::istringstream rest(text.substr(text.rfind(')') + 1));
        char state = 0;
        long parent = 0;
        // From "1234 (a b) S 1000 ..." the stream holds " S 1000 ...", giving state S and parent
        // 1000. A line without ')' is read from its start, since npos + 1 is 0.
        if (rest >> state >> parent && parent == long(getpid()))
            ++count;
    }
    closedir(dir);
    return count;
}

std::map<std::string, std::string> readReportFile(const std::string& path)
{
    std::map<std::string, std::string> report;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        // Splits at the first '=', so a value may contain more of them. Lines without one are
        // skipped, a repeated key keeps its last value, and a missing file gives an empty map.
        const auto eq = line.find('=');
        if (eq != std::string::npos)
            report[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return report;
}
