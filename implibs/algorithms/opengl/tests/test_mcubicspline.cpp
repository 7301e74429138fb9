// The monotone tone curve: tangents, evaluation, editing and its guards.
#include "GpuTestImages.h"
#include "tone_curve/MCubicSpline.h"

#include <gtest/gtest.h>

namespace {

// The list is passed to the overload that takes a whole list, so the points reach the spline
// exactly as written, unclamped and in this order.
QList<QVariant> points(std::initializer_list<QPointF> list)
{
    QList<QVariant> out;
    for (const QPointF& p : list)
        out.append(p);
    return out;
}

TEST(MCubicSpline, DefaultIsIdentity)
{
    MCubicSpline s;
    EXPECT_EQ(s.numberOfControlPoints(), 2);
    // The two default points give secant 1 and both tangents 1, which makes the cubic a straight
    // line. The tolerance only absorbs float rounding.
    for (int i = 0; i <= 100; ++i)
        EXPECT_NEAR(s.value(i / 100.f), i / 100.f, 1e-6) << i;
}

TEST(MCubicSpline, TangentsAndValues)
{
    struct Case
    {
        QList<QVariant> pts;
        std::vector<float> secants, tangents;
        std::vector<std::pair<float, float>> values;
    };
    // In the first row x = 0.25 is halfway through a segment of width 0.5, so t = 0.5 and the
    // value is 0.8 * 0.5 + 0.5 * 1.6 * 0.125 - 0.5 * 1.0 * 0.125 = 0.4375. The second row is steep
    // enough for the limiter to shrink two tangents, and the third has a flat segment that forces
    // its two tangents to 0.
    const Case cases[] = {
        {points({{0, 0}, {0.5, 0.8}, {1, 1}}), {1.6f, 0.4f}, {1.6f, 1.0f, 0.4f},
         {{0.05f, 0.0827f}, {0.25f, 0.4375f}, {0.75f, 0.9375f}}},
        {points({{0, 0}, {0.1, 0.9}, {1, 1}}), {9.f, 0.111111f}, {9.f, 0.333234f, 0.008128f},
         {{0.05f, 0.558335f}, {0.25f, 0.94195f}}},
        {points({{0, 0}, {0.5, 0.5}, {1, 0.5}}), {1.f, 0.f}, {1.f, 0.f, 0.f}, {{0.25f, 0.3125f}, {0.75f, 0.5f}}},
    };
    for (const Case& c : cases) {
        MCubicSpline s;
        s.setControlPoint(c.pts);
        // The middle y, 0.8, 0.9 or 0.5, differs in each row and so tells which case failed.
        SCOPED_TRACE(s.getControlPoint(1).y());
        ASSERT_EQ(s.secants().size(), int(c.secants.size()));
        for (size_t i = 0; i < c.secants.size(); ++i)
            EXPECT_NEAR(s.secants()[int(i)], c.secants[i], 1e-5) << i;
        for (size_t i = 0; i < c.tangents.size(); ++i)
            EXPECT_NEAR(s.tangents()[int(i)], c.tangents[i], 1e-5) << i;
        for (auto [x, y] : c.values)
            EXPECT_NEAR(s.value(x), y, 5e-5) << x;
    }
}

// Monotone data give a monotone curve through every knot exactly.
TEST(MCubicSpline, MonotoneAndExactAtTheKnots)
{
    const QList<QVariant> cases[] = {
        points({{0, 0}, {0.5, 0.8}, {1, 1}}),
        points({{0, 0}, {0.1, 0.9}, {1, 1}}),
        points({{0, 0}, {0.02, 0.5}, {0.04, 0.52}, {1, 1}}),
        points({{0, 0.1}, {0.3, 0.3}, {0.35, 0.3}, {0.4, 0.95}, {1, 1}}),
        points({{0, 0}, {0.2, 0.05}, {0.4, 0.1}, {0.6, 0.9}, {0.8, 0.95}, {1, 1}}),
        points({{0, 1}, {0.3, 0.95}, {0.5, 0.2}, {1, 0}}),
        points({{0, 0.9}, {0.1, 0.1}, {0.9, 0.05}, {1, 0}}),
    };
    int index = 0;
    for (const QList<QVariant>& pts : cases) {
        SCOPED_TRACE(index++);
        MCubicSpline s;
        s.setControlPoint(pts);
        // The end points decide the direction to check, since the last two lists fall while the
        // others rise.
        const bool rising = pts.last().toPointF().y() > pts.first().toPointF().y();
        float previous = s.value(0.f);
        // Steps of 0.00025 put about 80 samples even into the segments that are only 0.02 wide.
        // The comparison has no tolerance, so a single step back caused by rounding fails, also on
        // the flat stretch from 0.3 to 0.35.
        for (int i = 1; i <= 4000; ++i) {
            const float v = s.value(float(i) / 4000.f);
            if (rising)
                ASSERT_GE(v, previous) << "x " << i / 4000.f;
            else
                ASSERT_LE(v, previous) << "x " << i / 4000.f;
            previous = v;
        }
        // Exact equality holds because at a knot both neighbours are the same point, and value()
        // then returns its y without evaluating the cubic.
        for (const QVariant& p : pts)
            EXPECT_EQ(s.value(float(p.toPointF().x())), float(p.toPointF().y())) << p.toPointF().x();
    }
}

TEST(MCubicSpline, EditingPoints)
{
    MCubicSpline s;
    // The key is 50, below the key 100 of (1, 1), so the new point goes in between the two
    // defaults.
    s.setControlPoint(0.503f, 0.2f);
    ASSERT_EQ(s.numberOfControlPoints(), 3);
    EXPECT_EQ(s.getControlPoint(1), QPointF(0.503f, 0.2f));
    s.setControlPoint(0.507f, 0.3f); // same key 50: replaces
    ASSERT_EQ(s.numberOfControlPoints(), 3);
    EXPECT_EQ(s.getControlPoint(1), QPointF(0.507f, 0.3f));
    s.setControlPoint(1.5f, 0.5f); // clamped to (1, 0.5), replaces (1, 1)
    ASSERT_EQ(s.numberOfControlPoints(), 3);
    EXPECT_EQ(s.getControlPoint(2), QPointF(1, 0.5));
    EXPECT_FLOAT_EQ(s.value(1.f), 0.5f);

    // Neither index names a point, so the list must stay as it is.
    s.deleteControlPoint(7);
    s.deleteControlPoint(-1);
    EXPECT_EQ(s.numberOfControlPoints(), 3);
    s.deleteControlPoint(1);
    EXPECT_EQ(s.numberOfControlPoints(), 2);
    // Points (0, 0) and (1, 0.5) remain, a straight line of slope 0.5.
    EXPECT_FLOAT_EQ(s.value(0.5f), 0.25f);

    s.reset();
    EXPECT_EQ(s.getControlPointList(), points({{0, 0}, {1, 1}}));
    // The y values are ordered the opposite way to x here, which shows that y plays no part. With
    // equal x the result is false.
    EXPECT_TRUE(MCubicSpline::lessThan(QPointF(0.1, 1), QPointF(0.2, 0)));
    EXPECT_FALSE(MCubicSpline::lessThan(QPointF(0.2, 1), QPointF(0.2, 0)));
    // 3 * 3 + 0 = 9 lies on the limit and is accepted, while 2.2 * 2.2 + 2.1 * 2.1 = 9.25 is just
    // beyond it.
    EXPECT_TRUE(s.isMonotoneCoeff(3.f, 0.f));
    EXPECT_FALSE(s.isMonotoneCoeff(2.2f, 2.1f));
}

// Outside its x range the curve holds its end values; bad indices and
// repeated x read nothing out of range and divide by nothing.
TEST(MCubicSpline, Guards)
{
    MCubicSpline s;
    s.setControlPoint(points({{0.2, 0.3}, {0.8, 0.6}}));
    struct Case
    {
        float x, y;
    };
    for (const Case& c : {Case{0.f, 0.3f}, Case{0.1f, 0.3f}, Case{-4.f, 0.3f}, Case{0.9f, 0.6f}, Case{7.f, 0.6f}})
        EXPECT_FLOAT_EQ(s.value(c.x), c.y) << c.x;

    {
        gputest::LogCapture log;
        EXPECT_EQ(s.getControlPoint(-1), QPointF());
        EXPECT_EQ(s.getControlPoint(2), QPointF());
        EXPECT_EQ(log.count("MCubicSpline::getControlPoint()"), 2);
    }

    // The two points at x = 0.5 form a segment of zero width. Its secant is set to 0, and both
    // tangents there become 0 too.
    s.setControlPoint(points({{0, 0}, {0.5, 0.2}, {0.5, 0.7}, {1, 1}}));
    for (float t : s.tangents())
        EXPECT_TRUE(std::isfinite(t));
    for (int i = 0; i <= 100; ++i)
        EXPECT_TRUE(std::isfinite(s.value(i / 100.f))) << i;
    EXPECT_FLOAT_EQ(s.value(0.5f), 0.2f); // first of the tied points

    // A single point has no secant and one zero tangent, and its y is the value everywhere.
    s.setControlPoint(points({{0.4, 0.9}}));
    EXPECT_EQ(s.tangents().size(), 1);
    EXPECT_EQ(s.tangents()[0], 0.f);
    EXPECT_FLOAT_EQ(s.value(0.1f), 0.9f);
    s.setControlPoint(QList<QVariant>());
    s.setControlPoint(0.5f, 0.5f); // no list to edit: nothing happens
    EXPECT_EQ(s.numberOfControlPoints(), 0);
    // Without points value() returns x itself, held to [0, 1].
    EXPECT_FLOAT_EQ(s.value(0.3f), 0.3f);
}

} // namespace
