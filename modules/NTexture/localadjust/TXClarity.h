#pragma once

#include "TSFbo.h"

#include <QMap>
#include <QString>
#include <QVariant>
#include <opencv2/core.hpp>

// Tone curve and local contrast of the Basic Adjustment layer, on luminance
// only: the luminance gets a 64-entry tone curve ("black", "midtone",
// "white") and the four-scale local-adjust filter ("micro", "small",
// "medium", "large"), then goes back into the colour image with its chroma
// rescaled by the luminance gain (0.75 ... 3). A stage whose values are all
// below 0.01 in magnitude is skipped; with both skipped proc returns its
// input. Made, filled and run within one render on the GL thread.
class TXClarity
{
public:
    TXClarity();

    void setDefaultParams();
    TSFbo proc(const TSFbo& in);

    // Entry i: the curve at i / 63, smoothed by an 11-entry mean inside.
    static cv::Mat calLUTMat3Level(float black, float midtone, float white);

    QMap<QString, QVariant> m_params;
};
