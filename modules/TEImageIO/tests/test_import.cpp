// Image import on a real image server: a table of real files (formats,
// depths, grey, palette, orientation, broken and missing files), the size
// cap on generated large files, re-reading, schemes and the output's label.
#include "ImageIOTestSupport.h"
#include "CutOutEdge.h"
#include "CvUtils.h"
#include "ImageIOManager.h"
#include "TImpServer.h"

#include <QColor>
#include <QFile>
#include <QScopeGuard>
#include <QThread>
#include <QImage>
#include <QtEndian>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <sys/resource.h>

using namespace filetest;
using namespace imageiotest;

namespace {

class ImageImport : public ImageIOTest
{
protected:
    // The worker's cap on this machine.
    static int sizeLimit()
    {
        return TImageImportWorker::sizeLimitFor(TImpServer::gpuRenderer(), TImpServer::glMaxTextureSize(),
                                                TImpServer::cpuRamKB());
    }
};

// A palette PNG of the photo's colours reduced to 16 levels, and those colours.
cv::Mat writePalettePng(const QString& file, const cv::Mat& rgb8)
{
    QImage indexed(rgb8.cols, rgb8.rows, QImage::Format_Indexed8);
    QVector<QRgb> table;
    for (int i = 0; i < 64; ++i)
        table.append(qRgb((i & 3) * 85, ((i >> 2) & 3) * 85, ((i >> 4) & 3) * 85));
    indexed.setColorTable(table);
    cv::Mat expected(rgb8.size(), CV_8UC3);
    for (int y = 0; y < rgb8.rows; ++y)
        for (int x = 0; x < rgb8.cols; ++x) {
            const cv::Vec3b p = rgb8.at<cv::Vec3b>(y, x);
            const int r = (p[0] + 42) / 85, g = (p[1] + 42) / 85, b = (p[2] + 42) / 85;
            indexed.setPixel(x, y, uint(r | g << 2 | b << 4));
            expected.at<cv::Vec3b>(y, x) = cv::Vec3b(uchar(r * 85), uchar(g * 85), uchar(b * 85));
        }
    EXPECT_TRUE(indexed.save(file, "PNG"));
    return expected;
}

// The file as the core's reader gives it (for a photo with a colour profile).
cv::Mat readByTheCore(const std::string& file)
{
    cv::Mat image;
    Zanther::FileInfo info;
    ColorManagementSystem cms;
    EXPECT_TRUE(ImageIOManager::loadFile(file, image, info, cms));
    return image;
}

// The process's peak resident memory so far.
long peakMemoryKB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

cv::Mat cutFile(const QString& from, const QString& to)
{
    const QByteArray bytes = fileBytes(from);
    EXPECT_TRUE(writeBytes(to, bytes.left(bytes.size() / 2)));
    return cv::Mat();
}

quint32 crc32(const QByteArray& bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void putBigEndian(QByteArray& bytes, int at, quint32 value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes[at + i] = char(value >> (8 * (size - 1 - i)));
}

// A small real file of that kind whose header then declares width x height:
// a few hundred bytes that claim a huge image.
QByteArray declaring(const char* kind, quint32 width, quint32 height)
{
    const cv::Mat tiny(8, 8, CV_8UC3, cv::Scalar(40, 120, 200));
    std::vector<uchar> encoded;
    EXPECT_TRUE(cv::imencode(kind, tiny, encoded));
    QByteArray bytes(reinterpret_cast<const char*>(encoded.data()), int(encoded.size()));
    if (QByteArray(kind) == ".jpg") {
        const int sof = bytes.indexOf(QByteArray("\xFF\xC0", 2));
        putBigEndian(bytes, sof + 5, height, 2);
        putBigEndian(bytes, sof + 7, width, 2);
    } else if (QByteArray(kind) == ".png") {
        putBigEndian(bytes, 16, width, 4);
        putBigEndian(bytes, 20, height, 4);
        putBigEndian(bytes, 29, crc32(bytes.mid(12, 17)), 4);
    } else {
        // Little-endian TIFF: the first directory's width, length and rows per strip.
        const int ifd = int(qFromLittleEndian<quint32>(bytes.constData() + 4));
        const int entries = qFromLittleEndian<quint16>(bytes.constData() + ifd);
        for (int i = 0; i < entries; ++i) {
            const int entry = ifd + 2 + 12 * i;
            const quint16 tag = qFromLittleEndian<quint16>(bytes.constData() + entry);
            const quint16 type = qFromLittleEndian<quint16>(bytes.constData() + entry + 2);
            const quint32 value = tag == 256 ? width : tag == 257 || tag == 278 ? height : 0;
            if (value == 0)
                continue;
            if (type == 3)
                qToLittleEndian<quint16>(quint16(value), bytes.data() + entry + 8);
            else
                qToLittleEndian<quint32>(value, bytes.data() + entry + 8);
        }
    }
    return bytes;
}

// A PNG whose signature is right and whose header chunk is garbage.
QByteArray damagedHeaderPng()
{
    QByteArray bytes = declaring(".png", 8, 8);
    bytes.replace(12, 4, "IHDX");
    return bytes;
}

} // namespace

// Each file gives the right pixels (16-bit RGB, with the alpha where it hides something, upright) and the file record,
// or a clear error that leaves the output and the record of the last good file.
TEST_F(ImageImport, ReadsRealFilesOrFailsClearly)
{
    const cv::Mat chelsea8 = photo8("chelsea.png");
    const cv::Mat astronaut8 = photo8("astronaut.png");
    ASSERT_TRUE(writeWithOiio(path("eight.tif"), chelsea8));
    const cv::Mat fine = fine16("chelsea.png");
    ASSERT_TRUE(writeWithOiio(path("sixteen.tif"), fine));
    ASSERT_TRUE(writeWithOiio(path("grey.png"), grey(astronaut8)));
    const cv::Mat greyAlpha = withAlphaRamp(grey(astronaut8));
    ASSERT_TRUE(writeWithOiio(path("greyalpha.png"), greyAlpha));
    ASSERT_TRUE(writeWithOiio(path("rgba.png"), withAlphaRamp(chelsea8)));
    ASSERT_TRUE(writeWithOiio(path("opaque.png"), CvUtils::convertC3ToC4(chelsea8)));
    const cv::Mat palette = writePalettePng(qpath("palette.png"), chelsea8);
    // Stored sideways; orientation 6 turns it a quarter clockwise.
    ASSERT_TRUE(writeWithOiio(path("turned.jpg"), photo8("rocket.jpg"),
                              [](OIIO::ImageSpec& spec) { spec.attribute("Orientation", 6); }));
    cv::Mat turned;
    cv::rotate(readRaw(path("turned.jpg")).pixels, turned, cv::ROTATE_90_CLOCKWISE);
    cutFile(QString::fromStdString(photoPath("rocket.jpg")), qpath("cut.jpg"));
    cutFile(QString::fromStdString(photoPath("coffee.png")), qpath("cut.png"));
    ASSERT_TRUE(writeBytes(qpath("notes.jpg"), "This is not an image.\n"));
    for (const char* kind : {".jpg", ".png", ".tif"})
        ASSERT_TRUE(writeBytes(qpath(QString("bomb") + kind), declaring(kind, 60000, 60000)));
    ASSERT_TRUE(writeBytes(qpath("damaged.png"), damagedHeaderPng()));
    QByteArray damagedProfile = ColorProfile::sRGB().icc();
    qToBigEndian<quint32>(74544, damagedProfile.data()); // beyond its bytes
    ASSERT_TRUE(writeWithOiio(path("damaged profile.tif"), chelsea8, [&](OIIO::ImageSpec& spec) {
        spec.attribute("ICCProfile", OIIO::TypeDesc(OIIO::TypeDesc::UINT8, damagedProfile.size()),
                       damagedProfile.constData());
    }));
    const char* const tooLarge = "the image is too large (60000 \u00d7 60000 pixels)";

    struct Case
    {
        const char* what;
        QUrl source;
        cv::Mat expected; // empty: the read fails
        double tolerance;
        QSize stored;     // the record's size
        const char* reason = nullptr; // why a failed read failed, as the person is told
        const char* notice = "";      // what an open that succeeds says
    };
    const QUrl photo = QUrl::fromLocalFile(QString::fromStdString(photoPath("rocket.jpg")));
    const QList<Case> cases{
        {"JPEG with a colour profile", photo, readByTheCore(photoPath("rocket.jpg")), 0, {640, 427}},
        {"PNG", QUrl::fromLocalFile(QString::fromStdString(photoPath("coffee.png"))), photo16("coffee.png"), 0,
         {600, 400}},
        {"missing file", url("missing.png"), {}, 0, {}, "the file does not exist"},
        {"8-bit TIFF", url("eight.tif"), to16(chelsea8), 0, {451, 300}},
        {"truncated JPEG", url("cut.jpg"), {}, 0, {}, "the file is damaged or incomplete"},
        {"16-bit TIFF", url("sixteen.tif"), fine, 0, {451, 300}},
        {"not an image", url("notes.jpg"), {}, 0, {}, "it is not an image file the program can read"},
        {"grey PNG", url("grey.png"), to16(greyToRgb(grey(astronaut8))), 0, {512, 512}},
        {"truncated PNG", url("cut.png"), {}, 0, {}, "the file is damaged or incomplete"},
        {"grey and alpha PNG", url("greyalpha.png"), to16(greyToRgb(greyAlpha)), 257, {512, 512}},
        {"RGBA PNG", url("rgba.png"), to16(withAlphaRamp(chelsea8)), 257, {451, 300}},
        {"RGBA PNG opaque everywhere", url("opaque.png"), to16(chelsea8), 0, {451, 300}},
        {"palette PNG", url("palette.png"), to16(palette), 0, {451, 300}},
        {"TIFF with a damaged colour profile", url("damaged profile.tif"), to16(chelsea8), 0, {451, 300}, nullptr,
         "The photo's colour profile is damaged and was left out; the photo opens as sRGB."},
        {"orientation 6 JPEG", url("turned.jpg"), turned, 2 * 257, {640, 427}},
        {"JPEG declaring 60000 x 60000", url("bomb.jpg"), {}, 0, {}, tooLarge},
        {"PNG declaring 60000 x 60000", url("bomb.png"), {}, 0, {}, tooLarge},
        {"TIFF declaring 60000 x 60000", url("bomb.tif"), {}, 0, {}, tooLarge},
        {"PNG signature, damaged header", url("damaged.png"), {}, 0, {}, "the file is damaged or incomplete"},
    };

    TSMat lastGood;
    QString lastGoodPath;
    const long peakBefore = peakMemoryKB();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Done done = open(c.source);
        const TSMat output = m_import.output();
        if (c.expected.empty()) {
            EXPECT_FALSE(done.ok);
            EXPECT_EQ(done.msg, QStringLiteral("Cannot open \"%1\": %2.").arg(c.source.fileName(), c.reason));
            EXPECT_TRUE(output == lastGood);
            EXPECT_EQ(QString::fromStdString(Workspace::m_fileInfo.path), lastGoodPath);
            continue;
        }
        EXPECT_TRUE(done.ok) << done.msg.toStdString();
        EXPECT_EQ(done.msg, c.notice);
        EXPECT_EQ(Workspace::m_fileInfo.iccLeftOut, *c.notice != 0);
        // Three channels, and the alpha as a fourth where some of it is transparent.
        ASSERT_EQ(output.mat().type(), CV_MAKETYPE(CV_16U, c.expected.channels()));
        EXPECT_LE(maxDiff(output.mat(), c.expected), c.tolerance);
        EXPECT_EQ(output.name(), c.source.fileName());
        EXPECT_EQ(output.scale(), 1.f);
        EXPECT_NE(output.uid(), 0u);
        EXPECT_EQ(QSize(Workspace::m_fileInfo.spec.width, Workspace::m_fileInfo.spec.height), c.stored);
        lastGood = output;
        lastGoodPath = QString::fromStdString(Workspace::m_fileInfo.path);
    }
    EXPECT_EQ(TImageExportWorker::orientationOf(Workspace::m_fileInfo), 6);
    // The refused files allocated nothing for their claimed pixels (one
    // 16-bit plane of them alone would be 7.2 GB).
    EXPECT_LT(peakMemoryKB() - peakBefore, 256 * 1024);
}

