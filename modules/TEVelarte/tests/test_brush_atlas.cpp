// Brush atlas descriptions (readJson) and the generated resource folder:
// every seeded brush set and canvas is there, atlases carry unit normals and
// coverage inside their frames, and the generator writes the same files on
// every run.
#include "TVelarteWorker.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Files of each kind in the build's resource folder.
int countFiles(const QString& pattern)
{
    // Patterns may overlap: "*.png" also matches the normal maps and the thumbnails, so its count
    // includes theirs.
    return QDir(VELARTE_RESOURCE_DIR).entryList({pattern}, QDir::Files).size();
}

// A file that can't be opened gives an empty array, which never equals the 32 bytes of a real
// digest, so a file the generator left out fails the comparison.
QByteArray digest(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// Each test gets a new worker, but all reads within one test share it. Every read must therefore
// replace the brushes of the one before.
class BrushAtlas : public ::testing::Test
{
protected:
    // Writes text as a description file and reads it with the worker.
    void read(const QByteArray& text)
    {
        const QString path = m_dir.filePath("set.json");
        QFile file(path);
        // Truncate matters when a test reads several texts, since a shorter one would otherwise
        // keep the tail of the last. A failed assert leaves only this helper, not the calling
        // test.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        // Closing flushes the text to disk before the worker opens the same path.
        file.close();
        m_worker.readJson(path);
    }

    QTemporaryDir m_dir;
    TVelarteWorker m_worker{"TVelarte", 1, 0};
};

} // namespace

TEST_F(BrushAtlas, FramesBecomeFractionsOfTheAtlas)
{
    read(R"({"meta": {"size": {"w": 1024, "h": 1024}, "app": "x"},
             "frames": [{"frame": {"x": 256, "y": 512, "w": 128, "h": 64}, "rotated": true, "trimmed": false,
                         "sourceSize": {"w": 128, "h": 64}},
                        {"frame": {"x": 0, "y": 0, "w": 512, "h": 1024}}]})");
    ASSERT_EQ(m_worker.brushCount, 2);
    // 256/1024 = 0.25, 512/1024 = 0.5, 128/1024 = 0.125 and 64/1024 = 0.0625. Width and height are
    // not swapped for the rotated frame; that is left to the upright flag.
    EXPECT_EQ(m_worker.brushFrames[0], QVector4D(0.25f, 0.5f, 0.125f, 0.0625f));
    EXPECT_EQ(m_worker.brushFrames[1], QVector4D(0.f, 0.f, 0.5f, 1.f));
    EXPECT_EQ(m_worker.brushUpright, (QVector<int>{0, 1})) << "rotated true gives 0, missing gives 1";
}

TEST_F(BrushAtlas, UnusableDescriptionsGiveNoBrush)
{
    struct Case
    {
        const char* name;
        QByteArray text;
        int brushes;
    };
    // A missing or zero atlas size must give no brush, since frames are divided by it. A frame
    // without width is dropped while its neighbour stays, and missing x and y do not disqualify a
    // frame. The NUL is appended as a separate byte array because a string literal would end
    // there.
    const Case cases[] = {
        {"no frames", R"({"meta": {"size": {"w": 64, "h": 64}}, "frames": []})", 0},
        {"not JSON", "frames: none", 0},
        {"no atlas size", R"({"frames": [{"frame": {"x": 0, "y": 0, "w": 8, "h": 8}}]})", 0},
        {"zero atlas height", R"({"meta": {"size": {"w": 64, "h": 0}}, "frames": [{"frame": {"w": 8, "h": 8}}]})", 0},
        {"frame without extent",
         R"({"meta": {"size": {"w": 64, "h": 64}}, "frames": [{"frame": {"w": 0, "h": 8}}, {"frame": {"w": 8, "h": 8}}]})",
         1},
        {"text after a NUL byte", QByteArray(R"({"meta": {"size": {"w": 64, "h": 64}}, "frames": [{"frame": {"w": 8, "h": 8}}]})")
                                      + QByteArray(1, '\0') + "garbage",
         1},
    };
    for (const Case& c : cases) {
        read(c.text);
        EXPECT_EQ(m_worker.brushCount, c.brushes) << c.name;
        // The three members describe the same brushes by index, so their lengths must agree after
        // every read, failed ones included.
        EXPECT_EQ(m_worker.brushFrames.size(), c.brushes) << c.name;
        EXPECT_EQ(m_worker.brushUpright.size(), c.brushes) << c.name;
    }
    // The last case left one brush in the worker, so 0 here shows that a file that can't be opened
    // clears the old set.
    m_worker.readJson(m_dir.filePath("missing.json"));
    EXPECT_EQ(m_worker.brushCount, 0);
}

