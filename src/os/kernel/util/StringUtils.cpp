/*
 * Checks, trims, compares, cuts and splits texts, and fills the named variables of a template with
 * values read from an object. Nothing is remembered between calls: a result depends on the
 * arguments, on the kernel's context when a template is given no source, and on the runtime's
 * random numbers when a text is drawn. One list of white-space characters underlies trimming,
 * blank checks and both ways of splitting. Variables are replaced in two steps: their names are
 * first collected from the template, then each is resolved through ObjectUtils and written over
 * its marked text.
 */
#include "os/kernel/util/StringUtils.h"

#include "os/kernel/core/Core.h"
#include "os/kernel/lang/Variant.h"
#include "os/kernel/util/ObjectUtils.h"
#include "rt/core/Error.h"
#include "rt/system/Random.h"

#include <algorithm>
#include <cmath>

namespace os::kernel::util {

namespace {

// QChar::isSpace would also accept the no-break space, so the characters are spelled out. trim,
// isWhiteSpace and isEmptyString share this list, and a change here alters all three.
bool isWhiteSpaceChar(QChar c)
{
    switch (c.unicode()) {
    case ' ':
    case '\t':
    case '\r':
    case '\n':
    case '\f':
        return true;
    default:
        return false;
    }
}

// What the platform raises when a method is called on a null text.
[[noreturn]] void throwAbsentText()
{
    throw rt::TypeError(QStringLiteral("Cannot access a property or method of a null object reference."), 1009);
}

void requirePresent(const QString& text)
{
    if (text.isNull())
        throwAbsentText();
}

// The check for an absent text comes first, so that case raises whatever the index is. The
// comparison is by single UTF-16 unit, which leaves accented letters outside the ranges passed by
// the callers.
bool charBetween(const QString& text, int index, char16_t low, char16_t high)
{
    requirePresent(text);
    if (index < 0 || index >= text.size())
        return false;
    const char16_t c = text.at(index).unicode();
    return c >= low && c <= high;
}

// A limit below zero stands for no limit, as the platform reads it as an
// unsigned count.
qsizetype pieceLimit(int limit)
{
    return limit < 0 ? std::numeric_limits<qsizetype>::max() : limit;
}

QStringList trimmedPieces(const QStringList& pieces, qsizetype limit)
{
    QStringList result;
    // Without a limit the value from pieceLimit is the largest qsizetype, so the reservation has
    // to be capped by the number of pieces.
    result.reserve(std::min(pieces.size(), limit));
    for (const QString& piece : pieces) {
        if (result.size() >= limit)
            break;
        result.append(StringUtils::trim(piece));
    }
    return result;
}

} // namespace

bool StringUtils::isJson(const QString& text)
{
    // A lone "{" fails, because it is also the last character.
    return !text.isEmpty() && text.front() == QLatin1Char('{') && text.back() == QLatin1Char('}');
}

bool StringUtils::startsWith(const QString& text, const QString& prefix, bool caseSensitive)
{
    if (text.isNull() || prefix.isEmpty() || text.size() < prefix.size())
        return false;
    const QStringView head = QStringView(text).left(prefix.size());
    return caseSensitive ? head == prefix : head.toString().toUpper() == prefix.toUpper();
}

bool StringUtils::endsWith(const QString& text, const QString& suffix, bool caseSensitive)
{
    if (text.isNull() || suffix.isEmpty() || text.size() < suffix.size())
        return false;
    const QStringView tail = QStringView(text).right(suffix.size());
    return caseSensitive ? tail == suffix : tail.toString().toUpper() == suffix.toUpper();
}

QString StringUtils::replaceVariables(const QString& text, const rt::Value& source, const QString& opening,
                                      const QString& closing)
{
    if (text.isEmpty())
        return text;
    // The names are taken from the original text before anything is replaced, so variables inside
    // an inserted value add no names to the list.
    const QStringList names = findVariables(text, opening, closing);
    if (names.isEmpty())
        return text;
    const rt::Value scope = source.isNullish() ? rt::Value(core::Core::context()) : source;
    QString result = text;
    for (const QString& name : names) {
        rt::Value value = ObjectUtils::getPropertyChain(scope, name);
        if (const auto variant = value.as<lang::Variant>())
            value = variant->getValue();
        const QString marked = opening + name + closing;
        // Each pass replaces one occurrence, the first. A name used twice also stands twice in the
        // list, so "${a}-${a}" is completed by two passes.
        const qsizetype at = result.indexOf(marked);
        if (at >= 0)
            result.replace(at, marked.size(), value.toBoolean() ? value.toString() : QString());
    }
    return result;
}

QStringList StringUtils::findVariables(const QString& text, const QString& opening, const QString& closing)
{
    QStringList names;
    if (text.isEmpty() || opening.isEmpty() || closing.isEmpty())
        return names;
    qsizetype from = 0;
    while (true) {
        const qsizetype open = text.indexOf(opening, from);
        if (open < 0)
            break;
        // The closing marker is searched from where the opening one begins,
        // so markers that share characters still pair up.
        const qsizetype close = text.indexOf(closing, open);
        if (close < 0)
            break;
        const qsizetype nameStart = open + opening.size();
        // For "x${ab}" open is 1, close 5 and nameStart 3, so two characters from 3 are taken.
        // When the closing marker is found inside the opening one, close lies before nameStart;
        // min and abs then keep the start and length from going wrong.
        names.append(text.mid(std::min(nameStart, close), std::abs(close - nameStart)));
        // This position is past the opening marker's start too, so the search moves forward in
        // each round and the loop ends.
        from = close + 1;
    }
    return names;
}

bool StringUtils::hasVariables(const QString& text, const QString& opening, const QString& closing)
{
    // "}${" passes here although findVariables gives no name for it.
    return !text.isEmpty() && text.contains(opening) && text.contains(closing);
}

QString StringUtils::trim(const QString& text, bool left, bool right)
{
    if (text.isEmpty())
        return text;
    qsizetype begin = 0;
    qsizetype end = text.size();
    if (left)
        while (begin < end && isWhiteSpaceChar(text.at(begin)))
            ++begin;
    if (right)
        while (end > begin && isWhiteSpaceChar(text.at(end - 1)))
            --end;
    // White space alone becomes an empty text that is not null, so callers can still tell it from
    // an absent one.
    if (begin == end)
        return QStringLiteral("");
    return begin == 0 && end == text.size() ? text : text.mid(begin, end - begin);
}

bool StringUtils::equals(const QString& first, const QString& second, bool caseSensitive)
{
    // QString's == treats null and empty as equal, so absence is settled before the texts are
    // compared.
    if (first.isNull() || second.isNull())
        return first.isNull() && second.isNull();
    if (caseSensitive)
        return first == second;
    return first.size() == second.size() && first.toLower() == second.toLower();
}

bool StringUtils::equalsBlankNullSame(const QString& first, const QString& second, bool caseSensitive)
{
    // Only null and empty are merged here: " " and null still differ.
    if (first.isNull() || second.isNull())
        return first.isEmpty() && second.isEmpty();
    return equals(first, second, caseSensitive);
}

bool StringUtils::isWhiteSpace(const QString& character)
{
    return character.size() == 1 && isWhiteSpaceChar(character.front());
}

bool StringUtils::isEmptyString(const QString& text)
{
    // all_of holds for an empty range, which is how absent and empty texts pass.
    return std::all_of(text.cbegin(), text.cend(), isWhiteSpaceChar);
}

rt::Value StringUtils::getFirstNonEmptyString(const rt::ValueList& values)
{
    for (const rt::Value& value : values) {
        if (value.isNullish())
            continue;
        if (!isEmptyString(value.isString() ? value.stringValue() : value.toString()))
            return value;
    }
    return rt::Value::null();
}

QString StringUtils::abbreviate(const QString& text, int maximumLength, bool atEnd)
{
    if (text.isNull())
        return text;
    // A negative maximum counts as 0, which cuts the text down to nothing.
    const qsizetype maximum = std::max(maximumLength, 0);
    if (text.size() <= maximum)
        return text;
    // From 4 on there is room for the three dots and at least one character: "abcdefgh" with a
    // maximum of 6 gives "abc...", or "...fgh" when atEnd is false.
    if (maximum < 4)
        return text.left(maximum);
    static const QString ellipsis = QStringLiteral("...");
    return atEnd ? text.left(maximum - 3) + ellipsis : ellipsis + text.right(maximum - 3);
}

bool StringUtils::parseBoolean(const QString& text, bool defaultValue)
{
    // The text is compared untrimmed, so " true" gives the default, as do absent and empty texts.
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    return defaultValue;
}

QString StringUtils::toInitialCap(const QString& text, bool lowerRemainder)
{
    if (text.isEmpty())
        return text;
    const QString remainder = text.mid(1);
    return text.left(1).toUpper() + (lowerRemainder ? remainder.toLower() : remainder);
}

QStringList StringUtils::splitAndTrim(const QString& text, const QString& separator, int limit)
{
    requirePresent(text);
    const qsizetype max = pieceLimit(limit);
    if (max == 0)
        return {};
    // An empty separator splits into characters, as the platform's split does.
    if (separator.isEmpty()) {
        // QString::split with an empty separator would add an empty piece at each end, so the
        // characters are taken one by one. A white-space character becomes an empty piece.
        QStringList characters;
        for (qsizetype i = 0; i < text.size() && characters.size() < max; ++i)
            characters.append(trim(text.mid(i, 1)));
        return characters;
    }
    // What lies beyond the limit is dropped, not joined to the last piece: "a, b,c" split by ","
    // with a limit of 2 gives "a" and "b".
    return trimmedPieces(text.split(separator), max);
}

QStringList StringUtils::splitAndTrim(const QString& text, const QRegularExpression& separator, int limit)
{
    requirePresent(text);
    const qsizetype max = pieceLimit(limit);
    if (max == 0)
        return {};
    // The platform's split by pattern: a match tried at each position in turn,
    // where an empty match at the start of a piece does not split.
    constexpr auto anchored = QRegularExpression::AnchorAtOffsetMatchOption;
    // The loop below would not run for an empty text. A pattern that matches it gives no pieces,
    // another one gives the single empty piece.
    if (text.isEmpty())
        return separator.match(text, 0, QRegularExpression::NormalMatch, anchored).hasMatch() ? QStringList()
                                                                                              : QStringList{text};
    QStringList pieces;
    qsizetype pieceStart = 0;
    qsizetype at = 0;
    // Since matches are anchored, at is where the separator starts. "a1b2" split by a digit cuts
    // "a" at 1 and "b" at 3, and leaves an empty last piece.
    while (at < text.size()) {
        const QRegularExpressionMatch match = separator.match(text, at, QRegularExpression::NormalMatch, anchored);
        // Accepting an empty match at pieceStart would cut an empty piece without moving on, and
        // the loop would never end. Stepping ahead instead lets an empty pattern split "ab" into
        // "a" and "b".
        if (!match.hasMatch() || match.capturedEnd() == pieceStart) {
            ++at;
            continue;
        }
        pieces.append(trim(text.mid(pieceStart, at - pieceStart)));
        if (pieces.size() >= max)
            return pieces;
        pieceStart = at = match.capturedEnd();
    }
    // The loop returns as soon as the limit is reached, so there is still room for this last
    // piece.
    pieces.append(trim(text.mid(pieceStart)));
    return pieces;
}

bool StringUtils::containsASCIIOnly(const QString& text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() <= 255; });
}

