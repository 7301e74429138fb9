// A camera photo whose description (40 000 characters) outgrows a JPEG
// segment, opened on the node-editor edition "Filter Mosarco" and saved as
// JPEG by the top-level Save Image (DescribedSaveDriver.qml plays the person,
// this side types into the file dialogs): the program stays to its Ctrl+Q,
// and the file is written with the camera's record, which exiftool reads.
#include "CameraPhoto.h"
#include "E2eChecks.h"
#include "FileDialogTyper.h"
#include "NodeEditorPath.h"
#include "TestPhotos.h"

#include <gtest/gtest.h>

namespace {

using namespace e2e;

class DescribedSave : public NodeEditorPath
{
};

} // namespace

TEST_F(DescribedSave, ADescriptionBeyondAJpegSegmentIsLeftOutAndTheSaveEndsWritten)
{
    const cv::Mat upright = zvtest::rgbPhoto("chelsea.png");
    const std::string camera = (pictures() + "/camera.tif").toStdString();
    ASSERT_TRUE(zvtest::writeCameraPhoto(camera, upright));
    {
        auto in = OIIO::ImageInput::open(camera);
        ASSERT_TRUE(in);
        OIIO::ImageSpec spec = in->spec();
        cv::Mat stored(spec.height, spec.width, CV_8UC3);
        ASSERT_TRUE(in->read_image(0, 0, 0, 3, OIIO::TypeDesc::UINT8, stored.data));
        // As the tool of the report writes it: the command line, description
        // included, repeated in "Software".
        const std::string description(40000, 'a');
        spec.attribute("ImageDescription", description);
        spec.attribute("Software", "oiiotool photo.png --attrib ImageDescription " + description);
        const std::string described = (pictures() + "/described.tif").toStdString();
        auto out = OIIO::ImageOutput::create(described);
        ASSERT_TRUE(out && out->open(described, spec));
        ASSERT_TRUE(out->write_image(OIIO::TypeDesc::UINT8, stored.data) && out->close());
    }

    FileDialogTyper dialogs({{"Open an Image", "described.tif"}, {"Save Image", "described.jpg"}},
                            pictures() + "/filedialog-");
    const zvtest::ProcessResult result = run("DescribedSaveDriver.qml");
    dialogs.stop();
    keepArtefacts(pictures(), QStringLiteral("described-save"));

    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.err;
    expectSteps(result.err, {"welcome closed", "opened", "exported described.jpg", "exit"});
    EXPECT_EQ(dialogs.typed(), 2) << "the open and the save dialogs are answered";
    const std::string saved = (pictures() + "/described.jpg").toStdString();
    zvtest::expectCameraRecord(saved, upright, zvtest::kCameraProfile);
    zvtest::expectOutsideRecord(saved, zvtest::kCameraProfile, false);
}