// Strips longer than the cap keep a side of one pixel and the cap on the
// other: an image the GPU can hold, never an empty one.
TEST_F(ImageImport, ThinStripsAreCappedToAnImageTheGpuHolds)
{
    const int limit = sizeLimit();
    ASSERT_LT(limit, 60000);
    for (const cv::Size size : {cv::Size(1, 60000), cv::Size(60000, 1)}) {
        SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
        cv::Mat strip(size, CV_8UC3);
        for (int i = 0; i < int(strip.total()); ++i)
            strip.at<cv::Vec3b>(i) = cv::Vec3b(uchar(i), uchar(i / 256), 90);
        const QString name = QString("strip-%1x%2.png").arg(size.width).arg(size.height);
        ASSERT_TRUE(writeWithOiio(path(name), strip));
        const Done done = open(url(name));
        ASSERT_TRUE(done.ok) << done.msg.toStdString();
        const cv::Mat output = m_import.output().mat();
        EXPECT_EQ(output.size(), size.width == 1 ? cv::Size(1, limit) : cv::Size(limit, 1));
        EXPECT_LE(std::max(output.cols, output.rows), TImpServer::glMaxTextureSize());
        EXPECT_EQ(Workspace::m_fileInfo.spec.width, size.width);
    }
}

// The cap comes from the real GPU and memory: a longer side is scaled down
// (cubic, both sides by one factor), a side at the cap is kept.
TEST_F(ImageImport, LargeFilesAreCappedBySizeLimit)
{
    const int limit = sizeLimit();
    ASSERT_GE(limit, 2000);
    cv::Mat wide(300, limit + 500, CV_8UC3);
    for (int y = 0; y < wide.rows; ++y)
        for (int x = 0; x < wide.cols; ++x)
            wide.at<cv::Vec3b>(y, x) = cv::Vec3b(uchar(x * 7), uchar(y * 3), uchar((x + y) % 256));
    cv::Mat tall;
    cv::transpose(wide.colRange(0, limit), tall);

    struct Case
    {
        const char* what;
        cv::Mat pixels;
        bool resized;
    };
    for (const Case& c : {Case{"longer than the cap", wide, true}, Case{"at the cap", tall, false}}) {
        SCOPED_TRACE(c.what);
        const QString name = QString("%1.png").arg(c.resized ? "wide" : "tall");
        ASSERT_TRUE(writeWithOiio(path(name), c.pixels));
        ASSERT_TRUE(open(url(name)).ok);
        cv::Mat expected = to16(c.pixels);
        if (c.resized) {
            const float scale = float(limit) / float(std::max(c.pixels.cols, c.pixels.rows));
            cv::resize(expected.clone(), expected, cv::Size(), scale, scale, cv::INTER_CUBIC);
        }
        const cv::Mat output = m_import.output().mat();
        EXPECT_EQ(std::max(output.cols, output.rows), limit);
        EXPECT_EQ(maxDiff(output, expected), 0);
        EXPECT_EQ(m_import.output().scale(), 1.f);
        EXPECT_EQ(Workspace::m_fileInfo.spec.width, c.pixels.cols); // the record keeps the stored size
    }
}

