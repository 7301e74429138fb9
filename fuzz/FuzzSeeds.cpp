// Writes the seed corpora of the fuzz targets into <out>/<target>/: small
// generated presets, host records, images (texts of every kind empty, blank
// and huge among them) and a texture.
#include "CZNIPC.h"
#include "CameraStyleProfile.h"
#include "EmbeddedProfiles.h"
#include "FileInfoCodec.h"
#include "IPCParams.h"
#include "ImageIOManager.h"
#include "ReaderMessage.h"
#include "ReaderReply.h"
#include "TJson.h"
#include "TVelarte.h"

#include <OpenImageIO/imageio.h>
#include <exiv2/exiv2.hpp>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <lcms2.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // WriteOnly truncates an existing file, so a second run replaces the old seed. A short write
    // counts as failure because the returned count must equal the full size.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool writePresets(const QString& dir)
{
    TVelarte effect;
    // The effect's own preset is the base. today.json holds it unchanged, tuned.json overrides
    // three keys with a positive number, a colour and a negative number, and legacy.json is built
    // from scratch with dotted keys such as stroke.size.
    const QVariantMap today = effect.getPreset();
    QVariantMap tuned = today;
    tuned.insert("stroke_brush_size", 0.8);
    tuned.insert("vignette_color", QColor(10, 20, 30, 255));
    tuned.insert("hsl_sat_blue", -0.4);
    const QVariantMap legacy = {
        {"className", "TVelarte"}, {"stroke.sets", "type05"},   {"stroke.size", 0.6},
        {"stroke.lengthscale", 0.2}, {"hsl.sat.all", 0.2},     {"adjust.contrast", 0.1},
        {"stroke.lightness", 0.1}, {"vignette.size", 0.0},     {"canvas.type", "basketweave"},
    };
    return writeFile(dir + "/today.json", TJson::qmapToString(today).toUtf8())
        && writeFile(dir + "/tuned.json", TJson::qmapToString(tuned).toUtf8())
        && writeFile(dir + "/legacy.json", TJson::qmapToString(legacy).toUtf8());
}

QByteArray srgbProfile()
{
    cmsHPROFILE profile = cmsCreate_sRGBProfile();
    cmsUInt32Number size = 0;
    // Little CMS is asked twice: with a null buffer it only reports the size needed, and the
    // second call fills a buffer of exactly that size.
    cmsSaveProfileToMem(profile, nullptr, &size);
    QByteArray bytes(int(size), '\0');
    cmsSaveProfileToMem(profile, bytes.data(), &size);
    cmsCloseProfile(profile);
    return bytes;
}

// The two damages of a profile that readers once passed on: the header's
// size beyond the profile's bytes, and a curve that claims 100 000 entries.
QByteArray withSizeBeyond(QByteArray icc)
{
    // An ICC profile starts with its own size as a big-endian 32-bit number, so only the first
    // four bytes change and the data keeps its real length. The claim is too large only for
    // profiles shorter than 74544 bytes, and the array must hold at least those four bytes.
    qToBigEndian<quint32>(74544, icc.data());
    return icc;
}

QByteArray withLongCurve(QByteArray icc)
{
    const int curve = zvtest::profileTagData(icc, "gTRC");
    // A curve tag has a four-byte type, four reserved bytes and then its entry count, hence the
    // offset of 8. If the lookup gives a negative position, the profile goes back unchanged.
    if (curve >= 0)
        qToBigEndian<quint32>(100000, icc.data() + curve + 8);
    return icc;
}

