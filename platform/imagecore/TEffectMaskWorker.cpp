#include "TEffectMaskWorker.h"

#include "GLBlendMode.h"
#include "GLVertices.h"
#include "LayerCompositor.h"
#include "TImpServerThread.h"
#include "TUid.h"

#include <QDebug>
#include <QOpenGLFunctions_3_3_Core>
#include <QRect>
#include <QVector2D>
#include <QVector3D>
#include <algorithm>
#include <cmath>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

namespace {

const QString kGlobalBlendMask = QStringLiteral("__GlobalBlendMask__");
const QString kPreviewMode = QStringLiteral("PREVIEW");
const QString kShaderFolder = QStringLiteral(":/imagecore/glshaders/");
// Longest stroke segment filled with dabs in one call; longer jumps are sparser.
const int kMaxDabsPerSegment = 512;

enum MaskType { NoMask = 0, Spot = 1, Colour = 2, Luminosity = 3, Painted = 4 };

bool hasAlpha(GLenum internalFormat)
{
    switch (internalFormat) {
    case GL_RGBA:
    case GL_RGBA8:
    case GL_RGBA16:
    case GL_RGBA16F:
    case GL_RGBA32F:
    case GL_RGB10_A2:
        return true;
    default:
        return false;
    }
}

// A layer that covers what lies under it: one without alpha, or the worker's
// own input handed on, uploaded from a picture without alpha.
bool isOpaque(const TEffectWorker& worker, const TSFbo& layer)
{
    if (!hasAlpha(layer.internalFormat()))
        return true;
    const TSMat input = worker.input(1);
    const uint inputUid = TUid::hash(TUid::hash(input.uid(), uint(std::max(1, worker.decimation()))),
                                     uint(layer.internalFormat()));
    return !input.isEmpty() && input.mat().channels() < 4 && layer.uid() == inputUid;
}

// The colour at a pixel of an RGB(A) or grey image, 0..1.
cv::Vec3f colorAt(const cv::Mat& image, QPointF pixel)
{
    if (image.empty())
        return {};
    const int x = std::clamp(int(pixel.x()), 0, image.cols - 1);
    const int y = std::clamp(int(pixel.y()), 0, image.rows - 1);
    cv::Mat one;
    image(cv::Rect(x, y, 1, 1)).convertTo(one, CV_32F, image.depth() == CV_8U ? 1.0 / 255 : image.depth() == CV_16U ? 1.0 / 65535 : 1.0);
    const float* p = one.ptr<float>(0);
    return image.channels() >= 3 ? cv::Vec3f(p[0], p[1], p[2]) : cv::Vec3f(p[0], p[0], p[0]);
}

void setUniform(GLProg& prog, const char* name, float value)
{
    prog.program()->setUniformValue(name, value);
}

void setUniform(GLProg& prog, const char* name, QPointF value)
{
    prog.program()->setUniformValue(name, QVector2D(value));
}

} // namespace

TEffectMaskWorker::TEffectMaskWorker(const QString& name, unsigned a, unsigned b)
    : TEffectWorker(name, a, b)
{
}

TEffectMaskWorker::~TEffectMaskWorker() = default;

QStringList TEffectMaskWorker::baseParamKeys() const
{
    static const QStringList keys = {
#define TE_BASE_PARAM(Type, key, Setter, defaultValue) QStringLiteral(#key),
#include "TEffectBaseParams.def"
#undef TE_BASE_PARAM
    };
    return keys;
}

QString TEffectMaskWorker::postProc(const TSFbo& processed, TSFbo& dst)
{
    const TSFbo base = dst;
    QString error = composite(processed, dst);
    const int maskType = paramValue<int>(QStringLiteral("maskType"));
    if (!error.isEmpty() || maskType == NoMask || base.isEmpty())
        return error;
    TSFbo mask;
    error = makeMask(std::abs(maskType), base, mask);
    if (!error.isEmpty() || mask.isEmpty())
        return error;
    if (maskType > 0 && dst != base)
        error = applyMask(base, mask, dst);
    drawMaskThumbnail(mask);
    return error;
}

