// A camera photo (stored on its side, with make, model, date taken and a
// profile of its own) saved as JPEG, TIFF and PNG on every save path, with
// real keys: the standalone program's Save As (CameraSavingDriver.qml); on
// the node-editor edition a frame module's Save As (the Adjust screen) and the
// light-flare editor's Save Image (MosarcoCameraSavingDriver.qml); and the
// external editor's save back
// (E2eDriver.qml). The options boxes are confirmed as they open: "Default"
// in the JPEG and TIFF boxes, the first of the PNG box's spaces (it offers no
// "Default"). Each file, read with OpenImageIO, keeps the make and the date
// taken, stands upright at orientation 1 and holds the profile chosen,
// "Default" being the photo's own; the save back keeps the photo's own. A
// camera JPEG with blank owner texts saves on the Save As; a TIFF handed
// over with GPS, IPTC and XMP comes back with each of them, read by exiftool.
// No saved file has a warning of exiftool's validation that its photo lacks.
// What other programs wrote (an editor's history of 400 events and its
// keywords, 12 500 IPTC keywords, 300 dpi, a PNG's plain latitude and
// ImageMagick's texts) comes through whole on every path, and the save back
// keeps the handed file's bit depth and compression. A resolution only a
// JPEG's JFIF or a PNG's pHYs states, beside IPTC or XMP without EXIF or
// ImageMagick's EXIF texts, is kept on every path, with every file valid.
#include "CameraPhoto.h"
#include "E2eChecks.h"
#include "EditHistoryXmp.h"
#include "EmbeddedProfiles.h"
#include "ExiftoolFiles.h"
#include "FileDialogTyper.h"
#include "NodeEditorPath.h"
#include "ProgramEnvironment.h"
#include "TestPhotos.h"

#include <QFile>
#include <gtest/gtest.h>

#include <string>

