/*
 * Turns a working-space image into a finished JPEG, PNG or TIFF. write() settles destination,
 * options and target profile first, then converts the pixels and derives the codec's spec and the
 * metadata from them, so the pixels must be final before either is made. JPEG and PNG are built as
 * a byte vector and stored in one go, while a TIFF is handed to TiffSaver with its pixels. On
 * failure the log gets the technical reason and the caller a sentence for the user.
 */
#include "ImageFileWriter.h"

#include "CvUtils.h"
#include "ExportOptions.h"
#include "FileReplacement.h"
#include "FileResolution.h"
#include "ImageDepth.h"
#include "JpegOptimizer.h"
#include "MetadataWriter.h"
#include "PngInterlacer.h"
#include "SavedMetadata.h"
#include "TiffSaver.h"

#include <OpenImageIO/filesystem.h>
#include <OpenImageIO/imageio.h>
#include <QDebug>
#include <QFileInfo>
#include <QUrl>

namespace Imagecore {
namespace detail {

namespace {

const char* const kCaller = "ImageIOManager::saveFile() -";

using Format = ExportOptions::Format;

// The longest side libjpeg writes.
const int kJpegMaxSide = 65500;

// Picks the profile in order: the colour space named in the options, the opened file's own if it
// is RGB, else sRGB.
ColorProfile targetProfile(const ExportOptions& options, const Zanther::FileInfo& info)
{
    if (!options.colorSpace.isEmpty())
        return ColorProfile::fromName(options.colorSpace);
    const ColorProfile opened(QByteArray(reinterpret_cast<const char*>(info.icc.data()), int(info.icc.size())));
    if (opened.model() == ColorProfile::Model::Rgb)
        return opened;
    // Only a valid profile of another model is logged; an invalid one falls through to sRGB
    // silently.
    if (opened.isValid())
        qDebug() << kCaller << "the opened file's profile" << opened.description() << "is not RGB, sRGB written";
    return ColorProfile::sRGB();
}

// Straight 16-bit colour composited over white by its alpha: what a file
// without alpha shows of a cut-out.
cv::Mat ontoWhite(const cv::Mat& colour, const cv::Mat& alpha)
{
    cv::Mat a;
    alpha.convertTo(a, CV_32F, 1.0 / 65535.0);
    // The single alpha plane is repeated three times because the per-element product below needs
    // equal channel counts.
    const cv::Mat weights[] = {a, a, a};
    cv::Mat a3;
    cv::merge(weights, 3, a3);
    cv::Mat c;
    CvUtils::convertC4ToC3(colour).convertTo(c, CV_32F);
    // Each sample becomes colour * a + (1 - a) * 65535. Black at alpha 32768 gives 0 + 32767, a
    // mid grey; alpha 0 gives pure white whatever the colour was.
    cv::Mat flat = c.mul(a3) + (1.0 - a3) * 65535.0;
    flat.convertTo(flat, CV_16U);
    return flat;
}

// The pixels as they go into the file: colour converted to `profile`, alpha
// when wanted (else flattened onto white), at the file's depth. Empty for unsupported images.
cv::Mat filePixels(const cv::Mat& image, const ExportOptions& options, const ColorProfile& profile,
                   const ColorManagementSystem& cms)
{
    // Two-channel images (grey with alpha) are refused here, and the empty result becomes
    // write()'s "unsupported image type".
    if (image.channels() != 1 && image.channels() != 3 && image.channels() != 4)
        return cv::Mat();
    const cv::Mat image16 = toUnsigned16(image);
    if (image16.empty())
        return cv::Mat();
    std::vector<cv::Mat> planes;
    // toUnsigned16 may return the caller's own pixels; splitting copies them into new planes, so
    // the steps below leave the image being saved unchanged.
    cv::split(image16, planes);
    cv::Mat alpha;
    if (planes.size() == 4) {
        alpha = planes.back();
        planes.pop_back();
    }
    cv::Mat colour;
    cv::merge(planes, colour);
    // A JPEG is flattened even when the options ask for alpha, since the format cannot hold it.
    const bool keepsAlpha = !alpha.empty() && options.saveAlpha && options.format != Format::Jpeg;
    if (!alpha.empty() && !keepsAlpha)
        colour = ontoWhite(colour, alpha);
    const cv::Mat rgb = cms.fromWorkingSpace(CvUtils::convertC4ToC3(colour), profile, false);
    cv::Mat pixels = rgb;
    if (keepsAlpha) {
        // Alpha was taken out of `planes` earlier and is joined again only now, so the colour
        // conversion never alters it.
        cv::split(rgb, planes);
        planes.push_back(alpha);
        cv::merge(planes, pixels);
    }
    // Reverses the widening by 257: a sample that came from 8 bits returns exactly (128 * 257 =
    // 32896 gives 128), others are rounded to the nearest. Any other bitsPerSample leaves 16 bits.
    if (options.bitsPerSample == 8)
        pixels.convertTo(pixels, CV_8U, 1.0 / 257.0);
    return pixels;
}

// Pixels, profile and encoding: the metadata is written after the codec.
OIIO::ImageSpec fileSpec(const cv::Mat& pixels, const ExportOptions& options, const ColorProfile& profile)
{
    // The sample type follows the pixels' real depth, not the options, so the codec reads the
    // buffer as it is laid out.
    OIIO::ImageSpec spec(pixels.cols, pixels.rows, pixels.channels(),
                         pixels.depth() == CV_8U ? OIIO::TypeDesc::UINT8 : OIIO::TypeDesc::UINT16);
    const QByteArray icc = profile.icc();
    // Stored as an array of UINT8, the same type iccProfile() in the reader insists on.
    spec.attribute("ICCProfile", OIIO::TypeDesc(OIIO::TypeDesc::UINT8, icc.size()), icc.constData());
    if (pixels.channels() == 4)
        spec.attribute("oiio:UnassociatedAlpha", 1); // straight alpha, as the pipeline keeps it
    // write() has refused Format::Unknown before this point, so that case has nothing to add.
    switch (options.format) {
    case Format::Jpeg:
        spec.attribute("Compression", "jpeg:" + std::to_string(options.jpegQuality));
        spec.attribute("jpeg:progressive", options.jpegProgressive ? 1 : 0);
        spec.attribute("jpeg:subsampling", options.jpegSubsampling);
        break;
    case Format::Tiff:
        spec.attribute("Compression", options.tiffCompression);
        // OpenImageIO always writes an EXIF sub-directory, which libtiff
        // refuses empty: it holds at least the file's own size (taken out
        // with the metadata) and the colour space, which it requires.
        spec.attribute("Exif:PixelXDimension", pixels.cols);
        spec.attribute("Exif:PixelYDimension", pixels.rows);
        spec.attribute("Exif:ColorSpace", profile.describesSRGB() ? 1 : 0xFFFF); // else uncalibrated
        break;
    case Format::Png: spec.attribute("png:compressionLevel", options.pngCompressionLevel); break;
    case Format::Unknown: break;
    }
    return spec;
}

// Encodes through `output`, which stays the caller's. The rows of `pixels` must lie in memory
// without gaps, because write_image is given no strides.
bool encodeWith(OIIO::ImageOutput* output, const std::string& name, const cv::Mat& pixels,
                const OIIO::ImageSpec& spec)
{
    if (!output) {
        qWarning() << kCaller << "no writer:" << QString::fromStdString(OIIO::geterror());
        return false;
    }
    // The chain stops at the first failure. close() counts as well, since a codec may finish its
    // output there, and an error left pending fails the save even if all three calls returned
    // true.
    const bool ok = output->open(name, spec) && output->write_image(spec.format, pixels.data) && output->close();
    if (!ok || output->has_error()) {
        qWarning() << kCaller << "cannot encode:" << QString::fromStdString(output->geterror());
        return false;
    }
    return true;
}

// A JPEG or PNG encoded in memory, with what only a pass after OpenImageIO
// can give, the metadata last; empty on failure.
std::vector<unsigned char> encodeInMemory(const cv::Mat& pixels, const OIIO::ImageSpec& spec,
                                          const ExportOptions& options, const Zanther::PhotoMetadata& metadata)
{
    std::vector<unsigned char> bytes;
    OIIO::Filesystem::IOVecOutput proxy(bytes);
    // The temporary unique_ptr lives until the whole condition is evaluated, so the raw pointer is
    // valid throughout encodeWith. The name only labels the output: the data goes through the
    // proxy into `bytes`.
    if (!encodeWith(OIIO::ImageOutput::create(options.formatName(), &proxy).get(),
                    std::string("memory.") + options.formatName(), pixels, spec))
        return {};
    if (options.format == Format::Jpeg) {
        if (!options.jpegProgressive)
            bytes = JpegOptimizer::optimize(bytes);
        // An empty vector from the optimizing pass is passed on as it is, and write() reports it
        // as a failed encoding.
        return bytes.empty() ? bytes : MetadataWriter::intoJpeg(bytes, metadata);
    }
    // Interlacing takes the pixels as well as the encoded bytes, so `pixels` must still be intact
    // here.
    if (options.pngInterlaced)
        bytes = PngInterlacer::interlace(bytes, pixels, options.pngCompressionLevel);
    return bytes.empty() ? bytes : MetadataWriter::intoPng(bytes, metadata);
}

// The bytes replace the file only when all of them were written.
bool store(const QString& path, const std::vector<unsigned char>& bytes, std::string& failure)
{
    return FileReplacement::replace(path, [&](FileReplacement& file) { return file.write(bytes); }, failure);
}

// Always returns false, so a caller can log, set the sentence and leave in one statement.
bool fail(const QString& path, const char* reason, const char* sentence, std::string& failure)
{
    qWarning() << kCaller << "not written:" << path << ":" << reason;
    failure = sentence;
    return false;
}

} // namespace

QString ImageFileWriter::localPath(const std::string& pathOrUrl)
{
    const QString text = QString::fromStdString(pathOrUrl);
    if (text.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        return QUrl(text).toLocalFile();
    return text;
}

bool ImageFileWriter::write(const std::string& pathOrUrl, const cv::Mat& image, const Zanther::FileInfo& info,
                            const ColorManagementSystem& cms, const std::map<std::string, std::string>& optionMap,
                            std::string& failure)
{
    const QString path = localPath(pathOrUrl);
    if (path.isEmpty())
        return fail(path, "no destination", "No file was chosen.", failure);
    if (image.empty())
        return fail(path, "empty image", "There is no image to save.", failure);
    const ExportOptions options = ExportOptions::fromMap(optionMap, path, info);
    if (options.format == Format::Unknown)
        return fail(path, "unknown image format", "The file name does not end in .jpg, .tif or .png.", failure);
    // The limit itself is allowed: a side of 65500 passes, 65501 is refused before any pixel is
    // converted.
    if (options.format == Format::Jpeg && std::max(image.cols, image.rows) > kJpegMaxSide)
        return fail(path, "beyond the JPEG size", "The image is too large for a JPEG file.", failure);
    // This one profile drives the pixel conversion, the embedded ICC data and the colour space in
    // the metadata; using different ones would make the file contradict itself.
    const ColorProfile profile = targetProfile(options, info);
    cv::Mat pixels = filePixels(image, options, profile, cms);
    if (pixels.empty())
        return fail(path, "unsupported image type", "The image cannot be stored in that format.", failure);
    Zanther::PhotoMetadata metadata = SavedMetadata::carried(info.metadata, pixels.cols, pixels.rows, profile.describesSRGB());
    // Built from the carried EXIF before fill() writes the tags back into it, so both the EXIF and
    // the codec's header state the same resolution.
    const FileResolution resolution(metadata.exif, info.spec);
    resolution.fill(metadata.exif);
    const OIIO::ImageSpec spec = resolution.applied(fileSpec(pixels, options, profile));
    if (options.format == Format::Tiff) {
        // The saver lets the pixels go once they are encoded.
        if (!TiffSaver::save(path, std::move(pixels), spec, metadata, failure))
            return false;
    } else {
        const std::vector<unsigned char> bytes = encodeInMemory(pixels, spec, options, metadata);
        if (bytes.empty())
            return fail(path, "encoding failed", "The image could not be encoded.", failure);
        // No fail() here: the sentence is left to the replacement, and ImageIOManager::saveFile
        // adds a general one if it stays empty.
        if (!store(path, bytes, failure))
            return false;
    }
    // Size and depth are taken from the spec because a TIFF's pixels have been moved away by now.
    qDebug() << kCaller << "written" << path << options.formatName() << spec.width << "x" << spec.height
             << "channels" << spec.nchannels << "bits" << spec.format.size() * 8 << profile.description();
    return true;
}

} // namespace detail
} // namespace Imagecore
