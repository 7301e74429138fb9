/*
 * Runs a guided filter on the GPU: the second image, or the guide itself when there is none, is
 * smoothed under the control of the guide. setup stores the inputs and proc does the rendering, so
 * setup comes first. proc renders products, takes box means of them, derives two coefficient
 * images, averages those and combines them with the inputs. The box means are built from
 * one-dimensional passes whose number grows with the logarithm of the radius.
 */
#include "GLGuidedChSeparated.h"

#include "GLImFilter.h"

#include <QDebug>
#include <QVector2D>

namespace {

const QString kShaders = QStringLiteral(":/imagecore/glshaders/");
// Window sums exceed 1 before the final division, up to 64 pixels' worth at radius 50, and a
// normalized format would clip them.
const GLenum kWorkFormat = GL_RGBA32F;

QVector2D pixels(const TSFbo& image)
{
    return QVector2D(float(image.width()), float(image.height()));
}

} // namespace

GLGuidedChSeparated::GLGuidedChSeparated() = default;

GLGuidedChSeparated::~GLGuidedChSeparated() = default;

void GLGuidedChSeparated::setup(const TSFbo& guide, const TSFbo& second)
{
    m_guide = guide;
    m_second = second;
    // Drops the intermediate images of the previous inputs; they are otherwise held after proc
    // returns.
    m_guideSquare = m_guideSecond = TSFbo();
    m_meanGuide = m_meanSecond = m_meanGuideSquare = m_meanGuideSecond = TSFbo();
}

TSFbo GLGuidedChSeparated::proc(int radius, float regularisation)
{
    // The products and coefficients combine guide and second image pixel by pixel, so their sizes
    // must agree.
    if (m_guide.isEmpty() || radius < 0 || (!m_second.isEmpty() && m_second.size() != m_guide.size())) {
        qWarning() << "GLGuidedChSeparated::proc() - no guide, a second image of another size or a negative radius";
        return TSFbo();
    }
    // GLProg compiles in its constructor and needs a current context, so the filters are made on
    // the first proc call rather than with the object. They are made together, so m_sum stands for
    // the other three, and they are kept for later calls.
    if (!m_sum) {
        m_sum = std::make_unique<GLImFilter>(kShaders + "boxsum.frag");
        m_products = std::make_unique<GLImFilter>(kShaders + "guidedproducts.frag");
        m_coefficients = std::make_unique<GLImFilter>(kShaders + "guidedcoefficients.frag");
        m_result = std::make_unique<GLImFilter>(kShaders + "guidedresult.frag");
    }
    const bool selfGuided = m_second.isEmpty();
    const TSFbo& p = selfGuided ? m_guide : m_second;
    const QSize size = m_guide.size();

    m_products->setTexture("inputTexture0", m_guide);
    // The guide's square is needed in both cases, so this is 1 even with a second image; the else
    // branch sets it to 0 for the mixed product.
    m_products->setUniformValue("selfGuided", 1);
    m_guideSquare = m_products->render(size, kWorkFormat);
    m_meanGuide = boxMean(m_guide, radius);
    m_meanGuideSquare = boxMean(m_guideSquare, radius);
    if (selfGuided) {
        // Guide and second image are the same here, so their means are too; sharing them saves one
        // product pass and two box means.
        m_meanSecond = m_meanGuide;
        m_meanGuideSecond = m_meanGuideSquare;
    } else {
        m_products->setTexture("inputTexture1", m_second);
        m_products->setUniformValue("selfGuided", 0);
        m_guideSecond = m_products->render(size, kWorkFormat);
        m_meanSecond = boxMean(m_second, radius);
        m_meanGuideSecond = boxMean(m_guideSecond, radius);
    }

    m_coefficients->setTexture("inputTexture0", m_meanGuide);
    m_coefficients->setTexture("inputTexture1", m_meanSecond);
    m_coefficients->setTexture("inputTexture2", m_meanGuideSquare);
    m_coefficients->setTexture("inputTexture3", m_meanGuideSecond);
    // Squared to match the square units of the averaged products: a regularisation of 0.1 passes
    // 0.01.
    m_coefficients->setUniformValue("eps", regularisation * regularisation);
    m_coefficients->setUniformValue("coefficient", 0);
    const TSFbo meanA = boxMean(m_coefficients->render(size, kWorkFormat), radius);
    // The textures set above stay with the filter, so the second coefficient needs just this
    // switch and another render.
    m_coefficients->setUniformValue("coefficient", 1);
    const TSFbo meanB = boxMean(m_coefficients->render(size, kWorkFormat), radius);

    m_result->setTexture("inputTexture0", meanA);
    m_result->setTexture("inputTexture1", meanB);
    m_result->setTexture("inputTexture2", m_guide);
    m_result->setTexture("inputTexture3", p);
    // Format, scale and name follow the guide, even when the second image has others.
    TSFbo result = m_result->render(size, m_guide.internalFormat(), m_guide.scale());
    result.setName(m_guide.name());
    return result;
}