namespace {

using namespace e2e;

const char* const kFormats[] = {"jpg", "tif", "png"};
const char* const kOptionBoxes[] = {"JPEG Options", "TIFF Options", "PNG Options"};
// The profile each box chooses as it opens: the built-in sRGB for the PNG box's "sRGB IEC61966-2.1".
const char* const kChosenProfiles[] = {zvtest::kCameraProfile, zvtest::kCameraProfile, "sRGB built-in"};

cv::Mat uprightPhoto()
{
    return zvtest::rgbPhoto("chelsea.png");
}

// What every saved file must hold.
void expectPhotoRecord(const QString& path, const cv::Mat& upright, const char* profile = zvtest::kCameraProfile)
{
    zvtest::expectCameraRecord(path.toStdString(), upright, profile);
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString savedName(const QString& folder, int i)
{
    return folder + QString("/camera-%1.%2").arg(i).arg(kFormats[i - 1]);
}

// The files of an earlier run's saves taken away: the save dialog would ask
// before replacing them.
void removeSaves(const QString& folder)
{
    for (int i = 1; i <= 3; ++i)
        QFile::remove(savedName(folder, i));
}

// The answers to the save dialog (its title given) and the options boxes.
std::vector<FileDialogTyper::Entry> threeSaves(const QString& folder, const char* dialog)
{
    std::vector<FileDialogTyper::Entry> entries;
    for (int i = 1; i <= 3; ++i) {
        entries.push_back({dialog, savedName(folder, i).toStdString()});
        entries.push_back({kOptionBoxes[i - 1], "", {"Return"}});
    }
    return entries;
}

// A run that wrote its three saves and ended.
void expectThreeWritten(const zvtest::ProcessResult& result)
{
    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.err;
    expectSteps(result.err, {"saved camera-1.jpg", "saved camera-2.tif", "saved camera-3.png", "exit"});
}

void expectThreeSaves(const zvtest::ProcessResult& result, const QString& folder)
{
    expectThreeWritten(result);
    const cv::Mat upright = uprightPhoto();
    const QSet<QString> ofPhoto = zvtest::validationWarnings((folder + "/camera.jpg").toStdString());
    for (int i = 1; i <= 3; ++i) {
        expectPhotoRecord(savedName(folder, i), upright, kChosenProfiles[i - 1]);
        EXPECT_EQ(zvtest::warningsBeyond(savedName(folder, i).toStdString(), ofPhoto), "") << i;
    }
}

// The photo as other programs leave it, at `path` (an 8-bit LZW TIFF or an
// 8-bit PNG): an editor's edit history of 400 events and 40 keywords in XMP,
// 12 500 IPTC keywords, 300 dpi; a PNG also has texts of a plain latitude
// and, as ImageMagick writes them, of a model.
bool writeOthersPhoto(const QString& path)
{
    const QString xmp = path + ".xmp", keywords = path + ".keywords";
    QFile xmpFile(xmp), keywordsFile(keywords);
    QStringList list;
    for (int i = 0; i < 12500; ++i)
        list << QString("iptc keyword %1").arg(i);
    if (!cv::imwrite(path.toStdString(), uprightPhoto()) || !xmpFile.open(QIODevice::WriteOnly)
        || !xmpFile.write(zvtest::editHistoryXmp(400, 40)) || !keywordsFile.open(QIODevice::WriteOnly)
        || !keywordsFile.write(list.join(',').toUtf8()))
        return false;
    xmpFile.close();
    keywordsFile.close();
    if (!zvtest::exiftoolWrite(path.toStdString(), {"-XMP<=" + xmp, "-sep", ",", "-IPTC:Keywords<=" + keywords,
                                                    "-XResolution=300", "-YResolution=300", "-ResolutionUnit=inches"})
        || !QFile::remove(xmp) || !QFile::remove(keywords))
        return false;
    if (!path.endsWith(".png"))
        return true;
    const QByteArray texts = zvtest::pngChunk("tEXt", QByteArray("GPS:Latitude\0" "52.3702", 20))
        + zvtest::pngChunk("tEXt", QByteArray("exif:Model\0" "ZT-6", 15));
    QFile png(path);
    if (!png.open(QIODevice::ReadOnly))
        return false;
    const QByteArray withTexts = zvtest::pngWithChunks(png.readAll(), texts);
    png.close();
    return png.open(QIODevice::WriteOnly | QIODevice::Truncate) && png.write(withTexts) == withTexts.size();
}

// What a file saved from `source` (writeOthersPhoto) must hold, read by
// exiftool: every event of the history in order, every keyword, the
// resolution in the EXIF and the format's own header, a PNG source's
// position north and its model.
void expectOthersRecord(const QString& saved, const QString& source)
{
    SCOPED_TRACE(saved.toStdString());
    const QStringList fields = zvtest::editHistoryFields();
    const QJsonObject was = zvtest::exiftoolRead(source.toStdString(), fields);
    const QJsonObject read = zvtest::exiftoolRead(
        saved.toStdString(), fields + QStringList{"Subject", "Keywords", "IFD0:XResolution", "IFD0:YResolution",
                                                  "IFD0:ResolutionUnit", "GPSLatitude", "GPSLatitudeRef", "Model"});
    for (const QString& field : fields) {
        EXPECT_EQ(read[field].toArray().size(), 400) << field.toStdString();
        EXPECT_TRUE(read[field] == was[field]) << field.toStdString();
    }
    EXPECT_EQ(read["Subject"].toArray().size(), 40);
    EXPECT_EQ(read["Keywords"].toArray().size(), 12500);
    EXPECT_EQ(read["XResolution"].toDouble(), 300);
    EXPECT_EQ(read["YResolution"].toDouble(), 300);
    EXPECT_EQ(read["ResolutionUnit"].toInt(), 2);
    if (saved.endsWith(".jpg")) {
        const QJsonObject jfif = zvtest::exiftoolRead(saved.toStdString(), {"JFIF:XResolution", "JFIF:ResolutionUnit"});
        EXPECT_EQ(jfif["XResolution"].toDouble(), 300);
        EXPECT_EQ(jfif["ResolutionUnit"].toInt(), 1); // inches
    }
    if (saved.endsWith(".png"))
        EXPECT_EQ(zvtest::exiftoolRead(saved.toStdString(), {"PixelsPerUnitX"})["PixelsPerUnitX"].toInt(), 11811);
    if (source.endsWith(".png")) {
        EXPECT_NEAR(read["GPSLatitude"].toDouble(), 52.3702, 1e-6);
        EXPECT_EQ(read["GPSLatitudeRef"], "N");
        EXPECT_EQ(read["Model"], "ZT-6");
    }
}

// A photo whose resolution its own header states, as other programs leave
// it: a JPEG of 300 dpi in its JFIF with IPTC and XMP and no EXIF, a PNG of
// 300 dpi in its pHYs with XMP and no EXIF, ImageMagick's PNG of a camera
// JPEG (240 dpi in its pHYs, its EXIF in texts, its XMP in a profile text).
struct HeaderPhoto
{
    const char* name;
    double dpi;
    bool exif;
};

const HeaderPhoto kHeaderPhotos[] = {{"jfif.jpg", 300, false}, {"phys.png", 300, false}, {"magick-texts.png", 240, true}};

bool writeHeaderPhoto(const QString& path, const HeaderPhoto& photo)
{
    if (photo.exif)
        return QFile::copy(QStringLiteral(ZV_TESTDATA_DIR "/") + photo.name, path);
    const QStringList header = path.endsWith(".jpg")
        ? QStringList{"-JFIF:XResolution=300", "-JFIF:YResolution=300", "-JFIF:ResolutionUnit=inches",
                      "-IPTC:Keywords=rocket"}
        : QStringList{"-PNG-pHYs:PixelsPerUnitX=11811", "-PNG-pHYs:PixelsPerUnitY=11811", "-PNG-pHYs:PixelUnits=meters"};
    return cv::imwrite(path.toStdString(), uprightPhoto())
        && zvtest::exiftoolWrite(path.toStdString(), header + QStringList{"-XMP:Subject=launch"});
}

// What a file saved from a header photo holds, read by exiftool: the
// photo's resolution in the EXIF (where the photo has EXIF, and in a TIFF's
// tags) and in the format's own header, ImageMagick's ISO, the XMP subject,
// and no validation warning the photo lacks.
void expectHeaderRecord(const QString& saved, const QString& source, const HeaderPhoto& photo)
{
    SCOPED_TRACE(saved.toStdString());
    const std::string file = saved.toStdString();
    if (saved.endsWith(".tif") || photo.exif) {
        const QJsonObject exif = zvtest::exiftoolRead(file, {"IFD0:XResolution", "IFD0:YResolution", "IFD0:ResolutionUnit"});
        EXPECT_EQ(exif["XResolution"].toDouble(), photo.dpi);
        EXPECT_EQ(exif["YResolution"].toDouble(), photo.dpi);
        EXPECT_EQ(exif["ResolutionUnit"].toInt(), 2); // inches
    }
    if (saved.endsWith(".jpg")) {
        const QJsonObject jfif = zvtest::exiftoolRead(file, {"JFIF:XResolution", "JFIF:ResolutionUnit"});
        EXPECT_EQ(jfif["XResolution"].toDouble(), photo.dpi);
        EXPECT_EQ(jfif["ResolutionUnit"].toInt(), 1); // inches
    }
    if (saved.endsWith(".png"))
        EXPECT_NEAR(zvtest::exiftoolRead(file, {"PixelsPerUnitX"})["PixelsPerUnitX"].toDouble(), photo.dpi / 0.0254, 1);
    if (photo.exif)
        EXPECT_EQ(zvtest::exiftoolRead(file, {"ISO"})["ISO"], 400);
    const QJsonValue subject = zvtest::exiftoolRead(source.toStdString(), {"XMP:Subject"})["Subject"];
    EXPECT_FALSE(subject.isUndefined());
    EXPECT_EQ(zvtest::exiftoolRead(file, {"XMP:Subject"})["Subject"], subject);
    EXPECT_EQ(zvtest::warningsBeyond(file, zvtest::validationWarnings(source.toStdString())), "");
}

// Each header photo written into `folder`, opened and saved as JPEG, TIFF and
// PNG by `saveThree`(its name, the name of the run's artefacts), each save
// holding its record.
template <typename SaveThree>
void expectHeaderSaves(const QString& folder, const SaveThree& saveThree)
{
    for (const HeaderPhoto& photo : kHeaderPhotos) {
        SCOPED_TRACE(photo.name);
        const QString source = folder + "/" + photo.name;
        ASSERT_TRUE(writeHeaderPhoto(source, photo));
        removeSaves(folder);
        expectThreeWritten(saveThree(photo.name, QString("photo-record-header-") + photo.name));
        for (int i = 1; i <= 3; ++i)
            expectHeaderRecord(savedName(folder, i), source, photo);
    }
}

class PhotoRecord : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir(env.root()).mkpath("Pictures"));
        ASSERT_TRUE(zvtest::writeCameraPhoto((pictures() + "/camera.jpg").toStdString(), uprightPhoto()));
    }
    QString pictures() const { return env.root() + "/Pictures"; }

    zvtest::ProcessResult run(const QString& driver, std::vector<std::string> args = {})
    {
        args.insert(args.begin(), ZV_VELARTE_PROGRAM);
        zvtest::ZvProcess process(ZV_VELARTE_PROGRAM, args);
        env.apply(process, driver);
        PointerPlayer pointer;
        if (!process.start())
            return {};
        return process.wait(600000);
    }

    // camera.jpg (or `opened`) opened and saved as JPEG, TIFF and PNG by the
    // Save As, every dialog and box answered.
    zvtest::ProcessResult saveAsThreeTimes(const QString& artefacts, const char* opened = "camera.jpg")
    {
        std::vector<FileDialogTyper::Entry> entries{{"Open an Image", opened}};
        for (const FileDialogTyper::Entry& e : threeSaves(pictures(), "Save File"))
            entries.push_back(e);
        FileDialogTyper dialogs(entries, pictures() + "/dialog-");
        const zvtest::ProcessResult result = run(QStringLiteral("CameraSavingDriver.qml"));
        dialogs.stop();
        keepArtefacts(pictures(), artefacts);
        EXPECT_EQ(dialogs.typed(), int(entries.size())) << "every dialog and box is answered";
        return result;
    }

    // The external editor's save back of `path`, a copy of it kept as
    // `source`: the photo painted and applied, the file written anew.
    void expectWrittenBack(const QString& path, const QString& source, const QString& artefacts)
    {
        const zvtest::ProcessResult result = run(QStringLiteral("E2eDriver.qml"), {"-edit", path.toStdString()});
        keepArtefacts(pictures(), artefacts);
        ASSERT_FALSE(result.timedOut) << result.err;
        EXPECT_EQ(result.exitCode, 0) << result.err;
        expectSteps(result.err, {"painted", "apply"});
        EXPECT_NE(fileBytes(path), fileBytes(source)) << "the file is written back";
    }

    ProgramEnvironment env; // of "Zanther Velarte 2"
};

