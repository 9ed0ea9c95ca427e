/*
 * Converts, compares and names values of a tagged type, and holds the text and number routines
 * behind those conversions. Most conversions switch on the kind; a value wanted as an integer of
 * another kind passes through toNumber and is then wrapped to 32 bits. Loose equality settles null
 * and objects first, then compares what remains as like kinds or as numbers. Text is trimmed and
 * checked against a strict syntax before it is parsed, except that parseInteger reads only the
 * leading digits.
 */
#include "rt/core/Value.h"

#include "rt/core/Object.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace rt {

// Zero of either sign and NaN are false. Text is false only when empty, so "0" and "false" are
// true.
bool Value::toBoolean() const
{
    switch (m_kind) {
    case Kind::Undefined:
    case Kind::Null:
        return false;
    case Kind::Boolean:
        return m_bool;
    case Kind::Int:
        return m_int != 0;
    case Kind::UInt:
        return m_uint != 0;
    case Kind::Number:
        return m_number != 0 && !std::isnan(m_number);
    case Kind::String:
        return !m_string.isEmpty();
    case Kind::Object:
        return true;
    }
    return false;
}

double Value::toNumber() const
{
    switch (m_kind) {
    case Kind::Undefined:
        return std::numeric_limits<double>::quiet_NaN();
    case Kind::Null:
        return 0;
    case Kind::Boolean:
        return m_bool ? 1 : 0;
    case Kind::Int:
        return m_int;
    case Kind::UInt:
        return m_uint;
    case Kind::Number:
        return m_number;
    case Kind::String:
        return stringToNumber(m_string);
    case Kind::Object: {
        // An object with a primitive value converts through it; otherwise its text is read as a
        // number, which gives NaN when the text is not numeric.
        const Value p = m_object->primitiveValue();
        return p.isUndefined() ? stringToNumber(m_object->toString()) : p.toNumber();
    }
    }
    return 0;
}

std::int32_t Value::toInt() const
{
    if (m_kind == Kind::Int)
        return m_int;
    // A UInt of 4294967295 comes out as -1, since the value wraps to 32 signed bits.
    return toInt32(toNumber());
}

std::uint32_t Value::toUInt() const
{
    if (m_kind == Kind::UInt)
        return m_uint;
    return toUInt32(toNumber());
}

QString Value::toString() const
{
    switch (m_kind) {
    case Kind::Undefined:
        return QStringLiteral("undefined");
    case Kind::Null:
        return QStringLiteral("null");
    case Kind::Boolean:
        return m_bool ? QStringLiteral("true") : QStringLiteral("false");
    case Kind::Int:
        return QString::number(m_int);
    case Kind::UInt:
        return QString::number(m_uint);
    case Kind::Number:
        return numberToString(m_number);
    case Kind::String:
        return m_string;
    case Kind::Object:
        return m_object->toString();
    }
    return QString();
}

bool Value::strictEquals(const Value& other) const
{
    // Numeric kinds are compared by value, so Int 1 equals Number 1.0. A double holds every 32-bit
    // integer exactly, so the conversion loses nothing.
    if (isNumber() && other.isNumber()) {
        if (m_kind == Kind::Int && other.m_kind == Kind::Int)
            return m_int == other.m_int;
        return toNumber() == other.toNumber(); // NaN is never equal
    }
    if (m_kind != other.m_kind)
        return false;
    switch (m_kind) {
    case Kind::Undefined:
    case Kind::Null:
        return true;
    case Kind::Boolean:
        return m_bool == other.m_bool;
    case Kind::String:
        return m_string == other.m_string;
    case Kind::Object:
        return m_object == other.m_object;
    default:
        return false;
    }
}

bool Value::looseEquals(const Value& other) const
{
    // Null and undefined equal each other and nothing else: null does not equal 0, although
    // toNumber gives 0 for it.
    if (isNullish() || other.isNullish())
        return isNullish() && other.isNullish();
    if (isObject() && other.isObject())
        return m_object == other.m_object || m_object->looseEqualsObject(*other.m_object);
    if (isObject() || other.isObject()) {
        // An object meets a primitive through its primitive value, if it has one.
        const Value& object = isObject() ? *this : other;
        const Value& primitive = isObject() ? other : *this;
        const Value p = object.m_object->primitiveValue();
        // Without a primitive value the two are unequal; there is no fallback to the object's text
        // as in toNumber.
        return !p.isUndefined() && p.looseEquals(primitive);
    }
    // Kinds that differ go on to be compared as numbers: true equals "1", and empty text equals 0.
    if (m_kind == other.m_kind || (isNumber() && other.isNumber()))
        return strictEquals(other);
    if (isString() && other.isString())
        return m_string == other.m_string;
    // Boolean, number and text meet as numbers.
    return toNumber() == other.toNumber();
}

