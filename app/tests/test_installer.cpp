// Host detection and link installation on a temporary folder tree.
#include "PluginInstaller.h"
#include "QtPrinters.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace Zanther::PluginInstaller;

namespace {

// Gives each test its own tree with a fake application and an empty preferences folder, so that
// detection and linking never touch the real host folders.
class InstallerTest : public ::testing::Test
{
protected:
    // The two target folders are named here but not created. That is the state of a machine
    // without the hosts, and tests that expect links make the folders themselves.
    void SetUp() override
    {
        // Must come first: without a valid temporary folder the path is empty, and the paths built
        // on it would point at the file system's root. A failed ASSERT in SetUp also keeps the
        // test body from running.
        ASSERT_TRUE(m_tree.isValid());
        root = m_tree.path();
        QDir(root).mkpath("prefs");
        QDir(root).mkpath("app/bin");
        QDir(root).mkpath("app/Resources/Zanther_Velarte2.plugin");
        touch("app/Resources/ZantherVelarte2.lrtemplate");
        // Resources lies beside this folder, not below it, which is why the links made later run
        // through "bin/../Resources".
        folders.executableFolder = root + "/app/bin";
        folders.systemPluginsFolder = root + "/Library/Adobe/Plug-ins/CC";
        folders.catalogPresetsFolder = root + "/home/Lightroom/External Editor Presets";
    }

    // Replaces the content of an existing file. The parent folder has to exist already, because
    // QFile creates none.
    void touch(const QString& relative, const QByteArray& content = QByteArray())
    {
        QFile file(root + "/" + relative);
        file.open(QIODevice::WriteOnly);
        file.write(content);
    }

    // Every entry below the root, links listed with their targets.
    QSet<QString> snapshot() const
    {
        QSet<QString> entries;
        // QDir::System is needed for dangling links, which Qt counts as system entries on Unix.
        // Links are not followed, so the content of a linked bundle does not appear a second time
        // below the link.
        QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QFileInfo info(path);
            // Cutting off the root leaves paths such as "/prefs". The link target is part of the
            // entry, so a link that is pointed elsewhere counts as a change.
            entries << path.mid(root.size()) + (info.isSymLink() ? " -> " + info.symLinkTarget() : QString());
        }
        return entries;
    }

    // Shows new entries, not removed ones. A test that claims nothing changed compares two full
    // snapshots instead.
    QSet<QString> addedSince(const QSet<QString>& before) const { return snapshot() - before; }

    QString bundle() const { return root + "/app/Resources/Zanther_Velarte2.plugin"; }

    QTemporaryDir m_tree;
    QString root;
    Folders folders;
};

} // namespace

TEST_F(InstallerTest, DetectsPluginFoldersFromPathsFiles)
{
    // Pieces are separated by NUL characters.
    const char raw[] = "junk\0/Applications/Host 2023/Plug-ins\0other\n"
                       "/Applications/Host 2024/plug-ins/Filters\0\n"
                       "Plug-ins\0Plug-ins/Filters\0/Applications/Later/Plug-Ins\n"
                       "/Applications/Host 2023/Plug-ins/Second\n";
    // The explicit length is essential: a QByteArray made from the pointer alone would end at the
    // first NUL, after "junk". The 1 taken off is the terminator that the compiler appends.
    const QByteArray content(raw, sizeof(raw) - 1);
    touch("prefs/Adobe Host Paths", content);
    touch("prefs/Adobe Other Paths", "/Volumes/Disk/Extra/PLUG-INS\n");
    // This name lacks "Adobe" and the next one lacks "Paths"; both are needed for a file to be
    // read. A folder with a fitting name must not yield anything either.
    touch("prefs/Unrelated Paths", "/Applications/Ignored/Plug-ins\n");
    touch("prefs/Adobe Settings", "/Applications/Ignored2/Plug-ins\n");
    QDir(root).mkpath("prefs/Adobe Folder Paths");
    QFile::link(root + "/prefs/Adobe Other Paths", root + "/prefs/Adobe Linked Paths");

    const QMap<QString, QString> hosts = detectHost(root + "/prefs");
    // The key is the second component of the path, not the folder in front of Plug-ins:
    // "/Volumes/Disk/Extra/PLUG-INS" is listed under "Disk". Plug-ins matches in any case, and the
    // value keeps the whole piece, subfolder included. The bare "Plug-ins" pieces have no such
    // component and give no entry.
    const QMap<QString, QString> expected = {
        {"Host 2023", "/Applications/Host 2023/Plug-ins/Second"}, // a later piece with the same key wins
        {"Host 2024", "/Applications/Host 2024/plug-ins/Filters"},
        {"Later", "/Applications/Later/Plug-Ins"},
        {"Disk", "/Volumes/Disk/Extra/PLUG-INS"},
    };
    EXPECT_EQ(hosts, expected);
}

