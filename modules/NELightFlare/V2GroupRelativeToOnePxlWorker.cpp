/*
 * Gives a group of flare elements a black image of its own and later merges the result into the
 * picture below. doProc picks the working size, replaces the image and fills m_param_group with
 * the group's settings. postProc then lays the finished light over the picture, either through
 * compositeLinear or through the core's blend. Both steps share m_renderScale and m_param_group,
 * so doProc has to run before postProc for the same request.
 */
#include "V2GroupRelativeToOnePxlWorker.h"

#include "GLBlendMode.h"
#include "GLImFilter.h"
#include "LFEdition.h"
#include "LightFlare.h"
#include "TSFbo.h"

#include <QDebug>
#include <QOpenGLFunctions_3_3_Core>

#include <cmath>

namespace {

// The blendMode value for which postProc takes compositeLinear.
const int kLinearDodge = 10;

} // namespace

V2GroupRelativeToOnePxlWorker::V2GroupRelativeToOnePxlWorker(const QString& name, unsigned a, unsigned b)
    : V2LightFlareBaseNodeWorker(name, a, b)
    , m_param_group(initialize_m_param_group())
{
}

// Starting values, which hold until doProc replaces the whole map: the light in the middle, scale
// and brightness neutral, and a nominal 1000 x 1000 image.
QMap<QString, QVariant> V2GroupRelativeToOnePxlWorker::initialize_m_param_group()
{
    return {{QStringLiteral("x_01_lightSource"), 0.5f}, {QStringLiteral("y_01_lightSource"), 0.5f},
            {QStringLiteral("scale"), 1.f},             {QStringLiteral("brightness"), 1.f},
            {QStringLiteral("aspect"), 0.f},            {QStringLiteral("orientation"), 0.f},
            {QStringLiteral("gaussianSigmaRelative"), 0.f}, {QStringLiteral("hue"), 0.f},
            {QStringLiteral("saturation"), 0.f},        {QStringLiteral("centerX_sprite"), 100.f},
            {QStringLiteral("centerY_sprite"), 100.f},  {QStringLiteral("imgWidth_sprite"), 1000.f},
            {QStringLiteral("imgHeight_sprite"), 1000.f}};
}

// Factor for each side that keeps the group's area in a workable range. Above 10 million pixels it
// shrinks to that area; below 2.1 million it enlarges to 2.52 million; in between the size stays.
// For 1920 x 1080, or 2,073,600 pixels, it is sqrt(2520000 / 2073600) = 1.102, giving 2116 x 1190.
// The area must not be 0, which doProc rules out beforehand.
float V2GroupRelativeToOnePxlWorker::renderScaleForArea(float area)
{
    if (area > 10000000.f)
        return std::sqrt(10000000.f / area);
    if (area < 2100000.f)
        return std::sqrt(2520000.f / area);
    return 1.f;
}

QString V2GroupRelativeToOnePxlWorker::doProc(TSFbo& image)
{
    if (image.isEmpty())
        return QStringLiteral("inOut is empty");
    const QPointF center = paramValue<QPointF>(QStringLiteral("center"));
    // Taken from the incoming image, so it has to come before that image is replaced.
    m_renderScale = renderScaleForArea(float(image.width()) * float(image.height()));
    // The image below is never drawn into: the group always draws into its own.
    image = TSFbo(QSize(int(float(image.width()) * m_renderScale), int(float(image.height()) * m_renderScale)),
                  image.internalFormat());
    image.bind();
    image.bindViewport();
    QOpenGLFunctions_3_3_Core* f = GLProg::funcs();
    // Black stands for no light, the ground onto which the elements are drawn.
    f->glClearColor(0.f, 0.f, 0.f, 1.f);
    f->glClear(GL_COLOR_BUFFER_BIT);
    image.release();
    qDebug() << "V2GroupRelativeToOnePxlWorker::doProc, inOut size: " << image.size();

    // The size after scaling: the sprite values below are in pixels of the group's own image, so a
    // centre of 0.5 on a width of 2116 gives 1058.
    const float w = float(image.width());
    const float h = float(image.height());
    const auto param = [this](const char* key) { return paramValue<float>(QLatin1String(key)); };
    // Light position and sprite centre come from the same parameter, once as a fraction and once
    // in pixels.
    m_param_group = {{QStringLiteral("x_01_lightSource"), float(center.x())},
                     {QStringLiteral("y_01_lightSource"), float(center.y())},
                     {QStringLiteral("scale"), param("spriteScale")},
                     {QStringLiteral("brightness"), param("brightness")},
                     {QStringLiteral("aspect"), param("aspectRatioGrouping")},
                     {QStringLiteral("orientation"), param("orientationGrouping")},
                     {QStringLiteral("gaussianSigmaRelative"), param("gaussianSigmaRelativeGrouping")},
                     {QStringLiteral("hue"), param("hue")},
                     {QStringLiteral("saturation"), param("saturation")},
                     {QStringLiteral("tintstrength"), param("tintstrength")},
                     {QStringLiteral("centerX_sprite"), float(center.x()) * w},
                     {QStringLiteral("centerY_sprite"), float(center.y()) * h},
                     {QStringLiteral("imgWidth_sprite"), w},
                     {QStringLiteral("imgHeight_sprite"), h}};
    return QString();
}

