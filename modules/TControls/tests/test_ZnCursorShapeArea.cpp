// ZnCursorShapeArea: the named cursors, the painted brush cursor, and the
// area over a mouse area in a window driven by synthetic pointer events.
#include "ZnCursorShapeArea.h"

#include <QBitmap>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>
#include <cmath>
#include <memory>

namespace {

TEST(ZnCursorShapeArea, NamedShapesAndUnknownNames)
{
    const struct
    {
        const char* name;
        Qt::CursorShape shape;
    } cases[] = {
        {"Qt.ArrowCursor", Qt::ArrowCursor},         {"Qt.SizeBDiagCursor", Qt::SizeBDiagCursor},
        {"Qt.SizeFDiagCursor", Qt::SizeFDiagCursor}, {"Qt.PointingHandCursor", Qt::PointingHandCursor},
        {"Qt.OpenHandCursor", Qt::OpenHandCursor},   {"Qt.SizeVerCursor", Qt::SizeVerCursor},
        {"Qt.SizeHorCursor", Qt::SizeHorCursor},
    };
    ZnCursorShapeArea area;
    for (const auto& c : cases) {
        area.setCursorShape(c.name);
        EXPECT_EQ(area.cursor().shape(), c.shape) << c.name;
        // Other names, also listed ones in other letter case, keep the cursor.
        for (const char* other : {"qt.arrowcursor", "Qt.CrossCursor", "", "ROTATE_LEFT"}) {
            area.setCursorShape(other);
            EXPECT_EQ(area.cursor().shape(), c.shape) << other;
        }
    }
}

TEST(ZnCursorShapeArea, RotateCursorsAreTheModulePicturesCentred)
{
    ZnCursorShapeArea area;
    for (const char* name : {"rotate_left", "rotate_right", "rotate_top", "rotate_bottom"}) {
        area.setCursorShape("Qt.ArrowCursor");
        area.setCursorShape(name);
        const QCursor cursor = area.cursor();
        EXPECT_EQ(cursor.shape(), Qt::BitmapCursor) << name;
        EXPECT_EQ(cursor.pixmap().size(), QSize(32, 32)) << name;
        EXPECT_EQ(cursor.hotSpot(), QPoint(16, 16)) << name;
        EXPECT_EQ(cursor.pixmap().toImage(), QImage(QStringLiteral(":/TControls/icons/%1.png").arg(name)).convertToFormat(
                                                  cursor.pixmap().toImage().format()))
            << name;
    }
}

// Alpha of the brush picture at (x, y).
int alphaAt(const QImage& image, int x, int y)
{
    return qAlpha(image.pixel(x, y));
}

TEST(ZnCursorShapeArea, SmallBrushShowsOnlyTheCrossHair)
{
    // Radius 5: D = 10, a 12 x 12 picture; c = 5, m = 6, lines from 2 to 10.
    const QImage image = ZnCursorShapeArea::brushCursorPixmap(5.f, 1.f, Qt::white).toImage();
    ASSERT_EQ(image.size(), QSize(12, 12));
    EXPECT_GT(alphaAt(image, 6, 6), 200);
    EXPECT_GT(alphaAt(image, 3, 6), 200);
    EXPECT_GT(alphaAt(image, 6, 9), 200);
    // Outside the lines' thickness nothing is drawn (no circle at D <= 10).
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x)
            if (std::abs(x - 6) > 1 && std::abs(y - 6) > 1)
                EXPECT_EQ(alphaAt(image, x, y), 0) << x << "," << y;
}

