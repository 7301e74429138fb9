// The sample photographs come from the checkout itself, so a clone tests alone.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

TEST(TestData, PhotosLieInsideTheSourceTree)
{
    // The canonical path resolves symbolic links, so a link to photos elsewhere does not pass as
    // inside; it is empty for a path that does not exist.
    const QString source = QFileInfo(QStringLiteral(ZV_SOURCE_DIR)).canonicalFilePath();
    const QString photos = QFileInfo(QStringLiteral(ZV_TESTDATA_DIR)).canonicalFilePath();
    ASSERT_FALSE(source.isEmpty());
    ASSERT_FALSE(photos.isEmpty()) << ZV_TESTDATA_DIR << " does not exist";
    // The added slash keeps a sibling such as /src/zv-data from matching /src/zv.
    EXPECT_TRUE(photos.startsWith(source + QLatin1Char('/'))) << photos.toStdString() << " is outside " << source.toStdString();
}

TEST(TestData, EveryPhotoAndItsLicenceTableArePresent)
{
    const QDir photos(QStringLiteral(ZV_TESTDATA_DIR));
    for (const char* name : {"coffee.png", "chelsea.png", "astronaut.png", "rocket.jpg", "README.md"})
        EXPECT_TRUE(photos.exists(QLatin1String(name))) << name;
}
