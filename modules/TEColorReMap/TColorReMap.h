#pragma once

#include "TEffectMask.h"

// The colour re-map stub: a masked effect with two float parameters whose
// worker hands the input on (mask, blend mode and opacity still apply).
class TColorReMap : public TEffectMask
{
    Q_OBJECT
    Q_PROPERTY(float color1 READ color1 WRITE setcolor1 NOTIFY color1Changed)
    Q_PROPERTY(float color2 READ color2 WRITE setcolor2 NOTIFY color2Changed)

public:
    explicit TColorReMap(QObject* parent = nullptr);

    float color1() const { return paramValue<float>(QStringLiteral("color1")); }
    float color2() const { return paramValue<float>(QStringLiteral("color2")); }

public slots:
    void setcolor1(float value);
    void setcolor2(float value);

signals:
    void color1Changed(float value);
    void color2Changed(float value);
};

// Node factory: the parent is taken only when it is a TTreeNode.
Q_DECL_EXPORT TEBase* createTColorReMap(TEBase* parent);