struct EditorPath
{
    const char* name;   // as MosarcoSavingMemoryDriver.qml knows it
    const char* dialog; // the title of the save dialog
};

class PhotoRecordOnTheNodeEdition : public NodeEditorPath, public ::testing::WithParamInterface<EditorPath>
{
protected:
    // `opened` opened and saved as JPEG, TIFF and PNG on the path's own
    // screen, every dialog and box answered.
    zvtest::ProcessResult saveImageThreeTimes(const char* opened, const QString& artefacts)
    {
        const EditorPath path = GetParam();
        QFile named(pictures() + "/path.txt");
        EXPECT_TRUE(named.open(QIODevice::WriteOnly | QIODevice::Truncate) && named.write(path.name) > 0);
        named.close();
        std::vector<FileDialogTyper::Entry> entries{{"Open an Image", opened}};
        for (const FileDialogTyper::Entry& e : threeSaves(pictures(), path.dialog))
            entries.push_back(e);
        FileDialogTyper dialogs(entries, pictures() + "/dialog-");
        const zvtest::ProcessResult result = run("MosarcoCameraSavingDriver.qml");
        dialogs.stop();
        keepArtefacts(pictures(), artefacts + path.name);
        EXPECT_EQ(dialogs.typed(), int(entries.size())) << "every dialog and box is answered";
        return result;
    }
};

} // namespace

