#pragma once

#include "GlAlgosExport.h"

#include <QList>
#include <QPointF>
#include <QVariant>
#include <QVector>

// A tone curve: control points in the unit square and a cubic Hermite curve
// through them whose tangents are limited by the Fritsch-Carlson rule, so it
// does not overshoot between points. Points are kept in list order and
// assumed ascending in x; editors add, move and delete them.
//
// Choices: outside its first and last x the curve gives the end points'
// values; without points it is the identity; getControlPoint with a bad
// index gives (0, 0); a segment of zero width (repeated x) counts as flat.
class GLALGOS_EXPORT MCubicSpline
{
public:
    MCubicSpline();
    virtual ~MCubicSpline();

    // Back to the identity: (0, 0) and (1, 1).
    void reset();
    // Replaces the point whose x agrees to 1/100, or inserts before the first
    // point with a larger key; x and y are clamped to [0, 1].
    void setControlPoint(float x, float y);
    // The whole list as given (no clamping, no sorting).
    void setControlPoint(const QList<QVariant>& points);
    void deleteControlPoint(int index);
    QPointF getControlPoint(int index);
    QList<QVariant> getControlPointList() const;
    int numberOfControlPoints();

    // The curve at x, clamped to [0, 1].
    float value(float x);

    bool isMonotoneCoeff(float a, float b) const;
    float H00(float t) const;
    float H10(float t) const;
    float H01(float t) const;
    float H11(float t) const;
    static bool lessThan(const QVariant& a, const QVariant& b);

    // Secants and limited tangents from the points.
    void update();

    const QVector<float>& secants() const { return m_secants; }
    const QVector<float>& tangents() const { return m_tangents; }

private:
    QList<QVariant> m_points;
    QVector<float> m_secants;
    QVector<float> m_tangents;
};
