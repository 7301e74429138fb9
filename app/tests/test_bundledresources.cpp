// The generated brushes and canvases reach the user's resource folder without
// replacing what the user already has there.
#include "ZnBundledResources.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// ASSERT_TRUE returns from the enclosing function on failure, which is why this helper must return
// void. A failed open marks the test as failed but leaves only the helper; the calling test runs
// on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file that can't be opened reads as an empty array, just like an empty file, so comparing with
// non-empty text also proves that the file exists.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(BundledResources, CopiesMissingBrushesAndCanvasesOnly)
{
    QTemporaryDir bundled, user;
    const QString guid = "e626558c-77dc-4b33-b795-ca2642b2ed21";
    writeFile(bundled.filePath(guid + ".json"), "{\"frames\": []}");
    writeFile(bundled.filePath(guid + "normal.png"), "generated atlas");
    writeFile(bundled.filePath("canvas.png"), "generated canvas");
    writeFile(bundled.filePath("velarte_resources.stamp"), "");
    QDir(bundled.path()).mkdir("sub");
    const QString target = user.filePath("zmrc");
    ASSERT_TRUE(QDir().mkpath(target));
    writeFile(QDir(target).filePath("canvas.png"), "the user's canvas");

    // Two are counted: the .json and the normal.png. The target already holds canvas.png, and the
    // stamp and the subfolder are not taken over.
    EXPECT_EQ(ZnBundledResources::install(bundled.path(), target), 2);
    EXPECT_EQ(readFile(QDir(target).filePath(guid + ".json")), "{\"frames\": []}");
    EXPECT_EQ(readFile(QDir(target).filePath(guid + "normal.png")), "generated atlas");
    EXPECT_EQ(readFile(QDir(target).filePath("canvas.png")), "the user's canvas");
    EXPECT_FALSE(QFile::exists(QDir(target).filePath("velarte_resources.stamp")));
    EXPECT_FALSE(QDir(target).exists("sub"));

    EXPECT_EQ(ZnBundledResources::install(bundled.path(), target), 0) << "a second start copies nothing";
}

TEST(BundledResources, CopiesMissingTexturesAndThumbnailsOnly)
{
    QTemporaryDir bundled, user;
    const QString leak = "9b3ec27e-a049-482e-a97c-64082c5b0c7d";
    const QString border = "6f225ce3-6e16-43e6-ae18-900ebb21698f";
    for (const QString& guid : {leak, border}) {
        writeFile(bundled.filePath(guid + ".tx"), "generated texture");
        writeFile(bundled.filePath(guid + "_thumb.jpg"), "generated thumbnail");
    }
    writeFile(bundled.filePath("ntexture_resources.stamp"), "");
    // A .jpg whose name lacks the _thumb ending, to show that the extension alone does not get a
    // file copied.
    writeFile(bundled.filePath("notes.jpg"), "not a thumbnail");
    const QString target = user.filePath("zmrc");
    ASSERT_TRUE(QDir().mkpath(target));
    writeFile(QDir(target).filePath(border + ".tx"), "the user's border");

    // Two textures and two thumbnails qualify, and border.tx is already in the target, so 4 - 1 =
    // 3.
    EXPECT_EQ(ZnBundledResources::install(bundled.path(), target), 3);
    EXPECT_EQ(readFile(QDir(target).filePath(leak + ".tx")), "generated texture");
    EXPECT_EQ(readFile(QDir(target).filePath(leak + "_thumb.jpg")), "generated thumbnail");
    EXPECT_EQ(readFile(QDir(target).filePath(border + "_thumb.jpg")), "generated thumbnail");
    EXPECT_EQ(readFile(QDir(target).filePath(border + ".tx")), "the user's border");
    EXPECT_FALSE(QFile::exists(QDir(target).filePath("notes.jpg")));
    EXPECT_FALSE(QFile::exists(QDir(target).filePath("ntexture_resources.stamp")));
}

TEST(BundledResources, MissingBundleOrUnwritableTargetCopiesNothing)
{
    QTemporaryDir user;
    EXPECT_EQ(ZnBundledResources::install(user.filePath("absent"), user.filePath("zmrc")), 0);

    QTemporaryDir bundled;
    writeFile(bundled.filePath("a.png"), "x");
    // A plain file in the middle of the target path makes the folder impossible to create whatever
    // rights the user running the test has, which removed write permission would not guarantee.
    writeFile(user.filePath("file"), "not a folder");
    EXPECT_EQ(ZnBundledResources::install(bundled.path(), user.filePath("file/zmrc")), 0);
}
