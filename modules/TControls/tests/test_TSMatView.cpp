// TSMatView: conversion of every supported matrix type, the uid rule, image
// re-use, and the picture on screen through the display colour management.
#include "TSMatView.h"
#include "Workspace.h"

#include <QQuickWindow>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <limits>

namespace {

// paint() runs on the render thread there, beside draw() on the GUI thread.
const bool g_threadedRenderLoop = qputenv("QSG_RENDER_LOOP", "threaded");

// One pixel of each kind, written at (0, 0) of a 2 x 1 matrix of the type;
// pixel (1, 0) stays 0.
struct ConversionCase
{
    const char* name;
    int type;
    // Channel values in matrix order, given as doubles so that one table serves 8-bit, 16-bit and
    // float matrices. For a three-channel type c3 is ignored.
    double c0, c1, c2, c3;
    QRgb expected;
};

// OpenCV takes rows before columns, so (1, 2) is an image two pixels wide and one high.
cv::Mat twoPixels(const ConversionCase& cc)
{
    cv::Mat mat(1, 2, cc.type, cv::Scalar::all(0));
    const cv::Scalar value(cc.c0, cc.c1, cc.c2, cc.c3);
    // The rectangle yields a header onto the same data, so setTo writes into mat itself and leaves
    // the second pixel at 0.
    mat(cv::Rect(0, 0, 1, 1)).setTo(value);
    return mat;
}

class TSMatViewConversion : public ::testing::TestWithParam<ConversionCase>
{
};

TEST_P(TSMatViewConversion, WritesOpaqueRgbOfTheFirstThreeChannels)
{
    const ConversionCase& cc = GetParam();
    QImage image;
    TSMatView::convert(twoPixels(cc), image);
    ASSERT_EQ(image.size(), QSize(2, 1));
    EXPECT_EQ(image.format(), QImage::Format_ARGB32);
    // qRgb has alpha 255, so this comparison also proves opacity: u8c4 carries 7 in its fourth
    // channel and must still come out opaque.
    EXPECT_EQ(image.pixel(0, 0), cc.expected) << std::hex << image.pixel(0, 0);
    EXPECT_EQ(image.pixel(1, 0), qRgb(0, 0, 0));
}

const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();

// The first channel ends up as red; no case swaps the order. In f32c3_nan, NaN and minus infinity
// give 0, and 0.25 gives 63.75, cut to 63. The names become part of the test names, so they must
// be unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Types, TSMatViewConversion,
    ::testing::Values(
        ConversionCase{"u8c3", CV_8UC3, 10, 128, 255, 0, qRgb(10, 128, 255)},
        ConversionCase{"u8c4", CV_8UC4, 10, 128, 255, 7, qRgb(10, 128, 255)},
        // 16U: integer division by 257, so 65535 -> 255 and 514 -> 2, 513 -> 1.
        ConversionCase{"u16c3", CV_16UC3, 65535, 514, 513, 0, qRgb(255, 2, 1)},
        ConversionCase{"u16c4", CV_16UC4, 65535, 514, 513, 9, qRgb(255, 2, 1)},
        // 32F: * 255 truncated; 0.5 -> 127.
        ConversionCase{"f32c3", CV_32FC3, 1.0, 0.5, 0.0, 0, qRgb(255, 127, 0)},
        ConversionCase{"f32c4", CV_32FC4, 1.0, 0.5, 0.0, 0.3, qRgb(255, 127, 0)},
        // Out-of-range floats are clamped (1.5 would give the low byte of 382).
        ConversionCase{"f32c3_clamped", CV_32FC3, 1.5, -0.5, 1e30, 0, qRgb(255, 0, 255)},
        ConversionCase{"f32c4_clamped", CV_32FC4, -1e30, kInf, 2.0, 5.0, qRgb(0, 255, 255)},
        ConversionCase{"f32c3_nan", CV_32FC3, kNaN, 0.25, -kInf, 0, qRgb(0, 63, 0)}),
    [](const ::testing::TestParamInfo<ConversionCase>& info) { return std::string(info.param.name); });

TEST(TSMatView, UnsupportedTypesWriteNoPixelAndNeverShowUninitialisedMemory)
{
    // Three or four channels are not enough to be supported: the signed and the double types in
    // this list are refused as well.
    for (int type : {CV_8UC1, CV_8UC2, CV_16UC1, CV_32FC2, CV_8SC3, CV_16SC4, CV_64FC3}) {
        QImage image;
        TSMatView::convert(cv::Mat(3, 4, type, cv::Scalar::all(100)), image);
        ASSERT_EQ(image.size(), QSize(4, 3)) << type;
        // 0u is fully transparent, unlike the opaque black that a supported matrix of zeros
        // produces.
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x)
                EXPECT_EQ(image.pixel(x, y), 0u) << "type " << type << " at " << x << "," << y;
    }
    // Same size: the old pixels stay.
    QImage image;
    TSMatView::convert(cv::Mat(1, 1, CV_8UC3, cv::Scalar(1, 2, 3)), image);
    TSMatView::convert(cv::Mat(1, 1, CV_8UC1, cv::Scalar(200)), image);
    EXPECT_EQ(image.pixel(0, 0), qRgb(1, 2, 3));
}