TSFbo GLGuidedChSeparated::boxMean(const TSFbo& image, int radius)
{
    // A square box mean splits into rows and then columns. Each pass divides by its window length,
    // so together they divide by its square.
    return boxSum1D(boxSum1D(image, radius, true), radius, false);
}

// Sums of power-of-two windows S_k (window [y, y + 2^k) in padded pixels) are
// built by doubling; the window of length L = 2 radius + 1 is the sum of the
// S_k of L's set bits at growing offsets. The first S reads the image
// mirrored, so the padded row starts radius pixels before the image. The last
// addition divides by L.
TSFbo GLGuidedChSeparated::boxSum1D(const TSFbo& image, int radius, bool horizontal)
{
    // Radius 3 gives 7 = 1 + 2 + 4, so windows of 1, 2 and 4 pixels are added at offsets 0, 1 and
    // 3. Radius 2 gives 5 = 1 + 4, at offsets 0 and 1. Radius 0 gives 1, a plain copy.
    const int length = 2 * radius + 1;
    const QVector2D dir = horizontal ? QVector2D(1, 0) : QVector2D(0, 1);
    const QSize padded = horizontal ? QSize(image.width() + 2 * radius, image.height())
                                    : QSize(image.width(), image.height() + 2 * radius);
    int highestBit = 1;
    while (highestBit * 2 <= length)
        highestBit *= 2;

    GLImFilter& sum = *m_sum;
    // Nearest filtering keeps the sums made of whole pixels.
    sum.setTexture("inputTexture0", image, "2D", GL_NEAREST, GL_MIRRORED_REPEAT);
    sum.setUniformValue("size0", pixels(image));
    sum.setUniformValue("offset0", -float(radius) * dir);
    sum.setUniformValue("weight0", 1.f);
    // A texture from an earlier call may still be set as inputTexture1; weight 0 takes it out of
    // the sum.
    sum.setUniformValue("weight1", 0.f);
    TSFbo windows = sum.render(padded, kWorkFormat);

    TSFbo accumulated;
    int offset = 0;
    for (int span = 1; span <= length; span *= 2) {
        if (length & span) {
            // The highest bit is added last, and there the weight applies to the new window and to
            // the accumulated sum alike, so everything is divided exactly once. For length 5 the
            // last pass gives (S + accumulated) / 5.
            const float weight = span == highestBit ? 1.f / float(length) : 1.f;
            sum.setTexture("inputTexture0", windows, "2D", GL_NEAREST, GL_CLAMP_TO_EDGE);
            sum.setUniformValue("size0", pixels(windows));
            sum.setUniformValue("offset0", float(offset) * dir);
            sum.setUniformValue("weight0", weight);
            sum.setUniformValue("weight1", accumulated.isEmpty() ? 0.f : weight);
            if (!accumulated.isEmpty()) {
                sum.setTexture("inputTexture1", accumulated, "2D", GL_NEAREST, GL_CLAMP_TO_EDGE);
                sum.setUniformValue("size1", pixels(accumulated));
                sum.setUniformValue("offset1", QVector2D(0, 0));
            }
            // render creates a new target, so the old accumulated image can be read while its
            // successor is drawn. The result has the size of the image, not the padded one.
            accumulated = sum.render(image.size(), kWorkFormat, image.scale());
            offset += span;
        }
        // After the highest bit no larger window is needed, so the doubling stops.
        if (span * 2 <= length) {
            sum.setTexture("inputTexture0", windows, "2D", GL_NEAREST, GL_CLAMP_TO_EDGE);
            sum.setTexture("inputTexture1", windows, "2D", GL_NEAREST, GL_CLAMP_TO_EDGE);
            sum.setUniformValue("size0", pixels(windows));
            sum.setUniformValue("size1", pixels(windows));
            sum.setUniformValue("offset0", QVector2D(0, 0));
            // Near the far end this reads past the padded image and is clamped. The result is
            // unaffected: the windows it uses end at the last padded pixel at the latest.
            sum.setUniformValue("offset1", float(span) * dir);
            sum.setUniformValue("weight0", 1.f);
            sum.setUniformValue("weight1", 1.f);
            windows = sum.render(padded, kWorkFormat);
        }
        GLProg::yield();
    }
    return accumulated;
}
