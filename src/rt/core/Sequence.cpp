/*
 * Implements an indexed value list that also answers to property names, and the construction
 * helpers of Array and Vector. Reads and writes by name try "length" and then numeric names before
 * they fall back to Object, with indexOfName deciding what counts as an index. Numeric names end
 * in the same element methods that direct callers use, so both follow the same bounds and growth
 * rules.
 */
#include "rt/core/Sequence.h"

#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "rt/core/DynamicProperties.h"

namespace rt {

void Sequence::setLength(qsizetype length)
{
    // A negative length is raised to 0 before the cast, which would otherwise turn it into a huge
    // unsigned size.
    m_items.resize(static_cast<std::size_t>(std::max<qsizetype>(0, length)));
}

Value Sequence::at(qsizetype index) const
{
    return index >= 0 && index < length() ? m_items[static_cast<std::size_t>(index)] : Value();
}

void Sequence::setAt(qsizetype index, const Value& value)
{
    if (index < 0)
        return;
    // With two elements, writing at 5 resizes to 6 and leaves 2 to 4 undefined.
    if (index >= length())
        m_items.resize(static_cast<std::size_t>(index) + 1);
    m_items[static_cast<std::size_t>(index)] = value;
}

void Sequence::insertAt(qsizetype index, const Value& value)
{
    // An index out of range is pulled to the nearest end: -1 inserts in front, and 9 in a list of
    // three appends.
    index = std::clamp<qsizetype>(index, 0, length());
    m_items.insert(m_items.begin() + index, value);
}

Value Sequence::removeAt(qsizetype index)
{
    if (index < 0 || index >= length())
        return Value();
    Value removed = m_items[static_cast<std::size_t>(index)];
    m_items.erase(m_items.begin() + index);
    return removed;
}

// NaN is never found in either mode, and a loose search for null also stops at undefined.
qsizetype Sequence::indexOf(const Value& value, bool strict) const
{
    for (std::size_t i = 0; i < m_items.size(); ++i)
        if (strict ? m_items[i].strictEquals(value) : m_items[i].looseEquals(value))
            return static_cast<qsizetype>(i);
    return -1;
}

QString Sequence::join(const QString& separator) const
{
    QString out;
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        // Tested by position and not by the text so far, so an absent first element keeps its
        // separator: null and 1 give ",1".
        if (i)
            out += separator;
        if (!m_items[i].isNullish())
            out += m_items[i].toString();
    }
    return out;
}

qsizetype Sequence::indexOfName(const QString& name)
{
    // Ten digits are enough for the highest index accepted below, 4294967294.
    if (name.isEmpty() || name.size() > 10)
        return -1;
    // isDigit also accepts digits of other scripts, which the second test turns away.
    for (QChar c : name)
        if (!c.isDigit() || c.unicode() > '9')
            return -1;
    if (name.size() > 1 && name[0] == u'0')
        return -1;
    bool ok = false;
    const qlonglong i = name.toLongLong(&ok);
    return ok && i < 0xffffffffLL ? static_cast<qsizetype>(i) : -1;
}

Value Sequence::readProperty(const QString& name) const
{
    if (name == u"length")
        return Value(static_cast<int>(length()));
    const qsizetype i = indexOfName(name);
    // A numeric name past the end reads as undefined and is not looked up on Object.
    if (i >= 0)
        return at(i);
    return Object::readProperty(name);
}

void Sequence::writeProperty(const QString& name, const Value& value)
{
    if (name == u"length") {
        setLength(static_cast<qsizetype>(value.toUInt()));
        return;
    }
    const qsizetype i = indexOfName(name);
    if (i >= 0) {
        setAt(i, value);
        return;
    }
    Object::writeProperty(name, value);
}

bool Sequence::containsProperty(const QString& name) const
{
    return name == u"length" || hasOwnProperty(name) || Object::containsProperty(name);
}

bool Sequence::hasOwnProperty(const QString& name) const
{
    const qsizetype i = indexOfName(name);
    if (i >= 0)
        return i < length();
    return Object::hasOwnProperty(name);
}

// Deleting an element leaves an undefined value in its place, so the length and later indexes stay
// as they are; removeAt closes the gap instead. An index past the end also answers true.
bool Sequence::deleteKey(const QString& name)
{
    const qsizetype i = indexOfName(name);
    if (i >= 0) {
        if (i < length())
            m_items[static_cast<std::size_t>(i)] = Value();
        return true;
    }
    return Object::deleteKey(name);
}

QStringList Sequence::keys() const
{
    QStringList names;
    names.reserve(length());
    for (qsizetype i = 0; i < length(); ++i)
        names.append(QString::number(i));
    names += Object::keys();
    return names;
}

RT_DEFINE_CLASS(Array, "Array", b)
{
    b.base<Object>().dynamic().factory([](const ValueList& args) -> ObjectPtr {
        // new Array(n) makes n empty elements; any other arguments become the elements.
        if (args.size() == 1 && args[0].isNumber()) {
            auto a = make<Array>();
            a->setLength(static_cast<qsizetype>(args[0].toUInt()));
            return a;
        }
        return make<Array>(args);
    });
}

std::shared_ptr<Array> Array::create(ValueList items)
{
    return make<Array>(std::move(items));
}

std::shared_ptr<Array> Array::of(std::initializer_list<Value> items)
{
    return make<Array>(ValueList(items));
}

std::shared_ptr<Array> Array::fromStrings(const QStringList& texts)
{
    auto a = make<Array>();
    a->items().reserve(static_cast<std::size_t>(texts.size()));
    for (const QString& t : texts)
        a->push(Value(t));
    return a;
}

QStringList Array::toStringList() const
{
    QStringList out;
    // Absent elements become the texts "undefined" or "null" here, whereas join leaves them empty.
    for (const Value& v : items())
        out.append(v.toString());
    return out;
}

RT_DEFINE_CLASS(Vector, "Vector", b)
{
    b.base<Object>();
}

std::shared_ptr<Vector> Vector::create(QString elementType, ValueList items)
{
    return make<Vector>(std::move(elementType), std::move(items));
}

QString Vector::qualifiedClassName() const
{
    return CLASS_NAME + QStringLiteral(".<") + m_elementType + QLatin1Char('>');
}

} // namespace rt