// A record, the four segment figures and the guards as the plug-in makes
// them for a width x height image, followed by plane bytes and the profile.
QByteArray bridgeInput(int32_t width, int32_t height, const QByteArray& profile, uint8_t status, const char* message)
{
    // The record is copied out byte for byte below, so the empty braces matter: fields that are
    // not set here get a defined value instead of leftover stack contents.
    IPCParams record {};
    record.showDialog = 1;
    record.status = status;
    std::snprintf(record.message, sizeof(record.message), "%s", message);
    record.width = width;
    record.height = height;
    record.rowBytes = ipcRowBytes(width);
    record.sampleBytes = 2;
    record.iccSize = int32_t(profile.size());
    std::snprintf(record.piParam, sizeof(record.piParam), "%s", "preset-0001");
    // Both factors are widened before the multiplication, so the product is formed in 64 bits. The
    // profile segment gets 16 bytes when there is no profile; a profile of 3000 bytes would give
    // 3100.
    const uint64_t planeBytes = uint64_t(record.rowBytes) * uint64_t(height) + 64;
    const uint64_t profileBytes = profile.isEmpty() ? 16 : uint64_t(profile.size()) + 100;

    QByteArray bytes(reinterpret_cast<const char*>(&record), sizeof(record));
    // Three passes describe the planes and the fourth the profile. Each appends three 64-bit
    // figures in the machine's byte order: the count, then twice the count plus the guard size.
    // Without a profile the last triple is therefore 16, 16 + guardSize, 16 + guardSize.
    for (const uint64_t count : {planeBytes, planeBytes, planeBytes, profileBytes}) {
        const uint64_t figures[3] = {count, count + CZNIPC<unsigned char>::guardSize,
                                     count + CZNIPC<unsigned char>::guardSize};
        bytes.append(reinterpret_cast<const char*>(figures), sizeof(figures));
    }
    bytes.append(QByteArray(3 * int(CZNIPC<unsigned char>::guardSize), char(CZNIPC<unsigned char>::guardByte)));
    for (int i = 0; i < record.rowBytes * height; ++i)
        bytes.append(char((i * 37) & 0x7F));
    return bytes;
}

bool writeHostRecords(const QString& dir)
{
    return writeFile(dir + "/plain.bin", bridgeInput(6, 4, QByteArray(), ZnIpcStatus::running, ""))
        && writeFile(dir + "/profile.bin", bridgeInput(3, 2, srgbProfile(), ZnIpcStatus::running, ""))
        && writeFile(dir + "/error.bin", bridgeInput(2, 2, QByteArray(), ZnIpcStatus::error, "IPC memory verify fail"));
}

// A small gradient, channels of 8 or 16 bits.
bool writeImage(const std::string& path, int channels, OIIO::TypeDesc type, bool withOrientation)
{
    const int width = 9;
    const int height = 6;
    OIIO::ImageSpec spec(width, height, channels, type);
    // Orientation 6 means that the picture is turned by 90 degrees clockwise for display, so these
    // 9 x 6 pixels show as 6 x 9.
    if (withOrientation)
        spec.attribute("Orientation", 6);
    // Samples are prepared in 16 bits whatever the file holds; write_image is told so and converts
    // them to the file's own type. The values climb by 2311 and wrap: sample 28 is 64708, sample
    // 29 is 67019 - 65536 = 1483.
    std::vector<uint16_t> samples(size_t(width) * height * channels);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = uint16_t((i * 2311) & 0xFFFF);
    auto out = OIIO::ImageOutput::create(path);
    // create picks the format by the path's extension and returns null when it has no writer for
    // it, so that is tested first. close belongs to the chain because a writer may finish the
    // file, and fail, only there.
    return out && out->open(path, spec) && out->write_image(OIIO::TypeDesc::UINT16, samples.data()) && out->close();
}

bool writeImages(const QString& dir)
{
    const std::string d = dir.toStdString();
    // Together these cover one to four channels and both sample depths. writeTextures later opens
    // rgba.png and rgb.jpg by name, so renaming either here breaks it.
    return writeImage(d + "/rgb.jpg", 3, OIIO::TypeDesc::UINT8, true)
        && writeImage(d + "/grey.jpg", 1, OIIO::TypeDesc::UINT8, false)
        && writeImage(d + "/rgba.png", 4, OIIO::TypeDesc::UINT8, false)
        && writeImage(d + "/grey16.png", 1, OIIO::TypeDesc::UINT16, false)
        && writeImage(d + "/rgb16.tif", 3, OIIO::TypeDesc::UINT16, true)
        && writeImage(d + "/greyalpha.tif", 2, OIIO::TypeDesc::UINT8, false);
}