// A cut-out longer than the cap: the scaling weights its colour by its
// alpha, so its soft edge is the same whatever is stored under its
// transparent pixels, and its alpha is scaled as it is.
TEST_F(ImageImport, ACappedCutOutKeepsItsEdgeWhateverIsHidden)
{
    const int limit = sizeLimit();
    const int side = limit + limit / 2;
    const auto opened = [&](int hidden) {
        cv::Mat small = cutouttest::softCutOut(300, 2, hidden), cutOut;
        cv::resize(small, cutOut, cv::Size(side, 300), 0, 0, cv::INTER_NEAREST);
        const QString name = QString("cutout-%1.png").arg(hidden);
        EXPECT_TRUE(writeWithOiio(path(name), cutOut));
        EXPECT_TRUE(open(url(name)).ok);
        return std::make_pair(cutOut, m_import.output().mat().clone());
    };
    const auto [overBlack, blackOut] = opened(0);
    const auto [overGrey, greyOut] = opened(128);
    ASSERT_EQ(blackOut.type(), CV_16UC4);
    ASSERT_EQ(std::max(blackOut.cols, blackOut.rows), limit);
    cv::Mat scaled;
    cv::resize(overBlack, scaled, blackOut.size(), 0, 0, cv::INTER_CUBIC);
    cv::Mat alpha, expectedAlpha;
    cv::extractChannel(blackOut, alpha, 3);
    cv::extractChannel(scaled, expectedAlpha, 3);
    alpha.convertTo(alpha, CV_8U, 1.0 / 257.0);
    EXPECT_LE(cv::norm(alpha, expectedAlpha, cv::NORM_INF), 1.0) << "the alpha scaled as it is";
    EXPECT_LE(cutouttest::visibleDifference(blackOut, greyOut, scaled), 0.02);
}