TEST(ZnCursorShapeArea, BrushCircleShowSizeAndHardCore)
{
    // Radius 50, hardness 0.5: D = 100, H = 50; centre (51, 51); cross-hair
    // from 47 to 55; inner circle radius 25, outer dotted circle radius 49.
    const QImage image = ZnCursorShapeArea::brushCursorPixmap(50.f, 0.5f, QColor(255, 0, 0)).toImage();
    ASSERT_EQ(image.size(), QSize(102, 102));
    EXPECT_GT(alphaAt(image, 47, 51), 100);
    EXPECT_GT(alphaAt(image, 55, 51), 100);
    EXPECT_EQ(alphaAt(image, 44, 51), 0);
    EXPECT_EQ(alphaAt(image, 58, 51), 0);
    EXPECT_EQ(qRed(image.pixel(51, 51)), 255);
    EXPECT_EQ(qGreen(image.pixel(51, 51)), 0);
    // The solid inner circle on all four sides.
    for (const QPoint p : {QPoint(26, 51), QPoint(76, 51), QPoint(51, 26), QPoint(51, 76)})
        EXPECT_GT(alphaAt(image, p.x(), p.y()), 100) << p.x() << "," << p.y();
    // The dotted outer circle: ink somewhere near radius 49 on its top arc,
    // and not everywhere (dots).
    int inked = 0;
    for (int x = 41; x <= 61; ++x)
        inked += alphaAt(image, x, 2) > 0 ? 1 : 0;
    EXPECT_GT(inked, 3);
    EXPECT_LT(inked, 21);
    // Between the circles nothing.
    EXPECT_EQ(alphaAt(image, 51, 14), 0);
    EXPECT_EQ(alphaAt(image, 14, 51), 0);

    // Hardness 0 (or a core below 10 px): no inner circle.
    for (float hardness : {0.f, 0.09f}) {
        const QImage soft = ZnCursorShapeArea::brushCursorPixmap(50.f, hardness, Qt::white).toImage();
        EXPECT_EQ(alphaAt(soft, 26, 51), 0) << hardness;
        EXPECT_EQ(alphaAt(soft, 51, 26), 0) << hardness;
    }
}

TEST(ZnCursorShapeArea, OutOfRangeRadiusIsClampedNotConverted)
{
    EXPECT_EQ(ZnCursorShapeArea::brushCursorPixmap(-4.f, 0.f, Qt::white).size(), QSize(2, 2));
    EXPECT_EQ(ZnCursorShapeArea::brushCursorPixmap(std::nanf(""), 0.f, Qt::white).size(), QSize(2, 2));
    EXPECT_EQ(ZnCursorShapeArea::brushCursorPixmap(1e30f, 1e30f, Qt::white).size(), QSize(2050, 2050));
}

// The area laid over a mouse area, as the overlays place it.
class CursorAreaInWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qmlRegisterType<ZnCursorShapeArea>("TControlsTest", 1, 0, "ZnCursorShapeArea");
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick 2.12
            import QtQuick.Window 2.12
            import TControlsTest 1.0
            Window {
                width: 200; height: 200; visible: true
                property int presses: 0
                property bool hovered: ma.containsMouse
                property alias area: cursorArea
                MouseArea {
                    id: ma
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.CrossCursor
                    onPressed: presses++
                }
                ZnCursorShapeArea { id: cursorArea; anchors.fill: parent }
            })",
                          QUrl());
        window.reset(qobject_cast<QQuickWindow*>(component.create()));
        ASSERT_TRUE(window) << component.errorString().toStdString();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        area = window->property("area").value<ZnCursorShapeArea*>();
        ASSERT_TRUE(area);
    }

    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
    ZnCursorShapeArea* area = nullptr;
};

TEST_F(CursorAreaInWindow, ItsCursorWinsWhilePressesAndHoverReachTheItemsBeneath)
{
    QTest::mouseMove(window.get(), QPoint(50, 50));
    EXPECT_EQ(window->cursor().shape(), Qt::CrossCursor) << "no cursor set yet: the mouse area's";

    QMetaObject::invokeMethod(area, "setCursorShape", Q_ARG(QString, "Qt.SizeHorCursor"));
    QTest::mouseMove(window.get(), QPoint(60, 60));
    EXPECT_EQ(window->cursor().shape(), Qt::SizeHorCursor);

    // From QML with one argument: the brush cursor (white, hardness 0).
    QMetaObject::invokeMethod(area, "setBrushCursor", Q_ARG(float, 30.f));
    QTest::mouseMove(window.get(), QPoint(70, 70));
    EXPECT_EQ(window->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(window->cursor().pixmap().size(), QSize(62, 62));
    EXPECT_EQ(window->cursor().hotSpot(), QPoint(31, 31));

    QTest::mouseClick(window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(70, 70));
    EXPECT_EQ(window->property("presses").toInt(), 1);
    EXPECT_TRUE(window->property("hovered").toBool());
}

} // namespace