// A small camera photo in each format: make, model, date taken, position, a
// profile (none when empty), and text tags near and beyond the size of a JPEG segment.
bool writeSavedPhoto(const std::string& path, size_t descriptionLength, bool twoLongTags,
                     const QByteArray& icc = srgbProfile())
{
    const int width = 12;
    const int height = 8;
    OIIO::ImageSpec spec(width, height, 3, OIIO::TypeDesc::UINT8);
    spec.attribute("Orientation", 6);
    spec.attribute("Make", "Seed Optics");
    spec.attribute("Model", "S-1");
    spec.attribute("Exif:DateTimeOriginal", "2021:05:04 10:11:12");
    // Degrees, minutes and seconds: 48 + 51/60 + 30/3600 is about 48.858, and the reference "N"
    // makes it a northern latitude.
    const float latitude[] = {48, 51, 30};
    spec.attribute("GPS:Latitude", OIIO::TypeDesc(OIIO::TypeDesc::FLOAT, 3), latitude);
    spec.attribute("GPS:LatitudeRef", "N");
    spec.attribute("GPS:Altitude", 35.0f);
    spec.attribute("ImageDescription", std::string(descriptionLength, 'd'));
    // A JPEG segment carries at most 65533 bytes after its length field. Either of these texts
    // would fit into one, but together they take 80000 bytes and do not.
    if (twoLongTags) {
        spec.attribute("Artist", std::string(40000, 'a'));
        spec.attribute("Copyright", std::string(40000, 'c'));
    }
    // OpenImageIO takes the profile as an array of bytes whose length is part of the type. An
    // empty profile leaves the attribute out, which is how a caller gets a photo without one.
    if (!icc.isEmpty())
        spec.attribute("ICCProfile", OIIO::TypeDesc(OIIO::TypeDesc::UINT8, icc.size()), icc.constData());
    std::vector<uint8_t> samples(size_t(width) * height * 3);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = uint8_t((i * 37) & 0xFF);
    auto out = OIIO::ImageOutput::create(path);
    return out && out->open(path, spec) && out->write_image(OIIO::TypeDesc::UINT8, samples.data()) && out->close();
}

