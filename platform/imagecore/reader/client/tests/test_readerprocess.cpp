// The reader process: what it hands back is what an in-process read gives
// (pixels and the whole file record); a reader that aborts, runs out of
// memory, makes no progress or is cancelled ends the read with a sentence
// naming the file, and the program goes on. A reader holds its own
// descriptors and a few variables alone, bounds itself, is the kernel's first
// choice when memory runs out, and once it has its file it opens no other,
// connects nothing and starts nothing.
#include "CameraPhoto.h"
#include "FileInfoCodec.h"
#include "ImageFileTestSupport.h"
#include "ImageIOManager.h"
#include "ImageReaderProcess.h"
#include "PixelBudget.h"
#include "ReaderChild.h"
#include "ReaderMessage.h"
#include "ReaderProcesses.h"
#include "ReaderReply.h"
#include "ReaderSpawn.h"
#include "ReaderText.h"
#include "ReplyMemory.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <exiv2/exiv2.hpp>
#include <functional>
#include <future>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace Imagecore::detail;

namespace {

class ReaderProcess : public ::testing::Test
{
public:
    std::string path(const char* name) const { return QDir(m_dir.path()).filePath(name).toStdString(); }

protected:
    void TearDown() override { qunsetenv("ZV_READER_SEAM"); }

    QTemporaryDir m_dir;
};

// The reader `child` asked for the photo (or what `kind` asks) at `path`
// under `seam`: its end, its answer and the memory file that came with it
// (-1: none; closed with it).
struct Asked
{
    ReaderChild::End end = ReaderChild::End::NotStarted;
    ReaderMessage::Answer answer;
    int fd = -1;

