#pragma once

#include "GLightFlareEleNodeWorker.h"

#include <QMap>
#include <QString>
#include <QVariant>

// Worker of the smooth streak: a fading disc squeezed into a thin stripe.
class GGlowDiscFadingStripeWorker : public GLightFlareEleNodeWorker
{
    Q_OBJECT

public:
    GGlowDiscFadingStripeWorker(unsigned a, unsigned b);

    QString doProc(TSFbo& inOut) override;

    // map with its aspect squeezed by the panel aspect -0.7.
    static QMap<QString, QVariant> stripeMap(QMap<QString, QVariant> map);
};
