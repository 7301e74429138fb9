#pragma once

#include "ImagecoreExport.h"
#include "LayerCommonParams.h"
#include "TTreeNode.h"

#include <QPointF>
#include <QString>
#include <set>
#include <string>

// The layer node: a tree node with the layer parameters (defaults in
// LayerCommonParams.h and TTreeNodeLayerParams.def), which the core's
// compositing reads; workers never read them themselves.
//
// Two constructions: with class name and version (no finalizeConstructor
// follows; finalizeConstructor with the same name is then a no-op), or with
// the parent only, followed by the derived class's finalizeConstructor.
//
// blendMode is stored as TTreeNodeLayer::BlendMode (meta-type
// "TTreeNodeLayer::BlendMode", the numbering of GLBlendMode's table plus
// NoBlend); a layer class may store it as int instead, so it is always read
// as int. SelType numbers the layer selections (QML: TTreeNodeLayer.NONE ...
// SPOT); stored values of 4 and above count as none.
class IMAGECORE_EXPORT TTreeNodeLayer : public TTreeNode
{
    Q_OBJECT
    Q_PROPERTY(int blendMode READ blendMode WRITE setBlendMode NOTIFY blendModeChanged)
    TL_PLACEMENT_PARAMS(TL_PARAM_PROPERTY)
    Q_PROPERTY(int inputType READ inputType WRITE setInputType NOTIFY inputTypeChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(int selType READ selType WRITE setSelType NOTIFY selTypeChanged)
    TL_SELECTION_PARAMS(TL_PARAM_PROPERTY)

public:
    enum BlendMode {
        TL_BLEND_MODES(TL_ENUMERATOR)
        NoBlend // 28: the layer is placed without blending ("None" in the layer panel)
    };
    Q_ENUM(BlendMode)

    enum SelType { NONE = 0, COLOR = 1, LUM = 2, SPOT = 3 };
    Q_ENUM(SelType)

    explicit TTreeNodeLayer(TTreeNode* parent = nullptr);
    TTreeNodeLayer(const QString& className, int version, TTreeNode* parent = nullptr);
    ~TTreeNodeLayer() override;

    void finalizeConstructor(const QString& className, int version) override;

    // Hooks for layers with undo data or masks of their own; the defaults do nothing.
    virtual void prepareUndoData(const QVariantMap& entry) { Q_UNUSED(entry); }
    virtual void prepareRedoData(const QVariantMap& entry) { Q_UNUSED(entry); }
    virtual void clearStateValue(std::set<std::string>& keys) { Q_UNUSED(keys); }
    Q_INVOKABLE virtual void drawPoint(const QString& maskUid, QPointF normPoint, bool firstDab, bool lastDab,
                                       const QVariantMap& options = QVariantMap())
    {
        Q_UNUSED(maskUid); Q_UNUSED(normPoint); Q_UNUSED(firstDab); Q_UNUSED(lastDab); Q_UNUSED(options);
    }
    Q_INVOKABLE virtual void setBrush(const QString& maskUid, float radius, float strength, float hardness,
                                      float flow, float colorAware)
    {
        Q_UNUSED(maskUid); Q_UNUSED(radius); Q_UNUSED(strength); Q_UNUSED(hardness); Q_UNUSED(flow);
        Q_UNUSED(colorAware);
    }

    int blendMode() const;
    TL_PLACEMENT_PARAMS(TL_PARAM_GETTER)
    int inputType() const;
    QString text() const;
    int selType() const;
    TL_SELECTION_PARAMS(TL_PARAM_GETTER)

public slots:
    void setBlendMode(int value);
    TL_PLACEMENT_PARAMS(TL_PARAM_SETTER)
    void setInputType(int value);
    void setText(QString value);
    void setSelType(int value);
    TL_SELECTION_PARAMS(TL_PARAM_SETTER)

signals:
    void blendModeChanged(int value);
    TL_PLACEMENT_PARAMS(TL_PARAM_SIGNAL)
    void inputTypeChanged(int value);
    void textChanged(QString value);
    void selTypeChanged(int value);
    TL_SELECTION_PARAMS(TL_PARAM_SIGNAL)

private:
    void defineLayerParams();
};
