/*
 * Builds the picture of a texture layer. The constructor takes a snapshot of the worker's
 * parameters and loads the texture, place() draws it on a canvas, and the colour, inversion and
 * detail passes follow in the order the caller picked. render() ties these steps together and
 * assigns io only after the last one. The incoming pixels of io are not sampled: its size and
 * format alone shape the result.
 */
#include "NTXTextureLayerRender.h"

#include "GLGuidedChSeparated.h"
#include "GLProg.h"
#include "NTXHelperClass.h"
#include "NTXPass.h"
#include "TResource.h"
#include "TTreeNodeLayerWorker.h"

#include <QDebug>
#include <QMatrix3x3>
#include <QOpenGLShaderProgram>
#include <QVector2D>
#include <cmath>

NTXTextureLayerRender::NTXTextureLayerRender(const TTreeNodeLayerWorker& worker, const TSFbo& io)
    : m_canvas(io.size())
    , m_format(io.internalFormat())
{
    const TResource resource = worker.paramValue<TResource>(QStringLiteral("textureGuid"));
    m_guid = resource.name();
    m_type = resource.type();
    m_texture = NTXHelperClass().loadedTextureFromData(resource, worker.treeProcMode(), io.size());

    const auto value = [&](const char* key) { return worker.paramValue<float>(QLatin1String(key)); };
    const float scale = value("scale");
    // The test is written as "above 0" so that NaN falls back to 1 as well; place() divides by
    // this value.
    m_scale = scale > 0.f ? scale : 1.f;
    // Rounded to the nearest integer, halves up: on at 0.5 and above or below -0.5.
    m_keepAspect = std::floor(value("keepAspectRatio") + 0.5f) != 0.f;
    m_offset = worker.paramValue<QPointF>(QStringLiteral("offset"));
    m_rotation = value("rotation");
    m_flipmode = value("flipmode");
    textureInverse = value("texture_inverse");
    grungy = value("grungy");
    sat = value("Sat");
    castHue = value("CastHue");
    castStrength = value("CastStrength");
}

QString NTXTextureLayerRender::missingTexture() const
{
    const QString text = QStringLiteral("Warning - cannot load texture: ") + m_guid + QLatin1Char(' ') + m_type;
    qDebug().noquote() << text;
    return text;
}

TSFbo NTXTextureLayerRender::place() const
{
    const float W = float(m_canvas.width()), H = float(m_canvas.height());
    // With m_keepAspect set these sides are divisors, so place() needs a loaded texture; render()
    // checks that first.
    const float w = float(m_texture.width()), h = float(m_texture.height());
    float sx, sy;
    if (m_keepAspect) {
        // The larger canvas-to-texture ratio sets both factors: a 500 x 500 texture on a 2000 x
        // 1000 canvas gives max(4, 2) = 4, hence 0.25 at scale 1 and 0.125 at scale 2.
        sx = sy = (1.f / m_scale) / std::max(W / w, H / h);
    } else {
        // Each axis takes its own ratio here: the same texture and canvas give 0.25 and 0.5 at
        // scale 1.
        sx = (w / W) / m_scale;
        sy = (h / H) / m_scale;
    }
    // The rotation counts half turns: 0.5 is a quarter turn, about 1.5708 radians.
    const float a = m_rotation * 3.1415925f;
    const float cosA = float(std::cos(double(a))), sinA = float(std::sin(double(a)));
    // Columns (sx, cos a, 0), (sin a, sy, 0), (offset, 1); the constructor takes rows.
    const float values[9] = {sx, sinA, float(m_offset.x()), cosA, sy, float(m_offset.y()), 0.f, 0.f, 1.f};

    TSFbo placed(m_canvas, m_format);
    GLProg program(QStringLiteral(":/NTexture/gl/shaders/imagepass.frag"),
                   QStringLiteral(":/NTexture/gl/shaders/imagepass.vert"));
    program.setTexture2D(QStringLiteral("ImageTex"), m_texture.texture(), 1, GL_MIRRORED_REPEAT, GL_LINEAR);
    QOpenGLShaderProgram* p = program.program();
    p->setUniformValue("transMat", QMatrix3x3(values));
    p->setUniformValue("imageSize", QVector2D(w, h));
    p->setUniformValue("canvasSize", QVector2D(W, H));
    p->setUniformValue("roiOffset", QVector2D(0.f, 0.f));
    p->setUniformValue("roiSize", QVector2D(W, H));
    p->setUniformValue("roiDec", 1.f);
    p->setUniformValue("flipMode", m_flipmode);
    program.drawFullFbo(placed);
    return placed;
}

