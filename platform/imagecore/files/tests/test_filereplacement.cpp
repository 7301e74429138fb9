// How a save replaces what its name points at, the same for JPEG, TIFF and
// PNG: links, read-only and other users' files, long names, folders that
// cannot be written, a FAT card, a process without /proc, a save killed on
// its way, a file system without unnamed files and one that refuses a
// write part-way. Each save runs in a
// process of its own (the save runner), as another user where the case needs
// one; the same runner asks first whether the save would be refused, which
// must tell the same.
#include "PrivateMounts.h"

#include <OpenImageIO/imageio.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <csignal>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The person saving, and another user of the machine.
const uid_t kUser = 4242;
const uid_t kOther = 65534; // nobody
const char* const kAsUser = "4242:4242";

const QByteArray kOld = "the photo saved before";

struct SaveRun
{
    int exitCode = -1;
    QString output;
};

SaveRun runSave(const QString& path, const QStringList& options = {},
               const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(SAVE_RUNNER), QStringList{path} + options);
    EXPECT_TRUE(process.waitForFinished(120000));
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()).trimmed()};
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct stat statOf(const QString& path)
{
    struct stat info = {};
    ::lstat(QFile::encodeName(path).constData(), &info);
    return info;
}

// What a case finds in its folder before the save: a file (with its owner
// and mode) or a link.
struct Entry
{
    QString name;
    uid_t owner = kUser;
    mode_t mode = 0644;
    QString linkTo = {};
};

void make(const QString& folder, const Entry& entry)
{
    const QString path = folder + "/" + entry.name;
    if (!entry.linkTo.isEmpty()) {
        ASSERT_EQ(::symlink(QFile::encodeName(entry.linkTo).constData(), QFile::encodeName(path).constData()), 0);
        return;
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(kOld) == kOld.size());
    file.close();
    // A FAT card shows its files as they are wanted, and changes nothing.
    const struct stat made = statOf(path);
    if (made.st_uid != entry.owner)
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), entry.owner, entry.owner), 0);
    if ((made.st_mode & 07777) != entry.mode)
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), entry.mode), 0);
}

// The names in `folder`, hidden ones too, sorted and joined by spaces.
std::string entriesOf(const QString& folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.sort();
    return names.join(' ').toStdString();
}

// The written file is the runner's photo: 64 x 48, read back by OpenImageIO.
bool holdsThePhoto(const QString& path)
{
    auto input = OIIO::ImageInput::open(QFile::encodeName(path).toStdString());
    return input && input->spec().width == 64 && input->spec().height == 48;
}

// The runner's photo, every pixel read back, with its metadata when given one.
bool holdsThePhotoWhole(const QString& path, bool withMetadata)
{
    auto input = OIIO::ImageInput::open(QFile::encodeName(path).toStdString());
    if (!input || input->spec().width != 64 || input->spec().height != 48)
        return false;
    std::vector<uint16_t> pixels(size_t(64 * 48 * input->spec().nchannels));
    return input->read_image(0, 0, 0, -1, OIIO::TypeDesc::UINT16, pixels.data())
        && (!withMetadata || input->spec().get_string_attribute("Artist") == "A. Person");
}

class FileReplacement : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (geteuid() != 0)
            GTEST_SKIP() << "acting as two users needs root";
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_EQ(::chmod(QFile::encodeName(m_dir.path()).constData(), 0711), 0);
    }

    // A folder of the person saving.
    QString folder(const QString& name) const
    {
        const QString path = m_dir.filePath(name);
        EXPECT_TRUE(QDir().mkpath(path));
        EXPECT_EQ(::chown(QFile::encodeName(path).constData(), kUser, kUser), 0);
        return path;
    }

    QTemporaryDir m_dir;
};

const char* const kFormats[] = {"jpg", "tif", "png"};

// Where a case's folder is.
enum class Where { Disk, FatCard };

