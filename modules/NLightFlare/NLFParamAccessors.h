#pragma once

#include <QPointF>
#include <QString>

// The node properties of this library stand over the parameters of the same
// name. A class lists its parameters once, in a table of rows
// NLF_PARAM(type, key, default) in definition order; the constructor expands
// the table with NLF_DEFINE_PARAM and the .cpp with NLF_PARAM_ACCESSORS.
// The header declares the Q_PROPERTY lines, which moc cannot expand.

// defineParam of one row, flag set.
#define NLF_DEFINE_PARAM(Type, key, initial) defineParam<Type>(QStringLiteral(#key), Type(initial), true);

// The getter reads the parameter; the setter stores through setParamValue
// (floats by the framework's rule, points within 1e-12) and emits
// <key>Changed with the new value only on a real change.
#define NLF_PARAM_ACCESSORS(Class, Type, key)                                                                   \
    Type Class::key() const { return paramValue<Type>(QStringLiteral(#key)); }                                 \
    void Class::set##key(Type value)                                                                           \
    {                                                                                                          \
        if (setParamValue(QStringLiteral(#key), value))                                                        \
            emit key##Changed(value);                                                                          \
    }
