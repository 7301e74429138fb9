#pragma once

#include "ColorManagementSystem.h"
#include "ESTexture.h"
#include "FileInfo.h"
#include "ImagecoreExport.h"

#include <QIODevice>
#include <QSize>
#include <QString>
#include <QVariantMap>
#include <QtGlobal>
#include <map>
#include <memory>
#include <opencv2/core.hpp>
#include <string>

// Image reading and writing of the core.
//
// Files (OpenImageIO, colour by LittleCMS): loadFile delivers CV_16UC3 or
// CV_16UC4, RGB(A) 0..65535, upright (EXIF orientation applied) and converted
// from an embedded ICC profile to the working space (sRGB); grey, grey + alpha
// and palette files are expanded. `info` then holds the stored size, the
// metadata ("Orientation" included) and the profile; a failed read logs the
// reason and leaves `image` and `info` as they were, so the record keeps
// describing the image last read.
//
// saveFile writes JPEG, TIFF or PNG to `path` with the export options map
// ("FILE_URL" names the same file and is not read): "IMAGE_FORMAT" (without it
// the format comes from the extension), "COLOR_SPACE",
// "JPEG_FORMAT", "JPEG_QUALITY" (Low/Medium/Normal/High/Maximum = 30/50/70/85/
// 100), "SAVE_ALPHA", "TIFF_BITDEPTH", "TIFF_COMPRESSION" (NONE/DEFAULT = none,
// ADOBE_DEFLATE = zip, LZW = lzw), "PNG_BITDEPTH", "PNG_COMPRESSION" (Best Speed
// 1, DEFAULT and Default Compression 6, Best Compression 9, No Compression 0),
// "PNG_INTERLACE" (Adam7). Texts compare case-insensitively; a missing or
// unknown value takes the save dialogs' first choice. The colour profile is
// embedded ("Default": the opened file's, else sRGB), pixels are written upright
// with "Orientation" 1 and the other metadata of `info` is carried over (`info`
// itself is not changed); a fourth channel is written only when asked for and
// the format has alpha. JPEG is 8-bit, 4:2:0; "Optimized" has optimized Huffman
// tables. The path may be a "file:" URL text. True only when the file was
// written; a failed save leaves an existing file untouched.
//
// Host planes (the image-editing host's bridge): three planes of 16-bit samples
// (sampleBytes 2), rows rowBytes apart, values 0..32767 (32767 = full), plane 0
// red (or grey), 1 green, 2 blue; icc/iccSize the host document's profile
// (iccSize 0 when none). Samples beyond the width are never touched. A grey host
// image leaves planes 1 and 2 filled with 0xFFFF: planes whose every sample
// exceeds 32767 count as absent, plane 0 is then read as grey and written with
// the luminance.
class IMAGECORE_EXPORT ImageIOManager
{
public:
    static bool loadFile(const std::string& utf8Path, cv::Mat& image, Zanther::FileInfo& info,
                         ColorManagementSystem& cms);
    // The same; a failed read also says why in `failure`, in words for the
    // person who chose the file ("the file is damaged or incomplete", "the
    // image is too large (60000 × 60000 pixels)": a declared size beyond
    // what this process's memory holds is refused before decoding).
    static bool loadFile(const std::string& utf8Path, cv::Mat& image, Zanther::FileInfo& info,
                         ColorManagementSystem& cms, std::string& failure);
    // The same of the file open at `fd` (-1: it could not be opened), read
    // from its start; `utf8Path` is its name, for the record and the messages.
    static bool loadOpenedFile(int fd, const std::string& utf8Path, cv::Mat& image, Zanther::FileInfo& info,
                               ColorManagementSystem& cms, std::string& failure);