TEST_F(PhotoRecord, SaveAsKeepsIt)
{
    expectThreeSaves(saveAsThreeTimes("photo-record-save-as"), pictures());
}

// The photo handed over in each format, written back in it.
TEST_F(PhotoRecord, TheExternalEditorsSaveBackKeepsIt)
{
    const cv::Mat upright = uprightPhoto();
    for (const char* format : kFormats) {
        SCOPED_TRACE(format);
        const QString path = pictures() + "/handed." + format;
        ASSERT_TRUE(zvtest::writeCameraPhoto(path.toStdString(), upright));
        const QSet<QString> ofPhoto = zvtest::validationWarnings(path.toStdString());
        const zvtest::ProcessResult result = run(QStringLiteral("E2eDriver.qml"), {"-edit", path.toStdString()});
        keepArtefacts(pictures(), QString("photo-record-external-") + format);
        ASSERT_FALSE(result.timedOut) << result.err;
        EXPECT_EQ(result.exitCode, 0) << result.err;
        expectSteps(result.err, {"painted", "apply"});
        expectPhotoRecord(path, upright);
        EXPECT_EQ(zvtest::warningsBeyond(path.toStdString(), ofPhoto), "");
    }
}

// Artist and copyright of 64 NUL bytes, an empty description, IPTC caption,
// by-line and city and a zero-length comment, as a camera with no owner set
// writes them: the three saves are written and the program stays to its Ctrl+Q.
TEST_F(PhotoRecord, SaveAsWritesTheBlankOwnerCameraJpeg)
{
    const QString camera = pictures() + "/camera.jpg";
    QFile::remove(camera);
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZV_TESTDATA_DIR "/blank-owner.jpg"), camera));
    const zvtest::ProcessResult result = saveAsThreeTimes("photo-record-blank-owner");
    expectThreeWritten(result);
    const QSet<QString> ofPhoto = zvtest::validationWarnings(camera.toStdString());
    for (int i = 1; i <= 3; ++i) {
        const QJsonObject read = zvtest::exiftoolRead(savedName(pictures(), i).toStdString(), {"Make", "Orientation"});
        EXPECT_EQ(read["Make"], "Zanther Test Optics") << i;
        EXPECT_EQ(read["Orientation"], 1) << i;
        EXPECT_EQ(zvtest::warningsBeyond(savedName(pictures(), i).toStdString(), ofPhoto), "") << i;
    }
}

