#include "BrushCanvas.h"

#include "GLVertices.h"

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

const QString kShaderFolder = QStringLiteral(":/imagecore/glshaders/");
// Longest stroke segment filled with dabs in one call; longer jumps are sparser.
const int kMaxDabsPerSegment = 512;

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

} // namespace

BrushPoint BrushCanvas::Brush::dab(QPointF point, double maxRadius, bool first, bool last) const
{
    BrushPoint dab;
    dab.point = point;
    dab.radius = float(radius * maxRadius);
    dab.strength = strength;
    dab.hardness = hardness;
    dab.flow = flow;
    dab.colorAware = colorAware;
    dab.first = first;
    dab.last = last;
    return dab;
}

void BrushCanvas::fit(const QSize& size)
{
    if (size.isEmpty())
        return;
    if (m_mask.isEmpty()) {
        m_mask = TSFbo(size, GL_R16F); // new buffers start at 0
    } else if (m_mask.size() != size) {
        TSFbo resized(size, GL_R16F);
        m_mask.scaleTo(resized);
        m_mask = resized;
    }
}

void BrushCanvas::paint(const BrushPoint& dab, const TSFbo& image, const cv::Mat& pixels)
{
    if (m_mask.isEmpty()) {
        qWarning() << "BrushCanvas::paint() - no mask to paint on";
        return;
    }
    const QPointF center(dab.point.x() * m_mask.width(), dab.point.y() * m_mask.height());
    if (dab.first || !m_stroking) {
        m_refColor = colorAt(pixels, center);
        m_stroking = true;
        stamp(dab, center, image);
    } else {
        const QPointF step = center - m_lastPoint;
        const double spacing = std::max(1.0, 0.25 * dab.radius);
        const int count = std::clamp(int(std::ceil(std::hypot(step.x(), step.y()) / spacing)), 1, kMaxDabsPerSegment);
        for (int i = 1; i <= count; ++i)
            stamp(dab, m_lastPoint + step * (double(i) / count), image);
    }
    m_lastPoint = center;
    if (dab.last)
        m_stroking = false;
}

void BrushCanvas::stamp(const BrushPoint& dab, QPointF center, const TSFbo& image)
{
    GLProg* prog = program(m_dab, "brushdab.frag");
    QOpenGLFunctions_3_3_Core* f = GLProg::funcs();
    const bool colorAware = dab.colorAware > 0.f;
    if (!prog || !f || (colorAware && image.isEmpty()))
        return;
    const int reach = int(std::ceil(dab.radius)) + 1;
    const QRect box = QRect(int(std::floor(center.x())) - reach, int(std::floor(center.y())) - reach, 2 * reach + 1,
                            2 * reach + 1)
                          .intersected(QRect(QPoint(0, 0), m_mask.size()));
    if (box.isEmpty())
        return;
    QOpenGLShaderProgram* p = prog->program();
    m_mask.bind();
    f->glViewport(box.x(), box.y(), box.width(), box.height());
    prog->setTexture2D(QStringLiteral("inputTexture0"), image.isEmpty() ? 0 : image.texture(), 0, GL_CLAMP_TO_EDGE,
                       GL_LINEAR);
    p->setUniformValue("imageSize", QVector2D(m_mask.width(), m_mask.height()));
    p->setUniformValue("center", QVector2D(center));
    p->setUniformValue("radius", dab.radius);
    p->setUniformValue("hardness", std::clamp(dab.hardness, 0.f, 1.f));
    p->setUniformValue("flow", std::clamp(dab.flow, 0.f, 1.f));
    p->setUniformValue("strength", std::clamp(dab.strength, 0.f, 1.f));
    p->setUniformValue("colorAware", std::clamp(dab.colorAware, 0.f, 1.f));
    p->setUniformValue("refColor", QVector3D(m_refColor[0], m_refColor[1], m_refColor[2]));
    GLProg::enableGlBlending(GL_FUNC_ADD, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    GLVertices::stdRect().draw();
    GLProg::disableGlBlending();
    p->release();
    m_mask.release();
}

void BrushCanvas::reset()
{
    m_stroking = false;
    QOpenGLFunctions_3_3_Core* f = GLProg::funcs();
    if (m_mask.isEmpty() || !f)
        return;
    m_mask.bindViewport();
    f->glClearColor(0, 0, 0, 0);
    f->glClear(GL_COLOR_BUFFER_BIT);
    m_mask.release();
}

void BrushCanvas::invert()
{
    m_stroking = false;
    GLProg* prog = program(m_invert, "maskinvert.frag");
    if (m_mask.isEmpty() || !prog)
        return;
    TSFbo inverted(m_mask.size(), GL_R16F);
    prog->setTexture2D(QStringLiteral("inputTexture0"), m_mask.texture(), 0, GL_CLAMP_TO_EDGE, GL_NEAREST);
    prog->drawFullFbo(inverted);
    m_mask = inverted;
}

void BrushCanvas::snapshot(BrushCanvasSnapshot& snapshot) const
{
    snapshot = BrushCanvasSnapshot();
    if (m_mask.isEmpty())
        return;
    const cv::Mat pixels = m_mask.dataToMat(CV_16UC1);
    snapshot.size = m_mask.size();
    if (!cv::imencode(".png", pixels, snapshot.png, {cv::IMWRITE_PNG_COMPRESSION, 1}))
        qWarning() << "BrushCanvas::snapshot() - ERROR: cannot keep the mask";
}

void BrushCanvas::restore(const BrushCanvasSnapshotPtr& snapshot)
{
    if (!snapshot || snapshot->png.empty()) {
        reset();
        return;
    }
    m_stroking = false;
    cv::Mat pixels = cv::imdecode(snapshot->png, cv::IMREAD_UNCHANGED);
    if (pixels.empty()) {
        qWarning() << "BrushCanvas::restore() - ERROR: the kept mask is unreadable";
        return;
    }
    const QSize size = m_mask.isEmpty() ? snapshot->size : m_mask.size();
    if (pixels.cols != size.width() || pixels.rows != size.height())
        cv::resize(pixels, pixels, cv::Size(size.width(), size.height()), 0, 0, cv::INTER_LINEAR);
    m_mask = TSFbo(pixels, GL_R16F);
}

GLProg* BrushCanvas::program(GLProg& prog, const char* fragmentFile)
{
    if (!prog.program())
        prog = GLProg(kShaderFolder + fragmentFile, kShaderFolder + "default.vert");
    if (!prog.isValid()) {
        qWarning() << "BrushCanvas::program() - ERROR:" << fragmentFile << prog.errorLog();
        return nullptr;
    }
    return &prog;
}
