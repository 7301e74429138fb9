// Start-up folders, meta-types and shut-down of the core.
#include "Imagecore.h"
#include "../ImagecoreInternal.h"

#include <QDir>
#include <QFileInfo>
#include <QMetaType>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// The folders exactly as the main program derives them from its data location.
struct MainFolders
{
    QString dataLocation;
    QString shared;
    QString resource;

    explicit MainFolders(const QString& root)
        : dataLocation(root + "/Zanther/Zanther Velarte 2")
        , shared(QDir::cleanPath(dataLocation + "/../Zanther/") + "/")
        , resource(QDir::toNativeSeparators(QDir::cleanPath(dataLocation + "/zmrc/")))
    {
    }
};

TEST(ImagecoreStartup, FoldersFollowTheMainProgramsArguments)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const MainFolders folders(tmp.path());
    Imagecore::init(folders.shared, QUrl(), folders.resource);

    EXPECT_EQ(Imagecore::zmrcFolder(), folders.resource);
    EXPECT_FALSE(Imagecore::zmrcFolder().endsWith('/'));
    EXPECT_EQ(Imagecore::sharedDataFolder(), folders.shared);
    EXPECT_EQ(Imagecore::userDataFolder(), folders.dataLocation + "/");
    EXPECT_TRUE(QFileInfo(folders.resource).isDir());
    EXPECT_TRUE(QFileInfo(folders.shared).isDir());

    // "zmrc:/name" resolves as userDataFolder() + "zmrc/" + the decoded path.
    const QUrl url("zmrc:/abc%20d.png");
    const QString resolved = Imagecore::userDataFolder() + "zmrc/" + url.path(QUrl::FullyDecoded);
    EXPECT_EQ(QDir::cleanPath(resolved), Imagecore::zmrcFolder() + "/abc d.png");
}

TEST(ImagecoreStartup, ResourceFolderIsReturnedWithoutTrailingSeparator)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const struct { QString given; QString zmrc; QString userData; } cases[] = {
        {tmp.path() + "/data/zmrc", tmp.path() + "/data/zmrc", tmp.path() + "/data/"},
        {tmp.path() + "/data/zmrc/", tmp.path() + "/data/zmrc", tmp.path() + "/data/"},
        {tmp.path() + "/data/./x/../zmrc", tmp.path() + "/data/zmrc", tmp.path() + "/data/"},
    };
    for (const auto& c : cases) {
        Imagecore::init(tmp.path() + "/shared/", QUrl(), c.given);
        EXPECT_EQ(Imagecore::zmrcFolder(), c.zmrc) << c.given.toStdString();
        EXPECT_EQ(Imagecore::userDataFolder(), c.userData) << c.given.toStdString();
        EXPECT_EQ(Imagecore::userDataFolder() + "zmrc", Imagecore::zmrcFolder());
    }
}

TEST(ImagecoreStartup, InitRegistersTheValueTypesByName)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    Imagecore::init(tmp.path() + "/shared/", QUrl(), tmp.path() + "/zmrc");
    for (const char* name : {"TSMat", "TSFbo", "TResource"})
        EXPECT_NE(QMetaType::type(name), int(QMetaType::UnknownType)) << name;
}

// Last in this program: shutting down cannot be undone.
TEST(ImagecoreStartup, ShutDownRunsEveryHookOnceInOrder)
{
    std::vector<int> calls;
    Imagecore::detail::addShutDownHook([&] { calls.push_back(1); });
    Imagecore::detail::addShutDownHook([&] { calls.push_back(2); });
    EXPECT_FALSE(Imagecore::isShutDown());

    Imagecore::shutDown();
    EXPECT_TRUE(Imagecore::isShutDown());
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));

    Imagecore::shutDown();
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
}

} // namespace