Value Value::get(const QString& name) const
{
    return m_object ? m_object->readProperty(name) : Value();
}

// Const because it changes the referenced object and not this value; without an object the write
// is dropped silently.
void Value::set(const QString& name, const Value& value) const
{
    if (m_object)
        m_object->writeProperty(name, value);
}

bool Value::has(const QString& name) const
{
    return m_object && m_object->containsProperty(name);
}

QString Value::typeName() const
{
    switch (m_kind) {
    case Kind::Undefined:
        return QStringLiteral("void");
    case Kind::Null:
        return QStringLiteral("null");
    case Kind::Boolean:
        return QStringLiteral("Boolean");
    case Kind::Int:
        return QStringLiteral("int");
    case Kind::UInt:
        return QStringLiteral("uint");
    case Kind::Number: {
        const double d = m_number;
        // A Number that is whole and fits 32 signed bits reports int: 5.0 does, while 2147483648.0
        // and -0.0 stay Number.
        if (std::isfinite(d) && d == std::trunc(d) && d >= -2147483648.0 && d <= 2147483647.0 &&
            !(d == 0 && std::signbit(d)))
            return QStringLiteral("int");
        return QStringLiteral("Number");
    }
    case Kind::String:
        return QStringLiteral("String");
    case Kind::Object:
        return m_object->qualifiedClassName();
    }
    return QString();
}

QString numberToString(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    // Also catches -0.0, which therefore prints without a sign.
    if (value == 0)
        return QStringLiteral("0");

    // Shortest round-trip digits and decimal exponent, then the platform's layout.
    char buffer[64];
    // The sign is left off here and put back below, so that digits holds digits alone. 123.45
    // gives "1.2345e+02", hence digits "12345", k = 5 and n = 3.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
    const std::string sci(buffer, result.ptr);
    const auto ePos = sci.find('e');
    std::string digits = sci.substr(0, ePos);
    digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
    const int exponent = std::stoi(sci.substr(ePos + 1));
    const int k = static_cast<int>(digits.size());
    const int n = exponent + 1; // position of the decimal point

    std::string out = value < 0 ? "-" : "";
    if (k <= n && n <= 21) {
        // 1200 has digits "12" and n = 4, so two zeros are added.
        out += digits + std::string(static_cast<std::size_t>(n - k), '0');
    } else if (0 < n && n <= 21) {
        // 123.45 is split after its first three digits.
        out += digits.substr(0, static_cast<std::size_t>(n)) + "." + digits.substr(static_cast<std::size_t>(n));
    } else if (-6 < n && n <= 0) {
        // 0.00012 has digits "12" and n = -3, which puts three zeros after the point. 0.000001
        // still lands here with n = -5; 1e-7, with n = -6, does not.
        out += "0." + std::string(static_cast<std::size_t>(-n), '0') + digits;
    } else {
        // 1e21 has n = 22 and prints as "1e+21"; 1.5e-7 prints with its point after the first
        // digit.
        out += digits.substr(0, 1);
        if (k > 1)
            out += "." + digits.substr(1);
        out += n - 1 >= 0 ? "e+" : "e-";
        out += std::to_string(std::abs(n - 1));
    }
    return QString::fromLatin1(out.data(), static_cast<qsizetype>(out.size()));
}

