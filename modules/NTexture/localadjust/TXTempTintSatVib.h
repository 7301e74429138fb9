#pragma once

#include "TSFbo.h"

#include <QMap>
#include <QString>
#include <QVariant>

// White balance, saturation and vibrance of the Basic Adjustment layer:
// "temperature" and "tint" give a white-point adaptation from 5000 K, which
// GLDevColor applies inverted before "saturation" and "vibrant". With all
// four below 0.001 in magnitude (temperature after its 0.9 scaling) proc
// returns its input. GL thread only.
class TXTempTintSatVib
{
public:
    TXTempTintSatVib();

    void setDefaultParams();
    TSFbo proc(const TSFbo& in);

    // The target white of a scaled temperature t: 5000 K at 0, capped at
    // 14005.6 K.
    static float kelvinOf(float t);

    QMap<QString, QVariant> m_params;
};
