/*
 * Replaces the layer's image with the result of the look-up-table test pass. Separately, it can
 * read a GPU image back as floats, expand it to three or four channels, convert it to bytes and
 * save it as a PNG.
 */
#include "NBlurSimpleWorker.h"

#include "ImageIOManager.h"
#include "LookUpTableFilter.h"
#include "TSFbo.h"
#include "Workspace.h"

#include <QDebug>
#include <QOpenGLContext>
#include <QOpenGLFunctions_3_3_Core>
#include <map>
#include <opencv2/imgproc.hpp>

namespace {

// Channels of the float read-back for an internal format, 0 for any other.
int readBackChannels(GLenum format)
{
    switch (format) {
    case GL_RGBA32F:
    case GL_RGBA16F:
        return 4;
    case GL_RGB32F:
    case GL_RGB16F:
    case GL_R11F_G11F_B10F:
    // Counted as three channels, so its two alpha bits are not read back.
    case GL_RGB10_A2:
        return 3;
    case GL_R16F:
    case GL_R32F:
        return 1;
    default:
        return 0;
    }
}

} // namespace

QString NBlurSimpleWorker::doProc(TSFbo& io)
{
    LookUpTableFilter filter;
    TSFbo out;
    // The pass gets its own output image; io takes the result only after the filter has finished
    // reading it.
    filter.test(io, out);
    io = out;
    return QString();
}

void NBlurSimpleWorker::writeImageOfTSFbo(TSFbo& image, std::string path)
{
    const int channels = readBackChannels(image.internalFormat());
    if (channels == 0) {
        qDebug() << "NBlurSimpleWorker::writeImageOfTSFbo - no float layout for format" << image.internalFormat();
        return;
    }
    // OpenCV takes rows before columns, hence height first. The channel count must match the
    // layout read back from the image.
    cv::Mat pixels(image.height(), image.width(), CV_32FC(channels));
    TSFbo::fboToMat(image.fbo(), image.size(), pixels, true, false);
    if (channels == 3) {
        cv::Mat rgba;
        cv::cvtColor(pixels, rgba, cv::COLOR_RGB2RGBA); // alpha 1
        pixels = rgba;
    } else if (channels == 1) {
        cv::Mat rgb;
        cv::cvtColor(pixels, rgb, cv::COLOR_GRAY2RGB);
        pixels = rgb;
    }
    cv::Mat bytes;
    // convertTo rounds and saturates: 0.5 becomes 128, 1.2 becomes 255 and -0.1 becomes 0.
    pixels.convertTo(bytes, CV_8U, 255.0);

    Zanther::FileInfo info = Workspace::m_fileInfo;
    ColorManagementSystem cms = Workspace::m_colorManagementSystem;
    const std::map<std::string, std::string> options{{"IMAGE_FORMAT", "PNG"},
                                                     {"PNG_COMPRESSION", "DEFAULT"},
                                                     {"PNG_BITDEPTH", "16 bit"},
                                                     {"COLOR_SPACE", "sRGB IEC61966-2.1"},
                                                     {"PNG_INTERLACE", "NONE"}};
    ImageIOManager::saveFile(path, bytes, info, cms, options);
    qDebug() << "NBlurSimpleWorker::writeImageOfTSFbo" << QString::fromUtf8(path.c_str());
    // Blocks until the GPU has finished all commands issued so far. The call goes through the
    // current context, so there must be one.
    QOpenGLContext::currentContext()->versionFunctions<QOpenGLFunctions_3_3_Core>()->glFinish();
}