TEST_F(FileReplacement, OneRuleForEveryFormat)
{
    std::string reason;
    ASSERT_TRUE(PrivateMounts::enter(reason)) << reason;
    const struct
    {
        const char* what;
        std::vector<Entry> before;
        QString saved;
        QString written; // empty when the save is refused
        const char* failure;
        bool asUser = true;
        bool lockedFolder = false;
        Where where = Where::Disk;
        bool withoutProc = false;
    } cases[] = {
        {"a link to a file", {{"photo.EXT", kUser, 0640}, {"link.EXT", kUser, 0, "photo.EXT"}}, "link.EXT",
         "photo.EXT", ""},
        {"a dangling link", {{"dangling.EXT", kUser, 0, "absent.EXT"}}, "dangling.EXT", "absent.EXT", ""},
        {"a file of one's own", {{"mine.EXT", kUser, 0600}}, "mine.EXT", "mine.EXT", ""},
        {"a name of 250 bytes", {}, QString(246, 'n') + ".EXT", QString(246, 'n') + ".EXT", ""},
        {"one's own read-only file", {{"readonly.EXT", kUser, 0444}}, "readonly.EXT", "", "The file is read-only."},
        {"another user's file", {{"theirs.EXT", kOther, 0644}}, "theirs.EXT", "", "The file belongs to another user."},
        {"another user's file open to all", {{"shared.EXT", kOther, 0666}}, "shared.EXT", "",
         "The file belongs to another user."},
        {"another user's file saved by root", {{"kept.EXT", kOther, 0640}}, "kept.EXT", "kept.EXT", "", false},
        {"a folder that cannot be written, new file", {}, "new.EXT", "", "The folder cannot be written.", true, true},
        {"a folder that cannot be written, own file", {{"old.EXT", kUser, 0644}}, "old.EXT", "",
         "The folder cannot be written.", true, true},
        {"a file of one's own on a FAT card", {{"card.EXT", kUser, 0755}}, "card.EXT", "card.EXT", "", true, false,
         Where::FatCard},
        {"a new file on a FAT card", {}, "new.EXT", "new.EXT", "", true, false, Where::FatCard},
        {"a file of one's own without /proc", {{"mine.EXT", kUser, 0640}}, "mine.EXT", "mine.EXT", "", true, false,
         Where::Disk, true},
        {"a link without /proc", {{"photo.EXT", kUser, 0600}, {"link.EXT", kUser, 0, "photo.EXT"}}, "link.EXT",
         "photo.EXT", "", true, false, Where::Disk, true},
        {"another user's file without /proc", {{"theirs.EXT", kOther, 0644}}, "theirs.EXT", "",
         "The file belongs to another user.", true, false, Where::Disk, true},
    };
    int index = 0;
    for (const char* format : kFormats) {
        for (const auto& c : cases) {
            const auto named = [&](QString name) { return name.replace("EXT", format); };
            SCOPED_TRACE(std::string(c.what) + ", " + format);
            const QString dir = folder(QString::number(index++));
            if (c.where == Where::FatCard)
                ASSERT_TRUE(PrivateMounts::fatFileSystem(dir, kUser, reason)) << reason;
            for (Entry entry : c.before) {
                entry.name = named(entry.name);
                entry.linkTo = named(entry.linkTo);
                make(dir, entry);
            }
            if (c.lockedFolder)
                ASSERT_EQ(::chmod(QFile::encodeName(dir).constData(), 0555), 0);
            QStringList expected;
            for (const Entry& entry : c.before)
                expected << named(entry.name);
            const QString written = named(c.written);
            if (!written.isEmpty() && !expected.contains(written))
                expected << written;
            expected.sort();

            QStringList options;
            if (c.withoutProc)
                options << "--no-proc";
            if (c.asUser)
                options << "--as" << kAsUser;
            const SaveRun run = runSave(dir + "/" + named(c.saved), options << "--check");
            const QString asked = run.output.section('\n', 0, 0).trimmed();
            const QString failure = run.output.section('\n', 1);

            EXPECT_EQ(asked.toStdString(), ("asked: " + QString(c.failure)).trimmed().toStdString())
                << "asked before the save";
            EXPECT_EQ(run.exitCode, written.isEmpty() ? 1 : 0);
            EXPECT_EQ(failure.toStdString(), QString(c.failure).toStdString());
            EXPECT_EQ(entriesOf(dir), expected.join(' ').toStdString()) << "no temporary left, no link replaced";
            for (const Entry& entry : c.before) {
                const QString path = dir + "/" + named(entry.name);
                const struct stat after = statOf(path);
                if (!entry.linkTo.isEmpty()) {
                    EXPECT_EQ(QFileInfo(path).symLinkTarget(), dir + "/" + named(entry.linkTo));
                    continue;
                }
                EXPECT_EQ(after.st_uid, entry.owner) << entry.name.toStdString() << " keeps its owner";
                EXPECT_EQ(after.st_mode & 07777, entry.mode) << entry.name.toStdString() << " keeps its mode";
                if (named(entry.name) != written)
                    EXPECT_EQ(bytesOf(path), kOld) << entry.name.toStdString() << " stays as it was";
            }
            if (!written.isEmpty()) {
                EXPECT_TRUE(holdsThePhoto(dir + "/" + written));
                if (std::none_of(c.before.begin(), c.before.end(),
                                 [&](const Entry& e) { return named(e.name) == written; }))
                    EXPECT_EQ(statOf(dir + "/" + written).st_uid, c.asUser ? kUser : 0u);
            }
            if (c.where == Where::FatCard)
                PrivateMounts::release(dir);
        }
    }
}

