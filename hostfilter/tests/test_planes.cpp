// Plane exchange between the host's buffers and the shared planes.
#include "InProcessFilter.h"

#include "IPCParams.h"
#include "PlaneExchange.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using zvfilter::patternImage;

// Points the plug-in's globals at a host, as the entry point does.
struct PlaneFixture
{
    explicit PlaneFixture(int16_t mode, int width = 9, int height = 5)
        : host(patternImage(width, height, (mode == 1 || mode == 10) ? 1 : 3, mode >= 10), mode)
    {
        gFilterRecord = &host.record();
        gResult = &result;
    }
    int32_t rowBytes() const { return ipcRowBytes(host.filterArea().right - host.filterArea().left); }
    std::vector<unsigned char> filledPlane() const
    {
        const VRect a = host.filterArea();
        return std::vector<unsigned char>(size_t(rowBytes()) * (a.bottom - a.top), 0xFF);
    }
    uint16_t shared(const std::vector<unsigned char>& plane, int x, int y) const
    {
        return reinterpret_cast<const uint16_t*>(plane.data() + size_t(y) * rowBytes())[x];
    }

    FilterHostStandIn host;
    int16_t result = 0;
};

} // namespace

TEST(PlaneExchange, SampleConversionsAtTheirEdges)
{
    const struct
    {
        int host8;
        uint16_t shared;
        int back8;
    } eightBit[] = {{0, 0, 0}, {1, 128, 1}, {255, 32640, 255}};
    for (const auto& c : eightBit) {
        EXPECT_EQ(hostToShared8(uint8_t(c.host8)), c.shared) << c.host8;
        EXPECT_EQ(sharedToHost8(c.shared), c.back8) << c.shared;
    }
    const struct
    {
        uint16_t host16;
        uint16_t shared;
        uint16_t back16;
    } sixteenBit[] = {{0, 0, 0}, {32766, 32766, 32766}, {32767, 32767, 32768}, {32768, 32767, 32768}};
    for (const auto& c : sixteenBit) {
        EXPECT_EQ(hostToShared16(c.host16), c.shared) << c.host16;
        EXPECT_EQ(sharedToHost16(c.shared), c.back16) << c.shared;
    }
    // Shared samples the program should never leave: above 32768 (the fill included) come back as 0.
    for (uint16_t v : {uint16_t(32769), uint16_t(40000), uint16_t(0xFFFF)}) {
        EXPECT_EQ(sharedToHost8(v), 0) << v;
        EXPECT_EQ(sharedToHost16(v), 0) << v;
    }
    EXPECT_EQ(sharedToHost16(32768), 32768);
    EXPECT_EQ(sharedToHost8(32768), 255);
    EXPECT_EQ(sharedToHost8(32700), 255);
}

TEST(PlaneExchange, PlanesReadAndWrittenAtTheFilterAreasOffsets)
{
    for (int16_t mode : {int16_t(3), int16_t(11)}) {
        PlaneFixture f(mode, 21, 11);
        const VRect area {2, 3, 9, 17};
        f.host.setSelection(area);
        const HostImage before = f.host.image();
        std::vector<unsigned char> plane = f.filledPlane();
        ASSERT_TRUE(getPlane(1, plane.data(), f.rowBytes())) << mode;
        for (int y = 0; y < 7; ++y) {
            for (int x = 0; x < 14; ++x) {
                const uint16_t s = before.at(1, area.left + x, area.top + y);
                ASSERT_EQ(f.shared(plane, x, y), mode == 3 ? hostToShared8(uint8_t(s)) : hostToShared16(s))
                    << mode << " at " << x << "," << y;
            }
            EXPECT_EQ(f.shared(plane, 14, y), 0xFFFF) << "spare sample of row " << y;
        }

        // Written back inverted, committed by the next request.
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 14; ++x)
                reinterpret_cast<uint16_t*>(plane.data() + size_t(y) * f.rowBytes())[x] = uint16_t(32767 - x * 100);
        ASSERT_TRUE(savePlane(1, plane.data(), f.rowBytes()));
        f.host.record().outRect = {};
        f.host.record().advanceState();
        for (int y = 0; y < 11; ++y)
            for (int x = 0; x < 21; ++x) {
                const bool inside = x >= area.left && x < area.right && y >= area.top && y < area.bottom;
                const uint16_t shared = uint16_t(32767 - (x - area.left) * 100);
                const int expected = !inside ? before.at(1, x, y)
                                             : (mode == 3 ? sharedToHost8(shared) : sharedToHost16(shared));
                ASSERT_EQ(f.host.image().at(1, x, y), expected) << mode << " at " << x << "," << y;
                ASSERT_EQ(f.host.image().at(0, x, y), before.at(0, x, y));
            }
    }
}

TEST(PlaneExchange, RowByRowReadingStopsAtARefusedRow)
{
    PlaneFixture f(1, 10, 6);
    f.host.failRequest(4);
    std::vector<unsigned char> plane = f.filledPlane();
    EXPECT_FALSE(getPlaneByTiles(0, plane.data(), f.rowBytes()));
    EXPECT_EQ(f.host.requests().size(), 4u);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 10; ++x) {
            const uint16_t expected = y < 3 ? hostToShared8(uint8_t(f.host.image().at(0, x, y))) : 0xFFFF;
            ASSERT_EQ(f.shared(plane, x, y), expected) << x << "," << y;
        }
    }
    for (const PlaneRequest& r : f.host.requests())
        EXPECT_EQ(r.rect.bottom - r.rect.top, 1);
}

TEST(PlaneExchange, RefusedWriteBackIsAnAlertForGreyAndColour)
{
    const struct
    {
        int16_t mode;
        int planes;
        int failing; // the number of the refused request: reads come first, one per row and plane
    } cases[] = {{ZnHost::plugInModeGrayScale, 1, 7}, {ZnHost::plugInModeGray16, 1, 7},
                 {ZnHost::plugInModeRGBColor, 3, 19}, {ZnHost::plugInModeRGB48, 3, 20}};
    for (const auto& c : cases) {
        FilterHostStandIn host(patternImage(5, 6, c.planes, c.mode >= 10), c.mode);
        zvfilter::useFakeProgram("report");
        host.failRequest(c.failing);
        host.setRecordedPresetId("start-id");
        testing::internal::CaptureStderr();
        EXPECT_EQ(zvfilter::runFilter(host), ZnHost::userCanceledErr) << c.mode;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "Cannot Proceed: Error: saveOutData failure.\n") << c.mode;
        EXPECT_EQ(host.requests().size(), size_t(c.failing)) << c.mode;
        EXPECT_EQ(host.parameterBlockId(), "start-id") << "no id copied back after a failed write";
        EXPECT_EQ(leftoverSegmentNames(), 0);
        EXPECT_EQ(host.lockedHandles(), 0);
    }
}
