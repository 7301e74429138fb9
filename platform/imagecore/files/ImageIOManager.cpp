/*
 * Carries images between the host's three sample planes, image files and the working matrices. The
 * host calls check the plane description, then rescale between 0..32767 and 0..65535 around a
 * colour conversion. File loads, saves and texture writes are passed on to the reader, writer and
 * texture classes inside guarded(), which turns an exception into a false result. openBounded()
 * instead hands out a file as a device, with the ReadBounds patches already applied. No state is
 * kept here: matrices, FileInfo and failure texts belong to the caller.
 */
#include "ImageIOManager.h"

#include "CountingDevice.h"
#include "CvUtils.h"
#include "FileReplacement.h"
#include "ImageDepth.h"
#include "ImageFileReader.h"
#include "ImageFileWriter.h"
#include "PixelBudget.h"
#include "ReadBounds.h"
#include "TGLDriverLock.h"
#include "TextureFile.h"

#include <QBuffer>
#include <QDebug>
#include <QFile>
#include <QtEndian>
#include <algorithm>

namespace {

const int kHostFull = 32767;  // full intensity of a host sample
const int kWorkFull = 65535;  // full intensity of a 16-bit working image

// The host planes as given by the caller; valid() checks what can be checked
// without knowing the buffers' sizes.
struct HostPlanes
{
    // The planes are borrowed from the caller and must outlive the call. rowBytes may exceed width
    // * 2, in which case the rest of each row is padding that is neither read nor written.
    int width;
    int height;
    uchar* planes[3];
    int rowBytes;
    int sampleBytes;

    bool valid(const char* caller) const
    {
        // The product is taken in 64 bits so that a huge width cannot wrap round and pass. A width
        // of 1000 needs rowBytes of at least 2000.
        const bool ok = width > 0 && height > 0 && planes[0] && planes[1] && planes[2] && sampleBytes == 2
            && qint64(rowBytes) >= qint64(width) * sampleBytes;
        if (!ok)
            qWarning() << caller << "- bad host planes: size" << width << "x" << height << "rowBytes" << rowBytes
                       << "sampleBytes" << sampleBytes << "planes" << (void*)planes[0] << (void*)planes[1]
                       << (void*)planes[2];
        return ok;
    }

    // Row `y` of plane `p`: native-endian 16-bit samples.
    uchar* row(int p, int y) const { return planes[p] + size_t(y) * size_t(rowBytes); }
    // The unaligned access lets a plane start at an odd address or have an odd rowBytes.
    static quint16 sample(const uchar* row, int x) { return qFromUnaligned<quint16>(row + 2 * x); }
    static void setSample(uchar* row, int x, quint16 v) { qToUnaligned(v, row + 2 * x); }

    // A grey host image leaves the colour planes filled with 0xFFFF.
    bool isAbsent(int p) const
    {
        // Any sample above 32767 counts as filler, not just 0xFFFF. The first real sample ends the
        // scan, so a colour plane is usually settled at once while a grey host's is read in full.
        for (int y = 0; y < height; ++y) {
            const uchar* samples = row(p, y);
            for (int x = 0; x < width; ++x) {
                if (sample(samples, x) <= kHostFull)
                    return false;
            }
        }
        return true;
    }

