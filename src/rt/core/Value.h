#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

namespace rt {

class Object;
class Value;
using ObjectPtr = std::shared_ptr<Object>;
using ValueList = std::vector<Value>;

// A dynamically typed value with the rules of the platform the framework was
// written for: undefined and null are distinct, Array/Object/Date/Xml... are
// references (an ObjectPtr), and conversions follow the platform's
// truthiness, loose equality and number formatting.
class Value {
public:
    enum class Kind : std::uint8_t { Undefined, Null, Boolean, Int, UInt, Number, String, Object };

    Value() = default;
    Value(std::nullptr_t) : m_kind(Kind::Null) {}
    Value(bool b) : m_kind(Kind::Boolean) { m_bool = b; }
    Value(int i) : m_kind(Kind::Int) { m_int = i; }
    Value(std::uint32_t u) : m_kind(Kind::UInt) { m_uint = u; }
    Value(double d) : m_kind(Kind::Number) { m_number = d; }
    // Other integer types: an int when they fit in 32 bits, otherwise a Number.
    template <class I, class = std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool> &&
                                                !std::is_same_v<I, int> && !std::is_same_v<I, std::uint32_t>>>
    Value(I i, int = 0)
    {
        if (i >= static_cast<I>(0) ? static_cast<std::uint64_t>(i) <= 0x7fffffffULL
                                   : static_cast<std::int64_t>(i) >= -0x80000000LL) {
            m_kind = Kind::Int;
            m_int = static_cast<std::int32_t>(i);
        } else {
            m_kind = Kind::Number;
            m_number = static_cast<double>(i);
        }
    }
    Value(const QString& s) : m_kind(Kind::String), m_string(s) {}
    Value(QString&& s) : m_kind(Kind::String), m_string(std::move(s)) {}
    Value(const char* s) : m_kind(Kind::String), m_string(QString::fromUtf8(s)) {}
    Value(const char16_t* s) : m_kind(Kind::String), m_string(QString::fromUtf16(s)) {}
    // Any framework object; a null pointer is the null value.
    template <class T, class = std::enable_if_t<std::is_base_of_v<Object, T>>>
    Value(std::shared_ptr<T> object)
    {
        if (object) {
            m_kind = Kind::Object;
            m_object = std::move(object);
        } else {
            m_kind = Kind::Null;
        }
    }
    // Disallow accidental conversions from pointers to bool.
    template <class T>
    Value(T*) = delete;

    static Value undefined() { return Value(); }
    static Value null() { return Value(nullptr); }

    Kind kind() const { return m_kind; }
    bool isUndefined() const { return m_kind == Kind::Undefined; }
    bool isNull() const { return m_kind == Kind::Null; }
    // Absent: undefined or null.
    bool isNullish() const { return m_kind == Kind::Undefined || m_kind == Kind::Null; }
    bool isBoolean() const { return m_kind == Kind::Boolean; }
    bool isNumber() const { return m_kind == Kind::Int || m_kind == Kind::UInt || m_kind == Kind::Number; }
    bool isInt() const { return m_kind == Kind::Int; }
    bool isUInt() const { return m_kind == Kind::UInt; }
    bool isString() const { return m_kind == Kind::String; }
    bool isObject() const { return m_kind == Kind::Object; }
    // A present, non-empty text.
    bool isPresentString() const { return m_kind == Kind::String && !m_string.isEmpty(); }

    // Conversions with the platform's rules.
    bool toBoolean() const;
    double toNumber() const;
    std::int32_t toInt() const;   // ToInt32: truncation and 32-bit wraparound
    std::uint32_t toUInt() const; // ToUint32
    QString toString() const;     // "undefined", "null", "true", "5", "0.1", "NaN", object text

    const ObjectPtr& toObject() const { return m_object; }
    Object* objectPtr() const { return m_object.get(); }
    // The object as T (a class or an interface), or null when it is not one.
    template <class T>
    std::shared_ptr<T> as() const
    {
        if constexpr (std::is_same_v<T, Object>)
            return m_object;
        else
            return std::dynamic_pointer_cast<T>(m_object);
    }
    template <class T>
    bool is() const
    {
        return m_object && dynamic_cast<const T*>(m_object.get()) != nullptr;
    }

    // Raw accessors (valid only for the matching kind).
    bool booleanValue() const { return m_bool; }
    const QString& stringValue() const { return m_string; }

    bool looseEquals(const Value& other) const;  // ==
    bool strictEquals(const Value& other) const; // ===

    // Property access on object values; undefined for primitives and absent values.
    Value get(const QString& name) const;
    void set(const QString& name, const Value& value) const;
    bool has(const QString& name) const;

    // Name of the value's type as the platform's typeof-like test names classes:
    // "void", "null", "Boolean", "int", "uint", "Number", "String" or the class name.
    QString typeName() const;

private:
    Kind m_kind = Kind::Undefined;
    union {
        bool m_bool;
        std::int32_t m_int;
        std::uint32_t m_uint;
        double m_number = 0;
    };
    QString m_string;
    ObjectPtr m_object;
};

// Number to text as the platform prints numbers: the shortest text that reads
// back as the same double ("0.1", "1e+21", "5", "-0" as "0", "NaN", "Infinity").
QString numberToString(double value);
// Text to number with the platform's conversion: trimmed, "" -> 0, "0x.." hex,
// decimal with optional sign, fraction and exponent, "Infinity"; NaN otherwise.
double stringToNumber(const QString& text);
// Text to number with the strict real grammar (trimmed, sign, digits, fraction,
// exponent); NaN for anything else, the empty text included.
double parseReal(const QString& text);
// Text to int as integer parsing does: leading digits in base 10 ("07" -> 7,
// "12px" -> 12), or "0x" hex; 0 when nothing parses.
std::int32_t parseInteger(const QString& text);
// Double to int32 with truncation toward zero and 32-bit wraparound (NaN, inf -> 0).
std::int32_t toInt32(double value);
std::uint32_t toUInt32(double value);

} // namespace rt
