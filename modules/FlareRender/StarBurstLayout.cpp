/*
 * Turns a map of star parameters into per-ray arrays of angles, widths, length ratios and contour
 * levels, and slices them by sub-ray set. fromMap fixes the counts first, then fills the arrays;
 * contours comes last because it reads the base lengths, half widths and ratios. A ray's index is
 * spike * subrays + sub-ray, and the level arrays add level * axes to it. Jitter comes from seeded
 * generators, so the order of the draws is part of the result. The set methods only read the
 * finished arrays and take set from 0 to subrays - 1.
 */
#include "StarBurstLayout.h"

#include "LFSeededRandom.h"
#include "LightFlare.h"

#include <algorithm>
#include <climits>
#include <cmath>

using LightFlare::mapFloat;

namespace {

constexpr float kTwoPi = 6.28318f;

// Length classes of patterns 3 and 13: (mean, spread).
constexpr float kClassMean[6] = {1.f, 1.f, 1.f, 1.6f, 1.6f, 2.5f};
constexpr float kClassSpread[6] = {0.2f, 0.2f, 0.2f, 0.3f, 0.3f, 1.f};

// Width jitter and sub-ray spread of the patterns 1 to 13.
bool widthJitter(int p)
{
    return p == 2 || p == 3 || p == 12 || p == 13;
}

bool subraySpread(int p)
{
    return p >= 11 && p <= 13;
}

// Level 0 sits at a and level 4 at levelAt0 * a * 5.5. The levels between solve 1 / (1 + kl d + kq
// d²) = y for d, the fraction of the way from a to the outer length: d is 0 at y = 1 and 1 at y =
// ymin.
void contourLengths(StarBurstLayout& l, float levelAt0, float kl)
{
    const float a = l.aPrime;
    l.baseLengths[0] = a;
    l.baseLengths[4] = float(double(levelAt0) * (double(a) * 0.5 * 11.0));
    const double ymin = 1.0 / (1.0 + double(kl) + double(l.kqPrime));
    for (int k = 1; k < 4; ++k) {
        const float y = float(double(l.levelVal[k]) * (1.0 - ymin) + ymin);
        const double c = 1.0 - 1.0 / double(y);
        // For kl and kq of 1 and a level value of 0.5, y is 2/3, c is -0.5 and d about 0.37. The
        // division relies on kqPrime being at least 0.01.
        const double d = (std::sqrt(double(kl) * kl - c * 4.0 * l.kqPrime) - kl) / (2.0 * l.kqPrime);
        l.baseLengths[k] = float(d * (double(l.baseLengths[4]) - a) + a);
    }
}

void anglesAndWidths(StarBurstLayout& l, const QMap<QString, QVariant>& map, const StarBurstLayout::Rules& rules)
{
    LFSeededRandom draws(1.f, rules.discardFirstDraw);
    if (l.spikes < 1)
        return;
    // aPrime is at least 2e-7, so the upper limit never falls below the lower one of 1e-7. The
    // jitter is at most a tenth of bEff, which keeps the half widths above 0 for the divisions in
    // setSmoothingBounds.
    const float bEff = std::max(1e-7f, std::min(l.b0, l.aPrime - 1e-7f));
    const float jitter = float(double(bEff) * 0.1);
    const float g1 = kTwoPi / float(l.spikes);
    const float g2 = float(double(kTwoPi) / l.spikes / l.subrays);
    const double gap = double(mapFloat(map, QStringLiteral("angleGap_subRays"))) / 360.0 * 2.0 * double(3.14159f);
    const bool bumpCase = map.contains(QStringLiteral("StreakBumpSmoothCase"));
    const bool turnSecond = map.value(QStringLiteral("StreakBumpSmoothCase")).toBool();
    const float spread = subraySpread(l.pattern) ? 1.f : 0.f;
    const float j = widthJitter(l.pattern) ? 1.f : 0.f;
    const float fan = mapFloat(map, QStringLiteral("fanWidth"));
    for (int i = 0; i < l.spikes; ++i) {
        const float base = float(i) * g1;
        float previous = base;
        for (int s = 0; s < l.subrays; ++s) {
            // With spread on, g2 = 0.1 and no gap, sub-rays chained to the previous one land at 0,
            // 0.1 and 0.3 from the base, unchained ones at 0, 0.1 and 0.2.
            const float from = rules.chainedFanTurns ? previous : base;
            float angle = 0.f;
            // This case takes no angle draw, so its width draws come from earlier places in the
            // sequence.
            if (bumpCase)
                angle = turnSecond && i == 1 ? float(double(base) + gap) : base;
            else
                angle = (from + float(s) * g2 * spread) + draws.u() * float(gap);
            previous = std::min(angle, kTwoPi);
            l.angle.append(previous);
            // The draw is taken even when j is 0, so the later angles are the same with and
            // without width jitter.
            l.halfWidth.append((draws.u() * 2.f - 1.f) * jitter * j + bEff);
            l.fanWidth.append(fan);
        }
    }
}

void lengthRatios(StarBurstLayout& l, const QMap<QString, QVariant>& map, bool discardFirst)
{
    const float ratio = mapFloat(map, QStringLiteral("patternLengthRelativeRatio"));
    const int p = std::max(l.pattern, 1);
    const float seed = mapFloat(map, QStringLiteral("srandSeedForPRayL"));
    if (p == 2 || p == 12) {
        LFSeededRandom draws(seed, discardFirst);
        for (int n = 0; n < l.axes; ++n)
            l.lengthRatio.append(((draws.u() * 2.f - 1.f) * 0.2f + 1.f) * ratio);
    } else if (p == 3 || p == 13) {
        LFSeededRandom draws(seed, discardFirst);
        for (int i = 0; i < l.spikes; ++i) {
            // One class per spike, then a separate draw per sub-ray inside it: class 5 with u =
            // 0.25 and ratio 1 gives 2.5 - 0.5 = 2.
            const int c = draws.draw() % 6;
            for (int s = 0; s < l.subrays; ++s)
                l.lengthRatio.append((kClassMean[c] + kClassSpread[c] * (draws.u() * 2.f - 1.f)) * ratio);
        }
    } else {
        l.lengthRatio.fill(p == 4 ? 1.f : ratio, l.axes);
    }
}

void contours(StarBurstLayout& l, const QMap<QString, QVariant>& map)
{
    const float levelB = std::max(mapFloat(map, QStringLiteral("levelB_b_k")), 1.f);
    const float levelC = std::max(mapFloat(map, QStringLiteral("levelC_b_k")), 1.f);
    l.aLevels.fill(0.f, StarBurstLayout::kLevels * l.axes);
    l.bLevels.fill(0.f, StarBurstLayout::kLevels * l.axes);
    for (int n = 0; n < l.axes; ++n) {
        const float L = l.lengthRatio[n];
        const float beta = l.halfWidth[n];
        float w[5];
        w[0] = beta;
        w[2] = levelB * beta;
        w[4] = levelB * levelC * beta;
        w[1] = float(double(w[2] - w[0]) * 0.33333333333333337 + w[0]);
        w[3] = float(double(w[4] - w[2]) * 0.5 + w[2]);
        float f[5];
        // Up to 1, the inner levels shrink fastest: L = 0.5 gives 0.03125 at level 0 and 0.5 at
        // level 4. Above 1, level 4 grows with L while level 0 stays below 1.2: L = 2 gives 1.1
        // and 2. Both forms give 1 at L = 1.
        if (L <= 1.f) {
            for (int k = 0; k < 5; ++k)
                f[k] = float(std::pow(double(L), double(5 - k)));
        } else {
            f[0] = float(1.2 - 0.2 / double(L));
            f[4] = L;
            for (int k = 1; k < 4; ++k)
                f[k] = L + l.levelVal[k] * (f[0] - L);
        }
        for (int k = 0; k < 5; ++k) {
            l.aLevels[k * l.axes + n] = f[k] * l.baseLengths[k];
            l.bLevels[k * l.axes + n] = w[k];
        }
        l.outerMax = std::max(l.outerMax, l.aLevels[4 * l.axes + n]);
    }
}

// A count rounded; below 0 (or not a number) 0, above cap held there.
int heldCount(float value, int cap, bool& clamped)
{
    // A value that is not a number fails both comparisons and so ends as 0 with clamped false.
    const double n = double(std::roundf(value));
    clamped = n > double(cap);
    if (clamped)
        return cap;
    return n >= 0 ? int(n) : 0;
}

void contourExponents(StarBurstLayout& l, const QMap<QString, QVariant>& map, bool perLevel)
{
    const float at1 = mapFloat(map, QStringLiteral("powerVal_LevelAt1"));
    const float at0 = perLevel ? mapFloat(map, QStringLiteral("powerVal_LevelAt0")) : at1;
    // The divisor is 5, so level 4 gets four fifths of the way: at1 = 2 and at0 = 7 give 2, 3, 4,
    // 5, 6.
    for (int k = 0; k < StarBurstLayout::kLevels; ++k)
        l.powerVal[k] = at1 + float(k) / 5.f * (at0 - at1);
}

} // namespace