    static bool saveFile(const std::string& path, const cv::Mat& image, Zanther::FileInfo& info,
                         ColorManagementSystem& cms, const std::map<std::string, std::string>& options);
    // The same; a failed save also says why in `failure`, one sentence for
    // the person saving ("The disk is full.", "The folder cannot be written.").
    static bool saveFile(const std::string& path, const cv::Mat& image, Zanther::FileInfo& info,
                         ColorManagementSystem& cms, const std::map<std::string, std::string>& options,
                         std::string& failure);
    // Why a save to `path` (a "file:" URL text too) would be refused
    // before anything is written, in the sentence saveFile gives ("The
    // folder does not exist.", "The file is read-only.", "The file belongs
    // to another user."); empty when the save may go ahead.
    static std::string saveRefusal(const std::string& path);
    // The same with a Qt map: every value as its text (a url its URL text, a
    // bool "true" or "false"). Callers pass a named map: a braced list would
    // fit both overloads.
    static bool saveFile(const std::string& path, const cv::Mat& image, Zanther::FileInfo& info,
                         ColorManagementSystem& cms, const QVariantMap& options)
    {
        std::string failure;
        return saveFile(path, image, info, cms, options, failure);
    }
    static bool saveFile(const std::string& path, const cv::Mat& image, Zanther::FileInfo& info,
                         ColorManagementSystem& cms, const QVariantMap& options, std::string& failure)
    {
        std::map<std::string, std::string> texts;
        for (auto it = options.cbegin(); it != options.cend(); ++it)
            texts[it.key().toStdString()] = it.value().toString().toStdString();
        return saveFile(path, image, info, cms, texts, failure);
    }

    // The file opened for a reader that trusts the lengths a file gives (Qt's
    // image readers): what the file claims beyond what it holds (a PNG chunk
    // longer than the file) is shown at what it holds, so that reading it
    // costs no more than the file. Null when the file cannot be opened.
    static std::unique_ptr<QIODevice> openBounded(const QString& path);
    // The same of the file open at `fd`, from its start; `fd` stays open.
    static std::unique_ptr<QIODevice> openBounded(int fd);

    // The stored pixel size (no orientation applied); (-1, -1) when the file
    // cannot be read.
    static QSize getImageSize(const QString& path);
    // Whether an image that declares `size` may be decoded at all: false
    // beyond the pixels loadFile takes (what this process's memory holds
    // while it reads), `failure` then says so as loadFile would ("the image
    // is too large (60000 × 60000 pixels)").
    static bool fitsPixelBudget(const QSize& size, std::string& failure);

    // Writes the ".tx" texture of an image file: a tiled, mip-mapped TIFF,
    // 8-bit RGB(A) sRGB, upright. Replaces an existing output.
    static bool generateMipImageTIFFFile(const QString& inputImageFile, const QString& outputImageTIFFFile);
    // The same from an image loadFile read.
    static bool generateMipImageTIFFFile(const cv::Mat& image, const QString& outputImageTIFFFile);

    // Reads a ".tx" for a render of `size`: the smallest level whose long side
    // is at least size's (the full image when `size` is invalid), as a
    // GL_REPEAT texture, mip-mapped and linearly filtered as asked. `outSize`
    // gets the file's full size, `outCount` its number of levels. Decoded in
    // the picture reader (PictureReaderProcess). Needs a current GL context;
    // empty on failure.
    static ESTexture loadTexture(const QString& path, const QSize& size, QSize& outSize, int& outCount,
                                 bool generateMipmaps, bool linearFilter);

    // Reads the planes into `out`: CV_16UC3 RGB, 0..65535, converted from the
    // host profile to the working space. False (out untouched) for null planes,
    // sizes that do not fit or sampleBytes other than 2.
    static bool loadFromPS(int width, int height, uchar* plane0, uchar* plane1, uchar* plane2, int rowBytes,
                           int sampleBytes, uchar* icc, int iccSize, cv::Mat& out, ColorManagementSystem& cms);

    // Writes `image` (width x height, 3 or 4 channels of 8U, 16U or 32F; a
    // fourth channel is ignored) into the planes, converted from the working
    // space to the host profile. False, planes untouched, for bad arguments.
    static bool saveToPS(int width, int height, uchar* plane0, uchar* plane1, uchar* plane2, int rowBytes,
                         int sampleBytes, uchar* icc, int iccSize, const cv::Mat& image, ColorManagementSystem& cms);
};
