#pragma once

#include "ImagecoreExport.h"

#include <QObject>

// The layer node of the node tree. For now it only gives the layer enums
// their home: BlendMode (meta-type "TTreeNodeLayer::BlendMode", the index
// table shared by all compositing) and SelType (layer selections, also seen
// by QML as TTreeNodeLayer.NONE ... SPOT).
class IMAGECORE_EXPORT TTreeNodeLayer : public QObject
{
    Q_OBJECT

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

    explicit TTreeNodeLayer(QObject* parent = nullptr);
    ~TTreeNodeLayer() override;
};