StarBurstLayout StarBurstLayout::fromMap(const QMap<QString, QVariant>& map)
{
    return fromMap(map, Rules());
}

StarBurstLayout StarBurstLayout::fromMap(const QMap<QString, QVariant>& map, const Rules& rules)
{
    StarBurstLayout l;
    l.kqPrime = std::max(0.01f, mapFloat(map, QStringLiteral("kq")));
    l.pattern = int(std::roundf(mapFloat(map, QStringLiteral("raysLengthPatternIndex"))));
    if (l.pattern == 4 || l.pattern == 5) {
        l.spikes = l.pattern == 4 ? 4 : 2;
        l.subrays = 1;
    } else {
        l.spikes = heldCount(mapFloat(map, QStringLiteral("spikeNum")), kMaxPrimaryRays, l.spikesClamped);
        l.subrays = heldCount(mapFloat(map, QStringLiteral("subrayNumPerPrimaryAxis")),
                              rules.clampSubrays ? kMaxPrimaryRays : INT_MAX, l.subraysClamped);
    }
    l.b0 = float(double(mapFloat(map, QStringLiteral("b"))) * 0.1);
    l.axes = l.subrays * l.spikes;
    l.aPrime = std::max(mapFloat(map, QStringLiteral("a")), 2e-7f);
    contourExponents(l, map, rules.exponentPerLevel);
    contourLengths(l, mapFloat(map, QStringLiteral("levelAt0_a_k")), mapFloat(map, QStringLiteral("kl")));
    anglesAndWidths(l, map, rules);
    lengthRatios(l, map, rules.discardFirstDraw);
    LFSeededRandom draws(1.f, rules.discardFirstDraw);
    const float hue = mapFloat(map, QStringLiteral("hue"));
    for (int s = 0; s < l.subrays; ++s)
        l.rainbowStart.append(draws.u() / 3.f + hue);
    contours(l, map);
    return l;
}

