// The host image record over host planes kept in ordinary memory.
#include "PSImageData.h"
#include "QtPrinters.h"

#include <QImage>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// A host image as the plug-in lays it out: record and three 0xFF-filled planes.
class HostPlanes
{
public:
    // Width 16 gives rows of 48 bytes, so 16 rows take 768 bytes plus 64 spare ones. The sizes are
    // widened to size_t before they are multiplied.
    HostPlanes(int width, int height)
    {
        std::memset(&record, 0, sizeof(record));
        record.status = 0xFF;
        record.width = width;
        record.height = height;
        record.rowBytes = ipcRowBytes(width);
        record.sampleBytes = 2;
        for (auto& plane : planes)
            plane.assign(size_t(record.rowBytes) * size_t(height) + 64, 0xFF);
        std::memset(presetId.data, 0, sizeof(presetId.data));
    }

    // Rows are stepped in bytes, columns in samples: with 48-byte rows, x = 3 and y = 2 lead to
    // byte 2 * 48 + 3 * 2 = 102. Neither coordinate is checked.
    uint16_t& sample(int plane, int x, int y)
    {
        return reinterpret_cast<uint16_t*>(planes[plane].data() + size_t(y) * size_t(record.rowBytes))[x];
    }

    // Expects an RGB888 image at least as large as the record. Shifting by 7 spreads 0 to 255 over
    // 0 to 32640. For grey, the red byte goes into plane 0 and the other planes keep their 0xFF
    // fill.
    void fillFrom(const QImage& rgb, bool grey)
    {
        for (int y = 0; y < record.height; ++y)
            for (int x = 0; x < record.width; ++x)
                for (int c = 0; c < (grey ? 1 : 3); ++c)
                    sample(c, x, y) = uint16_t(rgb.constScanLine(y)[x * 3 + c] << 7);
        record.gray = grey ? 1 : 0;
    }

    // The returned object works on pointers into this one, so HostPlanes must outlive it; the
    // tests declare the host first for that reason.
    std::unique_ptr<PSImageData> imageData()
    {
        return std::make_unique<PSImageData>(&record, planes[0].data(), planes[1].data(), planes[2].data(), nullptr,
                                             icc, &presetId);
    }

    IPCParams record;
    std::vector<unsigned char> planes[3];
    unsigned char icc[16] = {};
    piParam presetId;
};

QImage photo()
{
    return QImage(QStringLiteral(ZV_TESTDATA_DIR "/chelsea.png")).convertToFormat(QImage::Format_RGB888);
}

// The image carried by the first signal, or an empty one if no signal came, so a failed load shows
// up in the checks instead of as access to an empty list.
TSMat loaded(QSignalSpy& spy)
{
    return spy.isEmpty() ? TSMat() : spy.first().first().value<TSMat>();
}

} // namespace

