#pragma once

#include "GLightFlareEleNodeWorker.h"

#include <QMap>
#include <QString>
#include <QVariant>

// Worker of the sharp streak with bump: the sharp streak with a small
// fading disc at its centre; its static render also serves the bump combo.
class GAnamorphicLineFlareType2Worker : public GLightFlareEleNodeWorker
{
    Q_OBJECT

public:
    GAnamorphicLineFlareType2Worker(unsigned a, unsigned b);

    QString doProc(TSFbo& inOut) override;

    // The bump of map: a fading disc of core 0.19 and tail (4.5, 27.7),
    // "scaleToSpriteBump" x 0.4 of the element's scale, its aspect combined
    // with "aspectRatioBump".
    static QMap<QString, QVariant> bumpMap(QMap<QString, QVariant> map);

    // The sharp streak and the bump of map, each placed in sprite and drawn
    // by its renderer, added: colour the sum, alpha the larger. inOut keeps
    // its size and format; the text is "".
    static QString render(TSFbo& inOut, QMap<QString, QVariant> map, QMap<QString, QVariant> sprite);
};