TEST(TSMatView, NewSizeRecreatesSameSizeOverwritesInPlace)
{
    QImage image;
    TSMatView::convert(cv::Mat(2, 3, CV_8UC3, cv::Scalar(1, 2, 3)), image);
    // Qt keeps the image's serial number in the upper 32 bits of the key and a counter that
    // changes on writes in the lower ones. Only the upper half can therefore show that the same
    // image was reused.
    const qint64 key = image.cacheKey();
    TSMatView::convert(cv::Mat(2, 3, CV_8UC3, cv::Scalar(4, 5, 6)), image);
    EXPECT_EQ(image.cacheKey() >> 32, key >> 32) << "same size keeps the image";
    EXPECT_EQ(image.pixel(2, 1), qRgb(4, 5, 6));
    TSMatView::convert(cv::Mat(5, 4, CV_8UC3, cv::Scalar(7, 8, 9)), image);
    EXPECT_EQ(image.size(), QSize(4, 5));
    EXPECT_EQ(image.pixel(3, 4), qRgb(7, 8, 9));
}

TEST(TSMatView, RowStepIsHonouredForSubMatrices)
{
    cv::Mat big(4, 6, CV_16UC3, cv::Scalar(0, 0, 0));
    // The values are multiples of 257, so the 16-bit division gives exactly 9, 8 and 7.
    big(cv::Rect(2, 1, 3, 2)).setTo(cv::Scalar(257 * 9, 257 * 8, 257 * 7));
    QImage image;
    // A row of the part holds 18 bytes, but its step is the 36 bytes of the big matrix. Reading
    // the rows as contiguous would fill the second one from the zeros around the rectangle, giving
    // black.
    TSMatView::convert(big(cv::Rect(2, 1, 3, 2)), image);
    ASSERT_EQ(image.size(), QSize(3, 2));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(image.pixel(x, y), qRgb(9, 8, 7));
}

class TSMatViewOnScreen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.resize(200, 200);
        view = new TSMatView(window.contentItem());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // The colour management is static and outlives the fixture. Without this reset, a profile set
    // by one test would alter the colours the next one grabs.
    void TearDown() override { Workspace::m_colorManagementSystem.setDeviceColorProfile(ColorProfile()); }

    QQuickWindow window;
    TSMatView* view = nullptr;
};

TEST_F(TSMatViewOnScreen, ConvertsOncePerUidAndTakesTheMatrixSize)
{
    QSignalSpy widths(view, &QQuickItem::widthChanged);
    TSMat first(cv::Mat(30, 40, CV_8UC3, cv::Scalar(200, 100, 50)), 11);
    // The second constructor argument, 11, is the uid that decides whether a later draw converts
    // again.
    view->draw(first);
    EXPECT_EQ(view->size(), QSizeF(40, 30));
    EXPECT_EQ(view->contentsSize(), QSize(40, 30));
    EXPECT_EQ(widths.count(), 1);

    // Another matrix with the same uid is not shown; an empty one changes nothing.
    view->draw(TSMat(cv::Mat(10, 10, CV_8UC3, cv::Scalar(0, 0, 0)), 11));
    view->draw(TSMat());
    EXPECT_EQ(view->size(), QSizeF(40, 30));

    // The grab renders the scene, so it checks the pixels painted and not just the item's size;
    // (5, 5) lies inside the 40 x 30 picture.
    const QImage shown = window.grabWindow();
    EXPECT_EQ(shown.pixel(5, 5), qRgb(200, 100, 50)); // sRGB display: identity

    view->draw(TSMat(cv::Mat(10, 20, CV_8UC3, cv::Scalar(0, 0, 255)), 12));
    EXPECT_EQ(view->size(), QSizeF(20, 10));
}

TEST_F(TSMatViewOnScreen, PaintsThroughTheDisplayProfileWithoutANewDraw)
{
    view->draw(TSMat(cv::Mat(16, 16, CV_8UC4, cv::Scalar(30, 160, 90, 255)), 21));
    EXPECT_EQ(window.grabWindow().pixel(8, 8), qRgb(30, 160, 90));

    // A new screen's profile needs a repaint only, no new draw.
    Workspace::m_colorManagementSystem.setDeviceColorProfile(ColorProfile::fromName("Adobe RGB(1998)"));
    // The expected colour comes from the same colour management the view should use, so no
    // profile-dependent number is fixed here.
    QImage expected(1, 1, QImage::Format_ARGB32);
    expected.setPixel(0, 0, qRgb(30, 160, 90));
    Workspace::m_colorManagementSystem.convert(expected);
    // If the profile left this colour alone, the last comparison would pass even with the old
    // picture still on screen.
    ASSERT_NE(expected.pixel(0, 0), qRgb(30, 160, 90)) << "the profile must change the colour";
    // The call goes by name through the meta-object, so a renamed or non-invokable method fails
    // here at run time. View and test share a thread, so it runs before the grab.
    ASSERT_TRUE(QMetaObject::invokeMethod(view, "screenChange", Q_ARG(QScreen*, window.screen())));
    EXPECT_EQ(window.grabWindow().pixel(8, 8), expected.pixel(0, 0));
}

} // namespace