TEST(PSImageData, SizeLimitFollowsTheGpu)
{
    // For Intel HD the texture size is held between 2000 and 4000: 1024 gives 2000, 3000 stays,
    // 16384 gives 4000, in any letter case. Other renderers go by steps: up to 8000 gives 2000, up
    // to 16000 gives 4000, above that 8000. The pairs 8000/8001 and 16000/16001 pin the borders.
    const struct
    {
        const char* renderer;
        int maxTexture;
        int limit;
    } cases[] = {
        {"Intel HD Graphics 4600", 16384, 4000}, {"Intel HD Graphics 4600", 1024, 2000},
        {"intel hd 4600", 3000, 3000},           {"Intel Iris 6100", 16384, 8000},
        {"llvmpipe", 8000, 2000},                {"llvmpipe", 8001, 4000},
        {"llvmpipe", 16000, 4000},               {"llvmpipe", 16001, 8000},
        {"", 0, 2000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PSImageData::getSizeLimit(c.renderer, c.maxTexture), c.limit) << c.renderer << " " << c.maxTexture;
}

TEST(PSImageData, PresetIdIsABoundedLocalString)
{
    HostPlanes host(8, 8);
    auto data = host.imageData();
    EXPECT_EQ(data->getPresetIdFromPS(), QString());
    data->savePresetIdToPS("preset-42");
    EXPECT_EQ(data->getPresetIdFromPS(), QStringLiteral("preset-42"));
    data->savePresetIdToPS(QString(150, QLatin1Char('p')));
    // The block holds 100 bytes, so 150 characters are cut to 99 and the last byte stays free for
    // the terminator.
    EXPECT_EQ(data->getPresetIdFromPS(), QString(99, QLatin1Char('p')));
    EXPECT_EQ(host.presetId.data[99], '\0');
    data->savePresetIdToPS(QString());
    EXPECT_EQ(data->getPresetIdFromPS(), QString());

    // A block without a terminator is read up to its end, never beyond.
    std::memset(host.presetId.data, 'q', sizeof(host.presetId.data));
    EXPECT_EQ(data->getPresetIdFromPS(), QString(100, QLatin1Char('q')));

    // Without a preset block, reading gives an empty string and saving does nothing; neither may
    // follow the null pointer.
    PSImageData withoutBlock(&host.record, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(withoutBlock.getPresetIdFromPS(), QString());
    withoutBlock.savePresetIdToPS("ignored");
}

TEST(PSImageData, ColourImageRoundTripsThroughThePlanes)
{
    const QImage image = photo();
    HostPlanes host(image.width(), image.height());
    host.fillFrom(image, false);
    const std::vector<unsigned char> original = host.planes[1];
    auto data = host.imageData();

    // The spy must be connected before the call, since it records just the signals sent after its
    // construction.
    QSignalSpy loadedSpy(data.get(), &PSImageData::psImageLoaded);
    ASSERT_TRUE(data->loadPSImage());
    const TSMat inImage = loaded(loadedSpy);
    EXPECT_EQ(inImage.mat().channels(), 3);
    EXPECT_EQ(inImage.size(), image.size());

    // Clears the plane so that the values compared below can come from nothing but the save.
    std::fill(host.planes[1].begin(), host.planes[1].end(), 0);
    QSignalSpy savedSpy(data.get(), &PSImageData::psImageSaved);
    EXPECT_TRUE(data->savePSImage(inImage));
    ASSERT_EQ(savedSpy.count(), 1);
    EXPECT_TRUE(savedSpy.first().first().toBool());
    int worst = 0;
    // Checks the second plane against the green byte, brought to plane scale by the same shift as
    // in fillFrom(). One 8-bit level is 128 there, so the tolerance is a single level.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            worst = std::max(worst, std::abs(int(host.sample(1, x, y)) - (image.constScanLine(y)[x * 3 + 1] << 7)));
    EXPECT_LE(worst, 128);
}

TEST(PSImageData, GreyImageLoadsAsThreeChannels)
{
    const QImage image = photo();
    HostPlanes host(image.width(), image.height());
    host.fillFrom(image, true);
    auto data = host.imageData();
    QSignalSpy loadedSpy(data.get(), &PSImageData::psImageLoaded);
    ASSERT_TRUE(data->loadPSImage());
    EXPECT_EQ(loaded(loadedSpy).mat().channels(), 3);
    // The image has three channels by now, yet the record still says grey, so the save has to
    // bring it back to plane 0.
    EXPECT_TRUE(data->savePSImage(loaded(loadedSpy)));
    // Index 30 is the red byte of pixel 10, the byte that fillFrom() used for grey.
    EXPECT_LE(std::abs(int(host.sample(0, 10, 10)) - (image.constScanLine(10)[30] << 7)), 128);
}

TEST(PSImageData, LargeImageIsReducedForTheGpuAndWrittenBackAtHostSize)
{
    // Without a running image server the limit is the smallest one, 2000.
    ASSERT_EQ(PSImageData::getSizeLimit(), 2000);
    // Scaling 2400 to 2000 is a factor of 5/6, which turns the height of 1600 into 1333.3 and then
    // 1333.
    HostPlanes host(2400, 1600);
    for (int y = 0; y < 1600; ++y)
        for (int x = 0; x < 2400; ++x)
            for (int c = 0; c < 3; ++c)
                host.sample(c, x, y) = uint16_t(x * 5 + y * 3 + c * 1000);
    // The ramp peaks at 2399 * 5 + 1599 * 3 + 2000 = 18792, well inside 16 bits. Its gentle slope
    // is what makes a comparison after two scalings possible.
    auto data = host.imageData();
    QSignalSpy loadedSpy(data.get(), &PSImageData::psImageLoaded);
    ASSERT_TRUE(data->loadPSImage());
    EXPECT_EQ(loaded(loadedSpy).size(), QSize(2000, 1333));

    for (auto& plane : host.planes)
        std::fill(plane.begin(), plane.end(), 0);
    EXPECT_TRUE(data->savePSImage(loaded(loadedSpy)));
    // Enlarged back to the host's size: the smooth ramp comes back close to itself.
    for (const QPoint p : {QPoint(0, 0), QPoint(1200, 800), QPoint(2399, 1599)}) {
        // The offset of 1000 per channel is five times the tolerance of 200, so swapped planes
        // would be noticed.
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(host.sample(c, p.x(), p.y()), p.x() * 5 + p.y() * 3 + c * 1000, 200)
                << p.x() << "," << p.y() << " channel " << c;
    }
}

TEST(PSImageData, ImageAtTheLimitIsNotScaled)
{
    // Exactly 2000 wide: the limit itself is still allowed, and reduction begins above it.
    HostPlanes host(2000, 10);
    for (int x = 0; x < 2000; ++x)
        for (int c = 0; c < 3; ++c)
            for (int y = 0; y < 10; ++y)
                host.sample(c, x, y) = 1000;
    auto data = host.imageData();
    QSignalSpy loadedSpy(data.get(), &PSImageData::psImageLoaded);
    ASSERT_TRUE(data->loadPSImage());
    EXPECT_EQ(loaded(loadedSpy).size(), QSize(2000, 10));
}

TEST(PSImageData, FailuresWriteNothing)
{
    HostPlanes host(16, 16);
    auto data = host.imageData();
    const std::vector<unsigned char> before = host.planes[0];

    QSignalSpy savedSpy(data.get(), &PSImageData::psImageSaved);
    // A refused save still sends its signal, with false, so a listener waiting for the end of the
    // save is not left hanging.
    EXPECT_FALSE(data->savePSImage(TSMat()));
    ASSERT_EQ(savedSpy.count(), 1);
    EXPECT_FALSE(savedSpy.first().first().toBool());
    EXPECT_EQ(host.planes[0], before);

    // Changed after the object was made, and still effective: the record is read when loading
    // starts. Unlike the save, a failed load sends no signal, so callers have to look at the
    // return value.
    host.record.sampleBytes = 1;
    QSignalSpy loadedSpy(data.get(), &PSImageData::psImageLoaded);
    EXPECT_FALSE(data->loadPSImage());
    EXPECT_TRUE(loadedSpy.isEmpty());
}
