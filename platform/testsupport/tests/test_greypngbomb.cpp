// The grey PNG fixture: complete, black image data of the declared size in a
// file of about a thousandth of its pixels.
#include "GreyPngBomb.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>
#include <zlib.h>

namespace {

// The bytes the one IDAT chunk (after the header chunk) inflates to, checked
// against the stream's own checksum; -1 when it does not inflate to its end.
qint64 inflatedZeros(const QString& path, bool& allZero)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray png = file.readAll();
    const int at = 8 + 25;
    if (png.mid(at + 4, 4) != "IDAT")
        return -1;
    const QByteArray data = png.mid(at + 8, int(qFromBigEndian<quint32>(png.constData() + at)));
    z_stream stream{};
    inflateInit(&stream);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    stream.avail_in = uInt(data.size());
    qint64 total = 0;
    allZero = true;
    int result = Z_OK;
    while (result == Z_OK) {
        unsigned char out[1 << 16];
        stream.next_out = out;
        stream.avail_out = sizeof(out);
        result = inflate(&stream, Z_NO_FLUSH);
        const qint64 made = qint64(sizeof(out) - stream.avail_out);
        for (qint64 i = 0; i < made; ++i)
            allZero = allZero && out[i] == 0;
        total += made;
    }
    inflateEnd(&stream);
    return result == Z_STREAM_END && stream.avail_in == 0 ? total : -1;
}

TEST(GreyPngBomb, DecodesToBlackGreyOfTheDeclaredSize)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Rows whose bytes after the first literal are and are not a whole
    // number of 258-byte copies, a single pixel, a tall thin strip.
    for (const QSize size : {QSize(300, 200), QSize(257, 1), QSize(1, 1), QSize(3, 5000), QSize(1031, 97)}) {
        SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
        const QString path = folder.filePath("bomb.png");
        ASSERT_TRUE(zvtest::writeGreyPngBomb(path, quint32(size.width()), quint32(size.height())));
        bool allZero = false;
        EXPECT_EQ(inflatedZeros(path, allZero), qint64(size.height()) * (size.width() + 1)) << "one filter byte a row";
        EXPECT_TRUE(allZero);
        QImageReader reader(path);
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
        EXPECT_EQ(image.size(), size);
        EXPECT_TRUE(image.allGray());
        const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
        int lit = 0;
        for (int y = 0; y < grey.height(); ++y) {
            for (int x = 0; x < grey.width(); ++x)
                lit += grey.constScanLine(y)[x] != 0;
        }
        EXPECT_EQ(lit, 0);
    }
}

TEST(GreyPngBomb, SixtyThousandSquaredDeclaresItsSizeInAFewMegabytes)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("bomb.png");
    ASSERT_TRUE(zvtest::writeGreyPngBomb(path, 60000, 60000));
    EXPECT_EQ(QImageReader(path).size(), QSize(60000, 60000));
    EXPECT_LT(QFileInfo(path).size(), 4 * 1024 * 1024);
}

} // namespace
