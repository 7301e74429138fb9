// A typical stack of the texture and adjustment layers (texture, light leak,
// basic adjustment with clarity 0.5, film grain, vignette) over the
// generated textures in a pass-through effect's tree, through the image
// server in preview and output mode at 1, 4 and 12 megapixels.
#include "EffectBench.h"
#include "Imagecore.h"
#include "NTextureTestSupport.h"
#include "TTreeNode.h"
#include "TUid.h"

#include <QDir>
#include <QFile>
#include <QPointF>

namespace {

void addStack(TTreeNode* root)
{
    const QVariantList layers{
        QVariantMap{{"className", "NTXLayerTexture"}, {"Sat", -0.3}},
        QVariantMap{{"className", "NTXLayerLightLeak"}, {"CastStrength", 0.2}},
        QVariantMap{{"className", "NTXLayerBasicAdjust"}, {"details", 0.5}},
        QVariantMap{{"className", "NTXLayerFilmGrain"}, {"filmgrain_strength", 0.2}},
        QVariantMap{{"className", "NTXLayerVignette"}, {"amount", 0.6}, {"vignetteLocation", QPointF(0.5, 0.5)}},
    };
    for (const QVariant& layer : layers) {
        QVariantMap preset = layer.toMap();
        preset.insert("version", TEBase::ver(2, 0));
        root->insertPresetChild(root->childCount(), preset);
    }
}

// range(0): megapixels, range(1): 1 output, 0 preview.
void BM_TextureStack(benchmark::State& state)
{
    const cv::Mat image = zvbench::photo(int(state.range(0)));
    ntxtest::PassEffect effect;
    effect.setPreviewerUid(4352);
    addStack(effect.rootNode());
    for (auto _ : state) {
        effect.setInput(TSMat(image, TUid().uid())); // a new input: every layer runs
        const double seconds = zvbench::runOnce(effect, state.range(1) == 1, 600000);
        if (seconds < 0) {
            state.SkipWithError("request timed out");
            break;
        }
        state.SetIterationTime(seconds);
    }
    state.counters["megapixels"] = double(image.total()) * 1e-6;
}

} // namespace

BENCHMARK(BM_TextureStack)->Apply(zvbench::sizes);

int main(int argc, char** argv)
{
    return zvbench::runWithServer(argc, argv, "bench_texturestack", QDir::tempPath() + "/bench_texturestack-zmrc", [] {
        ntxtest::registerLayers();
        ntxtest::registerPassEffect();
        // The generated textures, as the program installs them.
        const QDir generated(QStringLiteral(NTEXTURE_RESOURCE_DIR));
        for (const QString& name : generated.entryList({"*.tx", "*_thumb.jpg"}, QDir::Files))
            QFile::copy(generated.filePath(name), Imagecore::zmrcFolder() + QLatin1Char('/') + name);
    });
}
