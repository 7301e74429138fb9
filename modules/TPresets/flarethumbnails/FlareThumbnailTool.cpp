// Draws the pictures of the factory light-flare presets: each preset's
// parameter record, as the store seeds it, rendered by the flare node tree
// of an image server over a neutral dark picture and written as
// <thumbnail resource GUID>_thumb.jpg.
//
// usage: presetstore_flarethumbnails <preset script> <seed file> <folder>
//   preset script: the generated script library, one "var <key> = '<record>'"
//                  line per preset;
//   seed file:     the light-flare preset seed, whose rows name each preset's
//                  record ("FlareParams.<key>") and end with its thumbnail
//                  resource GUID.
#include "NLFRegistration.h"
#include "TImpServer.h"
#include "TJson.h"
#include "TNode.h"
#include "TNodeRootWithAdjust.h"
#include "TSMat.h"
#include "TUid.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QRegularExpression>
#include <QSurfaceFormat>
#include <opencv2/core.hpp>

#include <cstdio>
#include <functional>

namespace {

// Twice the picture area of a gallery cell (165 x 110 in a 175 x 120 cell),
// so the cell shows it sharp on any screen.
constexpr int kWidth = 330;
constexpr int kHeight = 220;
constexpr double kBackground = 0.08;

struct FlarePreset
{
    QString name;
    QString thumbnailGuid;
    QVariantMap record;
};

QString readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QList<FlarePreset> seededPresets(const QString& scriptPath, const QString& seedPath)
{
    QHash<QString, QString> records;
    const QRegularExpression recordLine(QStringLiteral("^var (\\w+) = '(.*)'$"), QRegularExpression::MultilineOption);
    for (auto it = recordLine.globalMatch(readText(scriptPath)); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        records.insert(m.captured(1), m.captured(2));
    }
    QList<FlarePreset> presets;
    const QRegularExpression row(QStringLiteral("\\[\\s*\"([^\"]+)\",\\s*FlareParams\\.(\\w+)((?:,\\s*\"[0-9a-f-]+\")+)\\s*\\]"));
    const QRegularExpression guid(QStringLiteral("\"([0-9a-f-]{36})\""));
    for (auto it = row.globalMatch(readText(seedPath)); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        QString thumbnail;
        for (auto g = guid.globalMatch(m.captured(3)); g.hasNext();)
            thumbnail = g.next().captured(1);
        if (!records.contains(m.captured(2)) || thumbnail.isEmpty())
            continue;
        presets.append({m.captured(1), thumbnail, TJson::stringToQMap(records.value(m.captured(2)))});
    }
    return presets;
}

bool waitFor(const std::function<bool()>& condition, int msec = 120000)
{
    QDeadlineTimer deadline(msec);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    }
    return true;
}

// The preset's flare over the dark picture as 8-bit RGB; a null image when
// no render finished.
QImage render(TImpServer& server, const QVariantMap& record)
{
    TNodeRootWithAdjust* root = server.rootNode();
    QVariantMap tree = root->preset();
    tree.insert(QStringLiteral("_children_"), QVariantList{record});
    root->setPreset(tree);

    int rendered = 0;
    const QMetaObject::Connection counting = QObject::connect(root, &TNode::rendered, [&] { ++rendered; });
    const cv::Mat background(kHeight, kWidth, CV_16UC3, cv::Scalar::all(kBackground * 65535.0));
    root->setInput(TSMat(background, TUid().uid()));
    const bool done = waitFor([&] { return rendered > 0; }) && waitFor([&] { return server.numOfReqsInQeueue() == 0; });
    QObject::disconnect(counting);
    if (!done)
        return QImage();
    cv::Mat pixels;
    root->output().mat().convertTo(pixels, CV_8UC3, 1.0 / 257.0);
    if (pixels.empty() || pixels.type() != CV_8UC3)
        return QImage();
    return QImage(pixels.data, pixels.cols, pixels.rows, int(pixels.step), QImage::Format_RGB888).copy();
}

} // namespace

int main(int argc, char** argv)
{
    // The renderers' shaders need the 3.3 core profile, as in the program.
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setVersion(3, 3);
    QSurfaceFormat::setDefaultFormat(format);
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <preset script> <seed file> <folder>\n", argv[0]);
        return 2;
    }
    const QList<FlarePreset> presets = seededPresets(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    if (presets.isEmpty()) {
        std::fprintf(stderr, "%s: no preset found in %s and %s\n", argv[0], argv[1], argv[2]);
        return 1;
    }
    const QDir folder(QString::fromLocal8Bit(argv[3]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "%s: cannot create %s\n", argv[0], argv[3]);
        return 1;
    }

    NLF::registerNodeClasses("NLightFlare");
    TImpServer server;
    server.componentComplete();
    if (!waitFor([&] { return server.isReady(); })) {
        std::fprintf(stderr, "%s: the image server did not start\n", argv[0]);
        return 1;
    }
    for (const FlarePreset& preset : presets) {
        const QImage picture = render(server, preset.record);
        const QString path = folder.filePath(preset.thumbnailGuid + QStringLiteral("_thumb.jpg"));
        if (picture.isNull() || !picture.save(path, "JPG", 90)) {
            std::fprintf(stderr, "%s: no picture for %s\n", argv[0], qPrintable(preset.name));
            return 1;
        }
    }
    std::printf("%s: %d pictures in %s\n", argv[0], int(presets.size()), argv[3]);
    return 0;
}
