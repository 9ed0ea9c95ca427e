#pragma once

#include "rt/core/Error.h"
#include "rt/core/Object.h"

#include <QStringList>

#include <array>
#include <memory>

namespace rt {
class ByteArray;
}

namespace os::ui::util {

// A malformed URI component: a percent escape that is not two hex digits,
// or bytes that are no UTF-8 text.
RT_ERROR_CLASS(URIError)

// Text operations for rich text and its character entities. Texts are
// sequences of 16-bit units: lengths, indexes and codes count those units.
// A null text counts as the empty one.
//
// The entity table (translateArray) is applied pair by pair in its order,
// each pair replacing every occurrence in the text as the pairs before left
// it, in one pass: so encoding escapes ampersands first (and an encoded
// text again), and decoding "&amp;lt;" gives "<" and "&&nbsp;" "& ".
//
// One shared instance, made by the first getInstance().
class HtmlUtil : public rt::Object {
    RT_OBJECT
public:
    static inline const QString C_EMPTY = QString();
    static inline const QString C_BLANK = QStringLiteral(" ");
    static inline const QString C_NEW_LINE = QStringLiteral("\n");
    static inline const QString C_TAB = QStringLiteral("\t");
    static inline const QString C_BACKSAPCE = QStringLiteral("\b");
    static inline const QString C_NEXTPAGE = QStringLiteral("\f");
    static inline const QString C_RETURN = QStringLiteral("\r");

    struct Entity {
        QString characters;
        QString entity;
    };
    static const std::array<Entity, 22>& translateArray();

    static std::shared_ptr<HtmlUtil> getInstance();

    // Null for null; else every byte from the start, read as UTF-8 (the
    // position is left at the end).
    rt::Value convertByteArrayToString(const std::shared_ptr<rt::ByteArray>& bytes) const;
    QString encodeXML(QString text) const;
    QString decodeXML(QString text) const;

    // Null, or nothing but white space (space, tab, line feed, carriage return, form feed).
    bool isEmpty(const QString& text) const;
    int indexOf(const QString& text, const QString& search, int from = 0) const;
    // From -1: the last occurrence; else the last one starting at or before `from`.
    int lastIndexOf(const QString& text, const QString& search, int from = -1) const;
    // End -1: to the end; indexes held within the text, and swapped when start is the greater.
    QString subString(const QString& text, int start = 0, int end = -1) const;
    // Length -1: to the end; a negative start counts from the end; another negative length gives "".
    QString substr(const QString& text, int start, int length = -1) const;
    // The pieces between the separators; an empty separator gives the single units.
    QStringList split(const QString& text, const QString& separator) const;
    QStringList toArray(const QString& text, const QString& separator) const { return split(text, separator); }
    // The first occurrence replaced; with `all`, replaced again from the start
    // while the text holds the search. A replacement that holds the search
    // would never end that way: it is then replaced once per occurrence of
    // the input, as replaceAll. An empty search leaves the text as it is.
    QString replace(const QString& text, const QString& search, const QString& replacement, bool all = false) const;
    // Every occurrence of the input, left to right without overlap; an empty
    // search puts the replacement between every two units.
    QString replaceAll(const QString& text, const QString& search, const QString& replacement) const;
    QString reverse(const QString& text) const;
    // 0 outside the text.
    int charCodeAt(const QString& text, int index) const;
    // "" outside the text.
    QString charAt(const QString& text, int index) const;
    QString toUpperCase(const QString& text) const { return text.toUpper(); }
    QString toLowerCase(const QString& text) const { return text.toLower(); }
    // "true", "t", "yes" or "1", trimmed and in any case.
    bool booleanValue(const QString& text) const;
    // Spaces (U+0020) only.
    QString trimLeadingWhitespace(const QString& text) const;
    QString trimTrailingWhitespace(const QString& text) const;
    bool startsWith(const QString& text, const QString& prefix) const;
    bool startsWithIgnoreCase(const QString& text, const QString& prefix) const;
    bool endsWith(const QString& text, const QString& suffix) const;
    bool endsWithIgnoreCase(const QString& text, const QString& suffix) const;
    // A whole decimal number: sign, digits, point, at least one digit, exponent.
    bool isNumeric(const QString& text) const;
    bool equals(const QString& a, const QString& b) const { return a == b; }
    bool equalsIgnoreCase(const QString& a, const QString& b) const { return a.toLower() == b.toLower(); }
    bool contains(const QString& text, const QString& search) const { return text.contains(search); }
    // As a URI component: UTF-8, percent-encoded but for letters, digits and - _ . ! ~ * ' ( ).
    QString encodeUTF(const QString& text) const;
    // The reverse; a malformed escape (not two hex digits, or bytes that are
    // no UTF-8) raises URIError.
    QString decodeUTF(const QString& text) const;

private:
    static bool prefixTest(const QString& text, const QString& part);
};

using HtmlUtilPtr = std::shared_ptr<HtmlUtil>;

} // namespace os::ui::util
