/*
 * Parses style sheet text into a flat list of rules in source order. Comments are removed first;
 * parse then goes from one "{" to its "}", reading the text before it as selectors and the text
 * inside as declarations. At-rules, selectors and declarations it does not support are logged and
 * skipped, and reading goes on with the next one. The functions keep no state between calls apart
 * from the logger and the compiled patterns.
 */
#include "tk/styles/StyleSheet.h"

#include "rt/log/Log.h"

#include <QRegularExpression>

namespace tk {

namespace {

const rt::Logger& logger()
{
    static const rt::Logger log = rt::Log::getLogger(QStringLiteral("StyleSheet"));
    return log;
}

QString withoutComments(const QString& text)
{
    QString out;
    out.reserve(text.size());
    qsizetype at = 0;
    while (at < text.size()) {
        const qsizetype open = text.indexOf(QStringLiteral("/*"), at);
        if (open < 0) {
            out += QStringView(text).mid(at);
            break;
        }
        out += QStringView(text).mid(at, open - at);
        const qsizetype close = text.indexOf(QStringLiteral("*/"), open + 2);
        if (close < 0)
            break; // an unclosed comment runs to the end
        out += QLatin1Char(' ');
        at = close + 2;
    }
    return out;
}

// Accepts ".title", "Group", "global" and qualified names such as "a.b::C". Descendant selectors
// like "A B" and single-colon forms like "Group:hover" do not match.
bool isSelector(const QString& selector)
{
    static const QRegularExpression form(
        QStringLiteral("^(\\.[A-Za-z_][\\w-]*|[A-Za-z_][\\w]*(?:(?:\\.|::)[A-Za-z_]\\w*)*)$"));
    return form.match(selector).hasMatch();
}

// Turns "font-size" into "fontSize", the form in which styles are looked up. A name already in
// camel case passes through unchanged.
QString camelCase(const QString& name)
{
    QString out;
    out.reserve(name.size());
    bool upper = false;
    for (const QChar c : name) {
        if (c == QLatin1Char('-')) {
            // A leading hyphen is dropped without raising the next letter, since nothing has been
            // written yet.
            upper = !out.isEmpty();
            continue;
        }
        out += upper ? c.toUpper() : c;
        upper = false;
    }
    return out;
}

// Chooses the type from the spelling: 12 becomes a number, "12" in quotes stays text without its
// quotes, and true or false becomes a boolean. Anything else, such as 12px or #ff0000, stays text.
rt::Value valueOf(const QString& text)
{
    // The length test keeps a lone quote character from counting as both the opening and the
    // closing one.
    if (text.size() >= 2 && (text.front() == u'"' || text.front() == u'\'') && text.back() == text.front())
        return rt::Value(text.mid(1, text.size() - 2));
    if (text == u"true" || text == u"false")
        return rt::Value(text == u"true");
    bool number = false;
    const double n = text.toDouble(&number);
    return number ? rt::Value(n) : rt::Value(text);
}

std::vector<std::pair<QString, rt::Value>> declarationsOf(QStringView body)
{
    static const QRegularExpression name(QStringLiteral("^-?[A-Za-z_][\\w-]*$"));
    std::vector<std::pair<QString, rt::Value>> out;
    for (const QStringView part : body.split(u';')) {
        const QString declaration = part.trimmed().toString();
        // A ";" after the last declaration leaves an empty part, which is normal and not logged.
        if (declaration.isEmpty())
            continue;
        // Only the first colon separates name from value, so "a: b:c" gives the value "b:c".
        const qsizetype colon = declaration.indexOf(QLatin1Char(':'));
        // Without a colon the key is empty and fails the name pattern, so both faults share one
        // warning.
        const QString key = colon < 0 ? QString() : declaration.left(colon).trimmed();
        if (!name.match(key).hasMatch()) {
            logger().warn(QStringLiteral("skipped the declaration '{0}'"), declaration);
            continue;
        }
        out.emplace_back(camelCase(key), valueOf(declaration.mid(colon + 1).trimmed()));
    }
    return out;
}

// The end of the block opened at `open` (the index after its "}"), nested blocks included.
qsizetype endOfBlock(const QString& text, qsizetype open)
{
    // `open` is the index of the "{" itself, so the first step raises the depth to 1. For
    // "{a{b}c}" from index 0 the depth runs 1, 2, 1, 0 and the result is 7. An unclosed block ends
    // with the text.
    int depth = 0;
    for (qsizetype i = open; i < text.size(); ++i) {
        if (text[i] == u'{')
            ++depth;
        else if (text[i] == u'}' && --depth == 0)
            return i + 1;
    }
    return text.size();
}

} // namespace

std::vector<StyleSheet::Rule> StyleSheet::parse(const QString& source)
{
    const QString text = withoutComments(source);
    std::vector<Rule> rules;
    qsizetype at = 0;
    while (at < text.size()) {
        const qsizetype open = text.indexOf(QLatin1Char('{'), at);
        // When no "{" is left, the length of -1 takes the rest of the text.
        const QString head = QStringView(text).mid(at, open < 0 ? -1 : open - at).trimmed().toString();
        if (head.startsWith(QLatin1Char('@'))) {
            // "@namespace ...;" ends at its ";", "@media ... { }" with its block.
            const qsizetype semicolon = text.indexOf(QLatin1Char(';'), at);
            logger().warn(QStringLiteral("skipped the at-rule '{0}'"), head.section(QLatin1Char(' '), 0, 0));
            // A ";" counts only if it comes before the next "{". In "@media x { A { b: 1; } }" the
            // first ";" lies inside the block, so the whole block is skipped, inner rules
            // included.
            at = semicolon >= 0 && (open < 0 || semicolon < open) ? semicolon + 1
                 : open >= 0                                      ? endOfBlock(text, open)
                                                                  : text.size();
            continue;
        }
        // Text after the last block opens no rule and is ignored.
        if (open < 0)
            break;
        const qsizetype close = text.indexOf(QLatin1Char('}'), open + 1);
        // A block that is never closed runs to the end of the text, and its declarations are still
        // read.
        const qsizetype end = close < 0 ? text.size() : close;
        const auto declarations = declarationsOf(QStringView(text).mid(open + 1, end - open - 1));
        // Each selector in the list gets its own rule with a copy of the declarations: "Group,
        // .title { color: red }" gives two rules. One unsupported selector does not discard the
        // others.
        for (const QStringView part : QStringView(head).split(u',')) {
            const QString selector = part.trimmed().toString();
            if (!isSelector(selector)) {
                logger().warn(QStringLiteral("skipped the selector '{0}'"), selector);
                continue;
            }
            rules.push_back({selector, declarations});
        }
        at = end + 1;
    }
    return rules;
}

} // namespace tk