QString TEffectMaskWorker::composite(const TSFbo& processed, TSFbo& dst)
{
    if (processed.isEmpty())
        return QString(); // nothing processed: the input shows
    if (dst.isEmpty()) {
        dst = processed;
        return QString();
    }
    // The effect always defines both; a bare snapshot means "fully applied".
    const bool bare = !params().contains(QStringLiteral("opacity"));
    const float opacity = bare ? 1.f : paramValue<float>(QStringLiteral("opacity"));
    const int blendMode = bare ? 0 : paramValue<int>(QStringLiteral("blendMode"));
    if (opacity <= 0.f)
        return QString();

    TSFbo layer = processed;
    const bool opaque = isOpaque(*this, processed);
    if (layer.size() != dst.size()) {
        TSFbo stretched(dst.size(), layer.internalFormat());
        TSFbo::blitFramebuffer(stretched, layer, GL_COLOR_BUFFER_BIT, GL_LINEAR);
        layer = stretched;
    }
    layer.setScale(dst.scale());
    if (opacity >= 1.f && blendMode == GLBlendMode::Normal && opaque) {
        dst = layer; // an opaque layer over the input at full strength is the layer
        return QString();
    }
    if (!m_blend)
        m_blend = std::make_unique<GLBlendMode>();
    if (!m_blend->isValid())
        return QStringLiteral("blend program failed: ") + m_blend->errorLog();
    m_blend->proc(layer, QPointF(0, 0), 1.f, 0.f, blendMode, opacity, dst);
    return QString();
}

QString TEffectMaskWorker::makeMask(int type, const TSFbo& base, TSFbo& mask)
{
    static const QMap<int, QString> shaders = {
        {Spot, QStringLiteral("maskspot.frag")},
        {Colour, QStringLiteral("maskcolor.frag")},
        {Luminosity, QStringLiteral("masklum.frag")},
    };
    if (type == Painted) {
        mask = brushMask(kGlobalBlendMask).mask;
        return QString();
    }
    if (!shaders.contains(type))
        return QString(); // unknown type: no mask
    GLProg* prog = program(shaders.value(type));
    if (!prog)
        return QStringLiteral("mask program failed: ") + shaders.value(type);
    prog->setTexture2D(QStringLiteral("inputTexture0"), base.texture(), 0, GL_CLAMP_TO_EDGE, GL_LINEAR);
    const QSize size = base.size();
    switch (type) {
    case Spot: {
        const double diagonal = std::hypot(size.width(), size.height());
        setUniform(*prog, "imageSize", QPointF(size.width(), size.height()));
        setUniform(*prog, "center", paramValue<QPointF>(QStringLiteral("selPosition")));
        setUniform(*prog, "radius", float(0.5 * diagonal * paramValue<float>(QStringLiteral("selSize"))));
        setUniform(*prog, "stretch", QPointF(paramValue<float>(QStringLiteral("selXScale")),
                                             paramValue<float>(QStringLiteral("selYScale"))));
        setUniform(*prog, "angle", float(M_PI / 2 * paramValue<float>(QStringLiteral("selRotate"))));
        setUniform(*prog, "transition", std::clamp(paramValue<float>(QStringLiteral("selTransition")), 0.f, 1.f));
        setUniform(*prog, "colorAware", std::clamp(paramValue<float>(QStringLiteral("selColorAware")), 0.f, 1.f));
        prog->program()->setUniformValue("invertMask", GLint(!paramValue<bool>(QStringLiteral("selInvert"))));
        break;
    }
    case Colour:
        setUniform(*prog, "hueValue", paramValue<float>(QStringLiteral("selValueCOLOR")));
        setUniform(*prog, "hueRange", paramValue<float>(QStringLiteral("selRangeCOLOR")));
        prog->program()->setUniformValue("invertMask", GLint(paramValue<bool>(QStringLiteral("selInvertColor"))));
        break;
    default:
        setUniform(*prog, "lumValue", paramValue<float>(QStringLiteral("selValueLUM")));
        setUniform(*prog, "lumRange", paramValue<float>(QStringLiteral("selRangeLUM")));
        prog->program()->setUniformValue("invertMask", GLint(paramValue<bool>(QStringLiteral("selInvertLUM"))));
        break;
    }
    setUniform(*prog, "maskMin", 0.f); // the program is shared with the layer selections
    mask = TSFbo(size, GL_R16F);
    prog->drawFullFbo(mask);
    return QString();
}