namespace {

bool isSpace(QChar c)
{
    // QChar::isSpace does not count U+FEFF, the byte order mark, so it is added here.
    return c.isSpace() || c == u'\uFEFF';
}

QString trimmed(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isSpace(text[begin]))
        ++begin;
    while (end > begin && isSpace(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

// Matches sign? digits [. digits] [e sign? digits] (digits on at least one side
// of the point) over the whole text.
bool isRealSyntax(const QString& t)
{
    qsizetype i = 0;
    const qsizetype n = t.size();
    if (i < n && (t[i] == u'+' || t[i] == u'-'))
        ++i;
    qsizetype digits = 0;
    while (i < n && t[i] >= u'0' && t[i] <= u'9')
        ++i, ++digits;
    if (i < n && t[i] == u'.') {
        ++i;
        while (i < n && t[i] >= u'0' && t[i] <= u'9')
            ++i, ++digits;
    }
    // Digits on both sides of the point share one count, so "5." and ".5" pass and "." fails.
    if (digits == 0)
        return false;
    if (i < n && (t[i] == u'e' || t[i] == u'E')) {
        ++i;
        if (i < n && (t[i] == u'+' || t[i] == u'-'))
            ++i;
        qsizetype expDigits = 0;
        while (i < n && t[i] >= u'0' && t[i] <= u'9')
            ++i, ++expDigits;
        if (expDigits == 0)
            return false;
    }
    return i == n;
}

// Expects text that isRealSyntax accepted: it is then non-empty ASCII, so the Latin-1 copy loses
// nothing and the first character can be read without a test.
double parseRealUnchecked(const QString& t)
{
    const QByteArray latin = t.toLatin1();
    const char* begin = latin.constData();
    // from_chars takes a leading minus but not a plus.
    if (*begin == '+')
        ++begin;
    double value = 0;
    const auto r = std::from_chars(begin, latin.constData() + latin.size(), value);
    if (r.ec == std::errc::result_out_of_range) {
        // from_chars leaves the value alone on overflow or underflow.
        const bool negative = *begin == '-';
        const bool tiny = std::strchr(begin, 'e') && std::strstr(begin, "e-");
        const double magnitude = tiny ? 0.0 : std::numeric_limits<double>::infinity();
        return negative ? -magnitude : magnitude;
    }
    return value;
}

bool isHexDigits(const QString& t, qsizetype from)
{
    if (from >= t.size())
        return false;
    // Characters beyond ASCII are replaced by 0, because isxdigit is defined only for unsigned
    // char values and EOF.
    for (qsizetype i = from; i < t.size(); ++i)
        if (!std::isxdigit(t[i].unicode() < 128 ? static_cast<unsigned char>(t[i].unicode()) : 0))
            return false;
    return true;
}

double hexValue(const QString& t, qsizetype from)
{
    // Summed in a double so that long input does not wrap as an integer would; above 2^53 low
    // digits may be rounded away.
    double v = 0;
    for (qsizetype i = from; i < t.size(); ++i)
        v = v * 16 + QString(t[i]).toInt(nullptr, 16);
    return v;
}

} // namespace

// Stricter than stringToNumber: blank text, hex and "Infinity" all give NaN.
double parseReal(const QString& text)
{
    const QString t = trimmed(text);
    return isRealSyntax(t) ? parseRealUnchecked(t) : std::numeric_limits<double>::quiet_NaN();
}

double stringToNumber(const QString& text)
{
    const QString t = trimmed(text);
    if (t.isEmpty())
        return 0;
    if (isRealSyntax(t))
        return parseRealUnchecked(t);
    // Hex takes no sign here, so "-0x10" ends as NaN, and so does "0x" without digits.
    if (t.size() > 2 && t[0] == u'0' && (t[1] == u'x' || t[1] == u'X') && isHexDigits(t, 2))
        return hexValue(t, 2);
    if (t == u"Infinity" || t == u"+Infinity")
        return std::numeric_limits<double>::infinity();
    if (t == u"-Infinity")
        return -std::numeric_limits<double>::infinity();
    return std::numeric_limits<double>::quiet_NaN();
}

// Reads the leading digits and ignores the rest, so it has no failure result: "12px" gives 12 and
// "px" gives 0.
std::int32_t parseInteger(const QString& text)
{
    const QString t = trimmed(text);
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-'))
        negative = t[i++] == u'-';
    double v = 0;
    // The sign was consumed first, so "-0x10" gives -16. A bare "0x" takes the decimal branch and
    // gives 0.
    if (t.size() - i > 2 && t[i] == u'0' && (t[i + 1] == u'x' || t[i + 1] == u'X')) {
        qsizetype j = i + 2;
        while (j < t.size() && t[j].unicode() < 128 && std::isxdigit(static_cast<unsigned char>(t[j].unicode())))
            v = v * 16 + QString(t[j++]).toInt(nullptr, 16);
    } else {
        while (i < t.size() && t[i] >= u'0' && t[i] <= u'9')
            v = v * 10 + (t[i++].unicode() - u'0');
    }
    return toInt32(negative ? -v : v);
}

std::int32_t toInt32(double value)
{
    // Values from 2^31 upward become negative: 2147483648 gives -2147483648.
    return static_cast<std::int32_t>(toUInt32(value));
}

std::uint32_t toUInt32(double value)
{
    if (!std::isfinite(value))
        return 0;
    const double truncated = std::trunc(value);
    // fmod keeps the sign of its first operand, so a negative remainder is shifted up by 2^32:
    // -1.9 truncates to -1 and gives 4294967295. The result then lies between 0 and 4294967295, as
    // the cast requires.
    double m = std::fmod(truncated, 4294967296.0);
    if (m < 0)
        m += 4294967296.0;
    return static_cast<std::uint32_t>(m);
}

} // namespace rt
