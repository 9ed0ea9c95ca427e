/*
 * Converts between the text of a localized field and a list of items. stringToLocalizationItems
 * scans the text one character at a time, undoes doubled braces and hands each finished body to
 * fieldStringToLocalizationItem, which splits it and checks the locale; localizationItemsToString
 * writes a list back with the braces doubled again. Problems found in reading go through fault,
 * where the strict flag chooses between an exception and a warning, so the code after a fault call
 * is the lenient path. The allowed locales are shared by the whole process and are consulted on
 * reading, not on writing.
 */
#include "os/kernel/util/LocalizationItem.h"

#include "os/kernel/util/StringUtils.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/Class.h"
#include "rt/core/Error.h"
#include "rt/log/Log.h"
#include "rt/core/Singletons.h"

namespace os::kernel::util {

RT_DEFINE_CLASS(LocalizationItem, "os.kernel.util::LocalizationItem", b)
{
    b.base<rt::Object>()
        .property("locale", &LocalizationItem::locale, &LocalizationItem::setLocale)
        .property("content", &LocalizationItem::content, &LocalizationItem::setContent)
        .factory([](const rt::ValueList& args) -> rt::ObjectPtr {
            // A missing or undefined argument counts as empty text, in line with the C++ defaults.
            const auto text = [&](std::size_t i) {
                return i < args.size() && !args[i].isUndefined() ? args[i].toString() : QStringLiteral("");
            };
            return LocalizationItem::create(text(0), text(1));
        });
}

namespace {

const rt::Logger& logger()
{
    static const rt::Logger log = rt::Log::getLogger(QStringLiteral("LocalizationItem"));
    return log;
}

QStringList& allowedLocales()
{
    static std::unique_ptr<QStringList> locales;
    if (!locales) {
        locales = std::make_unique<QStringList>(
            QStringList{QStringLiteral("fr"), QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("zh")});
        // After this callback the next use starts again from the four defaults, so a list given to
        // setLocaleArray does not outlast it.
        rt::Singletons::onCreated([] { locales.reset(); });
    }
    return *locales;
}

// A strict reader raises the fault, a lenient one writes `warning` (which
// may word it differently) and carries on.
void fault(bool strict, const QString& message, const QString& warning, const QString& excerpt)
{
    if (strict)
        throw rt::Error(message + excerpt);
    // The excerpt travels as a log argument, which keeps the field's own braces out of the message
    // pattern.
    logger().warn(warning + QStringLiteral("{0}"), excerpt);
}

bool isWhiteSpace(QChar c)
{
    return StringUtils::isWhiteSpace(QString(c));
}

} // namespace

LocalizationItem::LocalizationItem(QString locale, QString content)
    : m_locale(std::move(locale)), m_content(std::move(content))
{
}

std::shared_ptr<LocalizationItem> LocalizationItem::create(QString locale, QString content)
{
    return rt::make<LocalizationItem>(std::move(locale), std::move(content));
}

QStringList LocalizationItem::localeArray()
{
    return allowedLocales();
}

void LocalizationItem::setLocaleArray(const QStringList& locales)
{
    // Affects later checks only; items already read keep their locales.
    allowedLocales() = locales;
}

rt::IListPtr LocalizationItem::stringToLocalizationItems(const QString& text, bool strict, const rt::IListPtr& target)
{
    rt::IListPtr items = target ? target : rt::ArrayList::create();
    // Emptied before the null test, so a null text clears a given target too.
    items->removeAll();
    if (text.isNull())
        return items;

    // Outside a unit only white space and "{" are expected; inside, everything up to a lone "}"
    // belongs to the body.
    bool inside = false;
    qsizetype unitStart = -1; // the "{" of the unit opened last
    QString body;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        const bool doubled = i + 1 < n && text[i + 1] == c;
        if (!inside) {
            if (isWhiteSpace(c))
                continue;
            if (c == QLatin1Char('{')) {
                inside = true;
                unitStart = i;
                body.clear();
                continue;
            }
            // The excerpt reaches back to the last opened unit, or to the start of the text when
            // there was none. In "{fr=a}x" the "x" is at 6 and the unit at 0, so all seven
            // characters are shown.
            const qsizetype from = unitStart < 0 ? 0 : unitStart;
            fault(strict, QStringLiteral("Unit must start with '{': "),
                  QStringLiteral("Non space char between units are skipped: "), text.mid(from, i - from + 1));
        } else if (c == QLatin1Char('}')) {
            // Pairs are taken from the left, so in "{zh=a{{b}}}" the first two of the three
            // closing braces give one "}" and the third ends the unit, leaving the body "zh=a{b}".
            if (doubled) {
                body += c;
                ++i;
                continue;
            }
            inside = false;
            // In lenient reading a rejected body comes back as null and adds nothing.
            if (auto item = fieldStringToLocalizationItem(body, strict))
                items->addItem(rt::Value(item));
        } else if (c == QLatin1Char('{')) {
            if (doubled) {
                body += c;
                ++i;
                continue;
            }
            // Kept in lenient reading: the writer doubles it again.
            fault(strict, QStringLiteral("Invalid format, '{' is not allowed in unit: "),
                  QStringLiteral("Invalid format, '{' is not allowed in unit, however it is not filtered "),
                  text.mid(unitStart + 1, i - unitStart));
            body += c;
        } else {
            body += c;
        }
    }
    // A unit is added only at its lone "}", so one still open here is lost. "{zh=a}}" ends this
    // way: its two closing braces read as one literal brace.
    if (inside)
        fault(strict, QStringLiteral("Ending '}' is not found: "), QStringLiteral("Ending '}' is not found, skip"),
              text.mid(unitStart));
    return items;
}