TEST_F(InstallerTest, NoPathsFilesGiveNoHosts)
{
    EXPECT_TRUE(detectHost(root + "/prefs").isEmpty());
    // A folder that does not exist is treated like an empty one.
    EXPECT_TRUE(detectHost(root + "/missing").isEmpty());
}

TEST_F(InstallerTest, LinksEveryExistingHostFolderAndNothingElse)
{
    QDir(root).mkpath("hosts/A/Plug-ins");
    QDir(root).mkpath("hosts/B/Plug-ins");
    QDir(root).mkpath("Library/Adobe/Plug-ins/CC");
    QDir(root).mkpath("home/Lightroom/External Editor Presets");
    const QMap<QString, QString> hosts = {
        {"A", root + "/hosts/A/Plug-ins"},
        {"B", root + "/hosts/B/Plug-ins"},
        {"Gone", root + "/hosts/Gone/Plug-ins"},
    };
    // Taken after the host folders are made, so the difference holds the installer's work alone.
    // "Gone" has no folder on disk and must not get one.
    const QSet<QString> before = snapshot();
    installPlugins(hosts, folders);

    const QString target = bundle();
    // Plug-in links go into a "Zanther" subfolder that the installer creates, while the template
    // link is put straight into the presets folder.
    const QSet<QString> expected = {
        "/hosts/A/Plug-ins/Zanther",
        "/hosts/A/Plug-ins/Zanther/Zanther_Velarte2.plugin -> " + target,
        "/hosts/B/Plug-ins/Zanther",
        "/hosts/B/Plug-ins/Zanther/Zanther_Velarte2.plugin -> " + target,
        "/Library/Adobe/Plug-ins/CC/Zanther",
        "/Library/Adobe/Plug-ins/CC/Zanther/Zanther_Velarte2.plugin -> " + target,
        "/home/Lightroom/External Editor Presets/ZantherVelarte2.lrtemplate -> " + root
            + "/app/Resources/ZantherVelarte2.lrtemplate",
    };
    EXPECT_EQ(addedSince(before), expected);
    // The links point at the bundle path as written, not normalised.
    char raw[4096] = {};
    // readlink() adds no terminator and returns the length, or -1 on failure. In that case the
    // zeroed buffer reads as an empty string and the comparison below fails.
    const ssize_t n = readlink(QFile::encodeName(root + "/hosts/B/Plug-ins/Zanther/Zanther_Velarte2.plugin"), raw,
                               sizeof(raw) - 1);
    EXPECT_EQ(QString::fromLocal8Bit(raw, int(n)), root + "/app/bin/../Resources/Zanther_Velarte2.plugin");

    // A second run changes nothing.
    const QSet<QString> afterFirst = snapshot();
    installPlugins(hosts, folders);
    EXPECT_EQ(snapshot(), afterFirst);
}

TEST_F(InstallerTest, MissingHostFoldersMeanNoChange)
{
    // The default situation on a machine without the hosts.
    const QSet<QString> before = snapshot();
    // The system and presets folders are set in SetUp but do not exist, and the installer must not
    // create them.
    installPlugins({}, folders);
    EXPECT_EQ(snapshot(), before);
}

