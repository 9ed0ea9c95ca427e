/*
 * Text helpers that work on QString units, from entity encoding to searching, cutting, replacing,
 * testing and percent-encoding. Apart from the entity table and the shared instance they keep no
 * state, so calls may come in any order. Encoding and decoding walk the same table in opposite
 * directions. The prefix and suffix tests go through one guard, which turns blank input away
 * before anything is compared.
 */
#include "os/ui/util/HtmlUtil.h"

#include "rt/amf/ByteArray.h"
#include "rt/core/Class.h"
#include "rt/core/Error.h"
#include "rt/core/Singletons.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QUrl>

#include <algorithm>

namespace os::ui::util {

RT_DEFINE_CLASS(HtmlUtil, "os.ui.util::HtmlUtil", b)
{
    // A missing or nullish argument is read as the empty text, so both methods answer with a text
    // in that case too.
    b.method("encodeXML", [](HtmlUtil& u, const rt::ValueList& args) {
         return rt::Value(u.encodeXML(args.empty() || args[0].isNullish() ? QString() : args[0].toString()));
     }).method("decodeXML", [](HtmlUtil& u, const rt::ValueList& args) {
        return rt::Value(u.decodeXML(args.empty() || args[0].isNullish() ? QString() : args[0].toString()));
    });
}

namespace {
HtmlUtilPtr s_instance;

bool isWhite(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}
} // namespace

// The order of the pairs matters. The ampersand comes first because later entities bring in
// ampersands of their own, which would otherwise be escaped again. Where characters or entities
// repeat, the earlier pair wins: `&quot;` decodes to a double quote, and the later pair with two
// apostrophes finds nothing left in either direction.
const std::array<HtmlUtil::Entity, 22>& HtmlUtil::translateArray()
{
    static const std::array<Entity, 22> table{{
        {QStringLiteral("&"), QStringLiteral("&amp;")},
        {QStringLiteral(" "), QStringLiteral("&nbsp;")},
        {QStringLiteral("<"), QStringLiteral("&lt;")},
        {QStringLiteral(">"), QStringLiteral("&gt;")},
        {QStringLiteral("\""), QStringLiteral("&quot;")},
        {QStringLiteral("'"), QStringLiteral("&apos;")},
        {QStringLiteral("\u00DF"), QStringLiteral("&szlig;")},
        {QStringLiteral("\""), QStringLiteral("&quot;")},
        {QStringLiteral("\u201C"), QStringLiteral("&ldquo;")},
        {QStringLiteral("\u201D"), QStringLiteral("&rdquo;")},
        {QStringLiteral("-"), QStringLiteral("&ndash;")},
        {QStringLiteral("\u2014\u2014"), QStringLiteral("&mdash;")},
        {QStringLiteral("''"), QStringLiteral("&quot;")},
        {QStringLiteral(" "), QStringLiteral("&&nbsp;")},
        {QStringLiteral("..."), QStringLiteral("&hellip;")},
        {QStringLiteral("\u00AE"), QStringLiteral("&reg;")},
        {QStringLiteral("\u00D7"), QStringLiteral("&times;")},
        {QStringLiteral("\u00F7"), QStringLiteral("&divide;")},
        {QStringLiteral("\u00A9"), QStringLiteral("&copy;")},
        {QStringLiteral("\u3000"), QStringLiteral("&emsp;")},
        {QStringLiteral("\u00F7"), QStringLiteral("&divide;")},
        {QStringLiteral("\u3000"), QStringLiteral("&ensp;")},
    }};
    return table;
}

HtmlUtilPtr HtmlUtil::getInstance()
{
    if (!s_instance) {
        s_instance = rt::make<HtmlUtil>();
        // The callback drops the shared instance; the next getInstance() then makes a new one and
        // registers again.
        rt::Singletons::onCreated([] { s_instance.reset(); });
    }
    return s_instance;
}

rt::Value HtmlUtil::convertByteArrayToString(const std::shared_ptr<rt::ByteArray>& bytes) const
{
    if (!bytes)
        return rt::Value::null();
    bytes->setPosition(0);
    // Bytes that are no UTF-8 become replacement characters here, where decodeUTF raises an error.
    const QString text = QString::fromUtf8(bytes->data());
    bytes->setPosition(bytes->length());
    return rt::Value(text);
}

QString HtmlUtil::encodeXML(QString text) const
{
    // For "a < b" the space pair gives "a&nbsp;<&nbsp;b", then the "<" pair gives
    // "a&nbsp;&lt;&nbsp;b".
    for (const Entity& pair : translateArray())
        text.replace(pair.characters, pair.entity);
    return text;
}

QString HtmlUtil::decodeXML(QString text) const
{
    for (const Entity& pair : translateArray())
        text.replace(pair.entity, pair.characters);
    return text;
}

bool HtmlUtil::isEmpty(const QString& text) const
{
    // True for a text without units as well, which is how null and "" count as empty.
    return std::all_of(text.cbegin(), text.cend(), isWhite);
}

int HtmlUtil::indexOf(const QString& text, const QString& search, int from) const
{
    // Gives -1 when nothing is found; a negative `from` counts back from the end.
    return static_cast<int>(text.indexOf(search, from));
}

int HtmlUtil::lastIndexOf(const QString& text, const QString& search, int from) const
{
    return static_cast<int>(from == -1 ? text.lastIndexOf(search) : text.lastIndexOf(search, from));
}

QString HtmlUtil::subString(const QString& text, int start, int end) const
{
    const int length = static_cast<int>(text.size());
    int from = std::clamp(start, 0, length);
    // Only -1 means the end; any other negative value is held at 0.
    int to = end == -1 ? length : std::clamp(end, 0, length);
    // With "abcdef", start 4 and end 1 become 1 and 4 and give "bcd".
    if (from > to)
        std::swap(from, to);
    return text.mid(from, to - from);
}

QString HtmlUtil::substr(const QString& text, int start, int length) const
{
    const int size = static_cast<int>(text.size());
    // With "abcdef", -2 starts at 4 and gives "ef"; -10 is held at 0, and a start past the end
    // gives "".
    const int from = start < 0 ? std::max(0, size + start) : std::min(start, size);
    if (length == -1)
        return text.mid(from);
    if (length < 0)
        return QString();
    return text.mid(from, length);
}

QStringList HtmlUtil::split(const QString& text, const QString& separator) const
{
    if (!separator.isEmpty())
        return text.split(separator);
    // Qt's own split by an empty separator would add an empty piece at both ends.
    QStringList units;
    for (const QChar c : text)
        units << QString(c);
    return units;
}

QString HtmlUtil::replace(const QString& text, const QString& search, const QString& replacement, bool all) const
{
    if (search.isEmpty() || !text.contains(search))
        return text;
    if (all && replacement.contains(search))
        return replaceAll(text, search, replacement);
    QString out = text;
    // Searching again from the start also catches matches that a replacement creates: "ab" to "b"
    // turns "aaab" into "aab", "ab" and at last "b", where replaceAll stops at "aab". The check
    // above makes sure the first round finds a match.
    do {
        out.replace(out.indexOf(search), search.size(), replacement);
    } while (all && out.contains(search));
    return out;
}

QString HtmlUtil::replaceAll(const QString& text, const QString& search, const QString& replacement) const
{
    if (!search.isEmpty()) {
        QString out = text;
        return out.replace(search, replacement);
    }
    // "abc" with "-" gives "a-b-c", with nothing added at the ends.
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (i > 0)
            out += replacement;
        out += text.at(i);
    }
    return out;
}