// Opened by the process `pid`: a file in `dir` of at least `bytes`.
bool writingInto(qint64 pid, const QString& dir, qint64 bytes)
{
    const QString fds = QStringLiteral("/proc/%1/fd").arg(pid);
    for (const QFileInfo& fd : QDir(fds).entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot)) {
        if (fd.symLinkTarget().startsWith(dir + "/") && QFileInfo(fd.filePath()).size() >= bytes)
            return true;
    }
    return false;
}

// A TIFF of 24 megapixels at 16 bits, its save killed once 16 MB are written:
// the folder holds the old file as it was and nothing else.
TEST_F(FileReplacement, AKilledSaveLeavesNoPartialFile)
{
    const QString dir = folder("killed");
    make(dir, {"photo.tif"});
    QProcess process;
    process.start(QStringLiteral(SAVE_RUNNER), {dir + "/photo.tif", "--size", "6000x4000"});
    ASSERT_TRUE(process.waitForStarted());
    bool midway = false;
    for (int wait = 0; wait < 6000 && !midway && process.state() == QProcess::Running; ++wait) {
        midway = writingInto(process.processId(), dir, 16 << 20);
        if (!midway)
            QThread::msleep(10);
    }
    ASSERT_TRUE(midway) << "the save was not seen writing";
    ::kill(pid_t(process.processId()), SIGKILL);
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(entriesOf(dir), "photo.tif");
    EXPECT_EQ(bytesOf(dir + "/photo.tif"), kOld);
}

// Where the file system has no unnamed files, the content is written under a
// hidden name: it replaces the file when whole and is removed when the save
// fails (here on a full disk).
TEST_F(FileReplacement, WithoutUnnamedFilesAHiddenNameIsRemovedOnFailure)
{
    std::string reason;
    if (!PrivateMounts::enter(reason))
        GTEST_SKIP() << reason;
    for (const char* format : kFormats) {
        SCOPED_TRACE(format);
        const QString photo = QStringLiteral("photo.%1").arg(format);
        const QString roomy = folder(QStringLiteral("roomy-%1").arg(format));
        make(roomy, {photo});
        EXPECT_EQ(runSave(roomy + "/" + photo, {"--no-tmpfile"}).exitCode, 0);
        EXPECT_TRUE(holdsThePhoto(roomy + "/" + photo));
        EXPECT_EQ(entriesOf(roomy), photo.toStdString());

        const QString full = m_dir.filePath(QStringLiteral("full-%1").arg(format));
        ASSERT_TRUE(PrivateMounts::fullFileSystem(full, 256, photo, kOld, reason)) << reason;
        const SaveRun run = runSave(full + "/" + photo, {"--no-tmpfile"});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.output, "The disk is full.");
        EXPECT_EQ(bytesOf(full + "/" + photo), kOld);
        EXPECT_EQ(entriesOf(full), ".filler " + photo.toStdString());
        PrivateMounts::release(full);
    }
}

// Each format's save, bare and with a camera's metadata.
struct SaveVariant
{
    const char* format;
    QStringList options;
};

const SaveVariant kSaveVariants[] = {{"jpg", {}}, {"png", {}}, {"tif", {}}, {"jpg", {"--metadata"}},
                                     {"png", {"--metadata"}}, {"tif", {"--metadata"}}};