TEST(ImageImportSizeLimit, ByRendererTextureSizeAndMemory)
{
    const int gb16 = 16 * 1024 * 1024;
    const int threshold = 4120576;
    struct Case
    {
        const char* renderer;
        int maxTextureSize;
        int ramKB;
        int limit;
    };
    const Case cases[] = {
        {"Intel(R) HD Graphics 4600", 16384, gb16, 4000},
        {"Intel(R) HD Graphics 4600", 2048, gb16, 2048},
        {"Intel(R) HD Graphics 4600", 1024, gb16, 2000},
        {"intel hd graphics 4600", 16384, 1024, 4000},
        {"Intel(R) HD Graphics 5000", 16384, gb16, 8000},
        {"llvmpipe (LLVM 15.0.6, 256 bits)", 16384, gb16, 8000},
        {"", 16384, threshold, 4000},
        {"", 16001, threshold + 1, 8000},
        {"", 16000, gb16, 4000},
        {"", 8192, gb16, 4000},
        {"", 8001, 1024, 4000},
        {"", 8000, threshold, 4000},
        {"", 4096, gb16, 2000},
        {"", 4096, threshold, 4000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TImageImportWorker::sizeLimitFor(c.renderer, c.maxTextureSize, c.ramKB), c.limit)
            << c.renderer << " " << c.maxTextureSize << " " << c.ramKB;
}

// The default empty URL succeeds at once with no image; other schemes fail
// and keep the image read before, as does the empty URL once a file was read.
TEST_F(ImageImport, OnlyFileUrlsAreRead)
{
    Done done = runOutput(m_import);
    EXPECT_TRUE(done.ok);
    EXPECT_TRUE(m_import.output().isEmpty());

    ASSERT_TRUE(open(QUrl::fromLocalFile(QString::fromStdString(photoPath("coffee.png")))).ok);
    const TSMat read = m_import.output();
    for (const QUrl& other : {QUrl("http://example.invalid/coffee.png"), QUrl("qrc:/TEImageIO/coffee.png"), QUrl()}) {
        SCOPED_TRACE(other.toString().toStdString());
        done = open(other);
        EXPECT_FALSE(done.ok);
        EXPECT_EQ(done.msg, "ERROR - URL in wrong scheme!!!");
        EXPECT_TRUE(m_import.output() == read);
    }
    EXPECT_TRUE(m_import.metaData().isEmpty());
}

// The same unchanged file is not read again; once it changed on disk it is,
// and the new image has a new uid.
TEST_F(ImageImport, ReopensAFileOnlyWhenItChanged)
{
    ASSERT_TRUE(writeWithOiio(path("photo.png"), photo8("coffee.png")));
    ASSERT_TRUE(open(url("photo.png")).ok);
    const TSMat first = m_import.output();
    int outputs = 0;
    QObject::connect(&m_import, &TEffect::outputChanged, [&] { ++outputs; });

    ASSERT_TRUE(runOutput(m_import).ok);
    EXPECT_TRUE(m_import.output() == first);
    EXPECT_EQ(outputs, 0);

    // Another image under the same name, with another modification time.
    ASSERT_TRUE(writeWithOiio(path("photo.png"), photo8("chelsea.png")));
    QFile file(qpath("photo.png"));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    file.close();
    ASSERT_TRUE(runOutput(m_import).ok);
    EXPECT_EQ(outputs, 1);
    EXPECT_NE(m_import.output().uid(), first.uid());
    EXPECT_EQ(maxDiff(m_import.output().mat(), photo16("chelsea.png")), 0);
}

// One open at a time, the last one asked: an open asked while one reads
// ends it (cancelled, no message, its photo never the output), and a cancel
// that comes after the reader answered still keeps the photo out; a file
// that cannot be read is no cancel.
TEST_F(ImageImport, AnOpenEndsTheOneBeforeAndACancelCountsWheneverItComes)
{
    using Outcome = ImageReaderProcess::Outcome;
    ASSERT_TRUE(writeWithOiio(path("first.png"), photo8("coffee.png")));
    ASSERT_TRUE(writeWithOiio(path("second.png"), photo8("chelsea.png")));
    struct Ended
    {
        QString tag;
        bool ok;
        Outcome outcome;
        QString msg;
    };
    QList<Ended> ended;
    QObject::connect(&m_import, &TEffect::procDone, [&](const QString& tag, bool ok, const QString& msg) {
        ended.append({tag, ok, m_import.outcome(), msg});
    });
    const auto endedAs = [&](int at, const QString& tag, bool ok, Outcome outcome) {
        ASSERT_GT(ended.size(), at);
        EXPECT_EQ(ended[at].tag, tag);
        EXPECT_EQ(ended[at].ok, ok) << tag.toStdString();
        EXPECT_EQ(ended[at].outcome, outcome) << tag.toStdString();
        if (outcome == Outcome::Cancelled)
            EXPECT_EQ(ended[at].msg, QString()) << tag.toStdString();
    };

    qputenv("ZV_READER_SEAM", "hold");
    const auto seam = qScopeGuard([] { qunsetenv("ZV_READER_SEAM"); });
    m_import.setsrcUrl(url("first.png"));
    m_import.procOutput("first");
    m_import.setsrcUrl(url("second.png"));
    m_import.procOutput("second");
    ASSERT_TRUE(effecttest::waitFor([&] { return ended.size() == 2 && !m_import.isBusy(); }));
    endedAs(0, "first", false, Outcome::Cancelled);
    endedAs(1, "second", true, Outcome::Read);
    EXPECT_EQ(m_import.output().mat().size(), cv::Size(451, 300));
    qunsetenv("ZV_READER_SEAM");

    m_import.setsrcUrl(url("first.png"));
    m_import.procOutput("late");
    // The reader answers while the GUI thread does other work; the cancel comes after.
    QThread::sleep(3);
    m_import.cancelOpen();
    ASSERT_TRUE(effecttest::waitFor([&] { return ended.size() == 3 && !m_import.isBusy(); }));
    endedAs(2, "late", false, Outcome::Cancelled);
    EXPECT_EQ(m_import.output().mat().size(), cv::Size(451, 300));

    m_import.setsrcUrl(url("missing.png"));
    m_import.procOutput("missing");
    ASSERT_TRUE(effecttest::waitFor([&] { return ended.size() == 4 && !m_import.isBusy(); }));
    endedAs(3, "missing", false, Outcome::Refused);
    EXPECT_FALSE(ended[3].msg.isEmpty());
}

// The name is the decoded file name; the uid stays with the URL and file.
TEST_F(ImageImport, LabelsTheImageWithTheDecodedFileName)
{
    ASSERT_TRUE(writeWithOiio(path("my photo #1.png"), photo8("chelsea.png")));
    const QUrl source = url("my photo #1.png");
    ASSERT_TRUE(source.toString(QUrl::FullyEncoded).contains("my%20photo%20%231.png"));
    ASSERT_TRUE(open(source).ok);
    EXPECT_EQ(m_import.output().name(), "my photo #1.png");
    EXPECT_EQ(m_import.output().mat().size(), cv::Size(451, 300));

    TImageImport second;
    second.setsrcUrl(source);
    ASSERT_TRUE(runOutput(second).ok);
    EXPECT_EQ(second.output().uid(), m_import.output().uid());
}