// The catalogue host's own path: every field of the handed TIFF is in the
// file written back.
TEST_F(PhotoRecord, TheExternalEditorsSaveBackKeepsEveryField)
{
    const QString path = pictures() + "/fields.tif";
    ASSERT_TRUE(zvtest::writeCameraPhoto(path.toStdString(), uprightPhoto()));
    QStringList tags;
    for (const zvtest::Field& f : zvtest::cameraFields())
        tags << f.written;
    ASSERT_TRUE(zvtest::exiftoolWrite(path.toStdString(), tags));
    const QByteArray before = fileBytes(path);
    const QSet<QString> ofPhoto = zvtest::validationWarnings(path.toStdString());
    const zvtest::ProcessResult result = run(QStringLiteral("E2eDriver.qml"), {"-edit", path.toStdString()});
    keepArtefacts(pictures(), "photo-record-external-fields");
    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.err;
    expectSteps(result.err, {"painted", "apply"});
    EXPECT_NE(fileBytes(path), before) << "the file is written back";
    const QJsonObject read = zvtest::exiftoolRead(path.toStdString(), zvtest::names(zvtest::cameraFields()));
    for (const zvtest::Field& f : zvtest::cameraFields())
        EXPECT_EQ(read[f.tag], f.value) << f.tag;
    EXPECT_EQ(zvtest::warningsBeyond(path.toStdString(), ofPhoto), "");
}