// Does nothing when either image is empty. The parameters translate, scale, rotate and opacity are
// read on the core blend's path.
QString V2GroupRelativeToOnePxlWorker::postProc(const TSFbo& groupImage, TSFbo& below)
{
    if (groupImage.isEmpty() || below.isEmpty())
        return QString();
    const int blendMode = paramValue<int>(QStringLiteral("blendMode"));
    if (blendMode == kLinearDodge) {
        compositeLinear(groupImage, below);
    } else {
        // The light as drawn, at the working resolution of the image below
        // (a preview's reduced one too): so the core's blend lays it over
        // the whole of that image.
        TSFbo light = groupImage;
        light.setScale(below.scale() * m_renderScale);
        GLBlendMode blend;
        blend.proc(light, paramValue<QPointF>(QStringLiteral("translate")),
                   paramValue<float>(QStringLiteral("scale")), paramValue<float>(QStringLiteral("rotate")) * 360.f,
                   blendMode, paramValue<float>(QStringLiteral("opacity")), below);
    }
    return QString();
}

// Brings the light to the size of the picture below, tints it with the group's hue, saturation and
// strength, and combines the two in a shader. The result replaces below.
void V2GroupRelativeToOnePxlWorker::compositeLinear(const TSFbo& groupImage, TSFbo& below) const
{
    TSFbo light = groupImage;
    const float s = m_renderScale;
    if (s != 1.f) {
        // Needed just when the group was drawn at another size; otherwise its image is used
        // directly.
        light = TSFbo(below.size(), below.internalFormat());
        groupImage.scaleTo(light);
        // The 2.2 cancels in the test, which becomes floor(s / 2 + 0.5) > 1 and so holds from s =
        // 3 on. That means a picture of at most 280,000 pixels: 500 x 500 has s = 3.17 and is
        // blurred with a sigma of 0.72.
        const float sigma = s * 0.5f / 2.2f;
        if (s > 1.f && std::floor(2.2f * sigma + 0.5f) > 1.f)
            LFEdition::layers().globalGaussianBlur(light, sigma);
    }

    // The filters must overwrite their target; blending left on by the element drawing would mix
    // in its old content.
    GLProg::disableGlBlending();
    GLImFilter tint(LFEdition::layers().shaderPath("groupnodecasttint.frag"));
    tint.setTexture(QStringLiteral("inputTexture0"), light, QStringLiteral("2D"), GL_LINEAR, GL_MIRRORED_REPEAT);
    // Read from the map that doProc filled, so the tint matches the settings the elements were
    // drawn with.
    tint.setUniformValue(QStringLiteral("hue"), m_param_group.value(QStringLiteral("hue")).toFloat());
    tint.setUniformValue(QStringLiteral("saturation"), m_param_group.value(QStringLiteral("saturation")).toFloat());
    tint.setUniformValue(QStringLiteral("tintstrength"), m_param_group.value(QStringLiteral("tintstrength")).toFloat());
    const TSFbo tinted = tint.render(below.size(), below.internalFormat());
    GLProg::disableGlBlending();

    GLImFilter combine(LFEdition::layers().shaderPath("linear_srgb_to_srgb.frag"));
    // The group's brightness applies to the light, the first input, while the second factor is
    // fixed at 1.
    combine.setUniformValue(QStringLiteral("brightness0"), paramValue<float>(QStringLiteral("brightness")));
    combine.setUniformValue(QStringLiteral("brightness1"), 1.f);
    below = combine.filter(tinted, below);
}
