/*
 * Turns a list of control points into a smooth curve that does not overshoot between them. Every
 * edit of the list ends in update(), which rebuilds the slopes of the segments and the limited
 * tangents at the points. value() then finds the points either side of x and blends their heights
 * and tangents with the Hermite polynomials. It looks tangents up by point index, so the list and
 * the tangents must stay equally long: code that changes the points has to call update() before
 * the curve is read.
 */
#include "tone_curve/MCubicSpline.h"

#include <QDebug>
#include <algorithm>
#include <cmath>

namespace {

// A variant that cannot be converted to a point comes out as (0, 0).
QPointF pointOf(const QVariant& v)
{
    return v.toPointF();
}

} // namespace

MCubicSpline::MCubicSpline()
{
    reset();
}

MCubicSpline::~MCubicSpline() = default;

void MCubicSpline::reset()
{
    m_points.clear();
    m_points.append(QPointF(0, 0));
    m_points.append(QPointF(1, 1));
    update();
}

void MCubicSpline::setControlPoint(float x, float y)
{
    x = std::clamp(x, 0.f, 1.f);
    y = std::clamp(y, 0.f, 1.f);
    if (m_points.isEmpty())
        return;
    // The key is x in hundredths, cut to an integer, so 0.503 and 0.507 share key 50. The search
    // stops at the first key that is not smaller and so relies on ascending points.
    const int key = int(100.f * x);
    for (int i = 0; i < m_points.size(); ++i) {
        const int pointKey = int(100.0 * pointOf(m_points[i]).x());
        if (pointKey < key)
            continue;
        if (pointKey == key)
            m_points[i] = QPointF(x, y);
        else
            m_points.insert(i, QPointF(x, y));
        update();
        return;
    }
}

void MCubicSpline::setControlPoint(const QList<QVariant>& points)
{
    m_points = points;
    update();
}

void MCubicSpline::deleteControlPoint(int index)
{
    if (index >= 0 && index < m_points.size())
        m_points.removeAt(index);
    update();
}

QPointF MCubicSpline::getControlPoint(int index)
{
    if (index < 0 || index >= m_points.size()) {
        qWarning() << "MCubicSpline::getControlPoint() - no point" << index;
        return QPointF();
    }
    return pointOf(m_points[index]);
}

QList<QVariant> MCubicSpline::getControlPointList() const
{
    return m_points;
}

int MCubicSpline::numberOfControlPoints()
{
    return m_points.size();
}

void MCubicSpline::update()
{
    const int n = m_points.size();
    // The lower bound of 0 matters for an empty list: fill() takes a size of -1 as "keep the
    // current size" and would leave old secants behind.
    m_secants.fill(0.f, std::max(n - 1, 0));
    m_tangents.fill(0.f, n);
    if (n < 2)
        return;

    for (int i = 0; i + 1 < n; ++i) {
        const QPointF a = pointOf(m_points[i]);
        const QPointF b = pointOf(m_points[i + 1]);
        const double dx = b.x() - a.x();
        m_secants[i] = dx == 0.0 ? 0.f : float((b.y() - a.y()) / dx);
    }
    m_tangents[0] = m_secants[0];
    // Inner points start with the mean of the two neighbouring slopes, and the end points take the
    // slope of their only segment.
    for (int i = 1; i + 1 < n; ++i)
        m_tangents[i] = (m_secants[i - 1] + m_secants[i]) * 0.5f;
    m_tangents[n - 1] = m_secants[n - 2];

    // Works from left to right, so a tangent reduced here enters the next segment already reduced.
    // Later steps only shrink tangents, which cannot push an earlier segment back over the limit.
    for (int i = 0; i + 1 < n; ++i) {
        const float d = m_secants[i];
        // Zero tangents at both ends keep a flat segment flat, and leaving here avoids dividing by
        // a zero slope.
        if (d == 0.f) {
            m_tangents[i] = 0.f;
            m_tangents[i + 1] = 0.f;
            continue;
        }
        const float alpha = m_tangents[i] / d;
        const float beta = m_tangents[i + 1] / d;
        if (!isMonotoneCoeff(alpha, beta)) {
            // Scales the pair back onto the circle of radius 3 while keeping its ratio. With
            // slopes 9 and 1/9 the shared tangent starts at 4.5556, so alpha = 41, beta = 1 and
            // tau is about 0.0731, giving tangents of 0.3332 and 0.0081.
            const float tau = 3.f / std::sqrt(alpha * alpha + beta * beta);
            m_tangents[i] = alpha * tau * d;
            m_tangents[i + 1] = beta * tau * d;
        }
    }
}

float MCubicSpline::value(float x)
{
    // Neighbours in one pass; the first point in list order wins ties.
    int lo = -1;
    int hi = -1;
    float xLo = 0.f, xHi = 0.f;
    for (int i = 0; i < m_points.size(); ++i) {
        const float xi = float(pointOf(m_points[i]).x());
        if (xi <= x && (lo < 0 || xi > xLo)) {
            lo = i;
            xLo = xi;
        }
        if (xi >= x && (hi < 0 || xi < xHi)) {
            hi = i;
            xHi = xi;
        }
    }
    if (lo < 0 && hi < 0)
        return std::clamp(x, 0.f, 1.f);
    // Left of all points only hi was found, and right of them only lo. Using one point for both
    // gives the end value.
    if (lo < 0)
        lo = hi;
    if (hi < 0)
        hi = lo;

    const float yLo = float(pointOf(m_points[lo]).y());
    const float yHi = float(pointOf(m_points[hi]).y());
    const float h = xHi - xLo;
    float result;
    // Also catches x lying exactly on a point, and keeps the division below away from a width near
    // zero.
    if (lo == hi || h < 1e-6f) {
        result = yHi;
    } else {
        // Tangents are slopes per unit of x while t runs over 0 ... 1, which is why their terms
        // are multiplied by h.
        const float t = (x - xLo) / h;
        // yLo H00 + yHi H01 written as yLo + (yHi - yLo) H01 (H00 = 1 - H01):
        // the same curve, but a flat segment stays exactly flat in floats.
        result = yLo + (yHi - yLo) * H01(t) + h * m_tangents[lo] * H10(t) + h * m_tangents[hi] * H11(t);
    }
    return std::clamp(result, 0.f, 1.f);
}

// The arguments are tangents divided by the slope of their segment. Staying within radius 3 is
// enough to keep the cubic monotone there.
bool MCubicSpline::isMonotoneCoeff(float a, float b) const
{
    return a * a + b * b <= 9.f;
}

float MCubicSpline::H00(float t) const
{
    return 2.f * t * t * t - 3.f * t * t + 1.f;
}

float MCubicSpline::H10(float t) const
{
    return t * t * t - 2.f * t * t + t;
}

// Rises from 0 to 1 with zero slope at both ends, so it moves the height from one point to the
// next without affecting the end slopes.
float MCubicSpline::H01(float t) const
{
    return -2.f * t * t * t + 3.f * t * t;
}

float MCubicSpline::H11(float t) const
{
    return t * t * t - t * t;
}

bool MCubicSpline::lessThan(const QVariant& a, const QVariant& b)
{
    return pointOf(a).x() < pointOf(b).x();
}