QByteArray fileBytes(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    // A file that cannot be opened gives the same empty array as a file without content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Photos with a damaged profile in each format (the PNG's put in by hand:
// libpng writes none), and a multi-picture JPEG: a second picture with its
// own profile after the first one's end.
bool writeDamagedProfilePhotos(const QString& dir)
{
    const std::string d = dir.toStdString();
    const QByteArray profile = zvtest::cameraStyleProfile(); // its curves are 2 060-byte tags
    const QByteArray damaged[] = {withSizeBeyond(profile), withLongCurve(profile)};
    const std::string plain = d + "/plain.png";
    // These two photos are only raw material. plain.png is made without a profile because the
    // damaged one is inserted into its bytes later, while first.jpg takes the default sRGB
    // profile.
    bool ok = writeSavedPhoto(plain, 20, false, QByteArray()) && writeSavedPhoto(d + "/first.jpg", 20, false);
    const QByteArray png = fileBytes(plain);
    // Index 0 is the profile with the oversized header and index 1 the one with the long curve,
    // and the file names carry that index. The loop ends at the first failure.
    for (int i = 0; i < 2 && ok; ++i) {
        const std::string name = d + "/damaged-profile-" + std::to_string(i);
        ok = writeSavedPhoto(name + ".jpg", 20, false, damaged[i]) && writeSavedPhoto(name + ".tif", 20, false, damaged[i])
            && writeFile(QString::fromStdString(name + ".png"), zvtest::pngWithProfile(png, damaged[i]));
    }
    const QByteArray first = fileBytes(d + "/first.jpg");
    // Both files are already in memory, so they can leave the corpus folder before the last seed
    // is assembled. They are removed after a failure too.
    QFile::remove(QString::fromStdString(plain));
    QFile::remove(QString::fromStdString(d + "/first.jpg"));
    // The first picture keeps its intact sRGB profile; the damaged one with the oversized header
    // goes to the picture appended behind it.
    return ok && writeFile(dir + "/multi-picture.jpg", first + zvtest::jpegWithProfile(first, damaged[0]));
}

bool writeSavedPhotos(const QString& dir)
{
    const std::string d = dir.toStdString();
    return writeSavedPhoto(d + "/camera.jpg", 20, false) && writeSavedPhoto(d + "/camera.png", 20, false)
        && writeSavedPhoto(d + "/described.tif", 40000, false) && writeSavedPhoto(d + "/tagged.tif", 20, true)
        && writeDamagedProfilePhotos(dir);
}

// Texts of every kind (EXIF, IPTC, XMP, the comment) all `text` in the photo
// at `path`; a JPEG also gets a zero-length comment segment.
bool giveTexts(const std::string& path, const std::string& text)
{
    try {
        const Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(path);
        // Writing replaces the file's metadata with what the image object holds, so the existing
        // tags must be read first or they would be lost.
        image->readMetadata();
        Exiv2::ExifData& exif = image->exifData();
        exif["Exif.Image.Make"] = "Seed Optics";
        for (const char* key : {"Exif.Image.Artist", "Exif.Image.Copyright", "Exif.Image.ImageDescription",
                                "Exif.Image.Software", "Exif.Photo.DateTimeOriginal"})
            exif[key] = text;
        // A user comment is stored with a character code in front of its text. Exiv2 takes that
        // code from the charset prefix, so with an empty text the tag still holds the code.
        exif["Exif.Photo.UserComment"] = "charset=Ascii " + text;
        exif["Exif.GPSInfo.GPSLatitudeRef"] = text;
        Exiv2::IptcData& iptc = image->iptcData();
        for (const char* key : {"Iptc.Application2.Caption", "Iptc.Application2.Byline", "Iptc.Application2.City",
                                "Iptc.Application2.Keywords", "Iptc.Application2.Program"})
            iptc[key] = text;
        Exiv2::XmpData& xmp = image->xmpData();
        xmp["Xmp.dc.description"] = text;
        xmp["Xmp.dc.subject"] = text;
        xmp["Xmp.tiff.Orientation"] = text;
        // Exiv2 throws when a comment is set on a TIFF image, which would end in the handler below
        // and fail the whole photo.
        if (image->mimeType() != "image/tiff")
            image->setComment(text);
        image->writeMetadata();
    } catch (const Exiv2::AnyError& error) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), error.what());
        return false;
    }
    // The path must have at least four characters: with fewer, the unsigned subtraction wraps and
    // substr throws, outside the try block.
    if (path.substr(path.size() - 4) != ".jpg")
        return true;
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = file.readAll();
    file.close();
    // Offset 2 lies just behind the JPEG start marker. FF FE opens a comment segment and its
    // length of 2 counts only the length field itself, leaving no text. The explicit 4 is needed
    // because the literal contains a NUL byte.
    bytes.insert(2, QByteArray("\xFF\xFE\x00\x02", 4));
    return writeFile(QString::fromStdString(path), bytes);
}

