// A stack of five procedural layers (diffusion, edge blur, film grain, split
// tone, vignette) and a typical stack of texture and adjustment layers
// (texture, light leak, basic adjustment with clarity 0.5, film grain,
// vignette; over the generated textures) in a pass-through effect's tree,
// through the image server in preview and output mode at 1, 4 and 12
// megapixels; beside them OpenCV's Gaussian blur at the diffusion's radius on
// the same photo.
#include "EffectBench.h"
#include "Imagecore.h"
#include "NTextureTestSupport.h"
#include "TTreeNode.h"
#include "TUid.h"

#include <QDir>
#include <QFile>
#include <QPointF>

namespace {

using zvbench::photo;

// The diffusion's softness; its blur radius follows the image size.
constexpr float kSoftness = 0.25f;

void addLayers(TTreeNode* root, const QVariantList& layers)
{
    for (const QVariant& layer : layers) {
        QVariantMap preset = layer.toMap();
        preset.insert("version", TEBase::ver(2, 0));
        root->insertPresetChild(root->childCount(), preset);
    }
}

void addProceduralStack(TTreeNode* root)
{
    addLayers(root, {
        QVariantMap{{"className", "NTXLayerDiffusion"}, {"diffusion_strength", 0.5}, {"diffusion_softness", kSoftness},
                    {"diffusion_blur", 0.3}},
        QVariantMap{{"className", "NTXLayerEdgeBlur"}, {"blurAmount", 0.3}},
        QVariantMap{{"className", "NTXLayerFilmGrain"}, {"filmgrain_strength", 0.2}},
        QVariantMap{{"className", "NTXLayerDualTone"}, {"hlSat", 0.4}, {"sdSat", 0.3}},
        QVariantMap{{"className", "NTXLayerVignette"}, {"amount", 0.6}, {"vignetteLocation", QPointF(0.5, 0.5)}},
    });
}

void addTextureStack(TTreeNode* root)
{
    addLayers(root, {
        QVariantMap{{"className", "NTXLayerTexture"}, {"Sat", -0.3}},
        QVariantMap{{"className", "NTXLayerLightLeak"}, {"CastStrength", 0.2}},
        QVariantMap{{"className", "NTXLayerBasicAdjust"}, {"details", 0.5}},
        QVariantMap{{"className", "NTXLayerFilmGrain"}, {"filmgrain_strength", 0.2}},
        QVariantMap{{"className", "NTXLayerVignette"}, {"amount", 0.6}, {"vignetteLocation", QPointF(0.5, 0.5)}},
    });
}

// range(0): megapixels, range(1): 1 output, 0 preview.
void runStack(benchmark::State& state, void (*addStack)(TTreeNode*))
{
    const cv::Mat image = photo(int(state.range(0)));
    ntxtest::PassEffect effect;
    effect.setPreviewerUid(4351);
    addStack(effect.rootNode());
    zvbench::timeRequests(state, effect, state.range(1) == 1, 600000, [&] {
        effect.setInput(TSMat(image, TUid().uid())); // a new input: every layer runs
    });
    state.counters["megapixels"] = double(image.total()) * 1e-6;
}

void BM_OverlayStack(benchmark::State& state)
{
    runStack(state, addProceduralStack);
}

void BM_TextureStack(benchmark::State& state)
{
    runStack(state, addTextureStack);
}

// The diffusion's Gaussian (sigma 20 * softness * k + 2 pixels, k the mean
// side in thousands of pixels) on the CPU.
void BM_CvGaussianBlurAtTheDiffusionRadius(benchmark::State& state)
{
    const cv::Mat image = photo(int(state.range(0)));
    const float k = float((image.cols + image.rows) / 2) / 1000.f;
    const double sigma = 20.f * kSoftness * k + 2.f;
    cv::Mat out;
    for (auto _ : state)
        cv::GaussianBlur(image, out, cv::Size(), sigma);
    state.counters["sigma"] = sigma;
}

} // namespace

BENCHMARK(BM_OverlayStack)->Apply(zvbench::sizes);
BENCHMARK(BM_TextureStack)->Apply(zvbench::sizes);
BENCHMARK(BM_CvGaussianBlurAtTheDiffusionRadius)->Arg(1)->Arg(4)->Arg(12)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return zvbench::runWithServer(argc, argv, "bench_overlaystack", QDir::tempPath() + "/bench_overlaystack-zmrc", [] {
        ntxtest::registerLayers();
        ntxtest::registerPassEffect();
        // The generated textures, as the program installs them.
        const QDir generated(QStringLiteral(NTEXTURE_RESOURCE_DIR));
        for (const QString& name : generated.entryList({"*.tx", "*_thumb.jpg"}, QDir::Files))
            QFile::copy(generated.filePath(name), Imagecore::zmrcFolder() + QLatin1Char('/') + name);
    });
}
