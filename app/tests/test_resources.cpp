// The built splash animation: three looping frames of 1 s that fill the
// splash's middle area, decodable by Qt's own GIF reader.
#include <QImage>
#include <QImageReader>
#include <gtest/gtest.h>

TEST(SplashAnimation, ThreeOneSecondFramesOfTheMiddleAreaLoopingForever)
{
    QImageReader reader(QStringLiteral(ZV_SPLASH_GIF));
    ASSERT_TRUE(reader.canRead()) << reader.errorString().toStdString();
    EXPECT_EQ(reader.size(), QSize(620, 291));
    EXPECT_EQ(reader.imageCount(), 3);
    EXPECT_EQ(reader.loopCount(), -1);

    QList<QImage> frames;
    for (int i = 0; i < 3; ++i) {
        const QImage frame = reader.read();
        ASSERT_FALSE(frame.isNull()) << "frame " << i << ": " << reader.errorString().toStdString();
        EXPECT_EQ(frame.size(), QSize(620, 291));
        EXPECT_EQ(reader.nextImageDelay(), 1000) << "frame " << i;
        frames << frame.convertToFormat(QImage::Format_RGB32);
    }
    EXPECT_NE(frames[0], frames[1]);
    EXPECT_NE(frames[1], frames[2]);
}
