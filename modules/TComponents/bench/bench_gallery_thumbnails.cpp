// The time until twelve preset cells of the gallery show their thumbnails,
// rendered by the painterly effect through the image server, for a 1, 4 and
// 12 megapixel photo: cold (a new cache, each thumbnail rendered) and after a
// refresh (new cells over the filled cache). Beside it one painterly preview
// of the same photo ("preview_s").
#include "EffectBench.h"
#include "TEFactory.h"
#include "TJson.h"
#include "TUid.h"
#include "TVelarte.h"
#include "TVelarteWorker.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QScopedPointer>
#include <QSet>
#include <QUuid>

namespace {

constexpr int kCells = 12;

// Twelve cells as the gallery's grid makes them, over the effect in the
// context; "rows" holds their preset rows and "cache" their thumbnails.
const char* const kCellsQml = R"(
import QtQuick 2.5
import TComponents 1.0
Item {
    id: presetThumbnailGalleryGridView
    property real cellWidth: 310
    property real cellHeight: 180
    property var thumbnailCache: ({})
    property var rows: []
    property real fontSizeStd: 11
    property QtObject tDatabase: QtObject { property QtObject user: QtObject { property var authed: null } }
    Repeater {
        id: cells
        model: presetThumbnailGalleryGridView.rows
        TEModulePresetDelegate {
            teffect: benchEffect
            preset: modelData
            galleryView: presetThumbnailGalleryGridView
            thumbnailCache: presetThumbnailGalleryGridView.thumbnailCache
        }
    }
    function show(presetRows) { rows = presetRows }
    function clear() { rows = [] }
    function dropCache() { thumbnailCache = {} }
}
)";

// Twelve painterly presets that differ in brush size.
QVariantList presetRows(TVelarte& effect)
{
    QVariantList rows;
    for (int i = 0; i < kCells; ++i) {
        QVariantMap preset = effect.getPreset();
        preset.insert(QStringLiteral("stroke_brush_size"), 0.2 + 0.05 * i);
        rows << QVariantMap{{"guid", QUuid::createUuid().toString(QUuid::WithoutBraces)}, {"name", QString::number(i)},
                            {"params", TJson::qmapToString(preset)}, {"local", 1}};
    }
    return rows;
}

struct Gallery
{
    QQmlEngine engine;
    QScopedPointer<QObject> root;
    TVelarte effect;
    QSet<QString> replied;

    Gallery()
    {
        engine.addImportPath(QStringLiteral(ZV_QML_IMPORT_DIR));
        engine.rootContext()->setContextProperty(QStringLiteral("benchEffect"), &effect);
        effect.setIsProcPresetActive(true);
        QObject::connect(&effect, &TEffect::presetImage, [this](const QString& puid, const TSMat&) { replied << puid; });
        QQmlComponent component(&engine);
        component.setData(kCellsQml, QUrl());
        root.reset(component.create());
        if (!root)
            fprintf(stderr, "bench_gallery_thumbnails: %s\n", qPrintable(component.errorString()));
    }

    void call(const char* name, const QVariant& arg = QVariant())
    {
        if (arg.isValid())
            QMetaObject::invokeMethod(root.data(), name, Q_ARG(QVariant, arg));
        else
            QMetaObject::invokeMethod(root.data(), name);
    }
};

// range(0): megapixels, range(1): 1 after a refresh (from the cache), 0 cold.
void BM_TwelveThumbnails(benchmark::State& state)
{
    Gallery gallery;
    if (!gallery.root) {
        state.SkipWithError("the cells did not load");
        return;
    }
    const cv::Mat image = zvbench::photo(int(state.range(0)));
    gallery.effect.setInput(TSMat(image, TUid().uid()));
    const QVariantList rows = presetRows(gallery.effect);
    const bool fromCache = state.range(1) == 1;
    gallery.effect.setPreviewerUid(4244);
    const double preview = zvbench::runOnce(gallery.effect, false, 600000);
    if (fromCache) {
        gallery.call("show", rows);
        zvbench::waitFor([&] { return gallery.replied.size() == kCells; }, 600000);
    }
    for (auto _ : state) {
        gallery.call("clear");
        if (!fromCache)
            gallery.call("dropCache");
        gallery.replied.clear();
        QElapsedTimer timer;
        timer.start();
        gallery.call("show", rows);
        if (!fromCache && !zvbench::waitFor([&] { return gallery.replied.size() == kCells; }, 600000)) {
            state.SkipWithError("thumbnails timed out");
            break;
        }
        state.SetIterationTime(timer.nsecsElapsed() * 1e-9);
    }
    state.counters["preview_s"] = preview;
    state.counters["megapixels"] = double(image.total()) * 1e-6;
}

BENCHMARK(BM_TwelveThumbnails)
    ->ArgsProduct({{1, 4, 12}, {0, 1}})
    ->ArgNames({"MP", "refresh"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    return zvbench::runWithServer(argc, argv, "bench_gallery_thumbnails", QStringLiteral(VELARTE_RESOURCE_DIR), [] {
        TEFactory::registerClass("TVelarte", createTVelarte, createTVelarteWorker, {}, false);
    });
}