    // Both planes must be filler. If only one is, the image is read as RGB and that plane's
    // samples are clamped to full intensity.
    bool isGrey() const { return isAbsent(1) && isAbsent(2); }
};

// A null pointer or a size of zero or less gives a default ColorProfile. Otherwise QByteArray
// copies the bytes, so the host's buffer is not referred to later.
ColorProfile hostProfile(uchar* icc, int iccSize)
{
    if (!icc || iccSize <= 0)
        return ColorProfile();
    return ColorProfile(QByteArray(reinterpret_cast<const char*>(icc), iccSize));
}

// Scales 0..32767 to 0..65535, rounding to nearest; samples above the host's full value are
// clamped first. 16384 becomes (16384 * 65535 + 16383) / 32767 = 32769. The clamp also keeps the
// product within a 32-bit int: its largest value, with the rounding term, is 2147401728.
quint16 hostToWork(quint16 sample)
{
    const int v = std::min<int>(sample, kHostFull);
    return quint16((v * kWorkFull + kHostFull / 2) / kHostFull);
}

// The inverse of hostToWork: 32769 gives 16384 again. Every host value survives the round trip,
// because the rounding error made on the finer scale is halved on the way back.
quint16 workToHost(quint16 sample)
{
    return quint16((int(sample) * kHostFull + kWorkFull / 2) / kWorkFull);
}

// Plane `p` into a CV_16UC1 image of the working scale.
cv::Mat readPlane(const HostPlanes& host, int p)
{
    cv::Mat plane(host.height, host.width, CV_16UC1);
    for (int y = 0; y < host.height; ++y) {
        const uchar* in = host.row(p, y);
        auto* out = plane.ptr<quint16>(y);
        for (int x = 0; x < host.width; ++x)
            out[x] = hostToWork(HostPlanes::sample(in, x));
    }
    return plane;
}

// `plane` must be CV_16UC1 and at least as large as the host; writeHost compares the sizes before
// it gets here.
void writePlane(const HostPlanes& host, int p, const cv::Mat& plane)
{
    for (int y = 0; y < host.height; ++y) {
        const auto* in = plane.ptr<quint16>(y);
        uchar* out = host.row(p, y);
        for (int x = 0; x < host.width; ++x)
            HostPlanes::setSample(out, x, workToHost(in[x]));
    }
}

// RGB at 16 bits (0..65535) of a 3- or 4-channel image; empty otherwise.
cv::Mat workingRgb16(const cv::Mat& image)
{
    // A single-channel image is refused even for a grey host, whose grey is produced by the colour
    // conversion in writeHost.
    if (image.channels() != 3 && image.channels() != 4)
        return cv::Mat();
    return Imagecore::detail::toUnsigned16(CvUtils::convertC4ToC3(image));
}

// Plane values to a working image (1 channel for grey, else 3), then into the
// working space.
bool readHost(const HostPlanes& host, const ColorProfile& profile, cv::Mat& out, const ColorManagementSystem& cms)
{
    cv::Mat image;
    // For a grey host only plane 0 is read, since the other two hold filler rather than samples.
    if (host.isGrey()) {
        image = readPlane(host, 0);
    } else {
        const cv::Mat planes[] = {readPlane(host, 0), readPlane(host, 1), readPlane(host, 2)};
        cv::merge(planes, 3, image);
    }
    // `out` is assigned only once the conversion has succeeded, so an exception before that leaves
    // the caller's image as it was. Failures reach the caller through guarded(), not through this
    // function's return value.
    out = cms.toWorkingSpace(image, profile);
    qDebug() << "ImageIOManager::loadFromPS() - loaded" << host.width << "x" << host.height
             << (image.channels() == 1 ? "grey" : "RGB");
    return true;
}

bool writeHost(const HostPlanes& host, const ColorProfile& profile, const cv::Mat& image, const ColorManagementSystem& cms)
{
    // The planes were laid out by the host and cannot be resized, so a cropped or rotated image
    // has to be refused.
    if (image.cols != host.width || image.rows != host.height) {
        qWarning() << "ImageIOManager::saveToPS() - image size" << image.cols << "x" << image.rows
                   << "differs from the host's" << host.width << "x" << host.height;
        return false;
    }
    const cv::Mat rgb = workingRgb16(image);
    if (rgb.empty()) {
        qWarning() << "ImageIOManager::saveToPS() - unsupported image type" << image.type();
        return false;
    }
    // Greyness is judged from what the planes hold now, so it must be read before anything is
    // written. Only plane 0 is written for a grey host; the filler stays in the others, and a
    // later call still sees it as grey.
    const bool grey = host.isGrey();
    const cv::Mat converted = cms.fromWorkingSpace(rgb, profile, grey);
    if (grey) {
        writePlane(host, 0, converted);
    } else {
        cv::Mat planes[3];
        cv::split(converted, planes);
        for (int p = 0; p < 3; ++p)
            writePlane(host, p, planes[p]);
    }
    qDebug() << "ImageIOManager::saveToPS() - written" << host.width << "x" << host.height << (grey ? "grey" : "RGB");
    return true;
}

// Sizes come from another process or from a file: an allocation or conversion
// that fails on them is a failed call, not a crash.
template <typename Fn>
bool guarded(const char* caller, Fn fn)
{
    // cv::Exception and std::bad_alloc both derive from std::exception and end here; anything
    // thrown that does not derive from it passes through.
    try {
        return fn();
    } catch (const std::exception& e) {
        qWarning() << caller << "- failed:" << e.what();
        return false;
    }
}

// A read that failed without saying why still says so.
template <typename Fn>
bool guardedRead(const char* caller, std::string& failure, Fn fn)
{
    // `failure` is the same string that `fn` fills, so the general text is used only when the
    // reader gave no reason, for instance after an exception.
    const bool ok = guarded(caller, fn);
    if (!ok && failure.empty())
        failure = "the image could not be read";
    return ok;
}

// The open file as the readers see it, each of their reads progress: itself,
// or its bytes with the patches of ReadBounds in.
std::unique_ptr<QIODevice> bounded(std::unique_ptr<QFile> file)
{
    using namespace Imagecore::detail;
    // The openBounded() overloads ignore the result of open(), so a file that did not open is
    // caught here. The seek matters for a descriptor that arrives part-way through its file, and a
    // device that cannot seek gives null.
    if (!file->isOpen() || !file->seek(0))
        return nullptr;
    const std::vector<PatchedFileView::Patch> patches = ReadBounds::patches(*file);
    // Looking for patches may have moved the position, so it is set back before the file is handed
    // out.
    if (patches.empty())
        return file->seek(0) ? std::move(file) : nullptr;
    const FileBytes bytes = PatchedFileView::patched(FileBytes::read(file->handle()), patches);
    auto buffer = std::make_unique<CountingDevice<QBuffer>>();
    // setData copies the bytes, so the device returned depends on neither `bytes` nor `file`, both
    // of which are gone after the return.
    buffer->setData(reinterpret_cast<const char*>(bytes.bytes.data()), int(bytes.bytes.size()));
    return buffer->open(QIODevice::ReadOnly) ? std::move(buffer) : nullptr;
}

} // namespace

