#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

namespace Imagecore {
namespace detail {

// What the program and its picture reader tell each other, one message per
// request or answer on a packet socket; a request carries the open file its
// path names, an answer with pixels the memory file that holds them (see
// ReaderReply).
class PictureMessage
{
public:
    enum class Kind : quint8 {
        Picture, // the picture scaled into `box`
        Header,  // its stored size and whether it may be decoded
        Texture, // the picture of a texture file (TexturePicture)
        TextureLevel, // the level of a ".tx" texture nearest `box` (TextureFile::read)
    };
    // How an answer ends: Read with what was asked; Refused with why.
    enum class Exit : quint8 { Read, Refused };

    struct Request
    {
        Kind kind = Kind::Picture;
        QString seam; // the test seam, "" for none (ReaderSeam)
        QString path;
        QSize box;
        qint64 maxPixels = 0;
    };

    struct Answer
    {
        Exit exit = Exit::Refused;
        QString text;  // why, when refused
        QSize declared; // the size the file declares to Qt's readers
        QSize stored;   // Header: the stored size as ImageIOManager::getImageSize tells it
        QString refusal; // Header: BoundedImageReader::refusal()
        qint32 levels = 0; // TextureLevel: the texture's levels; `stored` its level 0's size
    };

    static QByteArray encode(const Request& request);
    static QByteArray encode(const Answer& answer);
    // False for bytes that do not hold a whole message. An answer's texts
    // come as ReaderText::shown makes them.
    static bool decode(const QByteArray& bytes, Request& request);
    static bool decode(const QByteArray& bytes, Answer& answer);
    // Whether an answer with a picture of `picture`'s size is one to what
    // was asked: a picture within its box, its file's declared size within
    // the pixels asked for; a texture level no larger than its level 0, of a
    // count a texture may have.
    static bool holds(const Request& asked, const Answer& answer, const QSize& picture);

    // One message on `socket`, with the descriptor `fd` when it is not -1.
    static bool send(int socket, const QByteArray& bytes, int fd = -1);
    // The next message; `fd` the descriptor it carried, else -1. False at
    // the end of the socket or on an error.
    static bool receive(int socket, QByteArray& bytes, int& fd);
};

} // namespace detail
} // namespace Imagecore