TEST_F(InstallerTest, WithoutBundleOnlyTheFixedFolderGetsADanglingLink)
{
    // Host folders and the fixed system folder are treated differently here: the host gets its
    // "Zanther" subfolder but no link, the system folder gets both.
    QDir(root + "/app/Resources/Zanther_Velarte2.plugin").removeRecursively();
    QDir(root).mkpath("hosts/A/Plug-ins");
    QDir(root).mkpath("Library/Adobe/Plug-ins/CC");
    const QSet<QString> before = snapshot();
    installPlugins({{"A", root + "/hosts/A/Plug-ins"}}, folders);
    const QSet<QString> added = addedSince(before);
    EXPECT_TRUE(added.contains("/hosts/A/Plug-ins/Zanther"));
    EXPECT_FALSE(QFileInfo(root + "/hosts/A/Plug-ins/Zanther/Zanther_Velarte2.plugin").isSymLink());
    // isSymLink() looks at the link itself, so it is true although the target is missing.
    EXPECT_TRUE(QFileInfo(root + "/Library/Adobe/Plug-ins/CC/Zanther/Zanther_Velarte2.plugin").isSymLink());
    // The three are both "Zanther" folders and the one link. The presets folder was not created,
    // so the template adds nothing.
    EXPECT_EQ(added.size(), 3);
}

TEST_F(InstallerTest, DanglingLinkAtTheTargetIsLeftAlone)
{
    QDir(root).mkpath("hosts/A/Plug-ins/Zanther");
    // QFileInfo::exists() follows links and would report this one as absent, so the place looks
    // free although the name is taken.
    QFile::link(root + "/nowhere", root + "/hosts/A/Plug-ins/Zanther/Zanther_Velarte2.plugin");
    installPlugins({{"A", root + "/hosts/A/Plug-ins"}}, folders);
    EXPECT_EQ(QFile::symLinkTarget(root + "/hosts/A/Plug-ins/Zanther/Zanther_Velarte2.plugin"), root + "/nowhere");
}

TEST_F(InstallerTest, FoldersComeFromSettings)
{
    QStandardPaths::setTestModeEnabled(true);
    // QSettings without arguments picks its storage by the organisation and application name, so
    // both must be set before the object is made.
    QCoreApplication::setOrganizationName(QStringLiteral("ZantherTest"));
    QCoreApplication::setApplicationName(QStringLiteral("installer test"));
    QSettings settings;
    // Values left by an interrupted run would hide the defaults checked next.
    settings.clear();
    EXPECT_EQ(preferencesFolder(), QDir::homePath() + "/Library/Preferences");
    EXPECT_EQ(foldersFromSettings().systemPluginsFolder, "/Library/Application Support/Adobe/Plug-ins/CC");
    EXPECT_EQ(foldersFromSettings().catalogPresetsFolder,
              QDir::homePath() + "/Library/Application Support/Adobe/Lightroom/External Editor Presets");

    settings.setValue(preferencesFolderKey, root + "/prefs");
    settings.setValue(systemPluginsFolderKey, folders.systemPluginsFolder);
    settings.setValue(catalogPresetsFolderKey, folders.catalogPresetsFolder);
    touch("prefs/Adobe Host Paths", "/x/Host/Plug-ins\n");
    // Without an argument detectHost() searches the preferences folder, here the one just stored
    // in the settings.
    EXPECT_EQ(detectHost().value("Host"), "/x/Host/Plug-ins");
    EXPECT_EQ(foldersFromSettings().systemPluginsFolder, folders.systemPluginsFolder);
    EXPECT_EQ(foldersFromSettings().catalogPresetsFolder, folders.catalogPresetsFolder);
    // The store lies outside the temporary tree and would otherwise survive the test. The checks
    // above are EXPECTs, so this line is reached even when one fails.
    settings.clear();
}
