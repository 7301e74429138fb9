// Smallest use of the core library: load a photo, upload it, run the core
// brightness/contrast pass on the GPU, read the result back and save it.
//   imagecore-demo <input image> <output image>
#include "GLProg.h"
#include "TSFbo.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions_3_3_Core>
#include <QSurfaceFormat>
#include <cstdio>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

namespace {

constexpr float kBrightness = 0.05f;
constexpr float kContrast = 1.25f;

// Used for the default format, the surface and the context alike, so that the surface and context
// are compatible.
QSurfaceFormat coreFormat()
{
    QSurfaceFormat format;
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    return format;
}

// Returns the exit code: 0 when the output was written, 1 for a failure. A wrong argument count
// gives 2 in main().
int run(const char* inputPath, const char* outputPath)
{
    QOffscreenSurface surface;
    surface.setFormat(coreFormat());
    surface.create();
    QOpenGLContext context;
    context.setFormat(coreFormat());
    // The order matters: funcs() is asked last, once a context is current.
    if (!context.create() || !context.makeCurrent(&surface) || !GLProg::funcs()) {
        std::fprintf(stderr, "imagecore-demo: no OpenGL 3.3 core context\n");
        return 1;
    }
    std::printf("OpenGL renderer: %s\n",
                reinterpret_cast<const char*>(GLProg::funcs()->glGetString(GL_RENDERER)));

    // Gives three channels in BGR order and keeps 16-bit samples, which IMREAD_COLOR alone would
    // reduce to 8 bits.
    const cv::Mat bgr = cv::imread(inputPath, cv::IMREAD_COLOR | cv::IMREAD_ANYDEPTH);
    if (bgr.empty()) {
        std::fprintf(stderr, "imagecore-demo: cannot read %s\n", inputPath);
        return 1;
    }
    cv::Mat rgb;
    cv::cvtColor(bgr, rgb, cv::COLOR_BGR2RGB);
    std::printf("loaded %s: %d x %d, %d-bit\n", inputPath, rgb.cols, rgb.rows, bgr.depth() == CV_16U ? 16 : 8);

    // Declared outside the block because it is returned after it. The block's end destroys the
    // textures and the program while the context is still current.
    int status = 0;
    {
        // Half-float textures keep 16-bit input from being cut to 8 bits during the pass.
        TSFbo image(rgb, GL_RGBA16F);
        TSFbo result(image.size(), GL_RGBA16F);
        GLProg pass(":/imagecore/glshaders/brightnesscontrast.frag", ":/imagecore/glshaders/default.vert");
        if (image.isEmpty() || result.isEmpty() || !pass.isValid()) {
            std::fprintf(stderr, "imagecore-demo: GPU set-up failed %s\n", qPrintable(pass.errorLog()));
            status = 1;
        } else {
            // The target has the size of the image, so pixels map one to one and GL_NEAREST loses
            // nothing.
            pass.setTexture2D("inputTexture0", image.texture(), 0, GL_CLAMP_TO_EDGE, GL_NEAREST);
            pass.program()->setUniformValue("brightness", kBrightness);
            pass.program()->setUniformValue("contrast", kContrast);
            pass.drawFullFbo(result);
            std::printf("brightness/contrast pass on the GPU: brightness %.2f, contrast %.2f\n", kBrightness, kContrast);

            // Read back at the input's depth: 16-bit for a CV_16U photo, 8-bit for anything else.
            const cv::Mat outRgb = result.dataToMat(bgr.depth() == CV_16U ? CV_16UC3 : CV_8UC3);
            cv::Mat outBgr;
            cv::cvtColor(outRgb, outBgr, cv::COLOR_RGB2BGR);
            if (cv::imwrite(outputPath, outBgr)) {
                std::printf("wrote %s\n", outputPath);
            } else {
                std::fprintf(stderr, "imagecore-demo: cannot write %s\n", outputPath);
                status = 1;
            }
        }
    }
    context.doneCurrent();
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    // Both the default format and the sharing attribute have to be set before the application
    // object exists.
    QSurfaceFormat::setDefaultFormat(coreFormat());
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QGuiApplication app(argc, argv);
    // Counted after QGuiApplication has removed the options it knows: "-platform offscreen in.png
    // out.png" leaves argc at 3.
    if (argc != 3) {
        std::fprintf(stderr, "usage: imagecore-demo <input image> <output image>\n");
        return 2;
    }
    return run(argv[1], argv[2]);
}
