#include "ImageFileReader.h"

#include "LevelBands.h"
#include "MetadataReader.h"
#include "PixelBudget.h"
#include "BoundedImageInput.h"

#include <QDebug>
#include <algorithm>
#include <cstring>
#include <memory>

namespace Imagecore {
namespace detail {

namespace {

const char* const kCaller = "ImageIOManager::loadFile() -";
// The 8-bit rows widened at a time.
const size_t kWideningBandBytes = size_t(2) << 20;

// libjpeg reads a progressive JPEG's scans while it opens, and pads a scan
// whose data ends early, saying so in a warning only.
bool endedEarly(OIIO::ImageInput& input, std::string& reason)
{
    if (std::strcmp(input.format_name(), "jpeg") != 0 || !input.has_error())
        return false;
    const std::string warning = input.geterror();
    if (QString::fromStdString(warning).contains(QLatin1String("premature end"), Qt::CaseInsensitive)) {
        reason = warning;
        return true;
    }
    return false;
}

BoundedImageInput openInput(const FileBytes& file, const std::string& path, std::string& reason)
{
    if (file.found != FileBytes::Found::File) {
        reason = "no such file";
        return BoundedImageInput();
    }
    OIIO::ImageSpec config;
    // The pipeline works on straight alpha; OpenImageIO would premultiply
    // unassociated alpha (associated alpha is made straight after reading).
    config.attribute("oiio:UnassociatedAlpha", 1);
    BoundedImageInput input(file, path, config);
    if (!input) {
        reason = input.failure().empty() ? OIIO::geterror() : "it cannot hold the pixels it declares";
    } else if (endedEarly(*input, reason)) {
        return BoundedImageInput();
    }
    return input;
}

// Why a file that does not open cannot be read: one that starts as a JPEG,
// PNG or TIFF does is a damaged one of that kind.
std::string unopenedFailure(const FileBytes& file)
{
    if (file.found == FileBytes::Found::Nothing)
        return "the file does not exist";
    const QByteArray head(reinterpret_cast<const char*>(file.bytes.data()), int(std::min<size_t>(8, file.bytes.size())));
    if (ImageFileReader::hasImageSignature(head))
        return "the file is damaged or incomplete";
    return "it is not an image file the program can read";
}

// The EXIF orientation in the spec, where the decoder, which sees no
// metadata, did not put it.
void setOrientation(OIIO::ImageSpec& spec, const Exiv2::ExifData& exif)
{
    const auto found = exif.findKey(Exiv2::ExifKey("Exif.Image.Orientation"));
    const long orientation = found != exif.end() && found->count() > 0 ? found->toLong() : 0;
    if (orientation >= 1 && orientation <= 8)
        spec.attribute("Orientation", int(orientation));
    else
        spec.erase_attribute("Orientation");
}

// All samples of the first (at most four) channels at 16 bits.
bool readPixels(OIIO::ImageInput& input, cv::Mat& pixels, std::string& reason)
{
    const OIIO::ImageSpec& spec = input.spec();
    if (spec.width <= 0 || spec.height <= 0 || spec.nchannels <= 0) {
        reason = "no pixels";
        return false;
    }
    const int channels = std::min(spec.nchannels, 4);
    pixels.create(spec.height, spec.width, CV_16UC(channels));
    if (spec.format != OIIO::TypeDesc::UINT8)
        return ImageFileReader::readLevel(input, 0, channels, OIIO::TypeDesc::UINT16, pixels.data, reason);
    // Decoded at 8 bits a small band at a time and widened: OpenImageIO would
    // widen through float rows.
    const LevelBands bands(input, 0, channels, OIIO::TypeDesc::UINT8, kWideningBandBytes);
    const std::unique_ptr<unsigned char[]> band(new unsigned char[bands.rowBytes() * size_t(bands.bandRows())]);
    for (int row = 0; row < bands.rows(); row += bands.bandRows()) {
        if (!bands.read(row, band.get(), reason))
            return false;
        const int rows = std::min(bands.bandRows(), bands.rows() - row);
        cv::Mat widened = pixels.rowRange(row, row + rows);
        cv::Mat(rows, spec.width, CV_8UC(channels), band.get()).convertTo(widened, CV_16U, 257.0);
    }
    return true;
}

std::vector<unsigned char> iccProfile(const OIIO::ImageSpec& spec)
{
    const OIIO::ParamValue* icc = spec.find_attribute("ICCProfile");
    if (!icc || icc->type().basetype != OIIO::TypeDesc::UINT8)
        return {};
    const auto* bytes = static_cast<const unsigned char*>(icc->data());
    return std::vector<unsigned char>(bytes, bytes + icc->datasize());
}

// A file whose alpha is associated (a TIFF's ExtraSamples 1) stores colour
// premultiplied, which OpenImageIO keeps as stored: divided by the alpha
// here, the pixels are straight like every other file's. OpenImageIO marks
// the files it read as unassociated.
void straighten(cv::Mat& pixels, const OIIO::ImageSpec& spec)
{
    const int alphaChannel = pixels.channels() - 1;
    if ((alphaChannel != 1 && alphaChannel != 3) || spec.alpha_channel != alphaChannel
        || spec.get_int_attribute("oiio:UnassociatedAlpha", 0) != 0)
        return;
    const int channels = pixels.channels();
    for (int y = 0; y < pixels.rows; ++y) {
        auto* row = pixels.ptr<ushort>(y);
        for (int x = 0; x < pixels.cols; ++x, row += channels) {
            const unsigned alpha = row[alphaChannel];
            for (int c = 0; c < alphaChannel && alpha > 0; ++c)
                row[c] = ushort(std::min(65535u, (row[c] * 65535u + alpha / 2) / alpha));
        }
    }
}

// Colour (1 or 3 channels) to the working space, then the alpha channel (of 2
// or 4) appended again. Pixels already in the working space are kept as
// decoded, not copied.
cv::Mat workingImage(const cv::Mat& pixels, const std::vector<unsigned char>& icc, const ColorManagementSystem& cms)
{
    const ColorProfile profile(QByteArray(reinterpret_cast<const char*>(icc.data()), int(icc.size())));
    const bool hasAlpha = pixels.channels() == 2 || pixels.channels() == 4;
    if (!hasAlpha)
        return cms.toWorkingSpace(pixels, profile);
    std::vector<cv::Mat> planes;
    cv::split(pixels, planes);
    const cv::Mat alpha = planes.back();
    planes.pop_back();
    cv::Mat colour;
    cv::merge(planes, colour);
    const cv::Mat rgb = cms.toWorkingSpace(colour, profile);
    if (rgb.data == colour.data)
        return pixels;
    cv::split(rgb, planes);
    planes.push_back(alpha);
    cv::Mat rgba;
    cv::merge(planes, rgba);
    return rgba;
}

} // namespace

bool ImageFileReader::read(const std::string& path, cv::Mat& image, Zanther::FileInfo& info,
                           const ColorManagementSystem& cms, std::string& failure)
{
    return read(FileBytes::read(path), path, image, info, cms, failure);
}

bool ImageFileReader::read(FileBytes file, const std::string& path, cv::Mat& image, Zanther::FileInfo& info,
                           const ColorManagementSystem& cms, std::string& failure)
{
    std::string reason;
    auto input = openInput(file, path, reason);
    cv::Mat pixels;
    Zanther::FileInfo read;
    if (!input) {
        failure = input.failure().empty() ? unopenedFailure(file) : input.failure();
    } else if (!PixelBudget::fits(input->spec().width, input->spec().height, failure)) {
        reason = "declared size beyond the pixel budget";
    } else {
        read.metadata = MetadataReader::read(file);
        file = FileBytes(); // the decoder reads a view of its own
        if (!readPixels(*input, pixels, reason))
            failure = "the file is damaged or incomplete";
    }
    if (!failure.empty()) {
        qWarning() << kCaller << "cannot read" << QString::fromStdString(path) << ":" << QString::fromStdString(reason);
        return false;
    }
    read.spec = input->spec();
    read.path = path;
    read.format = input->format_name();
    read.icc = iccProfile(read.spec);
    read.iccLeftOut = input.profileLeftOut();
    input->close();
    setOrientation(read.spec, read.metadata.exif);

    straighten(pixels, read.spec);
    image = upright(workingImage(pixels, read.icc, cms), orientation(read.spec));
    info = std::move(read);
    qDebug() << kCaller << QString::fromStdString(path) << QString::fromStdString(info.format) << info.spec.width
             << "x" << info.spec.height << "channels" << info.spec.nchannels << "orientation"
             << orientation(info.spec) << "icc" << info.icc.size()
             << (info.iccLeftOut ? "(a damaged one left out)" : "");
    return true;
}

QSize ImageFileReader::storedSize(const std::string& path)
{
    return storedSize(FileBytes::read(path), path);
}

QSize ImageFileReader::storedSize(const FileBytes& file, const std::string& path)
{
    std::string reason;
    const auto input = openInput(file, path, reason);
    if (!input)
        return QSize(-1, -1);
    return QSize(input->spec().width, input->spec().height);
}

bool ImageFileReader::readLevel(OIIO::ImageInput& input, int level, int channels, OIIO::TypeDesc type, void* data,
                                std::string& reason)
{
    const LevelBands bands(input, level, channels, type);
    auto* rows = static_cast<unsigned char*>(data);
    for (int row = 0; row < bands.rows(); row += bands.bandRows()) {
        if (!bands.read(row, rows + bands.rowBytes() * size_t(row), reason))
            return false;
    }
    return true;
}

bool ImageFileReader::hasImageSignature(const QByteArray& head)
{
    static const QByteArray signatures[] = {
        QByteArray("\xFF\xD8\xFF", 3),                      // JPEG
        QByteArray("\x89PNG\r\n\x1A\n", 8),              // PNG
        QByteArray("II*\0", 4), QByteArray("MM\0*", 4),     // TIFF
        QByteArray("II+\0", 4), QByteArray("MM\0+", 4),     // BigTIFF
    };
    return std::any_of(std::begin(signatures), std::end(signatures),
                       [&](const QByteArray& signature) { return head.startsWith(signature); });
}

int ImageFileReader::orientation(const OIIO::ImageSpec& spec)
{
    return spec.get_int_attribute("Orientation", 1);
}

cv::Mat ImageFileReader::upright(const cv::Mat& stored, int orientation)
{
    cv::Mat out;
    switch (orientation) {
    case 2: cv::flip(stored, out, 1); break;
    case 3: cv::rotate(stored, out, cv::ROTATE_180); break;
    case 4: cv::flip(stored, out, 0); break;
    case 5: cv::transpose(stored, out); break;
    case 6: cv::rotate(stored, out, cv::ROTATE_90_CLOCKWISE); break;
    case 7: {
        cv::Mat transposed;
        cv::transpose(stored, transposed);
        cv::rotate(transposed, out, cv::ROTATE_180);
        break;
    }
    case 8: cv::rotate(stored, out, cv::ROTATE_90_COUNTERCLOCKWISE); break;
    default: out = stored;
    }
    return out;
}

} // namespace detail
} // namespace Imagecore
