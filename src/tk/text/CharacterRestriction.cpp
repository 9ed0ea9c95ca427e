/*
 * Reads a restriction text once into an ordered list of character ranges, then tests characters
 * against that list, with the first rule also deciding about characters that no rule names.
 */
#include "tk/text/CharacterRestriction.h"

namespace tk {

CharacterRestriction::CharacterRestriction(const QString& restrict)
{
    bool accept = true;
    const qsizetype n = restrict.size();
    for (qsizetype i = 0; i < n; ++i) {
        char16_t c = restrict.at(i).unicode();
        if (c == u'^') {
            accept = !accept;
            continue;
        }
        if (c == u'\\' && i + 1 < n)
            c = restrict.at(++i).unicode();
        char16_t last = c;
        // A range needs a character after the hyphen; in "a-" the hyphen becomes a rule of its
        // own.
        if (i + 2 < n&& restrict.at(i + 1) == u'-') {
            qsizetype end = i + 2;
            last = restrict.at(end).unicode();
            if (last == u'\\' && end + 1 < n)
                last = restrict.at(++end).unicode();
            i = end;
        }
        // Ends written backwards are put in order: "9-0" is stored as 0 to 9.
        m_rules.push_back({std::min(c, last), std::max(c, last), accept});
    }
    // Only exclusions: everything else is accepted; any inclusion: only what is named.
    m_acceptOthers = !m_rules.empty() && !m_rules.front().accept;
    // The assignment above gives false for an empty list, which would reject every character.
    if (m_rules.empty())
        m_acceptOthers = true;
}

bool CharacterRestriction::accepts(QChar c) const
{
    bool accepted = m_acceptOthers;
    // Later rules win over earlier ones ("a-z^m" is a to z without m).
    for (const Rule& rule : m_rules)
        if (c.unicode() >= rule.first && c.unicode() <= rule.last)
            accepted = rule.accept;
    return accepted;
}

QString CharacterRestriction::filter(const QString& text) const
{
    if (isEmpty())
        return text;
    QString kept;
    kept.reserve(text.size());
    for (QChar c : text)
        if (accepts(c))
            kept.append(c);
    return kept;
}

} // namespace tk
