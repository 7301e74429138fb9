/*
 * Extracts the luminance, runs it through the tone table and then the local-adjust filter as
 * needed, and recombines it with the unmodified input. The table is computed on the CPU as a line
 * through five points, sampled and then smoothed. proc reads m_params when it runs, so values have
 * to be set before the call.
 */
#include "TXClarity.h"

#include "GLImFilter.h"
#include "GLLocalAdjustFilter.h"
#include "LookUpTableFilter.h"
#include "ToolParams.h"

#include <algorithm>
#include <cmath>

namespace {

bool active(std::initializer_list<float> values)
{
    return std::any_of(values.begin(), values.end(), [](float v) { return std::fabs(v) >= 0.01f; });
}

} // namespace

TXClarity::TXClarity()
{
    setDefaultParams();
}

void TXClarity::setDefaultParams()
{
    m_params.clear();
    for (const char* key : {"micro", "small", "medium", "large", "midtone", "black", "white"})
        m_params.insert(QLatin1String(key), 0.f);
}

TSFbo TXClarity::proc(const TSFbo& in)
{
    const auto value = [this](const char* key) { return toolParam(m_params, QLatin1String(key)); };

    // A program that does not build hands the input back.
    GLImFilter luminance(QStringLiteral(":/NTexture/glrgba2y.frag"));
    GLImFilter recombine(QStringLiteral(":/implibs/algorithms/opengl/local_laplacian_filter/shaders/ynormalization.frag"));
    if (!luminance.isValid() || !recombine.isValid())
        return in;
    TSFbo y(in.size(), GL_R16F);
    luminance.proc(in, y);

    const float black = value("black"), midtone = value("midtone"), white = value("white");
    const bool toned = active({black, midtone, white});
    TSFbo yt = toned ? LookUpTableFilter().lookUpTableFilte_1D(y, calLUTMat3Level(black, midtone, white)) : y;

    const float micro = value("micro"), small = value("small"), medium = value("medium"), large = value("large");
    TSFbo yl(in.size(), GL_R16F);
    if (active({micro, small, medium, large})) {
        // Reads the toned luminance, so local contrast is worked out after the tone curve.
        GLLocalAdjustFilter filter;
        filter.setup(micro, small, medium, large);
        filter.proc(yt, yl);
    } else if (!toned) {
        return in;
    } else {
        yl = yt;
    }

    recombine.setTexture(QStringLiteral("yprime"), yl, QStringLiteral("2D"), GL_LINEAR, GL_MIRRORED_REPEAT);
    recombine.setTexture(QStringLiteral("inputimg"), in, QStringLiteral("2D"), GL_LINEAR, GL_MIRRORED_REPEAT);
    return recombine.render(in.size(), in.internalFormat(), 1.f);
}

cv::Mat TXClarity::calLUTMat3Level(float black, float midtone, float white)
{
    // Midtone -1 ... 1 moves the output at input 0.5 between 0.15 and 0.85.
    const float mid = 0.35f * midtone + 0.5f;
    float x1 = 0.f, y1 = 0.f;
    // Positive black lifts the dark end, by 0.18 at black 1. With a low middle the limit is 0.9 *
    // mid, so the end stays below it: midtone -1 gives mid 0.15 and a lift of 0.135. Negative
    // black moves the start right instead; at -1, inputs up to 0.3 give 0 before smoothing.
    if (black >= 0.f)
        y1 = black * (mid < 0.2f ? 0.9f * mid : 0.18f);
    else
        x1 = -0.3f * black;
    float x3 = 1.f, y3 = 1.f;
    // The bright end mirrors this: white 1 reaches full output at input 0.65, white -1 lowers the
    // top to 0.82, or to 0.865 when midtone is 1.
    if (white >= 0.f)
        x3 = 1.f - 0.35f * white;
    else
        y3 = 1.f + white * (double(1.f - mid) <= 0.2 ? 0.9f * (1.f - mid) : 0.18f);
    // The outer points lie just outside 0 ... 1 because the search below uses t < x[k]; with an
    // end at exactly 1, the last entry would match no interval.
    const float x[5] = {-0.00001f, x1, 0.5f, x3, 1.00001f};
    const float yv[5] = {y1, y1, mid, y3, y3};

    const int n = LookUpTableFilter::kEntries;
    cv::Mat table(1, n, CV_32F);
    for (int i = 0; i < n; ++i) {
        const float t = float(i) / float(n - 1);
        float entry = yv[4];
        if (t < x[0]) {
            entry = yv[0];
        } else {
            for (int k = 1; k <= 4; ++k) {
                if (x[k - 1] <= t && t < x[k]) {
                    // Linear interpolation between two points. With all three values 0 the line is
                    // the diagonal, so the entry equals t.
                    entry = float((double(yv[k] - yv[k - 1]) + 1e-8) * double(t - x[k - 1])
                                      / (double(x[k] - x[k - 1]) + 1e-8)
                                  + double(yv[k - 1]));
                    break;
                }
            }
        }
        table.at<float>(i) = std::clamp(entry, 0.f, 1.f);
    }

    // 64 / 15 + 1 gives 5, hence a window of 11. The first and last five entries have no full
    // window and keep their exact values, so black 1 still gives 0.18 at entry 0.
    const int r = n / 15 + 1;
    cv::Mat smoothed = table.clone();
    for (int i = r; i < n - r; ++i) {
        double sum = 0.0;
        // Reads table, not smoothed, so means already written do not feed into later ones.
        for (int j = i - r; j <= i + r; ++j)
            sum += table.at<float>(j);
        smoothed.at<float>(i) = std::clamp(float(sum / double(2 * r + 1)), 0.f, 1.f);
    }
    return smoothed;
}