QString HtmlUtil::reverse(const QString& text) const
{
    QString out = text;
    std::reverse(out.begin(), out.end());
    return out;
}

int HtmlUtil::charCodeAt(const QString& text, int index) const
{
    // A U+0000 unit inside the text gives 0 too, so the result alone does not tell it from an
    // index outside.
    return index >= 0 && index < text.size() ? text.at(index).unicode() : 0;
}

QString HtmlUtil::charAt(const QString& text, int index) const
{
    return index >= 0 && index < text.size() ? QString(text.at(index)) : QString();
}

bool HtmlUtil::booleanValue(const QString& text) const
{
    const QString word = text.trimmed().toLower();
    return word == QLatin1String("true") || word == QLatin1String("t") || word == QLatin1String("yes") ||
           word == QLatin1String("1");
}

QString HtmlUtil::trimLeadingWhitespace(const QString& text) const
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == u' ')
        ++i;
    return text.mid(i);
}

QString HtmlUtil::trimTrailingWhitespace(const QString& text) const
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == u' ')
        --end;
    return text.left(end);
}

// Shared guard of startsWith and endsWith: blank text or a blank part never matches, so "  a" does
// not start with " ". Being static, it reaches isEmpty through the shared instance and makes that
// if needed.
bool HtmlUtil::prefixTest(const QString& text, const QString& part)
{
    return !getInstance()->isEmpty(text) && !getInstance()->isEmpty(part) && text.size() >= part.size();
}

