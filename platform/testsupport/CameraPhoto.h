#pragma once

// A photo as a camera writes it: stored on its side (orientation 6) with the
// camera's make, model, date taken and position, and a camera-style RGB
// profile (not sRGB); and what tests read back from a saved file with
// OpenImageIO and with an outside reader, exiftool. Users link OpenImageIO
// and LittleCMS.
#include "CameraStyleProfile.h"

#include <OpenImageIO/imageio.h>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>
#include <lcms2.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <string>
#include <vector>

namespace zvtest {

const char* const kCameraMake = "Zanther Test Optics";
const char* const kCameraModel = "ZT-6";
const char* const kCameraDateTaken = "2021:05:04 10:11:12";
const char* const kCameraProfile = "Camera RGB";
// Where it was taken: 48 deg 51' 30" N, 2 deg 17' 40" E, 35 m up.
const double kCameraLatitude = 48 + 51 / 60.0 + 30 / 3600.0;
const double kCameraLongitude = 2 + 17 / 60.0 + 40 / 3600.0;
const double kCameraAltitude = 35;

// `upright`: 8-bit RGB as the photo is seen; the format by the extension. A
// PNG, whose orientation OpenImageIO neither writes nor reads, is stored upright.
inline bool writeCameraPhoto(const std::string& path, const cv::Mat& upright)
{
    const std::string extension = path.substr(path.find_last_of('.') + 1);
    const bool png = extension == "png";
    cv::Mat stored = upright;
    if (!png)
        cv::rotate(upright, stored, cv::ROTATE_90_COUNTERCLOCKWISE);
    OIIO::ImageSpec spec(stored.cols, stored.rows, 3, OIIO::TypeDesc::UINT8);
    if (extension == "jpg")
        spec.attribute("Compression", "jpeg:95");
    spec.attribute("Orientation", png ? 1 : 6);
    spec.attribute("Make", kCameraMake);
    spec.attribute("Model", kCameraModel);
    spec.attribute("Exif:DateTimeOriginal", kCameraDateTaken);
    const float latitude[] = {48, 51, 30}, longitude[] = {2, 17, 40};
    spec.attribute("GPS:Latitude", OIIO::TypeDesc(OIIO::TypeDesc::FLOAT, 3), latitude);
    spec.attribute("GPS:LatitudeRef", "N");
    spec.attribute("GPS:Longitude", OIIO::TypeDesc(OIIO::TypeDesc::FLOAT, 3), longitude);
    spec.attribute("GPS:LongitudeRef", "E");
    spec.attribute("GPS:Altitude", float(kCameraAltitude));
    spec.attribute("GPS:AltitudeRef", 0);
    const QByteArray icc = cameraStyleProfile();
    spec.attribute("ICCProfile", OIIO::TypeDesc(OIIO::TypeDesc::UINT8, icc.size()), icc.constData());
    auto out = OIIO::ImageOutput::create(path);
    if (!out || !out->open(path, spec))
        return false;
    const bool ok = out->write_image(OIIO::TypeDesc::UINT8, stored.data);
    return out->close() && ok;
}

// A saved file's metadata and stored pixels (8-bit RGB, no orientation applied).
struct SavedPhoto
{
    bool ok = false;
    std::string make;
    std::string model;
    std::string dateTaken;
    int orientation = 0;
    std::string profile; // the embedded profile's description, empty when none
    cv::Mat pixels;
};

inline std::string profileDescription(const OIIO::ImageSpec& spec)
{
    const OIIO::ParamValue* icc = spec.find_attribute("ICCProfile");
    if (!icc)
        return {};
    cmsHPROFILE profile = cmsOpenProfileFromMem(icc->data(), cmsUInt32Number(icc->datasize()));
    if (!profile)
        return {};
    char text[256] = {};
    cmsGetProfileInfoASCII(profile, cmsInfoDescription, "en", "US", text, sizeof(text));
    cmsCloseProfile(profile);
    return text;
}

inline SavedPhoto readSavedPhoto(const std::string& path)
{
    SavedPhoto saved;
    auto in = OIIO::ImageInput::open(path);
    if (!in)
        return saved;
    const OIIO::ImageSpec& spec = in->spec();
    saved.make = spec.get_string_attribute("Make");
    saved.model = spec.get_string_attribute("Model");
    saved.dateTaken = spec.get_string_attribute("Exif:DateTimeOriginal");
    saved.orientation = spec.get_int_attribute("Orientation", 1);
    saved.profile = profileDescription(spec);
    saved.pixels.create(spec.height, spec.width, CV_8UC3);
    saved.ok = spec.nchannels >= 3 && in->read_image(0, 0, 0, 3, OIIO::TypeDesc::UINT8, saved.pixels.data);
    return saved;
}

// Whether `pixels` show `upright` the right way up: of the photo's four
// quarter turns (and their mirrors) it is the one closest in the large.
inline bool showsUpright(const cv::Mat& pixels, const cv::Mat& upright)
{
    const auto distance = [&](const cv::Mat& candidate) {
        if (candidate.size() != pixels.size())
            return 1e9;
        cv::Mat a, b;
        cv::resize(candidate, a, cv::Size(16, 16), 0, 0, cv::INTER_AREA);
        cv::resize(pixels, b, cv::Size(16, 16), 0, 0, cv::INTER_AREA);
        return cv::norm(a, b, cv::NORM_L1);
    };
    const double own = distance(upright);
    cv::Mat turned;
    for (const int turn : {cv::ROTATE_90_CLOCKWISE, cv::ROTATE_180, cv::ROTATE_90_COUNTERCLOCKWISE}) {
        cv::rotate(upright, turned, turn);
        if (distance(turned) <= own)
            return false;
    }
    for (const int axis : {0, 1}) {
        cv::flip(upright, turned, axis);
        if (distance(turned) <= own)
            return false;
    }
    return own < 1e9;
}

// What every file saved from the camera photo holds: its make, model and
// date taken, orientation 1 with upright pixels, and `profile`.
inline void expectCameraRecord(const std::string& path, const cv::Mat& upright, const std::string& profile)
{
    SCOPED_TRACE(path);
    const SavedPhoto saved = readSavedPhoto(path);
    ASSERT_TRUE(saved.ok);
    EXPECT_EQ(saved.make, kCameraMake);
    EXPECT_EQ(saved.model, kCameraModel);
    EXPECT_EQ(saved.dateTaken, kCameraDateTaken);
    EXPECT_EQ(saved.orientation, 1);
    EXPECT_TRUE(showsUpright(saved.pixels, upright));
    EXPECT_EQ(saved.profile, profile);
}

// The tags of a saved file as exiftool reads them, numbers as numbers
// ("-n"); empty when it does not run.
inline QJsonObject exiftoolTags(const std::string& path)
{
    QProcess exiftool;
    exiftool.start(QStringLiteral("exiftool"),
                   {"-json", "-n", "-Make", "-Model", "-DateTimeOriginal", "-Orientation", "-GPSLatitude",
                    "-GPSLongitude", "-GPSAltitude", "-ProfileDescription", QString::fromStdString(path)});
    if (!exiftool.waitForFinished(30000) || exiftool.exitCode() != 0)
        return {};
    return QJsonDocument::fromJson(exiftool.readAllStandardOutput()).array().at(0).toObject();
}

// What an outside reader finds in every file saved from the camera photo:
// make, model, date taken, position (unless the opened file had none, as a
// TIFF written by OpenImageIO), orientation 1 and `profile`.
inline void expectOutsideRecord(const std::string& path, const std::string& profile, bool withPosition = true)
{
    SCOPED_TRACE(path);
    const QJsonObject tags = exiftoolTags(path);
    ASSERT_FALSE(tags.isEmpty()) << "exiftool (libimage-exiftool-perl) does not read the file";
    EXPECT_EQ(tags["Make"].toString().toStdString(), kCameraMake);
    EXPECT_EQ(tags["Model"].toString().toStdString(), kCameraModel);
    EXPECT_EQ(tags["DateTimeOriginal"].toString().toStdString(), kCameraDateTaken);
    EXPECT_EQ(tags["Orientation"].toInt(), 1);
    if (withPosition) {
        EXPECT_NEAR(tags["GPSLatitude"].toDouble(), kCameraLatitude, 1e-5);
        EXPECT_NEAR(tags["GPSLongitude"].toDouble(), kCameraLongitude, 1e-5);
        EXPECT_NEAR(tags["GPSAltitude"].toDouble(), kCameraAltitude, 1e-5);
    }
    EXPECT_EQ(tags["ProfileDescription"].toString().toStdString(), profile);
}

} // namespace zvtest