    Asked(ReaderChild& child, const std::string& seam, const std::string& path, std::chrono::milliseconds limit,
          ReaderMessage::Kind kind = ReaderMessage::Kind::Photo)
    {
        ReaderMessage::Request request;
        request.kind = kind;
        request.seam = QString::fromStdString(seam);
        request.path = QString::fromStdString(path);
        const int file = openForReader(path);
        QByteArray bytes;
        end = child.ask(ReaderMessage::encode(request), file, limit, {}, bytes, fd);
        if (file >= 0)
            close(file);
        if (end == ReaderChild::End::Answered)
            EXPECT_TRUE(ReaderMessage::decode(bytes, answer));
    }
    ~Asked()
    {
        if (fd >= 0)
            close(fd);
    }
};

// A JPEG with every kind of metadata the program carries: EXIF (GPS too) and
// a profile from the camera, IPTC keywords, XMP of a namespace Exiv2 does not
// know (an alternative-language title, a bag of subjects) and two comments.
std::string describedJpeg(const std::string& path)
{
    if (!zvtest::writeCameraPhoto(path, filetest::photo8("coffee.png")))
        return {};
    auto image = Exiv2::ImageFactory::open(path);
    image->readMetadata();
    image->iptcData()["Iptc.Application2.Keywords"] = "cup";
    Exiv2::XmpProperties::registerNs("http://zanther.test/reader/", "zreader");
    Exiv2::XmpData& xmp = image->xmpData();
    xmp["Xmp.dc.title"] = "lang=x-default A cup";
    Exiv2::XmpArrayValue subjects(Exiv2::xmpBag);
    subjects.read("coffee");
    subjects.read("morning");
    xmp.add(Exiv2::XmpKey("Xmp.dc.subject"), &subjects);
    xmp["Xmp.zreader.Brew"] = "strong";
    image->setComment("first comment");
    image->writeMetadata();
    // The namespace must reach the program from the reader alone.
    Exiv2::XmpProperties::unregisterNs("http://zanther.test/reader/");
    return path;
}

std::vector<std::string> datumTexts(const Zanther::FileInfo& info)
{
    std::vector<std::string> texts;
    for (const auto& datum : info.metadata.exif)
        texts.push_back(datum.key() + "=" + datum.toString());
    for (const auto& datum : info.metadata.iptc)
        texts.push_back(datum.key() + "=" + datum.toString());
    for (const auto& datum : info.metadata.xmp)
        texts.push_back(datum.key() + "=" + datum.toString());
    texts.insert(texts.end(), info.metadata.comments.begin(), info.metadata.comments.end());
    for (const OIIO::ParamValue& attribute : info.spec.extra_attribs)
        texts.push_back(attribute.name().string() + ":" + attribute.type().c_str() + "=" + attribute.get_string(0));
    return texts;
}

void expectSameRead(const std::string& file, const char* what)
{
    SCOPED_TRACE(what);
    cv::Mat apart;
    Zanther::FileInfo apartInfo;
    std::string failure;
    ASSERT_EQ(ImageReaderProcess::read(file, apart, apartInfo, failure), ImageReaderProcess::Outcome::Read) << failure;
    ColorManagementSystem cms;
    cv::Mat here;
    Zanther::FileInfo hereInfo;
    ASSERT_TRUE(ImageIOManager::loadFile(file, here, hereInfo, cms));

    ASSERT_EQ(apart.type(), here.type());
    ASSERT_EQ(apart.size(), here.size());
    EXPECT_EQ(cv::norm(apart, here, cv::NORM_INF), 0.0);
    EXPECT_EQ(apartInfo.path, hereInfo.path);
    EXPECT_EQ(apartInfo.format, hereInfo.format);
    EXPECT_EQ(apartInfo.icc, hereInfo.icc);
    EXPECT_EQ(apartInfo.iccLeftOut, hereInfo.iccLeftOut);
    EXPECT_EQ(apartInfo.spec.width, hereInfo.spec.width);
    EXPECT_EQ(apartInfo.spec.height, hereInfo.spec.height);
    EXPECT_EQ(apartInfo.spec.nchannels, hereInfo.spec.nchannels);
    EXPECT_EQ(apartInfo.spec.format, hereInfo.spec.format);
    EXPECT_EQ(apartInfo.spec.channelnames, hereInfo.spec.channelnames);
    EXPECT_EQ(datumTexts(apartInfo), datumTexts(hereInfo));
    EXPECT_EQ(apartInfo.metadata.xmp.xmpPacket(), hereInfo.metadata.xmp.xmpPacket());
}

TEST_F(ReaderProcess, HandsBackWhatAnInProcessReadGives)
{
    const std::string jpeg = describedJpeg(path("described.jpg"));
    ASSERT_FALSE(jpeg.empty());
    expectSameRead(jpeg, "JPEG with EXIF, IPTC, XMP of its own namespace and a comment");

    const std::string tiff = path("camera16.tif");
    {
        OIIO::ImageSpec spec(300, 200, 4, OIIO::TypeDesc::UINT16);
        spec.attribute("Orientation", 6);
        spec.attribute("Make", zvtest::kCameraMake);
        const cv::Mat rgba = filetest::withAlphaRamp(filetest::fine16("chelsea.png"));
        cv::Mat sized;
        cv::resize(rgba, sized, cv::Size(300, 200));
        auto out = OIIO::ImageOutput::create(tiff);
        ASSERT_TRUE(out && out->open(tiff, spec) && out->write_image(OIIO::TypeDesc::UINT16, sized.data) && out->close());
    }
    expectSameRead(tiff, "16-bit RGBA TIFF on its side");
    expectSameRead(filetest::photoPath("chelsea.png"), "PNG");
    expectSameRead(filetest::photoPath("rocket.jpg"), "camera JPEG");
    expectSameRead(filetest::photoPath("chelsea-cmyk.jpg"), "CMYK JPEG");

    // Codings whose decoders take other paths than the first read loaded.
    const cv::Mat bgr = cv::imread(filetest::photoPath("coffee.png"));
    const std::string progressive = path("progressive.jpg");
    ASSERT_TRUE(cv::imwrite(progressive, bgr, {cv::IMWRITE_JPEG_PROGRESSIVE, 1}));
    expectSameRead(progressive, "progressive JPEG");
    const std::string tiff8 = path("photo8.tif");
    ASSERT_TRUE(cv::imwrite(tiff8, bgr));
    expectSameRead(tiff8, "8-bit TIFF");
    const std::string profiled = path("profiled.png");
    {
        QFile icc(QString::fromStdString(filetest::photoPath("profiles/colord-sRGB-v4.icc")));
        ASSERT_TRUE(icc.open(QIODevice::ReadOnly));
        const QByteArray profile = icc.readAll();
        OIIO::ImageSpec spec(bgr.cols, bgr.rows, 3, OIIO::TypeDesc::UINT8);
        spec.attribute("ICCProfile", OIIO::TypeDesc(OIIO::TypeDesc::UINT8, profile.size()), profile.constData());
        const cv::Mat rgb = filetest::photo8("coffee.png");
        auto out = OIIO::ImageOutput::create(profiled);
        ASSERT_TRUE(out && out->open(profiled, spec) && out->write_image(OIIO::TypeDesc::UINT8, rgb.data)
                    && out->close());
    }
    expectSameRead(profiled, "PNG with a colour profile");
    const std::string webp = path("photo.webp");
    if (cv::haveImageWriter(webp) && cv::imwrite(webp, bgr))
        expectSameRead(webp, "WebP");
}

TEST_F(ReaderProcess, ImageOutlivesTheReplyAndCopiesOnWrite)
{
    cv::Mat image;
    Zanther::FileInfo info;
    std::string failure;
    ASSERT_EQ(ImageReaderProcess::read(filetest::photoPath("coffee.png"), image, info, failure),
              ImageReaderProcess::Outcome::Read);
    cv::Mat kept = image;
    const cv::Mat before = image.clone();
    image.release();
    kept.setTo(cv::Scalar::all(7));
    EXPECT_EQ(cv::countNonZero(kept.reshape(1) != 7), 0);
    // A new size is set aside as any image's, not in the mapping.
    kept.create(before.rows * 2, before.cols * 2, before.type());
    kept.setTo(cv::Scalar::all(1));
    EXPECT_EQ(kept.rows, before.rows * 2);
}

TEST_F(ReaderProcess, RefusedFileSaysWhyAsLoadFileDoes)
{
    const std::string damaged = path("damaged.png");
    QFile file(QString::fromStdString(damaged));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(40, 'x'));
    file.close();

