#pragma once

#include "ImagecoreExport.h"
#include "TTreeNode.h"

#include <QPointF>
#include <QString>
#include <set>
#include <string>

// The layer node: a tree node with the layer parameters (defaults in
// LayerCommonParams.def and TTreeNodeLayerParams.def), which the core's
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
    Q_PROPERTY(float opacity READ opacity WRITE setOpacity NOTIFY opacityChanged)
    Q_PROPERTY(QPointF translate READ translate WRITE setTranslate NOTIFY translateChanged)
    Q_PROPERTY(float scale READ scale WRITE setScale NOTIFY scaleChanged)
    Q_PROPERTY(float rotate READ rotate WRITE setRotate NOTIFY rotateChanged)
    Q_PROPERTY(int inputType READ inputType WRITE setInputType NOTIFY inputTypeChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(int selType READ selType WRITE setSelType NOTIFY selTypeChanged)
    Q_PROPERTY(float selValueCOLOR READ selValueCOLOR WRITE setSelValueCOLOR NOTIFY selValueCOLORChanged)
    Q_PROPERTY(float selRangeCOLOR READ selRangeCOLOR WRITE setSelRangeCOLOR NOTIFY selRangeCOLORChanged)
    Q_PROPERTY(float selValueLUM READ selValueLUM WRITE setSelValueLUM NOTIFY selValueLUMChanged)
    Q_PROPERTY(float selRangeLUM READ selRangeLUM WRITE setSelRangeLUM NOTIFY selRangeLUMChanged)
    Q_PROPERTY(QPointF selPosition READ selPosition WRITE setSelPosition NOTIFY selPositionChanged)
    Q_PROPERTY(float selSize READ selSize WRITE setSelSize NOTIFY selSizeChanged)
    Q_PROPERTY(float selTransition READ selTransition WRITE setSelTransition NOTIFY selTransitionChanged)
    Q_PROPERTY(float selAspect READ selAspect WRITE setSelAspect NOTIFY selAspectChanged)
    Q_PROPERTY(float selRotate READ selRotate WRITE setSelRotate NOTIFY selRotateChanged)
    Q_PROPERTY(float selColorAware READ selColorAware WRITE setSelColorAware NOTIFY selColorAwareChanged)
    Q_PROPERTY(float selMin READ selMin WRITE setSelMin NOTIFY selMinChanged)
    Q_PROPERTY(bool selInvert READ selInvert WRITE setSelInvert NOTIFY selInvertChanged)

public:
    enum BlendMode {
        Normal = 0,
        Dissolve,
        Darken,
        Multiply,
        ColorBurn,
        LinearBurn,
        DarkerColor,
        Lighten,
        Screen,
        ColorDodge,
        LinearDodge,
        LighterColor,
        Overlay,
        SoftLight,
        HardLight,
        VividLight,
        LinearLight,
        PinLight,
        HardMix,
        Difference,
        Exclusion,
        Hue,
        Saturation,
        Color,
        Luminosity,
        Subtract,
        Division,
        InverseScreen,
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
    float opacity() const;
    QPointF translate() const;
    float scale() const;
    float rotate() const;
    int inputType() const;
    QString text() const;
    int selType() const;
    float selValueCOLOR() const;
    float selRangeCOLOR() const;
    float selValueLUM() const;
    float selRangeLUM() const;
    QPointF selPosition() const;
    float selSize() const;
    float selTransition() const;
    float selAspect() const;
    float selRotate() const;
    float selColorAware() const;
    float selMin() const;
    bool selInvert() const;

public slots:
    void setBlendMode(int value);
    void setOpacity(float value);
    void setTranslate(QPointF value);
    void setScale(float value);
    void setRotate(float value);
    void setInputType(int value);
    void setText(QString value);
    void setSelType(int value);
    void setSelValueCOLOR(float value);
    void setSelRangeCOLOR(float value);
    void setSelValueLUM(float value);
    void setSelRangeLUM(float value);
    void setSelPosition(QPointF value);
    void setSelSize(float value);
    void setSelTransition(float value);
    void setSelAspect(float value);
    void setSelRotate(float value);
    void setSelColorAware(float value);
    void setSelMin(float value);
    void setSelInvert(bool value);

signals:
    void blendModeChanged(int value);
    void opacityChanged(float value);
    void translateChanged(QPointF value);
    void scaleChanged(float value);
    void rotateChanged(float value);
    void inputTypeChanged(int value);
    void textChanged(QString value);
    void selTypeChanged(int value);
    void selValueCOLORChanged(float value);
    void selRangeCOLORChanged(float value);
    void selValueLUMChanged(float value);
    void selRangeLUMChanged(float value);
    void selPositionChanged(QPointF value);
    void selSizeChanged(float value);
    void selTransitionChanged(float value);
    void selAspectChanged(float value);
    void selRotateChanged(float value);
    void selColorAwareChanged(float value);
    void selMinChanged(float value);
    void selInvertChanged(bool value);

private:
    void defineLayerParams();
};
