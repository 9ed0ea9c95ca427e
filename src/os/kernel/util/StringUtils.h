#pragma once

#include "rt/core/Value.h"

#include <QRegularExpression>
#include <QStringList>

#include <limits>

namespace os::kernel::util {

// Tests and transformations of texts, and the template variables ("${",
// a dotted name, "}") by which settings, server addresses and view names
// refer to values of a context object.
//
// A null QString is an absent text; a text is present when it is neither
// absent nor empty. White space is exactly space, tab, carriage return, line
// feed and form feed: no-break and ideographic spaces are not white space.
// Functions that need a present text (splitAndTrim and the character tests)
// raise a TypeError for an absent one.
class StringUtils {
public:
    StringUtils() = delete;

    static inline const QString CHARSET_UTF8 = QStringLiteral("utf-8");
    static inline const QString VARIABLE_OPENING = QStringLiteral("${");
    static inline const QString VARIABLE_CLOSING = QStringLiteral("}");

    // Present, first character "{" and last "}"; nothing is trimmed and
    // nothing parsed: " {}" and "[1]" are no JSON here.
    static bool isJson(const QString& text);
    // False for an absent text or prefix, an empty prefix, or a text shorter
    // than the prefix; without case sensitivity both sides are upper-cased.
    static bool startsWith(const QString& text, const QString& prefix, bool caseSensitive = true);
    static bool endsWith(const QString& text, const QString& suffix, bool caseSensitive = true);

    // Replaces each variable by the value of its dotted name in the source
    // (the kernel's context when the source is absent); a variant stands for
    // its getValue, and a false-like value (0 included) for the empty text.
    static QString replaceVariables(const QString& text, const rt::Value& source = {},
                                    const QString& opening = VARIABLE_OPENING,
                                    const QString& closing = VARIABLE_CLOSING);
    // Variable names in order of appearance, duplicates kept. Markers are not
    // balanced: "${a${b}}" names "a${b".
    static QStringList findVariables(const QString& text, const QString& opening = VARIABLE_OPENING,
                                     const QString& closing = VARIABLE_CLOSING);
    // Present and holding both markers, in any order.
    static bool hasVariables(const QString& text, const QString& opening = VARIABLE_OPENING,
                             const QString& closing = VARIABLE_CLOSING);

    // Absent stays absent, empty stays empty.
    static QString trim(const QString& text, bool left = true, bool right = true);
    // Case-sensitive: absent equals only absent. Otherwise both absent are
    // equal, and texts compare lower-cased.
    static bool equals(const QString& first, const QString& second, bool caseSensitive = true);
    // As equals, with absent and empty counting as the same.
    static bool equalsBlankNullSame(const QString& first, const QString& second, bool caseSensitive = true);
    // Exactly one white-space character.
    static bool isWhiteSpace(const QString& character);
    // Absent, empty or white space alone.
    static bool isEmptyString(const QString& text);
    // The first value, in order, that is not an empty string (a value that
    // is not a text is tested by its text), as it was given; undefined when
    // all are empty.
    static rt::Value getFirstNonEmptyString(const rt::ValueList& values);
    // A text longer than the maximum keeps (maximum - 3) characters at its
    // start (or end) beside "..."; below a maximum of 4 it is cut without mark.
    static QString abbreviate(const QString& text, int maximumLength, bool atEnd = true);
    // "true" or "false" in any letter case; anything else gives the default.
    static bool parseBoolean(const QString& text, bool defaultValue);
    static QString toInitialCap(const QString& text, bool lowerRemainder = false);
    // At most `limit` pieces (the first ones), each trimmed.
    static QStringList splitAndTrim(const QString& text, const QString& separator,
                                    int limit = std::numeric_limits<int>::max());
    static QStringList splitAndTrim(const QString& text, const QRegularExpression& separator,
                                    int limit = std::numeric_limits<int>::max());
    // Every character code is at most 255 (not 127).
    static bool containsASCIIOnly(const QString& text);

    // The character at the index is "A" to "Z", "a" to "z", "0" to "9", or
    // any of these; false for an index outside the text.
    static bool isBetweenAtoZ(const QString& text, int index);
    static bool isBetweena2z(const QString& text, int index);
    static bool isBetween0To9(const QString& text, int index);
    static bool isLetterOrDigit(const QString& text, int index);

    // Characters drawn independently and uniformly from the alphabet, through
    // the runtime's random().
    static QString randomString(const QString& alphabet, int length);
    // Over "A" to "Z" then "0" to "9".
    static QString randomUpperCasesAndDigitsString(int length);
};

} // namespace os::kernel::util
