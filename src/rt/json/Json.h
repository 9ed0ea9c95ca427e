#pragma once

#include "rt/core/Value.h"

namespace rt {

// JSON text to values and back, with the platform's rules: objects become
// plain objects with their keys in document order, arrays become Arrays,
// integral numbers in the int range become ints (others Numbers), and
// stringify writes members in insertion order.
class Json {
public:
    // Nesting deeper than this is rejected, so that neither the reader nor the
    // destruction of what it built can exhaust the stack.
    static constexpr int MAX_DEPTH = 512;

    // Throws SyntaxError (id 1132, the offset in UTF-16 units in the message)
    // when the text is not one JSON value, nests deeper than MAX_DEPTH, or
    // holds a number beyond the range of doubles. Numbers are read correctly
    // rounded, so that they print back as they were written.
    static Value parse(const QString& text);

    // The JSON text of a value. `space` indents nested members: a number of
    // blanks (at most 10) or a text (its first 10 characters); none when
    // absent. Undefined members and function values are left out of objects
    // and written as null in arrays; NaN and infinities are written as null.
    // Answers a null QString for a value that has no JSON form (undefined or a
    // function at the top). Throws TypeError (id 1129) for a cyclic structure.
    static QString stringify(const Value& value, const Value& space = Value());
};

} // namespace rt