QString NTXTextureLayerRender::render(const TTreeNodeLayerWorker& worker, TSFbo& io, Stages stages)
{
    const NTXTextureLayerRender layer(worker, io);
    // Returning before the assignment keeps the caller's image when there is no texture to draw.
    if (!layer.textureLoaded())
        return layer.missingTexture();
    io = (layer.*stages)();
    return QString();
}

TSFbo NTXTextureLayerRender::colourThenInvert() const
{
    TSFbo image = place();
    if (colourRuns(sat, castStrength)) {
        qDebug() << "tempTSFbo1 size:" << image.size();
        image = colour(image, sat, castHue, castStrength);
    }
    // The value acts as a switch: 0.01 and 1 give the same inversion, since invert() takes no
    // strength.
    if (textureInverse > 0.f)
        image = invert(image);
    if (detailRuns(grungy))
        image = detail(image, grungy);
    return image;
}

TSFbo NTXTextureLayerRender::invertThenColour() const
{
    TSFbo image = place();
    // Inverting first leaves the colour cast itself uninverted, unlike in colourThenInvert().
    if (textureInverse > 0.f)
        image = invert(image);
    if (colourRuns(sat, castStrength))
        image = colour(image, sat, castHue, castStrength);
    return image;
}

TSFbo NTXTextureLayerRender::colour(const TSFbo& src, float sat, float castHue, float castStrength)
{
    NTXPass pass(QStringLiteral("glhuesatcast.frag"));
    pass.setInput(QStringLiteral("inputTexture0"), src);
    pass.setUniformValue(QStringLiteral("Hue"), 0.f);
    pass.setUniformValue(QStringLiteral("Sat"), sat);
    pass.setUniformValue(QStringLiteral("CastHue"), castHue);
    pass.setUniformValue(QStringLiteral("CastStrength"), castStrength);
    return pass.renderLike(src);
}

TSFbo NTXTextureLayerRender::invert(const TSFbo& src)
{
    NTXPass pass(QStringLiteral("invert.frag"));
    pass.setInput(QStringLiteral("inputTexture0"), src);
    return pass.renderLike(src);
}

TSFbo NTXTextureLayerRender::detail(const TSFbo& image, float grungy)
{
    GLGuidedChSeparated guided;
    guided.setup(image, TSFbo());
    // 2 pixels plus 5 % of the mean side.
    const int radius = int(float(image.width() + image.height()) * 0.5f * 0.05f + 2.f);
    // The radius grows with the image and loses its fraction: 1010 x 1010 pixels give 52.5, used
    // as 52.
    const TSFbo base = guided.proc(radius, 0.1f);
    NTXPass pass(QStringLiteral("detailadj_rgb.frag"));
    pass.setInput(QStringLiteral("inputTexture0"), base);
    pass.setInput(QStringLiteral("inputTexture1"), image);
    // Two slopes meet at 1, so there is no jump at 0: -0.5 gives 0.5, and 0.5 gives 2.5.
    pass.setUniformValue(QStringLiteral("alpha"), grungy >= 0.f ? grungy * 3.f + 1.f : grungy + 1.f);
    return pass.renderLike(image);
}

bool NTXTextureLayerRender::colourRuns(float sat, float castStrength)
{
    // Saturation counts in both directions, but a negative cast strength does not start the stage.
    // The float 0.01f is slightly less than the double 0.01, so a value of exactly 0.01f does not
    // start it either.
    return std::fabs(double(sat)) >= 0.01 || double(castStrength) >= 0.01;
}

bool NTXTextureLayerRender::detailRuns(float grungy)
{
    // Here both sides are floats, so 0.01f does start the stage, unlike in colourRuns().
    return std::fabs(grungy) >= 0.01f;
}