bool StringUtils::isBetweenAtoZ(const QString& text, int index)
{
    return charBetween(text, index, u'A', u'Z');
}

bool StringUtils::isBetweena2z(const QString& text, int index)
{
    return charBetween(text, index, u'a', u'z');
}

bool StringUtils::isBetween0To9(const QString& text, int index)
{
    return charBetween(text, index, u'0', u'9');
}

bool StringUtils::isLetterOrDigit(const QString& text, int index)
{
    // An absent text raises in the first test already.
    return isBetweenAtoZ(text, index) || isBetweena2z(text, index) || isBetween0To9(text, index);
}

QString StringUtils::randomString(const QString& alphabet, int length)
{
    QString text;
    if (alphabet.isEmpty() || length <= 0)
        return text;
    text.reserve(length);
    for (int i = 0; i < length; ++i) {
        // A draw of 0.5 over 36 characters gives index 18. The clamp in the next line keeps a draw
        // of 1 from reaching past the last character.
        const auto index = static_cast<qsizetype>(std::floor(rt::Random::random() * alphabet.size()));
        text.append(alphabet.at(std::clamp<qsizetype>(index, 0, alphabet.size() - 1)));
    }
    return text;
}

QString StringUtils::randomUpperCasesAndDigitsString(int length)
{
    static const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    return randomString(alphabet, length);
}

} // namespace os::kernel::util