QVector<float> StarBurstLayout::setAngles(int set) const
{
    QVector<float> out;
    for (int i = 0; i < spikes; ++i)
        out.append(angle[i * subrays + set]);
    return out;
}

QVector<float> StarBurstLayout::setFanWidths(int set) const
{
    QVector<float> out;
    for (int i = 0; i < spikes; ++i)
        out.append(fanWidth[i * subrays + set]);
    return out;
}

QVector<float> StarBurstLayout::setLevels(const QVector<float>& perAxisLevels, int set) const
{
    QVector<float> out(kLevels * spikes);
    // For 4 spikes, 3 sub-rays, set 1, level 2 and spike 3, entry 2 * 12 + 3 * 3 + 1 = 34 moves to
    // 2 * 4 + 3 = 11.
    for (int l = 0; l < kLevels; ++l)
        for (int i = 0; i < spikes; ++i)
            out[l * spikes + i] = perAxisLevels[l * axes + i * subrays + set];
    return out;
}

QVector<float> StarBurstLayout::setSmoothingBounds(int set) const
{
    const QVector<float> angles = setAngles(set);
    const QVector<float> a = setLevels(aLevels, set);
    const QVector<float> b = setLevels(bLevels, set);
    QVector<float> out(kLevels * spikes);
    for (int i = 0; i < spikes; ++i) {
        const int m = (i + 1) % spikes;
        const float delta = angles[m] - angles[i];
        // Brings the negative difference between the last spike and the first into 0 to 2π: -5.236
        // for six even spikes becomes 1.047.
        const float wrapped = float(double(delta) - double(std::floor(delta / kTwoPi)) * 2.0 * double(3.14159f));
        const float t = float(std::fabs(std::tan(double(wrapped))));
        const float W = 1.f + t * t;
        for (int l = 0; l < kLevels; ++l) {
            const float p = powerVal[l];
            // Solves (x / la)^p + (t x / lb)^p = 1 for x along the ray; W then turns x into the
            // distance from the centre. With la = 2, lb = 1, t = 1 and p = 2, x is 0.894 and the
            // distance 1.265.
            const auto crossing = [&](int ray) {
                const float la = a[l * spikes + ray];
                const float lb = b[l * spikes + ray];
                const double sum = std::pow(double(t / lb), double(p)) + 1.0 / std::pow(double(la), double(p));
                const float x = std::pow(float(1.0 / sum), 1.f / p);
                return std::sqrt(x * x * W);
            };
            // Each contour's radius in the other ray's direction is compared with that ray's own
            // length, and the smaller of the two gaps is kept.
            const float d1 = crossing(i) - a[l * spikes + m];
            const float d2 = crossing(m) - a[l * spikes + i];
            out[l * spikes + i] = std::min(std::fabs(d1), std::fabs(d2));
        }
    }
    return out;
}

QVector<float> StarBurstLayout::primaryAngles() const
{
    QVector<float> out;
    for (int i = 0; i < spikes; ++i)
        out.append(angle[i * subrays]);
    return out;
}
