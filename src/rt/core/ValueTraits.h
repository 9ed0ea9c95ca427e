#pragma once

#include "rt/core/Object.h"

#include <QString>

#include <memory>
#include <type_traits>

namespace rt {

// Conversions between rt::Value and the C++ types of declared properties.
// The type name is the one the type description reports.
template <class T, class = void>
struct ValueTraits;

template <>
struct ValueTraits<Value> {
    static QString typeName() { return QStringLiteral("*"); }
    static Value from(const Value& v) { return v; }
    static Value to(const Value& v) { return v; }
};

template <>
struct ValueTraits<bool> {
    static QString typeName() { return QStringLiteral("Boolean"); }
    static bool from(const Value& v) { return v.toBoolean(); }
    static Value to(bool b) { return Value(b); }
};

template <>
struct ValueTraits<int> {
    static QString typeName() { return QStringLiteral("int"); }
    static int from(const Value& v) { return v.toInt(); }
    static Value to(int i) { return Value(i); }
};

template <>
struct ValueTraits<std::uint32_t> {
    static QString typeName() { return QStringLiteral("uint"); }
    static std::uint32_t from(const Value& v) { return v.toUInt(); }
    static Value to(std::uint32_t u) { return Value(u); }
};

template <>
struct ValueTraits<double> {
    static QString typeName() { return QStringLiteral("Number"); }
    static double from(const Value& v) { return v.toNumber(); }
    static Value to(double d) { return Value(d); }
};

// A typed text is null when absent (QString's null state), like a String
// variable holding null.
template <>
struct ValueTraits<QString> {
    static QString typeName() { return QStringLiteral("String"); }
    static QString from(const Value& v) { return v.isNullish() ? QString() : v.toString(); }
    static Value to(const QString& s) { return s.isNull() ? Value::null() : Value(s); }
};

// Object references: framework classes and interfaces (interfaces are
// abstract C++ classes beside rt::Object, reached by cross-cast).
template <class U>
struct ValueTraits<std::shared_ptr<U>> {
    static QString typeName();
    static std::shared_ptr<U> from(const Value& v) { return v.as<U>(); }
    static Value to(const std::shared_ptr<U>& p)
    {
        if constexpr (std::is_base_of_v<Object, U>)
            return Value(std::static_pointer_cast<Object>(std::const_pointer_cast<std::remove_const_t<U>>(p)));
        else
            return Value(std::dynamic_pointer_cast<Object>(p));
    }
};

template <class T>
using ValueTraitsOf = ValueTraits<std::remove_cv_t<std::remove_reference_t<T>>>;

template <class T>
Value toValue(const T& v)
{
    return ValueTraitsOf<T>::to(v);
}

template <class T>
auto fromValue(const Value& v)
{
    return ValueTraitsOf<T>::from(v);
}

} // namespace rt
