// A picture reader's answer as the program takes it (PictureReaderProcess):
// the message decoded, the memory file it carried checked and mapped and
// every pixel read, the picture held to each kind of request. The input is
// the message's length (two bytes, big-endian), the message, then the
// memory file.
#include "FuzzReplyFile.h"
#include "ReaderMessage.h"
#include "ReaderReply.h"

#include <QLoggingCategory>

#include <cstddef>
#include <cstdint>

using namespace Imagecore::detail;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    QLoggingCategory::setFilterRules(QStringLiteral("*=false"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const size_t length = std::min(size - 2, size_t(data[0]) << 8 | data[1]);
    ReaderMessage::Answer answer;
    if (!ReaderMessage::decode(QByteArray(reinterpret_cast<const char*>(data + 2), int(length)), answer))
        return 0;
    const FuzzReplyFile reply(data + 2 + length, size - 2 - length);
    const QImage picture = reply.fd() >= 0 ? ReaderReply::readPicture(reply.fd(), 0) : QImage();
    if (picture.isNull())
        return 0;
    quint64 sum = 0;
    for (int y = 0; y < picture.height(); ++y) {
        const uchar* row = picture.constScanLine(y);
        for (qsizetype x = 0; x < picture.bytesPerLine(); ++x)
            sum += row[x];
    }
    for (const auto kind : {ReaderMessage::Kind::Picture, ReaderMessage::Kind::Texture,
                            ReaderMessage::Kind::TextureLevel, ReaderMessage::Kind::Header}) {
        ReaderMessage::Request asked;
        asked.kind = kind;
        asked.box = QSize(64, 64);
        sum += ReaderMessage::holds(asked, answer, picture.size());
    }
    static volatile quint64 read;
    read = sum;
    return 0;
}
