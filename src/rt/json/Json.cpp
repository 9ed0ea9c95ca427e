#include "rt/json/Json.h"

#include "rt/amf/ByteArray.h"
#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "rt/core/Dictionary.h"
#include "rt/core/Error.h"
#include "rt/core/Function.h"
#include "rt/core/PlainObject.h"
#include "rt/dates/Date.h"

// Release behaviour in every build: the only assertion input can reach is the
// escape of a lone low surrogate ("\udc00"), which the platform accepts as one
// UTF-16 unit and the reader then copies as such.
#define RAPIDJSON_ASSERT(x) ((void)0)
#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace rt {

namespace {

using Utf16 = rapidjson::UTF16<char16_t>;

// SAX handler that builds values directly, without an intermediate document.
// Members and items wait on two stacks until their container ends; then the
// container is made at its final size and takes them over, so that no list
// grows item by item and no record looks its keys up through its class.
class ValueBuilder {
public:
    using Ch = char16_t;

    Value takeRoot() { return std::move(m_root); }
    // Ready for the next text: the stacks are emptied (their room stays) and
    // the caches of keys and short texts carry over, so that small texts,
    // parsed by the thousand, neither build nor free the builder each time.
    void reset()
    {
        m_frames.clear();
        m_values.clear();
        m_keys.clear();
        // A large text leaves no large stacks behind.
        if (m_values.capacity() > RETAINED_STACK)
            std::vector<Value>().swap(m_values);
        if (m_keys.capacity() > RETAINED_STACK)
            std::vector<QString>().swap(m_keys);
        if (m_internedKeys.size() >= MAX_INTERNED_KEYS) {
            m_internedKeys.clear();
            m_recentKeys = RecentTexts();
        }
        m_uninterned = 0;
        m_root = Value();
        m_tooDeep = false;
    }
    bool tooDeep() const { return m_tooDeep; }

    bool Null() { return add(Value::null()); }
    bool Bool(bool b) { return add(Value(b)); }
    // Numbers arrive as their text (the reader has checked the grammar) and
    // are converted here, correctly rounded: the reader's own full-precision
    // conversion reads out of bounds on long fractions.
    bool RawNumber(const Ch* text, rapidjson::SizeType length, bool)
    {
        if (const std::optional<int> small = shortInteger(text, length))
            return add(Value(*small));
        const double d = toDouble(text, length);
        // "1.0" and "1e2" are ints on the platform as well; -0 keeps its sign.
        const bool asInt =
            d == std::trunc(d) && d >= -2147483648.0 && d <= 2147483647.0 && !(d == 0 && std::signbit(d));
        return add(asInt ? Value(static_cast<int>(d)) : Value(d));
    }
    // Numbers come as text only; these are never called.
    bool Int(int) { return false; }
    bool Uint(unsigned) { return false; }
    bool Int64(std::int64_t) { return false; }
    bool Uint64(std::uint64_t) { return false; }
    bool Double(double) { return false; }
    bool String(const Ch* text, rapidjson::SizeType length, bool)
    {
        // Short values repeat as well (states, kinds, flags written as text):
        // a recent one is shared rather than allocated again.
        if (length > 0 && length <= SHORT_VALUE)
            return add(Value(m_recentValues.get(std::u16string_view(text, length))));
        return add(Value(QString(reinterpret_cast<const QChar*>(text), static_cast<qsizetype>(length))));
    }
    bool Key(const Ch* text, rapidjson::SizeType length, bool)
    {
        m_keys.push_back(internedKey(std::u16string_view(text, length)));
        return true;
    }
    bool StartObject() { return open(); }
    bool EndObject(rapidjson::SizeType count)
    {
        const Frame frame = m_frames.back();
        m_frames.pop_back();
        auto object = make<PlainObject>();
        object->reserveKeys(count);
        QString* keys = m_keys.data() + frame.keys;
        Value* values = m_values.data() + frame.values;
        if (distinctInternedKeys(keys, count, frame.uninterned)) {
            for (rapidjson::SizeType i = 0; i < count; ++i)
                object->appendKey(std::move(keys[i]), std::move(values[i]));
        } else {
            // A repeated key keeps its first position and takes the last value.
            for (rapidjson::SizeType i = 0; i < count; ++i)
                object->setKey(std::move(keys[i]), std::move(values[i]));
        }
        m_keys.erase(m_keys.begin() + static_cast<std::ptrdiff_t>(frame.keys), m_keys.end());
        m_values.erase(m_values.begin() + static_cast<std::ptrdiff_t>(frame.values), m_values.end());
        return add(Value(std::move(object)));
    }
    bool StartArray() { return open(); }
    bool EndArray(rapidjson::SizeType)
    {
        const Frame frame = m_frames.back();
        m_frames.pop_back();
        const auto first = m_values.begin() + static_cast<std::ptrdiff_t>(frame.values);
        auto array = make<Array>(ValueList(std::make_move_iterator(first), std::make_move_iterator(m_values.end())));
        m_values.erase(first, m_values.end());
        return add(Value(std::move(array)));
    }

private:
    // Where the open container's items and keys start on the stacks, and how
    // many keys had not been interned when it opened.
    struct Frame {
        std::size_t values;
        std::size_t keys;
        std::size_t uninterned;
    };