TEST(VelarteResources, EverySeededBrushSetAndCanvasIsGenerated)
{
    // Each of the 17 brush sets has a description, a normal atlas and a thumbnail; each of the 71
    // canvases has an image and a thumbnail. That makes 17 + 17 + 71 + 71 = 176 PNG files.
    EXPECT_EQ(countFiles("*.json"), 17);
    EXPECT_EQ(countFiles("*normal.png"), 17);
    EXPECT_EQ(countFiles("*_thumb.png"), 17 + 71);
    EXPECT_EQ(countFiles("*.png"), 17 + 17 + 71 + 71);
    // The effect's defaults and the first and last seeded rows.
    for (const char* file : {"e626558c-77dc-4b33-b795-ca2642b2ed21.json", "0bd6f8d1-a48a-4415-ae9a-9356fc18a235normal.png",
                             "7648351e-1332-4812-883b-4d8e92f49613.png", "4669aef1-9c70-4dcf-bf7d-60b1b1c1c79c_thumb.png",
                             "fc8e6bfb-4327-4ef5-b551-2aed2ce6ba13.png"})
        EXPECT_TRUE(QFile::exists(QDir(VELARTE_RESOURCE_DIR).filePath(file))) << file;
}

TEST(VelarteResources, AtlasFramesHoldCoverageWithUnitNormals)
{
    const QDir folder(VELARTE_RESOURCE_DIR);
    for (const QString& json : folder.entryList({"*.json"}, QDir::Files)) {
        // Cuts the five characters of ".json" to get the name shared by the set's files.
        const QString guid = json.chopped(5);
        QFile file(folder.filePath(json));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
        // This format is not premultiplied, so the normals in the colour channels are not scaled
        // by the coverage in alpha.
        const QImage atlas = QImage(folder.filePath(guid + "normal.png")).convertToFormat(QImage::Format_RGBA8888);
        // An unreadable image has size 0 x 0 and fails here, before any pixel is read.
        ASSERT_EQ(atlas.size(), QSize(root["meta"]["size"]["w"].toInt(), root["meta"]["size"]["h"].toInt()));
        const QJsonArray frames = root["frames"].toArray();
        ASSERT_GE(frames.size(), 8);
        ASSERT_LE(frames.size(), 100);
        int rotated = 0;
        for (const QJsonValue& entry : frames) {
            const QJsonObject f = entry["frame"].toObject();
            const bool turned = entry["rotated"].toBool();
            rotated += turned ? 1 : 0;
            // A turned mark occupies h x w pixels of the atlas.
            const QRect area(f["x"].toInt(), f["y"].toInt(), turned ? f["h"].toInt() : f["w"].toInt(),
                             turned ? f["w"].toInt() : f["h"].toInt());
            // A turned frame with w 128 and h 64 takes 64 x 128 pixels. The check also keeps the
            // pixel reads below inside the image.
            ASSERT_TRUE(atlas.rect().contains(area)) << guid.toStdString();
            int covered = 0;
            // QRect's bottom and right are the last rows and columns inside, hence <=. A step of 3
            // both ways samples about one pixel in nine.
            for (int y = area.top(); y <= area.bottom(); y += 3)
                for (int x = area.left(); x <= area.right(); x += 3) {
                    const QRgb p = atlas.pixel(x, y);
                    // Normals are only checked where the mark covers at least about half the
                    // pixel.
                    if (qAlpha(p) < 128)
                        continue;
                    ++covered;
                    // Maps bytes 0..255 to -1..1. A flat normal (128, 128, 255) becomes about
                    // (0.004, 0.004, 1); the tolerance of 0.03 leaves room for 8-bit rounding.
                    const double nx = qRed(p) / 127.5 - 1, ny = qGreen(p) / 127.5 - 1, nz = qBlue(p) / 127.5 - 1;
                    ASSERT_NEAR(std::sqrt(nx * nx + ny * ny + nz * nz), 1.0, 0.03) << guid.toStdString();
                }
            // More than 100 samples means roughly 900 covered pixels in a frame.
            EXPECT_GT(covered, 100) << guid.toStdString();
        }
        EXPECT_GT(rotated, 0) << "sets hold turned marks too";
    }
}

TEST(VelarteResources, GeneratorWritesTheSameFilesEveryTime)
{
    QTemporaryDir dir;
    QProcess generator;
    generator.start(VELARTE_RESGEN, {dir.path()});
    // Also false when the program could not be started; the exit code means something only after
    // it has ended.
    ASSERT_TRUE(generator.waitForFinished(120000));
    ASSERT_EQ(generator.exitCode(), 0);
    const QStringList files = QDir(VELARTE_RESOURCE_DIR).entryList({"*.json", "*.png"}, QDir::Files);
    // 51 brush files and 142 canvas files, 193 in all. The fixed count keeps the loop below from
    // passing on an empty folder.
    ASSERT_EQ(files.size(), 17 * 3 + 71 * 2);
    for (const QString& name : files)
        EXPECT_EQ(digest(dir.filePath(name)), digest(QDir(VELARTE_RESOURCE_DIR).filePath(name))) << name.toStdString();
}