TEST_F(PhotoRecord, SaveAsKeepsWhatOtherProgramsWrote)
{
    const QString others = pictures() + "/others.png";
    ASSERT_TRUE(writeOthersPhoto(others));
    const zvtest::ProcessResult result = saveAsThreeTimes("photo-record-others", "others.png");
    expectThreeWritten(result);
    for (int i = 1; i <= 3; ++i)
        expectOthersRecord(savedName(pictures(), i), others);
}

TEST_F(PhotoRecord, SaveAsKeepsTheResolutionItsHeaderStates)
{
    expectHeaderSaves(pictures(), [this](const char* opened, const QString& artefacts) {
        return saveAsThreeTimes(artefacts, opened);
    });
}

// The handed file written back in its own format.
TEST_F(PhotoRecord, TheExternalEditorsSaveBackKeepsTheResolutionItsHeaderStates)
{
    for (const HeaderPhoto& photo : kHeaderPhotos) {
        SCOPED_TRACE(photo.name);
        const QString path = pictures() + "/" + photo.name, source = path + ".source";
        ASSERT_TRUE(writeHeaderPhoto(path, photo));
        ASSERT_TRUE(QFile::copy(path, source));
        expectWrittenBack(path, source, QString("photo-record-header-external-") + photo.name);
        expectHeaderRecord(path, source, photo);
    }
}

// The handed file written back in its own bit depth and compression, with
// what other programs wrote.
TEST_F(PhotoRecord, TheExternalEditorsSaveBackKeepsWhatOtherProgramsWrote)
{
    const struct
    {
        const char* name;
        const char* depthTag;
        QJsonValue depth;
        int compression; // of a TIFF (5: LZW)
    } handed[] = {{"handed.tif", "BitsPerSample", "8 8 8", 5}, {"handed.png", "BitDepth", 8, 0}};
    for (const auto& h : handed) {
        SCOPED_TRACE(h.name);
        const QString path = pictures() + "/" + h.name, source = path + ".source";
        ASSERT_TRUE(writeOthersPhoto(path));
        ASSERT_TRUE(QFile::copy(path, source));
        expectWrittenBack(path, source, QString("photo-record-others-") + h.name);
        const QJsonObject read = zvtest::exiftoolRead(path.toStdString(), {h.depthTag, "Compression"});
        EXPECT_EQ(read[h.depthTag], h.depth) << read[h.depthTag].toVariant().toString().toStdString();
        if (h.compression)
            EXPECT_EQ(read["Compression"].toInt(), h.compression);
        expectOthersRecord(path, source);
    }
}

TEST_P(PhotoRecordOnTheNodeEdition, SaveImageKeepsWhatOtherProgramsWrote)
{
    const QString others = pictures() + "/others.png";
    ASSERT_TRUE(writeOthersPhoto(others));
    const zvtest::ProcessResult result = saveImageThreeTimes("others.png", QStringLiteral("photo-record-others-"));
    expectThreeWritten(result);
    for (int i = 1; i <= 3; ++i)
        expectOthersRecord(savedName(pictures(), i), others);
}

TEST_P(PhotoRecordOnTheNodeEdition, SaveImageKeepsIt)
{
    ASSERT_TRUE(zvtest::writeCameraPhoto((pictures() + "/camera.jpg").toStdString(), uprightPhoto()));
    expectThreeSaves(saveImageThreeTimes("camera.jpg", QStringLiteral("photo-record-")), pictures());
}

TEST_P(PhotoRecordOnTheNodeEdition, SaveImageKeepsTheResolutionItsHeaderStates)
{
    expectHeaderSaves(pictures(), [this](const char* opened, const QString& artefacts) {
        return saveImageThreeTimes(opened, artefacts + "-");
    });
}

INSTANTIATE_TEST_SUITE_P(EveryPath, PhotoRecordOnTheNodeEdition,
                         ::testing::Values(EditorPath{"module", "Save File"}, EditorPath{"flare", "Save Image"}),
                         [](const ::testing::TestParamInfo<EditorPath>& info) { return std::string(info.param.name); });