QString TEffectMaskWorker::applyMask(const TSFbo& base, const TSFbo& mask, TSFbo& dst)
{
    LayerCompositor compositor; // programs come from the process-wide cache
    return compositor.limit(base, dst, mask, dst);
}

void TEffectMaskWorker::drawMaskThumbnail(const TSFbo& mask)
{
    if (procMode() != kPreviewMode || maskPreviewerUid() == 0)
        return;
    GLProg* prog = program(QStringLiteral("maskthumbnail.frag"));
    if (!prog)
        return;
    const QSize box = maskThumbnailSize().isEmpty() ? mask.size() : maskThumbnailSize();
    const QSize size = mask.size().scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    TSFbo thumbnail(size, GL_RGBA8);
    prog->setTexture2D(QStringLiteral("inputTexture0"), mask.texture(), 0, GL_CLAMP_TO_EDGE, GL_LINEAR);
    prog->drawFullFbo(thumbnail);
    thumbnail.setUid(TUid().uid());
    const int fullWidth = fullInput().size().width();
    thumbnail.setScale(fullWidth > 0 ? float(size.width()) / fullWidth : 1.f);
    TImpServerThread::drawToView(maskPreviewerUid(), thumbnail);
}

GLProg* TEffectMaskWorker::program(const QString& fragmentFile)
{
    auto it = m_programs.find(fragmentFile);
    if (it == m_programs.end())
        it = m_programs.emplace(fragmentFile, GLProg(kShaderFolder + fragmentFile, kShaderFolder + "default.vert")).first;
    if (!it->second.isValid()) {
        qWarning() << "TEffectMaskWorker::program() - ERROR:" << fragmentFile << it->second.errorLog();
        return nullptr;
    }
    return &it->second;
}

TEffectMaskWorker::BrushMask& TEffectMaskWorker::brushMask(const QString& maskUid)
{
    BrushMask& brush = m_brushMasks[maskUid];
    const QSize size = fullInput().size();
    if (size.isEmpty())
        return brush;
    if (brush.mask.isEmpty()) {
        brush.mask = TSFbo(size, GL_R16F); // new buffers start at 0
    } else if (brush.mask.size() != size) {
        TSFbo resized(size, GL_R16F);
        brush.mask.scaleTo(resized);
        brush.mask = resized;
    }
    return brush;
}

void TEffectMaskWorker::paintDab(const QString& maskUid, const BrushPoint& dab)
{
    BrushMask& brush = brushMask(maskUid);
    if (brush.mask.isEmpty()) {
        qWarning() << "TEffectMaskWorker::paintDab() - no input to paint on";
        return;
    }
    const QPointF center(dab.point.x() * brush.mask.width(), dab.point.y() * brush.mask.height());
    if (dab.first || !brush.stroking) {
        brush.refColor = colorAt(fullInput().mat(), center);
        brush.stroking = true;
        stamp(brush, dab, center);
    } else {
        const QPointF step = center - brush.lastPoint;
        const double spacing = std::max(1.0, 0.25 * dab.radius);
        const int count = std::clamp(int(std::ceil(std::hypot(step.x(), step.y()) / spacing)), 1, kMaxDabsPerSegment);
        for (int i = 1; i <= count; ++i)
            stamp(brush, dab, brush.lastPoint + step * (double(i) / count));
    }
    brush.lastPoint = center;
    if (dab.last)
        brush.stroking = false;
}

