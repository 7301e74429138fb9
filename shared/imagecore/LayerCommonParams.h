#pragma once

#include "BlendModes.h"

#include <QPointF>

// What a layer (TTreeNodeLayer) and a node of the older framework (TNode)
// share, written once and expanded by both classes (moc expands these
// macros as well, so the tables also give the Q_PROPERTY lines).

// The placement and selection parameters with their common defaults, one
// X(Type, key, Setter, defaultValue) a row, in the order both classes
// define and declare them. A layer declares its own keys between the two.
#define TL_PLACEMENT_PARAMS(X)                         \
    X(float, opacity, setOpacity, 1.f)                 \
    X(QPointF, translate, setTranslate, QPointF(0, 0)) \
    X(float, scale, setScale, 1.f)                     \
    X(float, rotate, setRotate, 0.f)
#define TL_SELECTION_PARAMS(X)                                 \
    X(float, selValueCOLOR, setSelValueCOLOR, 0.2f)            \
    X(float, selRangeCOLOR, setSelRangeCOLOR, 0.4f)            \
    X(float, selValueLUM, setSelValueLUM, 0.2f)                \
    X(float, selRangeLUM, setSelRangeLUM, 0.4f)                \
    X(QPointF, selPosition, setSelPosition, QPointF(0.5, 0.5)) \
    X(float, selSize, setSelSize, 0.33f)                       \
    X(float, selTransition, setSelTransition, 0.f)             \
    X(float, selAspect, setSelAspect, 0.f)                     \
    X(float, selRotate, setSelRotate, 0.f)                     \
    X(float, selColorAware, setSelColorAware, 0.5f)            \
    X(float, selMin, setSelMin, 0.f)                           \
    X(bool, selInvert, setSelInvert, true)
#define TL_COMMON_PARAMS(X) TL_PLACEMENT_PARAMS(X) TL_SELECTION_PARAMS(X)

// A row's declarations in the class: its property, getter, setter and
// notify signal (<key>Changed with the new value).
#define TL_PARAM_PROPERTY(Type, key, Setter, defaultValue) \
    Q_PROPERTY(Type key READ key WRITE Setter NOTIFY key##Changed)
#define TL_PARAM_GETTER(Type, key, Setter, defaultValue) Type key() const;
#define TL_PARAM_SETTER(Type, key, Setter, defaultValue) void Setter(Type value);
#define TL_PARAM_SIGNAL(Type, key, Setter, defaultValue) void key##Changed(Type value);
// The row's defineParam (flag set), for the constructor.
#define TL_PARAM_DEFINE(Type, key, Setter, defaultValue) defineParam<Type>(QStringLiteral(#key), defaultValue, true);
