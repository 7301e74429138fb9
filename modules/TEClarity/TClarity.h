#pragma once

#include "TEffectMask.h"

#include <QUrl>

// The clarity stub: a masked effect with a blur size and two texture URLs
// whose worker hands the input on (mask, blend mode and opacity still apply).
class TClarity : public TEffectMask
{
    Q_OBJECT
    Q_PROPERTY(float blur READ blur WRITE setblur NOTIFY blurChanged)
    Q_PROPERTY(QUrl myTexture1 READ myTexture1 WRITE setmyTexture1 NOTIFY myTexture1Changed)
    Q_PROPERTY(QUrl myTexture2 READ myTexture2 WRITE setmyTexture2 NOTIFY myTexture2Changed)

public:
    explicit TClarity(QObject* parent = nullptr);

    float blur() const { return paramValue<float>(QStringLiteral("blur")); }
    QUrl myTexture1() const { return paramValue<QUrl>(QStringLiteral("myTexture1")); }
    QUrl myTexture2() const { return paramValue<QUrl>(QStringLiteral("myTexture2")); }

public slots:
    void setblur(float value);
    void setmyTexture1(const QUrl& value);
    void setmyTexture2(const QUrl& value);

signals:
    void blurChanged(float value);
    void myTexture1Changed(const QUrl& value);
    void myTexture2Changed(const QUrl& value);
};

// Node factory: the parent is taken only when it is a TTreeNode.
Q_DECL_EXPORT TEBase* createTClarity(TEBase* parent);