    cv::Mat image = cv::Mat::ones(2, 2, CV_16UC3);
    Zanther::FileInfo info;
    info.path = "kept";
    std::string failure;
    EXPECT_EQ(ImageReaderProcess::read(damaged, image, info, failure), ImageReaderProcess::Outcome::Refused);
    EXPECT_EQ(failure, "the file is damaged or incomplete");
    EXPECT_EQ(info.path, "kept");
    EXPECT_EQ(image.rows, 2);
}

// A reader that aborts, and one that tries to open a file by its path, to
// connect a socket, to start a program, to stat the file by its path or to
// make memory executable once its filter is on.
TEST_F(ReaderProcess, StoppedReaderIsToldWithTheFileName)
{
    for (const char* seam : {"abort", "open", "connect", "spawn", "stat", "exec-map"}) {
        SCOPED_TRACE(seam);
        qputenv("ZV_READER_SEAM", seam);
        cv::Mat image = cv::Mat::ones(2, 2, CV_16UC3);
        Zanther::FileInfo info;
        info.path = "kept";
        std::string failure;
        EXPECT_EQ(ImageReaderProcess::read(filetest::photoPath("coffee.png"), image, info, failure),
                  ImageReaderProcess::Outcome::Stopped);
        EXPECT_EQ(failure, "The photo could not be read: its reader stopped while reading \"coffee.png\".");
        EXPECT_EQ(info.path, "kept");
        EXPECT_EQ(image.rows, 2);
    }
}