bool HtmlUtil::startsWith(const QString& text, const QString& prefix) const
{
    return prefixTest(text, prefix) && text.startsWith(prefix);
}

bool HtmlUtil::startsWithIgnoreCase(const QString& text, const QString& prefix) const
{
    return startsWith(text.toLower(), prefix.toLower());
}

bool HtmlUtil::endsWith(const QString& text, const QString& suffix) const
{
    // The guard's length check matters here: for "bc" and "abc" both sides of the comparison would
    // be -1 and count as a match.
    return prefixTest(text, suffix) && text.lastIndexOf(suffix) == text.size() - suffix.size();
}

bool HtmlUtil::endsWithIgnoreCase(const QString& text, const QString& suffix) const
{
    return endsWith(text.toLower(), suffix.toLower());
}

bool HtmlUtil::isNumeric(const QString& text) const
{
    // Digits must follow a point but need not precede it: ".5" and "-1.5e3" match, "5." does not.
    static const QRegularExpression number(QStringLiteral("^[+-]?[0-9]*\\.?[0-9]+([eE][+-]?[0-9]+)?$"));
    return !isEmpty(text) && number.match(text).hasMatch();
}

QString HtmlUtil::encodeUTF(const QString& text) const
{
    // The listed marks are left as they are besides those Qt already spares; "a b/" gives
    // "a%20b%2F". The result is plain ASCII, so reading it as Latin-1 loses nothing.
    return QString::fromLatin1(QUrl::toPercentEncoding(text, QByteArrayLiteral("!*'()")));
}

QString HtmlUtil::decodeUTF(const QString& text) const
{
    // Bytes are gathered first and decoded together, because one character may span several
    // escapes: "%C3%A9" is a single letter.
    QByteArray bytes;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != u'%') {
            bytes += QString(c).toUtf8();
            continue;
        }
        bool ok = false;
        const int value = i + 2 < text.size() ? text.mid(i + 1, 2).toInt(&ok, 16) : 0;
        // toInt accepts a sign, so without the last two tests "%+5" would pass as 5. An escape cut
        // off by the end of the text leaves `ok` false.
        if (!ok || text.mid(i + 1, 2).size() != 2 || text.at(i + 1) == u'+' || text.at(i + 1) == u'-')
            throw URIError(QStringLiteral("A malformed escape in \"%1\".").arg(text));
        bytes += static_cast<char>(value);
        // Skips the two digits; the loop's own step moves past the percent sign.
        i += 2;
    }
    // Stateless: a sequence cut short at the end is an error, not a wait for more.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // Storing the result as a QString is what runs the decoder, so hasError() has to be asked
    // afterwards.
    const QString decoded = utf8(bytes);
    if (utf8.hasError())
        throw URIError(QStringLiteral("\"%1\" is no UTF-8 text.").arg(text));
    return decoded;
}

} // namespace os::ui::util
