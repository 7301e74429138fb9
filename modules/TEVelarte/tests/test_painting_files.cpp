// A painting written as 16-bit TIFF and PNG: the painting keeps 8 bits per
// channel, and each of its levels k is stored as k x 257 (low byte equal to
// the high byte), from 8- and 16-bit photos, at the working size and blitted
// back from a smaller one.
#include "ImageFileTestSupport.h"
#include "ImageIOManager.h"
#include "VelarteServerFixture.h"
#include "WrittenFiles.h"

#include <QDir>
#include <QTemporaryDir>

using namespace velartetest;

using Options = std::map<std::string, std::string>;

class VelartePaintingFiles : public VelarteServerTest
{
};

TEST_F(VelartePaintingFiles, SixteenBitFilesHoldEachLevelTimes257)
{
    struct Case
    {
        const char* name;
        cv::Mat photo;
        bool lowResolution;
    };
    const Case cases[] = {
        {"8-bit photo", photo("chelsea.png", cv::Size(480, 320)), false},
        {"16-bit photo", filetest::fine16("coffee.png"), false},
        {"low resolution, blitted back", photo("rocket.jpg", cv::Size(2100, 1400)), true},
    };
    const struct
    {
        const char* file;
        Options options;
    } formats[] = {
        {"painting.tif", {{"TIFF_BITDEPTH", "16 bits"}, {"SAVE_ALPHA", "false"}, {"COLOR_SPACE", "sRGB IEC61966-2.1"}}},
        {"painting.png", {{"PNG_BITDEPTH", "16 bits"}, {"COLOR_SPACE", "sRGB IEC61966-2.1"}}},
    };
    QTemporaryDir dir;
    Zanther::FileInfo opened;
    ColorManagementSystem cms;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TVelarte effect;
        effect.setLowResolutionMode(c.lowResolution);
        effect.setdensity_level(0);
        effect.setInput(TSMat(c.photo, TUid().uid()));
        ASSERT_TRUE(output(effect));
        const cv::Mat painting = effect.output().mat();
        ASSERT_EQ(painting.size(), c.photo.size());
        for (const auto& format : formats) {
            SCOPED_TRACE(format.file);
            const std::string path = QDir(dir.path()).filePath(format.file).toStdString();
            ASSERT_TRUE(ImageIOManager::saveFile(path, painting, opened, cms, format.options));
            const filetest::RawFile file = filetest::readRaw(path, false);
            ASSERT_TRUE(file.ok);
            ASSERT_EQ(file.spec.format, OIIO::TypeDesc::UINT16);
            EXPECT_EQ(zvtest::inexactSamples(file.pixels), 0);
            EXPECT_EQ(filetest::maxDiff(file.pixels, painting), 0);
        }
    }
}
