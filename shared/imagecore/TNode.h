#pragma once

#include "ImagecoreExport.h"
#include "TImproc.h"

// A node of the older node framework. Defines the placement and selection
// parameters every node has ("active", "opacity", "blendMode" as
// TNode::BlendMode, "selType" as TNode::SelType, "scale", "translate",
// "rotate" in turns, "serialInput" and the selection keys); each node class
// ends its constructor with finalizeTNodeClass.
//
// BlendMode follows GLBlendMode's table (0..27; the flare default is
// LinearDodge, 10); SelType adds the gradient selection to the layer's.
class IMAGECORE_EXPORT TNode : public TImproc
{
    Q_OBJECT
    Q_PROPERTY(QString className READ className CONSTANT)
    Q_PROPERTY(int uid READ uid CONSTANT)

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
        InverseScreen
    };
    Q_ENUM(BlendMode)

    enum SelType { NONE = 0, COLOR = 1, LUM = 2, SPOT = 3, GRADIENT = 4 };
    Q_ENUM(SelType)

    explicit TNode(TImproc* parent = nullptr, unsigned id = 0);
    ~TNode() override;

    // Last call of every node constructor: the node's class name; also the
    // parameter "className" unless the class defined it itself.
    void finalizeTNodeClass(const QString& className);
    QString className() const { return m_className; }

    // The parent node; null when the QObject parent is none.
    TNode* parent() const;

private:
    QString m_className;
};
