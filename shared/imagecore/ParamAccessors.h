#pragma once

#include <QString>

// Getter and setter of a property that stands over a parameter, written once
// for every class that expands a parameter table. The getter reads the
// parameter as Type; the setter stores through `store` (the class's own
// setParamValue form, e.g. setParamValue<Type>, or plain setParamValue where
// overloads decide) and emits <property>Changed with the new value only when
// the store reports a change.

#define ZV_PARAM_GETTER(Class, Type, property, key) \
    Type Class::property() const { return paramValue<Type>(QStringLiteral(#key)); }

#define ZV_PARAM_SETTER(Class, Type, property, key, setter, argument, store) \
    void Class::setter(Type argument)                                        \
    {                                                                        \
        if (store(QStringLiteral(#key), argument))                           \
            emit property##Changed(argument);                                \
    }

// Property and parameter of other names, any setter and argument name.
#define ZV_PARAM_ACCESSORS_NAMED(Class, Type, property, key, setter, argument, store) \
    ZV_PARAM_GETTER(Class, Type, property, key)                                       \
    ZV_PARAM_SETTER(Class, Type, property, key, setter, argument, store)

// The common case: property and parameter share the key, set<key>(value).
#define ZV_PARAM_ACCESSORS(Class, Type, key) \
    ZV_PARAM_ACCESSORS_NAMED(Class, Type, key, key, set##key, value, setParamValue<Type>)

// The common case for a class type whose setter takes a const Type&.
#define ZV_PARAM_ACCESSORS_REF(Class, Type, key) \
    ZV_PARAM_GETTER(Class, Type, key, key)       \
    ZV_PARAM_SETTER(Class, const Type&, key, key, set##key, value, setParamValue<Type>)