    // Interned keys are one text per distinct key: when all of a record's
    // keys are, comparing their addresses finds repeats without comparing
    // texts. Larger records are left to the table's own lookup.
    bool distinctInternedKeys(const QString* keys, rapidjson::SizeType count, std::size_t uninterned) const
    {
        if (uninterned != m_uninterned || count > DynamicProperties::INDEX_THRESHOLD)
            return false;
        for (rapidjson::SizeType i = 1; i < count; ++i) {
            for (rapidjson::SizeType j = 0; j < i; ++j) {
                if (keys[i].constData() == keys[j].constData())
                    return false;
            }
        }
        return true;
    }

    // Records repeat their keys: one shared text per distinct key saves an
    // allocation per member (bounded, for objects used as maps).
    QString internedKey(std::u16string_view key)
    {
        // Keys come back in the same few shapes: recent ones are answered
        // without hashing the whole key.
        if (const QString* recent = m_recentKeys.find(key))
            return *recent;
        const auto known = m_internedKeys.find(key);
        if (known != m_internedKeys.end()) {
            m_recentKeys.put(known->second);
            return known->second;
        }
        QString text = makeText(key);
        if (m_internedKeys.size() < MAX_INTERNED_KEYS) {
            m_internedKeys.emplace(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), key.size()),
                                   text);
            m_recentKeys.put(text);
        } else {
            ++m_uninterned;
        }
        return text;
    }

    static QString makeText(std::u16string_view text)
    {
        return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
    }

    // A small direct-mapped cache of texts seen lately, by a cheap hash of
    // their length and ends.
    class RecentTexts {
    public:
        const QString* find(std::u16string_view text) const
        {
            const QString& slot = m_slots[slotOf(text)];
            const bool same = slot.size() == static_cast<qsizetype>(text.size()) &&
                              std::u16string_view(reinterpret_cast<const char16_t*>(slot.utf16()), text.size()) == text;
            return same ? &slot : nullptr;
        }
        void put(const QString& text)
        {
            m_slots[slotOf(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                               static_cast<std::size_t>(text.size())))] = text;
        }
        // The cached text, or a new one that takes the slot.
        const QString& get(std::u16string_view text)
        {
            QString& slot = m_slots[slotOf(text)];
            if (slot.size() != static_cast<qsizetype>(text.size()) ||
                std::u16string_view(reinterpret_cast<const char16_t*>(slot.utf16()), text.size()) != text)
                slot = makeText(text);
            return slot;
        }

    private:
        static std::size_t slotOf(std::u16string_view text)
        {
            const std::size_t n = text.size();
            return (n * 31 + (n ? text.front() * 7 + text.back() * 3 + text[n / 2] : 0)) % SLOTS;
        }
        static constexpr std::size_t SLOTS = 64;
        std::array<QString, SLOTS> m_slots;
    };

    static double toDouble(const Ch* text, rapidjson::SizeType length)
    {
        // Number texts are ASCII.
        char small[64];
        std::string large;
        char* ascii = small;
        if (length > sizeof small) {
            large.resize(length);
            ascii = large.data();
        }
        for (rapidjson::SizeType i = 0; i < length; ++i)
            ascii[i] = static_cast<char>(text[i]);
        double d = 0;
        const auto [end, error] = std::from_chars(ascii, ascii + length, d);
        if (error == std::errc::result_out_of_range) {
            // An infinity or zero, as the platform reads it.
            bool ok = false;
            return QStringView(text, static_cast<qsizetype>(length)).toDouble(&ok);
        }
        return d;
    }

    // Up to nine digits with an optional minus: an int without a conversion
    // call (the common case). "-0" is left to the conversion, for its sign.
    static std::optional<int> shortInteger(const Ch* text, rapidjson::SizeType length)
    {
        const bool minus = length > 0 && text[0] == u'-';
        const rapidjson::SizeType digits = length - (minus ? 1 : 0);
        if (digits == 0 || digits > 9)
            return std::nullopt;
        int value = 0;
        for (rapidjson::SizeType i = minus ? 1 : 0; i < length; ++i) {
            if (text[i] < u'0' || text[i] > u'9')
                return std::nullopt;
            value = value * 10 + (text[i] - u'0');
        }
        if (minus && value == 0)
            return std::nullopt;
        return minus ? -value : value;
    }

    bool open()
    {
        m_tooDeep = m_frames.size() >= static_cast<std::size_t>(Json::MAX_DEPTH);
        if (m_tooDeep)
            return false;
        m_frames.push_back({m_values.size(), m_keys.size(), m_uninterned});
        return true;
    }
    bool add(Value value)
    {
        if (m_frames.empty())
            m_root = std::move(value);
        else
            m_values.push_back(std::move(value));
        return true;
    }

    static constexpr std::size_t MAX_INTERNED_KEYS = 4096;
    static constexpr std::size_t RETAINED_STACK = 1024;

    std::vector<Frame> m_frames;
    std::vector<Value> m_values;
    std::vector<QString> m_keys;
    // Views into the texts they map to, which the map keeps alive.
    std::unordered_map<std::u16string_view, QString> m_internedKeys;
    static constexpr rapidjson::SizeType SHORT_VALUE = 16;
    RecentTexts m_recentKeys;
    RecentTexts m_recentValues;
    // Keys handed out without interning (the table was full).
    std::size_t m_uninterned = 0;
    Value m_root;
    bool m_tooDeep = false;
};