void TEffectMaskWorker::stamp(BrushMask& brush, const BrushPoint& dab, QPointF center)
{
    GLProg* prog = program(QStringLiteral("brushdab.frag"));
    QOpenGLFunctions_3_3_Core* f = GLProg::funcs();
    const TSFbo input = inputFbo(1);
    if (!prog || !f || input.isEmpty())
        return;
    const int reach = int(std::ceil(dab.radius)) + 1;
    const QRect box = QRect(int(std::floor(center.x())) - reach, int(std::floor(center.y())) - reach, 2 * reach + 1,
                            2 * reach + 1)
                          .intersected(QRect(QPoint(0, 0), brush.mask.size()));
    if (box.isEmpty())
        return;
    brush.mask.bind();
    f->glViewport(box.x(), box.y(), box.width(), box.height());
    prog->setTexture2D(QStringLiteral("inputTexture0"), input.texture(), 0, GL_CLAMP_TO_EDGE, GL_LINEAR);
    setUniform(*prog, "imageSize", QPointF(brush.mask.width(), brush.mask.height()));
    setUniform(*prog, "center", center);
    setUniform(*prog, "radius", dab.radius);
    setUniform(*prog, "hardness", std::clamp(dab.hardness, 0.f, 1.f));
    setUniform(*prog, "flow", std::clamp(dab.flow, 0.f, 1.f));
    setUniform(*prog, "strength", std::clamp(dab.strength, 0.f, 1.f));
    setUniform(*prog, "colorAware", std::clamp(dab.colorAware, 0.f, 1.f));
    prog->program()->setUniformValue("refColor", QVector3D(brush.refColor[0], brush.refColor[1], brush.refColor[2]));
    GLProg::enableGlBlending(GL_FUNC_ADD, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    GLVertices::stdRect().draw();
    GLProg::disableGlBlending();
    prog->program()->release();
    brush.mask.release();
}

void TEffectMaskWorker::resetMask(const QString& maskUid)
{
    BrushMask& brush = brushMask(maskUid);
    brush.stroking = false;
    QOpenGLFunctions_3_3_Core* f = GLProg::funcs();
    if (brush.mask.isEmpty() || !f)
        return;
    brush.mask.bindViewport();
    f->glClearColor(0, 0, 0, 0);
    f->glClear(GL_COLOR_BUFFER_BIT);
    brush.mask.release();
}

void TEffectMaskWorker::invertMask(const QString& maskUid)
{
    BrushMask& brush = brushMask(maskUid);
    brush.stroking = false;
    GLProg* prog = program(QStringLiteral("maskinvert.frag"));
    if (brush.mask.isEmpty() || !prog)
        return;
    TSFbo inverted(brush.mask.size(), GL_R16F);
    prog->setTexture2D(QStringLiteral("inputTexture0"), brush.mask.texture(), 0, GL_CLAMP_TO_EDGE, GL_NEAREST);
    prog->drawFullFbo(inverted);
    brush.mask = inverted;
}

void TEffectMaskWorker::endStroke(const QString& maskUid)
{
    m_brushMasks[maskUid].stroking = false;
}

void TEffectMaskWorker::snapshotMask(const QString& maskUid, TEffectMaskSnapshot& snapshot)
{
    const BrushMask& brush = brushMask(maskUid);
    snapshot = TEffectMaskSnapshot();
    if (brush.mask.isEmpty())
        return;
    const cv::Mat pixels = brush.mask.dataToMat(CV_16UC1);
    snapshot.size = brush.mask.size();
    if (!cv::imencode(".png", pixels, snapshot.png, {cv::IMWRITE_PNG_COMPRESSION, 1}))
        qWarning() << "TEffectMaskWorker::snapshotMask() - ERROR: cannot keep the mask of" << maskUid;
}

void TEffectMaskWorker::restoreMask(const QString& maskUid, const TEffectMaskSnapshotPtr& snapshot)
{
    if (!snapshot || snapshot->png.empty()) {
        resetMask(maskUid);
        return;
    }
    BrushMask& brush = brushMask(maskUid);
    brush.stroking = false;
    cv::Mat pixels = cv::imdecode(snapshot->png, cv::IMREAD_UNCHANGED);
    if (pixels.empty()) {
        qWarning() << "TEffectMaskWorker::restoreMask() - ERROR: the kept mask of" << maskUid << "is unreadable";
        return;
    }
    const QSize size = brush.mask.isEmpty() ? snapshot->size : brush.mask.size();
    if (pixels.cols != size.width() || pixels.rows != size.height())
        cv::resize(pixels, pixels, cv::Size(size.width(), size.height()), 0, 0, cv::INTER_LINEAR);
    brush.mask = TSFbo(pixels, GL_R16F);
}
