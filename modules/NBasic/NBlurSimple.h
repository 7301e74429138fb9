/*
 * Exposes three stored floats as QML properties of a tree layer. The getters look the values up by
 * name, so their keys must match the names the constructor defines from NBlurSimpleParams.def.
 */
#pragma once

#include "TTreeNodeLayer.h"

class TEBase;
class TEBaseWorker;

// A test layer: its worker runs the core's look-up-table test pass and reads
// none of the three parameters, which its panel edits and presets keep.
class NBlurSimple : public TTreeNodeLayer
{
    Q_OBJECT
    Q_PROPERTY(float radius READ radius WRITE setradius NOTIFY radiusChanged)
    Q_PROPERTY(float tempGuidedFilterRadius READ tempGuidedFilterRadius WRITE settempGuidedFilterRadius NOTIFY
                   tempGuidedFilterRadiusChanged)
    Q_PROPERTY(float tempGuidedFilterSqrtEps READ tempGuidedFilterSqrtEps WRITE settempGuidedFilterSqrtEps NOTIFY
                   tempGuidedFilterSqrtEpsChanged)

public:
    explicit NBlurSimple(TTreeNode* parent = nullptr);

    float radius() const { return paramValue<float>(QStringLiteral("radius")); }
    float tempGuidedFilterRadius() const { return paramValue<float>(QStringLiteral("tempGuidedFilterRadius")); }
    float tempGuidedFilterSqrtEps() const { return paramValue<float>(QStringLiteral("tempGuidedFilterSqrtEps")); }

public slots:
    void setradius(float value);
    void settempGuidedFilterRadius(float value);
    void settempGuidedFilterSqrtEps(float value);

signals:
    // Named by the NOTIFY clauses above, so renaming a signal means changing its property too.
    void radiusChanged(float value);
    void tempGuidedFilterRadiusChanged(float value);
    void tempGuidedFilterSqrtEpsChanged(float value);
};

// The plug-in's registration macro pastes these names together from the class name, so they must
// stay "create" + class and "create" + class + "Worker".
Q_DECL_EXPORT TEBase* createNBlurSimple(TEBase* parent);
Q_DECL_EXPORT TEBaseWorker* createNBlurSimpleWorker(const QString& name, unsigned a, unsigned b);