// A cancel ends the read of its own token, whenever it comes, and no other:
// two held reads side by side, one cancelled while it reads, and a read
// whose token was cancelled before it began.
TEST_F(ReaderProcess, ACancelEndsOnlyTheReadOfItsToken)
{
    qputenv("ZV_READER_SEAM", "hold");
    struct Read
    {
        cv::Mat image;
        Zanther::FileInfo info;
        std::string failure;
        ImageReaderProcess::CancelToken cancel;
        std::future<ImageReaderProcess::Outcome> outcome;
    };
    Read cancelled, kept;
    for (Read* read : {&cancelled, &kept})
        read->outcome = std::async(std::launch::async, [read] {
            return ImageReaderProcess::read(filetest::photoPath("coffee.png"), read->image, read->info, read->failure,
                                            read->cancel);
        });
    ASSERT_EQ(cancelled.outcome.wait_for(std::chrono::seconds(2)), std::future_status::timeout);
    cancelled.cancel.cancel();
    ASSERT_EQ(cancelled.outcome.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_EQ(cancelled.outcome.get(), ImageReaderProcess::Outcome::Cancelled);
    EXPECT_TRUE(cancelled.image.empty());
    EXPECT_EQ(kept.outcome.get(), ImageReaderProcess::Outcome::Read) << kept.failure;
    EXPECT_FALSE(kept.image.empty());

    const ImageReaderProcess::CancelToken early;
    early.cancel();
    cv::Mat image;
    Zanther::FileInfo info;
    std::string failure;
    EXPECT_EQ(ImageReaderProcess::read(filetest::photoPath("coffee.png"), image, info, failure, early),
              ImageReaderProcess::Outcome::Cancelled);
    EXPECT_TRUE(image.empty());
}

// The reader under a small memory limit, on a photo that needs more.
TEST_F(ReaderProcess, ReaderAtItsMemoryLimitSaysSo)
{
    const std::string big = path("big.png");
    cv::Mat pixels(8000, 8000, CV_8UC3, cv::Scalar(10, 200, 30));
    ASSERT_TRUE(cv::imwrite(big, pixels));

    ReaderChild child(ImageReaderProcess::program().toStdString(), std::int64_t(600) << 20);
    EXPECT_EQ(Asked(child, "", big, std::chrono::seconds(60)).end, ReaderChild::End::OutOfMemory);
}

QString procText(pid_t pid, const char* what)
{
    QFile file(QString("/proc/%1/%2").arg(pid).arg(what));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

TEST_F(ReaderProcess, ReaderHoldsItsOwnDescriptorsAFewVariablesAndItsOwnLimits)
{
    // Neither marked close-on-exec nor the reader's.
    const int stray = open("/dev/null", O_RDONLY);
    ASSERT_GE(stray, 0);
    qputenv("DISPLAY", ":99");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nowhere");
    std::vector<pid_t> before = zvtest::runningReaders(getpid());
    ReaderChild child(ImageReaderProcess::program().toStdString(), ImageReaderProcess::memoryLimit());
    close(stray);
    qunsetenv("DISPLAY");
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    pid_t pid = -1;
    for (const pid_t reader : zvtest::runningReaders(getpid())) {
        if (std::find(before.begin(), before.end(), reader) == before.end())
            pid = reader;
    }
    ASSERT_GT(pid, 0);
    // Set by the reader itself as it starts.
    for (int look = 0; look < 200 && procText(pid, "oom_score_adj").trimmed() != "1000"; ++look)
        QThread::msleep(20);
    EXPECT_EQ(procText(pid, "oom_score_adj").trimmed(), "1000");
    const QString limits = procText(pid, "limits");
    const QString memory = QString::number(ImageReaderProcess::memoryLimit());
    EXPECT_TRUE(limits.contains(QRegularExpression("Max address space +" + memory + " +" + memory))) << limits.toStdString();
    EXPECT_TRUE(limits.contains(QRegularExpression("Max core file size +0 +0"))) << limits.toStdString();
    EXPECT_LE(ImageReaderProcess::memoryLimit(), PixelBudget::usableMemoryBytes() / 2);

    // What it opens itself while it loads its decoders comes and goes; an
    // inherited descriptor would stay.
    const auto descriptors = [pid] {
        QStringList fds = QDir(QString("/proc/%1/fd").arg(pid)).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
        std::sort(fds.begin(), fds.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
        return fds.join(' ').toStdString();
    };
    for (int look = 0; look < 200 && descriptors() != "0 1 2 4"; ++look)
        QThread::msleep(20);
    EXPECT_EQ(descriptors(), "0 1 2 4");
    const QStringList environment = procText(pid, "environ").split(QChar('\0'), Qt::SkipEmptyParts);
    for (const QString& variable : environment) {
        EXPECT_FALSE(variable.startsWith("DISPLAY=")) << variable.toStdString();
        EXPECT_FALSE(variable.startsWith("DBUS_SESSION_BUS_ADDRESS=")) << variable.toStdString();
        EXPECT_FALSE(variable.startsWith("HOME=")) << variable.toStdString();
    }
}

// The reader started ahead (as a program does when it starts) reads the
// next open, and asking again starts no other beside it.
TEST_F(ReaderProcess, ReaderStartedAheadReadsTheNextOpen)
{
    ImageReaderProcess::startSpare();
    ImageReaderProcess::startSpare();
    const int ahead = zvtest::waitingPhotoReader(getpid(), 30000);
    ASSERT_GT(ahead, 0);
    for (int look = 0; look < 200 && zvtest::runningPhotoReaders(getpid()).size() > 1; ++look)
        QThread::msleep(10);
    EXPECT_EQ(zvtest::runningPhotoReaders(getpid()), std::vector<int>{ahead});
    cv::Mat image;
    Zanther::FileInfo info;
    std::string failure;
    ASSERT_EQ(ImageReaderProcess::read(filetest::photoPath("coffee.png"), image, info, failure),
              ImageReaderProcess::Outcome::Read)
        << failure;
    for (int look = 0; look < 200 && zvtest::runs(ahead); ++look)
        QThread::msleep(10);
    EXPECT_FALSE(zvtest::runs(ahead)) << "the reader started ahead did not read the open";
    EXPECT_GT(zvtest::waitingPhotoReader(getpid(), 30000), 0) << "no reader is ready for the open after";
}

// A spare that died idle is replaced, unseen by the open.
TEST_F(ReaderProcess, DeadSpareIsReplacedWithoutAWord)
{
    cv::Mat image;
    Zanther::FileInfo info;
    std::string failure;
    ASSERT_EQ(ImageReaderProcess::read(filetest::photoPath("coffee.png"), image, info, failure),
              ImageReaderProcess::Outcome::Read);
    const std::vector<pid_t> spares = zvtest::runningReaders(getpid());
    ASSERT_FALSE(spares.empty());
    for (const pid_t spare : spares)
        ::kill(spare, SIGKILL);
    for (int look = 0; look < 200 && !zvtest::runningReaders(getpid()).empty(); ++look)
        QThread::msleep(10);
    image.release();
    EXPECT_EQ(ImageReaderProcess::read(filetest::photoPath("coffee.png"), image, info, failure),
              ImageReaderProcess::Outcome::Read)
        << failure;
    EXPECT_EQ(image.cols, 600);
}

// Cut at its newline, the name would be another file's.
TEST_F(ReaderProcess, NameWithANewlineReachesTheReaderWhole)
{
    ASSERT_TRUE(QFile::copy(QString::fromStdString(filetest::photoPath("rocket.jpg")), m_dir.filePath("a")));
    const std::string whole = path("a\nb.png");
    ASSERT_TRUE(QFile::copy(QString::fromStdString(filetest::photoPath("coffee.png")), QString::fromStdString(whole)));
    cv::Mat image;
    Zanther::FileInfo info;
    std::string failure;
    ASSERT_EQ(ImageReaderProcess::read(whole, image, info, failure), ImageReaderProcess::Outcome::Read) << failure;
    EXPECT_EQ(info.path, whole);
    EXPECT_EQ(info.format, "png");
    EXPECT_EQ(image.size(), cv::Size(600, 400));
}

// A reader asked what the other kind of reader is for ends unanswered.
TEST_F(ReaderProcess, EachReaderTakesOnlyItsOwnRequests)
{
    const struct
    {
        std::vector<std::string> arguments;
        ReaderMessage::Kind kind;
    } cases[] = {{{}, ReaderMessage::Kind::Picture}, {{"--pictures"}, ReaderMessage::Kind::Photo}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.kind));
        ReaderChild child(ImageReaderProcess::program().toStdString(), ImageReaderProcess::memoryLimit(),
                          c.arguments);
        const Asked asked(child, "", filetest::photoPath("coffee.png"), std::chrono::seconds(20), c.kind);
        EXPECT_EQ(asked.end, ReaderChild::End::Crashed);
        EXPECT_EQ(asked.fd, -1);
    }
}

// A reader working slowly reads on past the limit (40 s of work against 10
// s, which a reader loading its decoders on a busy machine is given too); a
// stuck one is ended.
TEST_F(ReaderProcess, ReaderIsEndedForNoProgressNotForTakingLong)
{
    ReaderChild slow(ImageReaderProcess::program().toStdString(), ImageReaderProcess::memoryLimit());
    const Asked slowly(slow, "slow", filetest::photoPath("coffee.png"), std::chrono::seconds(10));
    ASSERT_EQ(slowly.end, ReaderChild::End::Answered);
    EXPECT_EQ(slowly.answer.exit, ReaderMessage::Exit::Read);
    EXPECT_GE(slowly.fd, 0);
    ReaderChild stuck(ImageReaderProcess::program().toStdString(), ImageReaderProcess::memoryLimit());
    EXPECT_EQ(Asked(stuck, "hold", filetest::photoPath("coffee.png"), std::chrono::seconds(2)).end,
              ReaderChild::End::TimedOut);
    EXPECT_FALSE(stuck.started());
}

TEST(FileInfoCodec, RefusesBytesThatHoldNoWholeRecord)
{
    Zanther::FileInfo info;
    info.path = "photo.jpg";
    info.spec = OIIO::ImageSpec(4, 3, 3, OIIO::TypeDesc::UINT16);
    info.spec.attribute("Make", "maker");
    const QByteArray bytes = FileInfoCodec::encode(info);
    Zanther::FileInfo decoded;
    ASSERT_TRUE(FileInfoCodec::decode(bytes, decoded));
    EXPECT_EQ(decoded.spec.get_string_attribute("Make"), "maker");
    for (const int cut : {0, 3, int(bytes.size()) / 2, int(bytes.size()) - 1}) {
        Zanther::FileInfo untouched;
        untouched.path = "kept";
        EXPECT_FALSE(FileInfoCodec::decode(bytes.left(cut), untouched)) << cut;
        EXPECT_EQ(untouched.path, "kept");
    }
}

// A record as a hostile reader may write it: a 4 x 3 spec of `channels`
// with one attribute, each field as the codec lays it out.
struct HostileRecord
{
    struct Type
    {
        quint8 base, aggregate, semantics;
        qint32 arraylen;
    };
    qint32 channels = 3;
    qint32 alphaChannel = -1;
    Type format{OIIO::TypeDesc::UINT16, OIIO::TypeDesc::SCALAR, 0, 0};
    std::vector<Type> channelFormats;
    Type attributeType{OIIO::TypeDesc::UINT32, OIIO::TypeDesc::SCALAR, 0, 0};
    qint32 count = 2;
    quint8 interp = 0;
    QByteArray values = QByteArray(8, '\1');
    std::vector<std::pair<std::string, std::string>> namespaces; // prefix, URI

    QByteArray bytes() const
    {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        const auto type = [&](const Type& t) { out << t.base << t.aggregate << t.semantics << t.arraylen; };
        out << quint32(0x5a564649);
        for (const qint32 field : {0, 0, 0, 4, 3, 1, 0, 0, 0, 4, 3, 1, 0, 0, 0, channels, alphaChannel, -1})
            out << field;
        type(format);
        out << false << quint32(channelFormats.size());
        for (const Type& t : channelFormats)
            type(t);
        out << quint32(0) << quint32(1);
        out.writeBytes("Attribute", 9);
        type(attributeType);
        out << count << interp;
        if (attributeType.base != OIIO::TypeDesc::STRING)
            out.writeBytes(values.constData(), uint(values.size()));
        for (const char* text : {"photo.tif", "tiff", ""})
            out.writeBytes(text, uint(qstrlen(text)));
        // No profile left out; no EXIF or IPTC; the namespaces; no packet, XMP or comments.
        out << false << quint32(0) << quint32(0) << quint32(namespaces.size());
        for (const auto& [prefix, uri] : namespaces) {
            out.writeBytes(prefix.data(), uint(prefix.size()));
            out.writeBytes(uri.data(), uint(uri.size()));
        }
        out.writeBytes("", 0);
        out << false << quint32(0) << quint32(0);
        return bytes;
    }
};

// Every count and type is checked against the bytes there before anything
// is set aside for it.
TEST(FileInfoCodec, HostileRecordIsRefusedBeforeAnythingIsSetAside)
{
    {
        Zanther::FileInfo sound;
        ASSERT_TRUE(FileInfoCodec::decode(HostileRecord().bytes(), sound)) << "the record the cases below change";
        EXPECT_EQ(sound.spec.get_int_attribute("Attribute"), 0x01010101);
    }
    using Type = HostileRecord::Type;
    struct Case
    {
        const char* what;
        std::function<void(HostileRecord&)> change;
    };
    const Case cases[] = {
        // A few dozen bytes that once set aside 16 GiB.
        {"texts beyond the bytes there",
         [](HostileRecord& r) {
             r.attributeType = Type{OIIO::TypeDesc::STRING, OIIO::TypeDesc::SCALAR, 0, 0};
             r.count = 0x7fffffff;
         }},
        {"an array of texts beyond the bytes there",
         [](HostileRecord& r) {
             r.attributeType = Type{OIIO::TypeDesc::STRING, OIIO::TypeDesc::MATRIX44, 0, 0x7fffffff};
             r.count = 0x7fffffff;
         }},
        {"values whose bytes wrap",
         [](HostileRecord& r) {
             r.attributeType = Type{OIIO::TypeDesc::DOUBLE, OIIO::TypeDesc::MATRIX44, 0, 0x7fffffff};
             r.count = 0x7fffffff;
         }},
        {"values not their type's bytes", [](HostileRecord& r) { r.values.chop(1); }},
        {"a base type beyond all", [](HostileRecord& r) { r.attributeType.base = 200; }},
        {"a pointer", [](HostileRecord& r) { r.attributeType.base = OIIO::TypeDesc::PTR; }},
        {"no base type", [](HostileRecord& r) { r.attributeType.base = OIIO::TypeDesc::UNKNOWN; }},
        {"an aggregate of no kind", [](HostileRecord& r) { r.attributeType.aggregate = 5; }},
        {"semantics of no kind", [](HostileRecord& r) { r.attributeType.semantics = 40; }},
        {"an unsized array", [](HostileRecord& r) { r.attributeType.arraylen = -1; }},
        {"an interpolation of no kind", [](HostileRecord& r) { r.interp = 9; }},
        {"a negative count", [](HostileRecord& r) { r.count = -1; }},
        {"a pixel type beyond all", [](HostileRecord& r) { r.format.base = 99; }},
        {"channel formats not one per channel", [](HostileRecord& r) { r.channelFormats.resize(2, r.format); }},
        {"an alpha channel beyond the channels", [](HostileRecord& r) { r.alphaChannel = 3; }},
        {"negative channels", [](HostileRecord& r) { r.channels = -2; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HostileRecord record;
        c.change(record);
        Zanther::FileInfo untouched;
        untouched.path = "kept";
        EXPECT_FALSE(FileInfoCodec::decode(record.bytes(), untouched));
        EXPECT_EQ(untouched.path, "kept");
    }
}

// The namespaces a reader registered reach the program's registry only where
// a packet can name them and nothing known is replaced.
TEST(FileInfoCodec, OnlyNewNamespacesAPacketCanNameAreRegistered)
{
    HostileRecord record;
    record.namespaces = {
        {"zsound", "http://zanther.test/sound/"},
        {"zquote", "http://zanther.test/\"quote/"},
        {std::string("z\0nul", 5), "http://zanther.test/nul/"},
        {"dc", "http://zanther.test/not-dublin-core/"},
        {"zdc", "http://purl.org/dc/elements/1.1/"},
        {"1digit", "http://zanther.test/digit/"},
    };
    Zanther::FileInfo info;
    ASSERT_TRUE(FileInfoCodec::decode(record.bytes(), info));
    EXPECT_EQ(Exiv2::XmpProperties::prefix("http://zanther.test/sound/"), "zsound");
    for (const char* uri : {"http://zanther.test/\"quote/", "http://zanther.test/nul/",
                            "http://zanther.test/not-dublin-core/", "http://zanther.test/digit/"})
        EXPECT_EQ(Exiv2::XmpProperties::prefix(uri), "") << uri;
    EXPECT_EQ(Exiv2::XmpProperties::ns("dc"), "http://purl.org/dc/elements/1.1/");
    EXPECT_EQ(Exiv2::XmpProperties::prefix("http://purl.org/dc/elements/1.1/"), "dc");
    Exiv2::XmpProperties::unregisterNs("http://zanther.test/sound/");
}

// A reader's text reaches the person bounded and printable.
TEST(ReaderText, ReadersTextIsShownBoundedAndPrintable)
{
    struct Case
    {
        const char* what;
        QByteArray text;
        QString shown;
    };
    const Case cases[] = {
        {"a plain reason", "the file is damaged or incomplete\n", "the file is damaged or incomplete"},
        {"terminal escapes", "\x1b[2J\x1b]0;title\x07gone", "[2J]0;titlegone"},
        {"lines and tabs", "one\ntwo\tthree\r\n", "one two three"},
        {"bytes of no text", "caf\xc3\xa9 \xff\xfe!", QString::fromUtf8("caf\xc3\xa9 \xef\xbf\xbd\xef\xbf\xbd!")},
        {"a right-to-left override", "abc\xe2\x80\xae" "def", "abcdef"},
        {"text beyond a box", QByteArray(100000, 'x'),
         QString(ReaderText::kLongest - 1, QLatin1Char('x')) + QChar(0x2026)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ReaderText::shown(c.text).toStdString(), c.shown.toStdString());
    }
}

// A fake reader at `path`: it takes its request, then runs `body` (Python,
// `program` its socket, `socket` and `os` imported).
QString fakeReader(const QString& path, const QByteArray& body)
{
    QFile script(path);
    if (!script.open(QIODevice::WriteOnly))
        return QString();
    script.write("#!/usr/bin/python3\nimport os, socket, time\nprogram = socket.socket(fileno=0)\n"
                 "program.recvmsg(1 << 16, socket.CMSG_SPACE(4))\n"
                 + body);
    script.close();
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    return path;
}

// A fake reader that answers with a sound reply it left unsealed, then
// shrinks it: the program does not map it, so its pixels never fault.
TEST_F(ReaderProcess, ReplyItsReaderCanStillShrinkIsRefused)
{
    const QString sound = QString::fromStdString(path("sound.reply"));
    const QString read = QString::fromStdString(path("read.answer"));
    {
        const int fd = ReplyMemory::newFile("sound-reply");
        ReplyMemory memory(fd);
        Zanther::FileInfo info;
        info.spec = OIIO::ImageSpec(40, 30, 3, OIIO::TypeDesc::UINT16);
        const cv::Mat pixels(30, 40, CV_16UC3, cv::Scalar(1, 2, 3));
        ASSERT_TRUE(ReaderReply::write(memory, pixels, FileInfoCodec::encode(info)));
        QFile file(sound);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        QFile reply;
        ASSERT_TRUE(reply.open(fd, QIODevice::ReadOnly));
        file.write(reply.readAll());
        reply.close();
        close(fd);
        QFile answer(read);
        ReaderMessage::Answer told;
        told.exit = ReaderMessage::Exit::Read;
        ASSERT_TRUE(answer.open(QIODevice::WriteOnly));
        answer.write(ReaderMessage::encode(told));
    }
    const QString fake = fakeReader(QString::fromStdString(path("shrinking-reader")),
                                    ("reply = os.memfd_create('fake-reply', os.MFD_ALLOW_SEALING)\n"
                                     "os.write(reply, open('" + sound + "', 'rb').read())\n"
                                     "socket.send_fds(program, [open('" + read + "', 'rb').read()], [reply])\n"
                                     "time.sleep(1)\ntry:\n    os.ftruncate(reply, 0)\n"
                                     "except PermissionError:\n    pass\n").toUtf8());
    const auto replyBytes = [](int fd) {
        struct stat file{};
        return fstat(fd, &file) == 0 ? file.st_size : -1;
    };
    const auto shrunkWithin = [&](int fd, int seconds) {
        for (int look = 0; look < seconds * 50 && replyBytes(fd) > 0; ++look)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return replyBytes(fd) == 0;
    };
    {
        ReaderChild child(fake.toStdString(), ImageReaderProcess::memoryLimit());
        const Asked asked(child, "", "any.png", std::chrono::seconds(20));
        ASSERT_EQ(asked.end, ReaderChild::End::Answered);
        ASSERT_EQ(asked.answer.exit, ReaderMessage::Exit::Read);
        ASSERT_GT(replyBytes(asked.fd), 0) << "the reply as the reader handed it";
        cv::Mat image;
        Zanther::FileInfo info;
        EXPECT_FALSE(ReaderReply::readPhoto(asked.fd, image, info));
        EXPECT_TRUE(image.empty());
        EXPECT_TRUE(shrunkWithin(asked.fd, 5)) << "a mapping of it would have faulted";
    }
    // The same reply sealed as a reader seals it is taken, and stays whole.
    ReaderChild child(fake.toStdString(), ImageReaderProcess::memoryLimit());
    const Asked asked(child, "", "any.png", std::chrono::seconds(20));
    ASSERT_EQ(asked.end, ReaderChild::End::Answered);
    ASSERT_EQ(fcntl(asked.fd, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE), 0);
    cv::Mat image;
    Zanther::FileInfo info;
    ASSERT_TRUE(ReaderReply::readPhoto(asked.fd, image, info));
    EXPECT_FALSE(shrunkWithin(asked.fd, 2));
    EXPECT_EQ(cv::sum(image)[2], 3.0 * 30 * 40);
}

// A reader that answers beyond the bound of a message, or not at all before
// it ends, has stopped: nothing of what it sent is taken.
TEST_F(ReaderProcess, AnswerBeyondItsBoundOrNoneIsAStop)
{
    const QByteArray bodies[] = {"program.sendmsg([b'x' * 100000])\ntime.sleep(5)\n", "os._exit(0)\n"};
    for (const QByteArray& body : bodies) {
        SCOPED_TRACE(body.toStdString());
        const QString fake = fakeReader(QString::fromStdString(path("fake-reader")), body);
        ReaderChild child(fake.toStdString(), ImageReaderProcess::memoryLimit());
        const Asked asked(child, "", "any.png", std::chrono::seconds(20));
        EXPECT_EQ(asked.end, ReaderChild::End::Crashed);
        EXPECT_EQ(asked.fd, -1);
        EXPECT_FALSE(child.started());
    }
}

} // namespace
