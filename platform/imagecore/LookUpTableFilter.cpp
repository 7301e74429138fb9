/*
 * Maps an image through a one-row float table, uploaded as a texture and read by a fragment
 * shader; a table of another shape is logged and gives an empty image.
 */
#include "LookUpTableFilter.h"

#include "GLImFilter.h"

#include <QDebug>

LookUpTableFilter::LookUpTableFilter() = default;

LookUpTableFilter::~LookUpTableFilter() = default;

TSFbo LookUpTableFilter::lookUpTableFilte_1D(const TSFbo& in, const cv::Mat& lut)
{
    if (in.isEmpty())
        return TSFbo();
    if (lut.rows != 1 || lut.cols != kEntries || lut.type() != CV_32FC1) {
        qWarning() << "LookUpTableFilter::lookUpTableFilte_1D() - the table must be 1 x 64 CV_32F, not" << lut.rows
                   << "x" << lut.cols << "of type" << lut.type();
        return TSFbo();
    }
    const TSFbo table(lut, GL_R32F);
    GLImFilter pass(QStringLiteral(":/imagecore/glshaders/lut1d.frag"));
    // Linear filtering interpolates between neighbouring entries, and clamping holds the end
    // entries at the borders.
    pass.setTexture(QStringLiteral("lut"), table, QStringLiteral("2D"), GL_LINEAR, GL_CLAMP_TO_EDGE);
    return pass.filter(in);
}

void LookUpTableFilter::test(const TSFbo& in, TSFbo& out)
{
    cv::Mat identity(1, kEntries, CV_32F);
    // Dividing by kEntries - 1 makes the last entry exactly 1.
    for (int i = 0; i < kEntries; ++i)
        identity.at<float>(0, i) = float(i) / (kEntries - 1);
    out = lookUpTableFilte_1D(in, identity);
}