std::shared_ptr<LocalizationItem> LocalizationItem::fieldStringToLocalizationItem(const QString& body, bool strict)
{
    // Later equals signs belong to the content: "zh=a=b" gives the locale "zh" and the content
    // "a=b".
    const qsizetype equals = body.indexOf(QLatin1Char('='));
    if (equals < 0) {
        fault(strict, QStringLiteral("'=' is not found: "), QStringLiteral("'=' is not found, skip:"), body);
        return nullptr;
    }
    const QString locale = StringUtils::trim(body.left(equals));
    const QString content = StringUtils::trim(body.mid(equals + 1));
    // Content is not checked, so "{zh=}" yields an item with an empty text.
    if (localeValid(locale))
        return create(locale, content);
    const QString message = QStringLiteral("Invalid locale: ");
    fault(strict, message, message, locale + QStringLiteral(" in: ") + body);
    return nullptr;
}

QString LocalizationItem::localizationItemsToString(const rt::IListPtr& items)
{
    QString text = QStringLiteral("");
    if (!items)
        return text;
    for (int i = 0; i < items->length(); ++i) {
        const auto item = items->getItemAt(i).as<LocalizationItem>();
        // Blank entries are left out, so reading the written text back can give a shorter list.
        // The locale is judged by its length alone here, not by the allowed list.
        if (!item || item->locale().size() <= 1 || StringUtils::trim(item->content()).isEmpty())
            continue;
        text += QLatin1Char('{') + item->locale() + QLatin1Char('=') + aloneBranceToDouble(item->content()) +
                QLatin1Char('}');
    }
    return text;
}

bool LocalizationItem::localeValid(const QString& locale)
{
    return allowedLocales().contains(locale, Qt::CaseSensitive);
}

QString LocalizationItem::checkRepeatLocale(const rt::IListPtr& items)
{
    if (!items)
        return QStringLiteral("");
    QStringList locales;
    for (int i = 0; i < items->length(); ++i) {
        if (const auto item = items->getItemAt(i).as<LocalizationItem>())
            locales.append(item->locale());
    }
    // Searches from the end: for fr, zh, fr, zh the last entry already has a count of two, and the
    // answer is "zhDuplicated!".
    for (qsizetype i = locales.size() - 1; i >= 0; --i)
        if (locales.count(locales[i]) > 1)
            return locales[i] + QStringLiteral("Duplicated!");
    return QStringLiteral("");
}

QString LocalizationItem::aloneBranceToDouble(const QString& text)
{
    if (text.isNull())
        return text;
    QString doubled;
    // Mirrors the brace handling in stringToLocalizationItems; the two must change together or
    // written fields no longer read back.
    doubled.reserve(text.size());
    for (const QChar c : text) {
        doubled += c;
        if (c == QLatin1Char('{') || c == QLatin1Char('}'))
            doubled += c;
    }
    return doubled;
}

} // namespace os::kernel::util
