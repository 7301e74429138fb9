#pragma once

#include "ZnHostInterface.h"

#include <QString>

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The image of the stand-in host: planes of samples, 0..255 for the 8-bit
// modes and 0..32768 for the 16-bit ones.
struct HostImage
{
    int width = 0;
    int height = 0;
    int planes = 0;
    bool sixteen = false;
    std::vector<uint16_t> samples; // plane by plane, row by row

    bool hasPixels() const { return !samples.empty(); }
    uint16_t& at(int plane, int x, int y) { return samples[(size_t(plane) * height + y) * width + x]; }
    uint16_t at(int plane, int x, int y) const { return samples[(size_t(plane) * height + y) * width + x]; }

    // The photo in a host mode: grey for 1 and 10, three planes otherwise;
    // 16-bit samples scaled onto 0..32768.
    static HostImage fromPhoto(const QString& path, int16_t mode);
    // Samples that differ from plane to plane and sample to sample.
    static HostImage pattern(int width, int height, int planes, bool sixteen);
    bool save(const QString& path) const;
};

// One plane request the plug-in made through advanceState.
struct PlaneRequest
{
    bool write = false;
    int plane = 0;
    VRect rect {};
    bool paddingSet = false; // both paddings at the error-on-bounds value
    bool rateSet = false; // input rate 1.0
    bool fieldsUntouched = false; // padding and rate still as the host left them
};

struct PIHandleRecord
{
    std::vector<char> bytes;
    bool locked = false;
};

// A stand-in of the image-editing host, as far as the plug-in needs one: the
// filter and about records, the handle, descriptor, property, basic and
// file-list suites, and advanceState serving the image plane by plane. It
// counts handle locks and plane requests for the tests.
class FilterHostStandIn
{
public:
    FilterHostStandIn(HostImage image, int16_t mode);
    ~FilterHostStandIn();
    FilterHostStandIn(const FilterHostStandIn&) = delete;
    FilterHostStandIn& operator=(const FilterHostStandIn&) = delete;

    // A document of this size without pixels (for the memory figures and refusals).
    static std::unique_ptr<FilterHostStandIn> withoutPixels(int width, int height, int16_t mode);

    void setSelection(const VRect& area);
    void useBigDocument(bool on);
    void setProfile(std::vector<unsigned char> profile);
    void setPlip(intptr_t value) { m_plip = value; }
    void setPlayInfo(int16_t playInfo) { m_descParams.playInfo = playInfo; }
    void setRecordedPresetId(const std::string& id);
    void setPaddingSupport(bool on);
    void setScripting(bool on) { m_record.descriptorParameters = on ? &m_descParams : nullptr; }
    // The request with this number (from 1) fails; 0 for none.
    void failRequest(int number) { m_failRequest = number; }
    void setMaxSpace(int32_t bytes) { m_record.maxSpace = bytes; }

    int16_t call(PluginMainProc entry, int16_t selector);
    // The host's order of one filter run through `call`: parameters (when
    // asked), prepare, start, and finish after a good start. Returns the
    // first non-zero result, or 0.
    static int16_t runFilter(const std::function<int16_t(int16_t selector)>& call, bool withParameters = true);

    FilterRecord& record() { return m_record; }
    const HostImage& image() const { return m_image; }
    VRect filterArea() const;
    bool hasDescriptor() const { return m_descParams.descriptor != nullptr; }
    std::string recordedPresetId() const;
    // The preset id in the parameter block; empty when there is no block.
    std::string parameterBlockId() const;
    bool hasDataBlock() const { return m_dataSlot != 0; }
    intptr_t* dataSlot() { return &m_dataSlot; }

    int lockCalls() const { return m_lockCalls; }
    int unlockCalls() const { return m_unlockCalls; }
    int newCalls() const { return m_newCalls; }
    int lockedHandles() const;
    int liveHandles() const { return int(m_handles.size()); }
    const std::vector<PlaneRequest>& requests() const { return m_requests; }
    int requestCount(bool write, int plane) const;
    int unpreparedRequests() const;
    const std::vector<std::string>& browsedUrls() const { return m_browsed; }

private:
    friend struct HostCallbacks;

    VRect rectOf(Rect FilterRecord::*small, VRect BigDocumentStruct::*big) const;
    OSErr advanceState();
    OSErr deliverInput(const VRect& in);
    OSErr prepareOutput(const VRect& out);
    void commitOutput();
    PlaneRequest noteRequest(bool write, int plane, const VRect& rect);
    Handle newHandle(int32_t size);
    void disposeHandle(Handle h);

    HostImage m_image;
    FilterRecord m_record {};
    AboutRecord m_about {};
    BigDocumentStruct m_bigDocument {};
    PIDescriptorParameters m_descParams {};
    std::list<std::unique_ptr<PIHandleRecord>> m_handles;
    intptr_t m_dataSlot = 0;
    intptr_t m_plip = 0;
    int m_failRequest = 0;
    int m_lockCalls = 0;
    int m_unlockCalls = 0;
    int m_newCalls = 0;
    std::vector<PlaneRequest> m_requests;
    std::vector<std::string> m_browsed;
    std::vector<unsigned char> m_inBuffer;
    std::vector<unsigned char> m_outBuffer;
    bool m_outputPending = false;
    VRect m_pendingRect {};
    int m_pendingPlane = 0;
    int32_t m_pendingRowBytes = 0;
};

// A real sRGB profile, as LittleCMS writes it.
std::vector<unsigned char> srgbProfileBytes();

// The number of segment names in /dev/shm of the plug-in's runs in this
// process (their run tags begin with its process id).
int leftoverSegmentNames();
// Child processes of this process that exist (running or not yet reaped).
int childProcesses();

// The "key=value" lines of a report file the fake program wrote.
std::map<std::string, std::string> readReportFile(const std::string& path);
