#pragma once

#include "rt/core/Value.h"

#include <QString>

namespace os::kernel::expression::sql {

// The pieces of SQL text that come from a statement's definition, written so
// that no definition can change what the statement does: identifiers quoted,
// values as literals, and the few words a definition may choose (sort order,
// join word, aggregate name) taken only from their short lists. A word off
// its list is logged and renders as if it were unset.
//
// The text is standard SQL: quotes are escaped by doubling, and a backslash
// is an ordinary character.
class SqlText {
public:
    SqlText() = delete;

    static inline const QString NULL_LITERAL = QStringLiteral("null");

    // A double quote, the identifier with each double quote doubled, a double quote.
    static QString identifier(const QString& name);
    // The value as a SQL literal: the word null for no value, empty text or
    // the text null in any case; a number or a Boolean as its text; a text
    // that already is a complete literal (a decimal number, true or false, or
    // a single-quoted text with every inner quote doubled) as it stands; any
    // other text single-quoted with its quotes doubled.
    static QString literal(const rt::Value& value);
    // The five aggregates' names in upper case, whatever the case given;
    // empty text (and a warning) for any other name.
    static QString aggregateName(const QString& name);
    // "ASC" or "DESC", optionally followed by "NULLS FIRST" or "NULLS LAST",
    // in upper case with single spaces; empty text for none, and empty text
    // with `valid` false (and a warning) for anything else.
    static QString sortOrder(const QString& sort, bool* valid = nullptr);
    // "AND" or "OR" in upper case; "AND" for none, and "AND" with `valid`
    // false (and a warning) for anything else.
    static QString joinWord(const QString& join, bool* valid = nullptr);
};

} // namespace os::kernel::expression::sql
