#pragma once

#include <QMap>
#include <QString>
#include <QVariant>
#include <QVector>

// The ray layout of a star burst, worked out on the CPU from its full element
// map: counts, the five base contour lengths, and per axis (axis n = primary
// ray i x sub-ray sets + set j) its angle, half-width, fan width, length
// ratio and per level its contour length and half-width (level-major, entry
// l x axes + n). Every random value comes from fixed seeds, so one map always
// gives one layout.
struct StarBurstLayout
{
    static constexpr int kLevels = 5;
    // The ray shaders hold 20 primary rays per set.
    static constexpr int kMaxPrimaryRays = 20;

    // Where the node library's edition of the layout differs; the defaults
    // are this library's.
    struct Rules
    {
        bool exponentPerLevel = false; // from powerVal_LevelAt1 toward powerVal_LevelAt0, not the first for all
        bool chainedFanTurns = false;  // each sub-ray turned from the one before, not from its primary ray
        bool discardFirstDraw = true;  // every seeding drops its first draw
        bool clampSubrays = false;     // sub-ray sets held to kMaxPrimaryRays too
    };

    static StarBurstLayout fromMap(const QMap<QString, QVariant>& fullElementMap);
    static StarBurstLayout fromMap(const QMap<QString, QVariant>& fullElementMap, const Rules& rules);

    // A set's tables for the ray shaders: entry i belongs to primary ray i.
    QVector<float> setAngles(int set) const;
    QVector<float> setFanWidths(int set) const;
    QVector<float> setLevels(const QVector<float>& perAxisLevels, int set) const; // level-major, stride spikes
    // How far apart neighbouring contours run where they meet (level-major).
    QVector<float> setSmoothingBounds(int set) const;
    // The angles of the first sub-ray set of every primary ray.
    QVector<float> primaryAngles() const;

    int pattern = 0;
    int spikes = 0;  // primary rays
    int subrays = 0; // sub-ray sets
    int axes = 0;
    bool spikesClamped = false;  // more primary rays were asked than the shaders hold
    bool subraysClamped = false; // more sub-ray sets were asked than Rules::clampSubrays lets through
    float aPrime = 0.f;         // inner contour length, at least 2e-7
    float kqPrime = 0.f;        // kq, at least 0.01
    float b0 = 0.f;             // 0.1 x b, the fixed width
    float outerMax = 0.f;       // the longest outer contour
    float levelVal[kLevels] = {1.f, 0.8f, 0.4f, 0.2f, 0.f};
    float powerVal[kLevels] = {};
    float baseLengths[kLevels] = {};

    QVector<float> angle, halfWidth, fanWidth, lengthRatio;
    QVector<float> aLevels, bLevels;
    QVector<float> rainbowStart; // per sub-ray set
};
