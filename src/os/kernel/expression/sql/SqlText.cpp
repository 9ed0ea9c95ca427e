/*
 * Turns names, values and option words into pieces of SQL text. Identifiers and ordinary texts are
 * quoted with inner quotes doubled, while option words are normalised and matched against short
 * fixed lists, so that free text never passes as a keyword. A text passes through literal()
 * unquoted only if the small checkers at the top accept the whole of it. Nothing is kept between
 * calls except the logger and the list of aggregates.
 */
#include "os/kernel/expression/sql/SqlText.h"

#include "rt/log/Log.h"

#include <QRegularExpression>
#include <QStringList>

namespace os::kernel::expression::sql {

namespace {
const rt::Logger& logger()
{
    static const rt::Logger log = rt::Log::getLogger(QStringLiteral("os.kernel.expression.sql"));
    return log;
}

// Accepts an optional sign, digits, and optionally a point with more digits. So "-12.5" passes,
// while ".5", "5." and "1e3" do not and end up quoted as text.
bool isDecimal(const QString& text)
{
    qsizetype i = (text.startsWith(u'+') || text.startsWith(u'-')) ? 1 : 0;
    // Moves the shared position past a run of digits and tells whether there was at least one.
    // Only 0 to 9 count, not the digits of other scripts.
    const auto digits = [&text, &i] {
        const qsizetype start = i;
        while (i < text.size() && text[i] >= u'0' && text[i] <= u'9')
            ++i;
        return i > start;
    };
    if (!digits())
        return false;
    if (i < text.size() && text[i] == u'.') {
        ++i;
        if (!digits())
            return false;
    }
    // The whole text must be used up: "12abc" stops at position 2 and fails.
    return i == text.size();
}

// A single-quoted text in which every inner quote stands doubled.
bool isQuoted(const QString& text)
{
    // The length is checked because a single quote on its own both starts and ends with a quote.
    if (text.size() < 2 || !text.startsWith(u'\'') || !text.endsWith(u'\''))
        return false;
    for (qsizetype i = 1; i < text.size() - 1; ++i) {
        if (text[i] != u'\'')
            continue;
        // A quote just before the closing one has no partner inside the text, so 'a'' fails,
        // whereas 'it''s' passes.
        if (i + 1 >= text.size() - 1 || text[i + 1] != u'\'')
            return false;
        // Steps over the second quote of the pair, so that it is not taken as the start of
        // another.
        ++i;
    }
    return true;
}

bool isCompleteLiteral(const QString& text)
{
    if (text.compare(u"true", Qt::CaseInsensitive) == 0 || text.compare(u"false", Qt::CaseInsensitive) == 0)
        return true;
    return isDecimal(text) || isQuoted(text);
}

void setValid(bool* valid, bool value)
{
    if (valid)
        *valid = value;
}
} // namespace

QString SqlText::identifier(const QString& name)
{
    QString quoted = name;
    // The name my"col becomes "my""col", so an inner quote cannot end the identifier early.
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString SqlText::literal(const rt::Value& value)
{
    if (value.isNullish())
        return NULL_LITERAL;
    if (value.isNumber() || value.isBoolean())
        return value.toString();
    const QString text = value.toString();
    // Only the bare word counts as null; the text 'null' with its quotes goes on and stays a
    // quoted text.
    if (text.isEmpty() || text.compare(NULL_LITERAL, Qt::CaseInsensitive) == 0)
        return NULL_LITERAL;
    // A text holding 42 is written as the number 42, without quotes.
    if (isCompleteLiteral(text))
        return text;
    QString quoted = text;
    // The text it's becomes 'it''s'.
    quoted.replace(u'\'', QStringLiteral("''"));
    return u'\'' + quoted + u'\'';
}

QString SqlText::aggregateName(const QString& name)
{
    static const QStringList aggregates{QStringLiteral("SUM"), QStringLiteral("AVG"), QStringLiteral("MIN"),
                                        QStringLiteral("MAX"), QStringLiteral("COUNT")};
    const QString upper = name.toUpper();
    if (aggregates.contains(upper))
        return upper;
    logger().warn(QStringLiteral("function {0} is no aggregate: rendered as null"), rt::Value(name));
    return QString();
}

QString SqlText::sortOrder(const QString& sort, bool* valid)
{
    setValid(valid, true);
    const QStringList words = sort.toUpper().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    // Must come before the words are indexed: an empty or blank sort has no first word, and counts
    // as valid.
    if (words.isEmpty())
        return QString();
    const bool direction = words[0] == u"ASC" || words[0] == u"DESC";
    // Only one or three words can pass, so "desc nulls last" gives "DESC NULLS LAST" and "DESC
    // NULLS" is refused.
    const bool nulls = words.size() == 1 ||
                       (words.size() == 3 && words[1] == u"NULLS" && (words[2] == u"FIRST" || words[2] == u"LAST"));
    if (direction && nulls)
        return words.join(u' ');
    logger().warn(QStringLiteral("sort {0} is no sort order: left out"), rt::Value(sort));
    setValid(valid, false);
    return QString();
}

QString SqlText::joinWord(const QString& join, bool* valid)
{
    setValid(valid, true);
    // Spaces around the word and its case do not matter: " or " gives "OR".
    const QString upper = join.trimmed().toUpper();
    if (upper.isEmpty() || upper == u"AND")
        return QStringLiteral("AND");
    if (upper == u"OR")
        return upper;
    logger().warn(QStringLiteral("join {0} is neither AND nor OR: AND used"), rt::Value(join));
    setValid(valid, false);
    return QStringLiteral("AND");
}

} // namespace os::kernel::expression::sql