// Photos in each format whose texts are empty, blank (NUL bytes, as a camera
// with no owner set writes them) or huge: together beyond the JPEG segment of
// their kind in PNG and TIFF, filling the segments of a JPEG (which cannot
// hold more).
bool writeTextPhotos(const QString& dir)
{
    // giveTexts stores the text in seven EXIF and five IPTC tags. At 16000 characters that is
    // 112000 and 80000 bytes, beyond the 65533 of a JPEG segment; at 8000 it is 56000 and 40000,
    // which fit. Hence the separate text for JPEG.
    const struct
    {
        const char* name;
        std::string text;
        std::string jpegText;
    } texts[] = {{"empty", "", ""},
                 {"blank", std::string(64, '\0'), std::string(64, '\0')},
                 {"huge", std::string(16000, 'h'), std::string(8000, 'h')}};
    for (const auto& t : texts) {
        // The loop variable is a std::string so that the comparison below looks at characters;
        // with const char* it would compare pointers.
        for (const std::string extension : {"jpg", "png", "tif"}) {
            const std::string path = dir.toStdString() + "/" + t.name + "-texts." + extension;
            const std::string& text = extension == "jpg" ? t.jpegText : t.text;
            if (!writeImage(path, 3, OIIO::TypeDesc::UINT8, false) || !giveTexts(path, text))
                return false;
        }
    }
    return true;
}

bool writeTextures(const QString& imageDir, const QString& dir)
{
    return ImageIOManager::generateMipImageTIFFFile(imageDir + "/rgba.png", dir + "/rgba.tx")
        && ImageIOManager::generateMipImageTIFFFile(imageDir + "/rgb.jpg", dir + "/rgb.tx");
}

// Replies of the community service: the exchange byte (0 pull, 1 push,
// 2 login) and the body the service sends.
bool writeCloudReplies(const QString& dir)
{
    // The user object is left open on purpose of reuse: the pull reply appends a password field
    // before closing it, while the login reply closes it at once. Adding the brace here would make
    // both bodies invalid JSON.
    const char* const user = R"({"guid":"0f0e0d0c-0b0a-4908-8706-050403020100","username":"ann")";
    const char* const resource = R"({"guid":"4ea66eed-51b6-4961-81c5-c46da14fa650",)"
                                 R"("resource_type_guid":"4ea66eed-51b6-4961-81c5-c46da14fa651","storageUrl":"textures/"})";
    // A leading zero byte would end a plain C string before the body, so the pull entries either
    // give the length explicitly, as in 3 for NUL and two braces, or start from a one-byte array
    // and append the text.
    const QList<QPair<QString, QByteArray>> replies = {
        {"pull-empty", QByteArray("\x00{}", 3)},
        {"pull-rows", QByteArray(1, '\0') + R"({"sharedData":{"nodeType":[{"guid":"1b2c3d4e-5f60-4718-8293-a4b5c6d7e8f9",)"
                          R"("type":"shared"}]},"userData":{"user":[)" + user + R"(,"password":"x"}],"resource":[)"
                          + resource + R"(],"preset":[{"guid":"2b2c3d4e-5f60-4718-8293-a4b5c6d7e8f9","favorite":1}]}})"},
        {"pull-migration", QByteArray(1, '\0') + R"({"migrationData":[{"name":"2099_01_01_000000_notes",)"
                               R"("queries":"CREATE TABLE notes (a text); ALTER TABLE notes ADD COLUMN b int;"}]})"},
        {"pull-error", QByteArray(1, '\0') + R"({"error":true,"userData":{}})"},
        {"push-machine", QByteArray(1, '\1') + R"({"machineData":{"machine":[{"guid":"x"}],"nodeType":[]}})"},
        {"login-user", QByteArray(1, '\2') + R"({"results":[)" + user + "}]}"},
        {"login-refused", QByteArray(1, '\2') + R"({"error":"wrong password","results":[]})"},
    };
    for (const auto& reply : replies) {
        if (!writeFile(dir + "/" + reply.first + ".bin", reply.second))
            return false;
    }
    return true;
}

} // namespace

