// The pictures drawn by tcontrols_pictures: every one the QML names is embedded,
// each has the size its users lay out for, and the tool draws the same bytes on
// every run.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

// Picture paths below qrc:/TControls/ that the QML and scripts below folder name
// literally (tests included), each with the first file naming it.
std::map<QString, QString> picturesNamedIn(const QString& folder, const QRegularExpression& reference)
{
    // Keyed by picture path, so a picture named in twenty files is loaded and reported once.
    std::map<QString, QString> named;
    QDirIterator files(folder, {"*.qml", "*.js"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        // Both patterns passed in must keep the bare path in group 1, since only that group is
        // stored. emplace leaves an existing entry alone, so a path named again later keeps the
        // file that was met first.
        for (auto it = reference.globalMatch(text); it.hasNext();)
            named.emplace(it.next().captured(1), file.fileName());
    }
    return named;
}

// QImage is null both for a path that is not in the resources and for data it cannot decode, so
// either one fails here. EXPECT lets the loop go on and list all the missing pictures in one run.
// An empty map passes without a check.
void expectEmbedded(const std::map<QString, QString>& named)
{
    for (const auto& [path, file] : named)
        EXPECT_FALSE(QImage(":/TControls/" + path).isNull()) << qPrintable(path) << " named in " << qPrintable(file);
}

// The module's own files also name them relative to the module ("icons/…").
TEST(TControlsPictures, EveryPictureTheModuleNamesIsEmbedded)
{
    // The prefix is optional and stays outside the group: "qrc:/TControls/icons/reset.png" and
    // "icons/reset.png" both give icons/reset.png. A name put together from pieces has no closing
    // quote after .png and is not matched; the size test below lists such names.
    static const QRegularExpression reference(R"(["'](?:qrc:/+TControls/)?((?:icons|hslchs)/[^"']+\.png)["'])");
    const auto named = picturesNamedIn(QStringLiteral(TCONTROLS_SOURCE_DIR), reference);
    // Without this a wrong folder or a broken pattern would give an empty map, and the test would
    // pass having looked at nothing.
    ASSERT_EQ(named.count("icons/arrow-up-down-s.png"), 1u) << "the scan finds the combo boxes' arrows";
    expectEmbedded(named);
}

TEST(TControlsPictures, EveryPictureOtherModulesNameIsEmbedded)
{
    // The prefix is required here, because a bare "icons/..." in another module can mean a picture
    // of its own.
    static const QRegularExpression reference(R"(["']qrc:/+TControls/((?:icons|hslchs)/[^"']+\.png)["'])");
    for (const char* folder : {"modules", "app"})
        expectEmbedded(picturesNamedIn(QStringLiteral(ZV_SOURCE_DIR "/") + folder, reference));
}

// Also the names built at run time (the channel swatches of PmHSLCtrl, the rotate
// cursors of ZnCursorShapeArea) and the sizes the layouts count on.
TEST(TControlsPictures, PicturesHaveTheirSizes)
{
    // The paths are written out, not scanned, so a picture whose size changes on purpose needs its
    // row changed too.
    const struct
    {
        const char* path;
        QSize size;
    } cases[] = {
        {"icons/arrow-up-down-s.png", {6, 12}},        {"icons/arrow-up-l.png", {23, 13}},
        {"icons/arrow-down-l.png", {23, 13}},          {"icons/center-white.png", {30, 30}},
        {"icons/inverse-white.png", {30, 30}},         {"icons/hand-white.png", {30, 30}},
        {"icons/reset.png", {22, 22}},
        {"icons/Slider-hue.png", {200, 5}},            {"icons/Slider-black to white.png", {200, 5}},
        {"icons/Slider-white to black.png", {200, 5}}, {"icons/Slider-saturation.png", {200, 5}},
        {"icons/Slider-shadows.png", {200, 5}},        {"icons/Slider-highlights.png", {200, 5}},
        {"icons/Slider-clarity.png", {200, 5}},        {"icons/Slider-temp.png", {200, 5}},
        {"icons/Slider-tint.png", {200, 5}},           {"icons/edge-left.png", {22, 22}},
        {"icons/edge-top.png", {22, 22}},              {"icons/edge-bottom.png", {22, 22}},
        {"icons/edge-right.png", {22, 22}},            {"icons/rotate_left.png", {32, 32}},
        {"icons/rotate_right.png", {32, 32}},          {"icons/rotate_top.png", {32, 32}},
        {"icons/rotate_bottom.png", {32, 32}},         {"icons/single.png", {16, 11}},
        {"icons/single-split-horizontal.png", {17, 18}}, {"icons/single-split-vertical.png", {18, 17}},
        {"icons/split-horizontal.png", {19, 18}},      {"icons/split-vertical.png", {18, 19}},
        {"icons/import-white.png", {30, 30}},          {"icons/trash.png", {16, 16}},
        {"icons/corner-triangle.png", {60, 60}},       {"icons/add-module-plus.png", {30, 30}},
        {"hslchs/overall.png", {28, 28}},              {"hslchs/overall@2x.png", {60, 60}},
    };
    // A picture that is not embedded gives a null image of size 0 x 0, so it fails here as well.
    for (const auto& c : cases)
        EXPECT_EQ(QImage(QStringLiteral(":/TControls/") + c.path).size(), c.size) << c.path;
    // The channel pictures double exactly, 28 to 56. The overall pair goes from 28 to 60, which is
    // why it stands in the table above and not in this loop.
    for (const char* channel : {"red", "orange", "yellow", "green", "aqua", "blue", "purple", "magenta"}) {
        EXPECT_EQ(QImage(QStringLiteral(":/TControls/hslchs/%1.png").arg(channel)).size(), QSize(28, 28)) << channel;
        EXPECT_EQ(QImage(QStringLiteral(":/TControls/hslchs/%1@2x.png").arg(channel)).size(), QSize(56, 56)) << channel;
    }
}

// The relative paths of the PNG files below root's icons/ and hslchs/.
std::set<QString> picturesIn(const QString& root)
{
    // QDir reads a folder on disk and a ":/" resource path alike, so one function lists both sides
    // of the comparison. The set makes the order of the listing irrelevant.
    std::set<QString> found;
    for (const QString folder : {"icons", "hslchs"})
        for (const QString& name : QDir(root + "/" + folder).entryList({"*.png"}, QDir::Files))
            found.insert(folder + "/" + name);
    return found;
}

TEST(TControlsPictures, TheToolDrawsTheEmbeddedBytesAgain)
{
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    QProcess tool;
    tool.start(QStringLiteral(TCONTROLS_PICTURES), {out.path()});
    // Also false when the tool could not be started, so a wrong path to it stops the test here.
    ASSERT_TRUE(tool.waitForFinished(60000));
    // Checked before the exit code, which means something only after a normal exit.
    ASSERT_EQ(tool.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().constData();

    const std::set<QString> drawn = picturesIn(out.path());
    // Compares both directions: the loop below walks only the drawn pictures and would not notice
    // an embedded one the tool no longer draws.
    EXPECT_EQ(drawn, picturesIn(":/TControls")) << "every drawn picture is embedded, nothing else is";
    for (const QString& path : drawn) {
        QFile again(out.filePath(path));
        QFile embedded(":/TControls/" + path);
        ASSERT_TRUE(again.open(QIODevice::ReadOnly) && embedded.open(QIODevice::ReadOnly)) << qPrintable(path);
        // Comparing inside EXPECT_TRUE prints just the path on a failure, not the bytes of two PNG
        // files.
        EXPECT_TRUE(again.readAll() == embedded.readAll()) << qPrintable(path);
    }
}

} // namespace