bool ImageIOManager::loadFromPS(int width, int height, uchar* plane0, uchar* plane1, uchar* plane2, int rowBytes,
                                int sampleBytes, uchar* icc, int iccSize, cv::Mat& out, ColorManagementSystem& cms)
{
    const HostPlanes host{width, height, {plane0, plane1, plane2}, rowBytes, sampleBytes};
    if (!host.valid("ImageIOManager::loadFromPS()"))
        return false;
    // The profile is built inside the guarded call, so an exception from damaged ICC data also
    // ends as false.
    return guarded("ImageIOManager::loadFromPS()", [&] { return readHost(host, hostProfile(icc, iccSize), out, cms); });
}

bool ImageIOManager::saveToPS(int width, int height, uchar* plane0, uchar* plane1, uchar* plane2, int rowBytes,
                              int sampleBytes, uchar* icc, int iccSize, const cv::Mat& image, ColorManagementSystem& cms)
{
    const HostPlanes host{width, height, {plane0, plane1, plane2}, rowBytes, sampleBytes};
    if (!host.valid("ImageIOManager::saveToPS()"))
        return false;
    return guarded("ImageIOManager::saveToPS()", [&] { return writeHost(host, hostProfile(icc, iccSize), image, cms); });
}

bool ImageIOManager::loadFile(const std::string& utf8Path, cv::Mat& image, Zanther::FileInfo& info,
                              ColorManagementSystem& cms)
{
    std::string failure;
    return loadFile(utf8Path, image, info, cms, failure);
}

// `failure` must come in empty: ImageFileReader::read takes any text in it as a sign that the read
// failed.
bool ImageIOManager::loadFile(const std::string& utf8Path, cv::Mat& image, Zanther::FileInfo& info,
                              ColorManagementSystem& cms, std::string& failure)
{
    return guardedRead("ImageIOManager::loadFile()", failure, [&] {
        return Imagecore::detail::ImageFileReader::read(utf8Path, image, info, cms, failure);
    });
}

