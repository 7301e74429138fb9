/*
 * Blends a picture with transparency over a grey checkerboard, by a shader pass for textures and
 * by a pixel loop for images in memory. Both paths share the square size and greys of the shader,
 * so a thumbnail looks like the large view. Input that cannot be blended ends early, as an empty
 * texture or as the unchanged image.
 */
#include "CutOutView.h"

#include "GLProg.h"

#include <QDebug>
#include <algorithm>

namespace {

// The squares as checkerboard.frag draws them.
constexpr int kCheck = 8;
constexpr double kCheckLight = 0.8;
constexpr double kCheckDark = 0.6;

} // namespace

TSFbo CutOutView::overCheckerboard(const TSFbo& colour, const TSFbo& alphaSource)
{
    if (colour.isEmpty() || alphaSource.isEmpty())
        return TSFbo();
    GLProg prog(QStringLiteral(":/imagecore/glshaders/checkerboard.frag"),
                QStringLiteral(":/imagecore/glshaders/default.vert"));
    if (!prog.isValid()) {
        qWarning() << "CutOutView::overCheckerboard() - ERROR:" << prog.errorLog();
        return TSFbo();
    }
    TSFbo out(colour.size(), GL_RGBA16F, QOpenGLFramebufferObject::NoAttachment, colour.scale());
    out.setUid(colour.uid());
    out.setName(colour.name());
    // Colour is sampled at its own size, one texel for each output pixel, so nearest is exact;
    // alphaSource may differ in size and is interpolated.
    prog.setTexture2D(QStringLiteral("inputTexture0"), colour.texture(), 0, GL_CLAMP_TO_EDGE, GL_NEAREST);
    prog.setTexture2D(QStringLiteral("inputTexture1"), alphaSource.texture(), 1, GL_CLAMP_TO_EDGE, GL_LINEAR);
    GLProg::disableGlBlending();
    prog.drawFullFbo(out);
    return out;
}

cv::Mat CutOutView::overCheckerboard(const cv::Mat& rgba)
{
    if (rgba.channels() != 4 || (rgba.depth() != CV_8U && rgba.depth() != CV_16U))
        return rgba;
    const double full = rgba.depth() == CV_16U ? 65535.0 : 255.0;
    cv::Mat colour;
    rgba.convertTo(colour, CV_32FC4, 1.0 / full);
    cv::Mat out(colour.size(), CV_32FC3);
    for (int y = 0; y < colour.rows; ++y) {
        for (int x = 0; x < colour.cols; ++x) {
            const cv::Vec4f& pixel = colour.at<cv::Vec4f>(y, x);
            // Integer division gives the square: x = 9, y = 3 lies in column 1, row 0, an odd sum,
            // so dark. White at alpha 0.5 then gives 0.6 + 0.4 * 0.5 = 0.8.
            const float checker = float(((x / kCheck + y / kCheck) % 2) == 0 ? kCheckLight : kCheckDark);
            const float a = std::min(std::max(pixel[3], 0.f), 1.f);
            out.at<cv::Vec3f>(y, x) = cv::Vec3f(checker + (pixel[0] - checker) * a, checker + (pixel[1] - checker) * a,
                                                checker + (pixel[2] - checker) * a);
        }
    }
    cv::Mat shown;
    out.convertTo(shown, rgba.depth(), full);
    return shown;
}