class JsonWriter {
public:
    explicit JsonWriter(QString indent) : m_indent(std::move(indent)) {}

    QString take() const
    {
        return QString(reinterpret_cast<const QChar*>(m_out.data()), static_cast<qsizetype>(m_out.size()));
    }

    // Writes the value; false (and nothing written) when it has no JSON form.
    bool write(const Value& value)
    {
        switch (value.kind()) {
        case Value::Kind::Undefined:
            return false;
        case Value::Kind::Null:
            m_out += u"null";
            return true;
        case Value::Kind::Boolean:
            m_out += value.booleanValue() ? u"true" : u"false";
            return true;
        case Value::Kind::Int:
            appendInteger(value.toInt());
            return true;
        case Value::Kind::UInt:
            appendInteger(value.toUInt());
            return true;
        case Value::Kind::Number: {
            const double d = value.toNumber();
            if (std::isfinite(d))
                append(numberToString(d));
            else
                m_out += u"null";
            return true;
        }
        case Value::Kind::String:
            quote(value.stringValue());
            return true;
        case Value::Kind::Object:
            return writeObject(*value.objectPtr());
        }
        return false;
    }

private:
    void append(const QString& text)
    {
        m_out.append(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size()));
    }

    // Digits straight into the output, without a text of their own.
    template <class Integer>
    void appendInteger(Integer n)
    {
        char digits[16];
        const auto [end, error] = std::to_chars(digits, digits + sizeof digits, n);
        m_out.append(digits, end);
    }

    bool writeObject(const Object& object)
    {
        // Plain records first: they are most of any document.
        const Class& cls = object.getClass();
        if (&cls != &Object::staticClass()) {
            if (&cls == &Function::staticClass() || &cls == &Class::staticClass())
                return false;
            // The platform's own toJSON of these types.
            if (&cls == &Date::staticClass()) {
                quote(static_cast<const Date&>(object).toString());
                return true;
            }
            if (&cls == &ByteArray::staticClass() || &cls == &Dictionary::staticClass()) {
                quote(cls.qualifiedName());
                return true;
            }
        }
        if (std::find(m_open.begin(), m_open.end(), &object) != m_open.end())
            throw TypeError(QStringLiteral("Cyclic structure cannot be converted to JSON string."), 1129);
        m_open.push_back(&object);
        if (const auto* sequence = dynamic_cast<const Sequence*>(&object))
            writeSequence(*sequence);
        else
            writeMembers(object, cls);
        m_open.pop_back();
        return true;
    }

    void writeSequence(const Sequence& sequence)
    {
        if (sequence.isEmpty()) {
            m_out += u"[]";
            return;
        }
        m_out += u'[';
        const QString outer = m_gap;
        m_gap += m_indent;
        bool first = true;
        for (const Value& item : sequence) {
            if (!first)
                m_out += u',';
            first = false;
            newLine();
            if (!write(item))
                m_out += u"null";
        }
        m_gap = outer;
        newLine();
        m_out += u']';
    }

    // Declared readable properties in declared order, then the ad hoc keys.
    void writeMembers(const Object& object, const Class& cls)
    {
        m_out += u'{';
        const QString outer = m_gap;
        m_gap += m_indent;
        bool any = false;
        const auto member = [&](const QString& name, const Value& value) {
            const std::size_t mark = m_out.size();
            if (any)
                m_out += u',';
            newLine();
            quote(name);
            m_out += u':';
            if (!m_indent.isEmpty())
                m_out += u' ';
            if (write(value))
                any = true;
            else
                m_out.resize(mark);
        };
        for (const PropertyInfo* p : readableProperties(cls))
            member(p->name, p->getter(object));
        for (const QString& key : object.keys())
            member(key, object.readProperty(key));
        m_gap = outer;
        if (any)
            newLine();
        m_out += u'}';
    }

    const QList<const PropertyInfo*>& readableProperties(const Class& cls)
    {
        auto it = m_readable.find(&cls);
        if (it == m_readable.end()) {
            QList<const PropertyInfo*> readable;
            for (const PropertyInfo* p : cls.allProperties())
                if (p->readable())
                    readable.append(p);
            it = m_readable.insert(&cls, readable);
        }
        return *it;
    }

    void newLine()
    {
        if (m_indent.isEmpty())
            return;
        m_out += u'\n';
        append(m_gap);
    }

    void quote(const QString& text)
    {
        static const char16_t hex[] = u"0123456789abcdef";
        const auto escapeUnit = [this](char16_t c) {
            m_out += u"\\u";
            for (int shift = 12; shift >= 0; shift -= 4)
                m_out += hex[(c >> shift) & 0xf];
        };
        m_out += u'"';
        const QChar* units = text.constData();
        const qsizetype n = text.size();
        qsizetype run = 0; // start of the units that go out as they are
        const auto flush = [&](qsizetype end) {
            if (end > run)
                m_out.append(reinterpret_cast<const char16_t*>(units + run), static_cast<std::size_t>(end - run));
        };
        for (qsizetype i = 0; i < n; ++i) {
            const char16_t c = units[i].unicode();
            if (c >= 0x20 && c != u'"' && c != u'\\' && !QChar::isSurrogate(c))
                continue;
            if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(units[i + 1].unicode())) {
                ++i;
                continue;
            }
            flush(i);
            run = i + 1;
            switch (c) {
            case u'"':
                m_out += u"\\\"";
                break;
            case u'\\':
                m_out += u"\\\\";
                break;
            case u'\b':
                m_out += u"\\b";
                break;
            case u'\f':
                m_out += u"\\f";
                break;
            case u'\n':
                m_out += u"\\n";
                break;
            case u'\r':
                m_out += u"\\r";
                break;
            case u'\t':
                m_out += u"\\t";
                break;
            default:
                // Other controls, and a lone half of a surrogate pair: it has
                // no UTF-8 form, escaped it survives any re-encoding.
                escapeUnit(c);
                break;
            }
        }
        flush(n);
        m_out += u'"';
    }

    QString m_indent;
    QString m_gap;
    // Grown unit by unit without the checks a shared text makes at each append.
    std::u16string m_out;
    std::vector<const Object*> m_open;
    QHash<const Class*, QList<const PropertyInfo*>> m_readable;
};

