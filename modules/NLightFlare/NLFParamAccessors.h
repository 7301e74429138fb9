#pragma once

#include "ParamAccessors.h"

#include <QPointF>
#include <QString>

// The node properties of this library stand over the parameters of the same
// name. A class lists its parameters once, in a table of rows
// NLF_PARAM(type, key, default) in definition order; the constructor expands
// the table with NLF_DEFINE_PARAM and the .cpp with NLF_PARAM_ACCESSORS.
// The header declares the Q_PROPERTY lines.

// defineParam of one row, flag set.
#define NLF_DEFINE_PARAM(Type, key, initial) defineParam<Type>(QStringLiteral(#key), Type(initial), true);

// The getter and setter of one row (ParamAccessors.h); the store is the
// deduced setParamValue (floats by the framework's rule, points within
// 1e-12), so the setter emits <key>Changed only on a real change.
#define NLF_PARAM_ACCESSORS(Class, Type, key) \
    ZV_PARAM_ACCESSORS_NAMED(Class, Type, key, key, set##key, value, setParamValue)