// The bytes of a reply memory file as `write` leaves it.
QByteArray replyBytes(const std::function<bool(Imagecore::detail::ReplyMemory&)>& write)
{
    using Imagecore::detail::ReplyMemory;
    const int fd = ReplyMemory::newFile("seed-reply");
    ReplyMemory memory(fd);
    struct stat file{};
    QByteArray bytes;
    // The size is taken after the callback has written, and pread starts at offset 0 wherever the
    // writer left the file position. A failed creation, callback, fstat or read ends in an empty
    // array.
    if (fd >= 0 && write(memory) && fstat(fd, &file) == 0) {
        bytes.resize(int(file.st_size));
        if (pread(fd, bytes.data(), size_t(bytes.size()), 0) != bytes.size())
            bytes.clear();
    }
    if (fd >= 0)
        close(fd);
    return bytes;
}

// What the readers hand back of the seed images: the photo reply memory
// file, its file record alone, and a picture answer (its length in two
// bytes, the message, the memory file).
bool writeReaderReplies(const QStringList& imageDirs, const QString& out)
{
    using namespace Imagecore::detail;
    ColorManagementSystem cms;
    bool ok = true;
    for (const QString& dir : imageDirs) {
        for (const QFileInfo& entry : QDir(dir).entryInfoList(QDir::Files)) {
            cv::Mat image;
            Zanther::FileInfo info;
            // An image that cannot be loaded is passed over without failing the run, so the reply
            // folders may hold fewer seeds than the image folders.
            if (!ImageIOManager::loadFile(entry.filePath().toStdString(), image, info, cms))
                continue;
            // Only the file name is kept, not its folder. Names must therefore differ across all
            // image folders, or a later seed overwrites an earlier one.
            const QString name = entry.fileName();
            const QByteArray record = FileInfoCodec::encode(info);
            const auto photo = [&](ReplyMemory& memory) { return ReaderReply::write(memory, image, record); };
            // Once ok is false, the remaining images are still loaded but nothing more is written
            // for them.
            ok = ok && writeFile(out + "/fileinfo/" + name, record)
                && writeFile(out + "/readerreply/" + name, replyBytes(photo));
            // Qt decodes the file independently of loadFile. If it cannot, the image still has its
            // two seeds above and just lacks a picture answer.
            const QImage picture(entry.filePath());
            if (picture.isNull())
                continue;
            ReaderMessage::Answer answer;
            answer.exit = ReaderMessage::Exit::Read;
            answer.declared = answer.stored = picture.size();
            answer.levels = 1;
            const QByteArray message = ReaderMessage::encode(answer);
            QByteArray input;
            // The length goes in high byte first, so a message of 300 bytes starts with 1 and 44.
            // Two bytes can express at most 65535.
            input.append(char(message.size() >> 8)).append(char(message.size() & 0xff)).append(message);
            input.append(replyBytes([&](ReplyMemory& memory) { return ReaderReply::write(memory, picture); }));
            ok = ok && writeFile(out + "/pictureanswer/" + name, input);
        }
    }
    return ok;
}

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    // writeFile does not create folders, so they must exist before any seed is written. mkpath
    // also creates missing parents and accepts folders that are already there.
    for (const char* target :
         {"preset", "hostrecord", "imagefile", "imagesave", "metadata", "texturefile", "cloudreply", "readerreply",
          "fileinfo", "pictureanswer"})
        QDir().mkpath(out + "/" + target);
    // The order matters: textures are made from the images in imagefile, and the reader replies
    // from whatever imagefile and imagesave hold by then. The chain runs left to right and stops
    // at the first failure, leaving the seeds written so far in place.
    const bool ok = writePresets(out + "/preset") && writeHostRecords(out + "/hostrecord")
        && writeImages(out + "/imagefile") && writeSavedPhotos(out + "/imagesave")
        && writeTextPhotos(out + "/imagesave") && writeImages(out + "/metadata") && writeSavedPhotos(out + "/metadata")
        && writeTextPhotos(out + "/metadata")
        && writeTextures(out + "/imagefile", out + "/texturefile")
        && writeCloudReplies(out + "/cloudreply")
        && writeReaderReplies({out + "/imagefile", out + "/imagesave"}, out);
    if (!ok)
        std::fprintf(stderr, "cannot write the seed corpora into %s\n", argv[1]);
    return ok ? 0 : 1;
}
