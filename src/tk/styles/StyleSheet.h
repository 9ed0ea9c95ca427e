#pragma once

#include "rt/core/Value.h"

#include <QString>

#include <utility>
#include <vector>

namespace tk {

// The text of a style sheet, read as the rules the style manager can hold:
// selectors that name a type ("tk.controls.Button", "a.b::C", "Button"), a
// style name (".title") or "global", comma-separated, and declarations
// "name: value;" (a hyphenated name is taken in camel case: "font-size" is
// "fontSize"). A value is a number, true or false, a quoted text or else
// the text as written ("#ff0000", "bold"). Comments are skipped, and so are
// at-rules, rules with any other selector and declarations without a name,
// each with a warning: a sheet from outside never stops the rest of it.
class StyleSheet {
public:
    struct Rule {
        QString selector;
        std::vector<std::pair<QString, rt::Value>> declarations;
    };

    // One rule per selector of a rule group, in the order of the text.
    static std::vector<Rule> parse(const QString& text);
};

} // namespace tk