bool ImageIOManager::loadOpenedFile(int fd, const std::string& utf8Path, cv::Mat& image, Zanther::FileInfo& info,
                                    ColorManagementSystem& cms, std::string& failure)
{
    using Imagecore::detail::FileBytes;
    return guardedRead("ImageIOManager::loadOpenedFile()", failure, [&] {
        // A negative descriptor is not read; the reader gets a default FileBytes instead.
        // Otherwise pixels and metadata come from the descriptor's bytes, and utf8Path is what
        // `info` records as the path.
        return Imagecore::detail::ImageFileReader::read(fd >= 0 ? FileBytes::read(fd) : FileBytes(), utf8Path, image,
                                                        info, cms, failure);
    });
}

bool ImageIOManager::saveFile(const std::string& path, const cv::Mat& image, Zanther::FileInfo& info,
                              ColorManagementSystem& cms, const std::map<std::string, std::string>& options)
{
    std::string failure;
    return saveFile(path, image, info, cms, options, failure);
}

bool ImageIOManager::saveFile(const std::string& path, const cv::Mat& image, Zanther::FileInfo& info,
                              ColorManagementSystem& cms, const std::map<std::string, std::string>& options,
                              std::string& failure)
{
    // Encoding and writing draw nothing: the windows draw and take input meanwhile.
    const TGLDriverLock::Pause encoding;
    // The pause lasts until this function returns. Input handled meanwhile must leave `image` and
    // `info` alone, because write() reads both by reference.
    const bool ok = guarded("ImageIOManager::saveFile()", [&] {
        return Imagecore::detail::ImageFileWriter::write(path, image, info, cms, options, failure);
    });
    if (!ok && failure.empty())
        failure = "The image could not be saved.";
    return ok;
}

std::string ImageIOManager::saveRefusal(const std::string& path)
{
    // Resolves a "file:" URL just as write() does, so the answer concerns the file a save would
    // really replace.
    return Imagecore::detail::FileReplacement::refusal(Imagecore::detail::ImageFileWriter::localPath(path));
}

std::unique_ptr<QIODevice> ImageIOManager::openBounded(const QString& path)
{
    auto file = std::make_unique<Imagecore::detail::CountingDevice<QFile>>(path);
    file->open(QIODevice::ReadOnly);
    return bounded(std::move(file));
}

std::unique_ptr<QIODevice> ImageIOManager::openBounded(int fd)
{
    auto file = std::make_unique<Imagecore::detail::CountingDevice<QFile>>();
    // DontCloseHandle leaves the descriptor with the caller, who must keep it open as long as the
    // returned device may be the file itself. Only a patched copy in memory is independent of it.
    file->open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle);
    return bounded(std::move(file));
}

QSize ImageIOManager::getImageSize(const QString& path)
{
    // Set before the guarded call, so an exception gives the same (-1, -1) as a file that cannot
    // be opened; the result of guarded() is not needed.
    QSize size(-1, -1);
    guarded("ImageIOManager::getImageSize()", [&] {
        size = Imagecore::detail::ImageFileReader::storedSize(path.toStdString());
        return true;
    });
    return size;
}

// Applies the same budget as the reader, so a size known beforehand can be refused without opening
// the file.
bool ImageIOManager::fitsPixelBudget(const QSize& size, std::string& failure)
{
    return Imagecore::detail::PixelBudget::fits(size.width(), size.height(), failure);
}

// Both overloads end in TextureFile::write, this one with a file name as the source and the next
// with a matrix already in memory.
bool ImageIOManager::generateMipImageTIFFFile(const QString& inputImageFile, const QString& outputImageTIFFFile)
{
    return guarded("ImageIOManager::generateMipImageTIFFFile()", [&] {
        return Imagecore::detail::TextureFile::write(inputImageFile, outputImageTIFFFile);
    });
}

bool ImageIOManager::generateMipImageTIFFFile(const cv::Mat& image, const QString& outputImageTIFFFile)
{
    return guarded("ImageIOManager::generateMipImageTIFFFile()", [&] {
        return Imagecore::detail::TextureFile::write(image, outputImageTIFFFile);
    });
}
