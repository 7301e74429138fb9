/*
 * Answers questions about OpenGL formats from one table and two switches, with fallbacks for
 * formats the table lacks.
 */
#include "GLFormat.h"

#include <QOpenGLFunctions_3_3_Core>

namespace Imagecore {
namespace detail {

namespace {

struct FormatInfo
{
    GLenum format;
    int channels;
    int bytesPerPixel;
};

// Three-channel formats with 8, 16 or 32 bits per channel are counted as if padded to four
// channels: GL_RGB8 as 4 bytes, GL_RGB16F as 8.
constexpr FormatInfo kFormats[] = {
    {GL_R8, 1, 1},          {GL_R16, 1, 2},        {GL_R16F, 1, 2},     {GL_R32F, 1, 4},
    {GL_RG8, 2, 2},         {GL_RG16, 2, 4},       {GL_RG16F, 2, 4},    {GL_RG32F, 2, 8},
    {GL_RGB8, 3, 4},        {GL_RGB16, 3, 8},      {GL_RGB16F, 3, 8},   {GL_RGB32F, 3, 16},
    {GL_R11F_G11F_B10F, 3, 4},
    {GL_RGBA8, 4, 4},       {GL_RGBA16, 4, 8},     {GL_RGBA16F, 4, 8},  {GL_RGBA32F, 4, 16},
    {GL_RGB10_A2, 4, 4},    {GL_SRGB8_ALPHA8, 4, 4},
};

const FormatInfo* findFormat(GLenum internalFormat)
{
    for (const FormatInfo& info : kFormats)
        if (info.format == internalFormat)
            return &info;
    return nullptr;
}

} // namespace

int formatChannels(GLenum internalFormat)
{
    const FormatInfo* info = findFormat(internalFormat);
    return info ? info->channels : 4;
}

int formatBytesPerPixel(GLenum internalFormat)
{
    const FormatInfo* info = findFormat(internalFormat);
    // An unlisted format counts as 16 bytes, the largest size in the table, so that memory use is
    // not guessed below that of a listed format.
    return info ? info->bytesPerPixel : 16;
}

bool isEightBitNormalized(GLenum internalFormat)
{
    // GL_SRGB8_ALPHA8 gives false although it has 8 bits per channel, since its colour values are
    // not stored linearly.
    switch (internalFormat) {
    case GL_R8:
    case GL_RG8:
    case GL_RGB8:
    case GL_RGBA8: return true;
    default: return false;
    }
}

GLenum pixelFormat(int channels, bool rgbOrder)
{
    switch (channels) {
    // With one or two channels rgbOrder makes no difference.
    case 1: return GL_RED;
    case 2: return GL_RG;
    case 3: return rgbOrder ? GL_RGB : GL_BGR;
    default: return rgbOrder ? GL_RGBA : GL_BGRA;
    }
}

} // namespace detail
} // namespace Imagecore