QString indentOf(const Value& space)
{
    if (space.isNumber()) {
        const double n = std::min(10.0, std::trunc(space.toNumber()));
        return n >= 1 ? QString(static_cast<qsizetype>(n), u' ') : QString();
    }
    if (space.isString())
        return space.stringValue().left(10);
    return QString();
}

} // namespace

Value Json::parse(const QString& text)
{
    // In place, on a copy of the text: numbers reach the handler as the text
    // they are written in (the reader's copying path garbles UTF-16 numbers).
    constexpr unsigned flags =
        rapidjson::kParseInsituFlag | rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag;
    QString buffer = text;
    // One builder and reader per thread, taken for the parse; a parse that
    // finds them taken (none does today) makes its own.
    struct Parser {
        ValueBuilder builder;
        rapidjson::GenericReader<Utf16, Utf16> reader;
        bool busy = false;
    };
    thread_local Parser shared;
    std::unique_ptr<Parser> own;
    Parser* parser = &shared;
    if (shared.busy) {
        own = std::make_unique<Parser>();
        parser = own.get();
    }
    parser->busy = true;
    // Whatever the parse ends with, nothing of it stays held.
    struct Release {
        Parser* parser;
        ~Release()
        {
            parser->builder.reset();
            parser->busy = false;
        }
    } release{parser};
    ValueBuilder& builder = parser->builder;
    rapidjson::GenericInsituStringStream<Utf16> stream(reinterpret_cast<char16_t*>(buffer.data()));
    const rapidjson::ParseResult result = parser->reader.Parse<flags>(stream, builder);
    // The stream ends at a NUL unit: one inside the text is an error, not an end.
    const qsizetype nul = text.indexOf(QChar(0));
    const auto fail = [](std::size_t offset, const QString& reason) {
        return SyntaxError(QStringLiteral("Invalid JSON parse input at offset %1: %2").arg(offset).arg(reason), 1132);
    };
    if (result.IsError() && (nul < 0 || result.Offset() < static_cast<std::size_t>(nul)))
        throw fail(result.Offset(), builder.tooDeep() ? QStringLiteral("Nesting is too deep.")
                                                      : QString::fromUtf8(rapidjson::GetParseError_En(result.Code())));
    if (nul >= 0)
        throw fail(static_cast<std::size_t>(nul), QStringLiteral("Invalid character."));
    return builder.takeRoot();
}

QString Json::stringify(const Value& value, const Value& space)
{
    JsonWriter writer(indentOf(space));
    if (!writer.write(value))
        return QString();
    return writer.take();
}

} // namespace rt