// The saves onto a FAT card, whose driver refuses a write past a file's end
// (libtiff's, streaming a TIFF) and did not take a rewrite of the file
// through its name: whole, every pixel and the metadata read back.
TEST_F(FileReplacement, APhotoOnAFatCardIsWrittenWhole)
{
    std::string reason;
    if (!PrivateMounts::enter(reason))
        GTEST_SKIP() << reason;
    int index = 0;
    for (const SaveVariant& variant : kSaveVariants) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(variant.format, variant.options.join(' ')).toStdString());
        const QString photo = QStringLiteral("photo.%1").arg(variant.format);
        const QString card = folder(QStringLiteral("card-%1").arg(index++));
        ASSERT_TRUE(PrivateMounts::fatFileSystem(card, kUser, reason)) << reason;
        make(card, {photo, kUser, 0755});
        const SaveRun run = runSave(card + "/" + photo, variant.options);
        EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
        EXPECT_EQ(entriesOf(card), photo.toStdString());
        EXPECT_TRUE(holdsThePhotoWhole(card + "/" + photo, variant.options.contains("--metadata")));
        PrivateMounts::release(card);
    }
}

class RefusedWrites : public FileReplacement
{
protected:
    // The runner with the library that refuses writes into `dir` preloaded.
    QProcessEnvironment refusing(const QString& dir) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("LD_PRELOAD", REFUSED_WRITES);
        environment.insert("ZV_REFUSE_WRITES_IN", dir);
        return environment;
    }

    // How many writes the save makes, counted in a save that goes through.
    int writesOf(const SaveVariant& variant, int index)
    {
        const QString photo = QStringLiteral("photo.%1").arg(variant.format);
        const QString counted = folder(QStringLiteral("counted-%1").arg(index));
        make(counted, {photo});
        QProcessEnvironment environment = refusing(counted);
        const QString count = m_dir.filePath(QStringLiteral("count-%1").arg(index));
        environment.insert("ZV_REFUSE_WRITES_COUNT", count);
        EXPECT_EQ(runSave(counted + "/" + photo, variant.options, environment).exitCode, 0);
        EXPECT_TRUE(holdsThePhoto(counted + "/" + photo));
        return bytesOf(count).trimmed().toInt();
    }

    // The save with its writes refused from write `from` on (`lost`: they
    // say they wrote and write nothing): it says the file cannot be written
    // and leaves the old file as it was and nothing else.
    void expectRefused(const SaveVariant& variant, const QString& dir, int from, bool lost)
    {
        const QString photo = QStringLiteral("photo.%1").arg(variant.format);
        make(dir, {photo});
        QProcessEnvironment environment = refusing(dir);
        environment.insert("ZV_REFUSE_WRITES_FROM", QString::number(from));
        if (lost)
            environment.insert("ZV_REFUSE_WRITES_LOST", "1");
        const SaveRun run = runSave(dir + "/" + photo, variant.options, environment);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.output, "The file cannot be written (Input/output error).");
        EXPECT_EQ(entriesOf(dir), photo.toStdString());
        EXPECT_EQ(bytesOf(dir + "/" + photo), kOld);
    }
};

// A save whose file system refuses a write part-way (half of one write put,
// every later one refused with EIO): its first write, one in the middle, the
// one before the last and the last (each format is written whole in one
// write).
TEST_F(RefusedWrites, AWriteRefusedPartWayLeavesTheOldFile)
{
    int index = 0;
    for (const SaveVariant& variant : kSaveVariants) {
        const int writes = writesOf(variant, index);
        ASSERT_GT(writes, 0) << variant.format << " " << variant.options.join(' ').toStdString();
        for (const int from : std::set<int>{1, (writes + 1) / 2, std::max(1, writes - 1), writes}) {
            SCOPED_TRACE(QStringLiteral("%1 %2, write %3 of %4")
                             .arg(variant.format, variant.options.join(' '))
                             .arg(from)
                             .arg(writes)
                             .toStdString());
            expectRefused(variant, folder(QStringLiteral("refused-%1-%2").arg(index).arg(from)), from, false);
        }
        ++index;
    }
}

// A file system that loses the last writes while saying they were made: the
// length read back from the disk is short, and the save fails before the
// file takes its name.
TEST_F(RefusedWrites, WritesLostUnsaidAreCaughtByTheLengthReadBack)
{
    int index = 0;
    for (const SaveVariant& variant : kSaveVariants) {
        const int writes = writesOf(variant, index);
        SCOPED_TRACE(QStringLiteral("%1 %2, from write %3 of %4")
                         .arg(variant.format, variant.options.join(' '))
                         .arg(std::max(1, writes - 1))
                         .arg(writes)
                         .toStdString());
        expectRefused(variant, folder(QStringLiteral("lost-%1").arg(index)), std::max(1, writes - 1), true);
        ++index;
    }
}

} // namespace
