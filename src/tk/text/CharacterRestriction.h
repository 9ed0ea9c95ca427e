#pragma once

#include <QString>

#include <vector>

namespace tk {

// The characters a text field accepts from the user, written as a list of
// characters and ranges: "0-9" digits only, "A-Za-z_" letters and the
// underscore, "^0-9" anything but digits (a later "^" switches back to
// accepting), "\\-" a hyphen, "\\^" a caret, "\\\\" a backslash. A restriction
// that names no character (empty, or "^" alone) accepts everything.
class CharacterRestriction {
public:
    CharacterRestriction() = default;
    explicit CharacterRestriction(const QString& restrict);

    bool isEmpty() const { return m_rules.empty(); }
    bool accepts(QChar c) const;
    // The text without the characters it does not accept.
    QString filter(const QString& text) const;

private:
    struct Rule {
        char16_t first;
        char16_t last;
        bool accept;
    };
    std::vector<Rule> m_rules;
    // Whether a character no rule names is accepted: true when the first rule excludes.
    bool m_acceptOthers = true;
};

} // namespace tk
