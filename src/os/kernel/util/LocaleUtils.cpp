/*
 * Holds one process-wide choice of language and answers the static calls from it. setLanguage is
 * the writer of the language and its flags: it sets the resource manager's chain, updates the
 * state, then calls the listeners. getLocalized and printLocaleInfo read the chain back from the
 * resource manager instead of the stored language, so they do not need setLanguage to have run.
 * The two first-language getters throw until then, while isEnglish and isChinese simply answer
 * false.
 */
#include "os/kernel/util/LocaleUtils.h"

#include "os/kernel/util/ArrayUtils.h"
#include "os/kernel/util/LocalizationItem.h"
#include "os/kernel/util/StringUtils.h"
#include "rt/core/Error.h"
#include "rt/core/Singletons.h"

namespace os::kernel::util {

namespace {

struct State {
    // Null, as opposed to empty, means that no language was chosen yet; the getters test for
    // exactly that.
    QString firstLanguage;
    QString firstLanguageTwoLetter;
    bool english = false;
    bool chinese = false;
    rt::ArrayPtr listeners = rt::Array::create();
};

State& state()
{
    static std::unique_ptr<State> instance;
    if (!instance) {
        instance = std::make_unique<State>();
        // Once this callback has run, the next call builds a state without language, flags or
        // listeners and registers again, so a reference to the old state must not be kept across
        // it.
        rt::Singletons::onCreated([] { instance.reset(); });
    }
    return *instance;
}

[[noreturn]] void raiseNoLanguage()
{
    throw rt::Error(QStringLiteral("Please call LocaleUtils.setLanguage*() to set language. "));
}

} // namespace

rt::ResourceManagerPtr LocaleUtils::RM()
{
    return rt::ResourceManager::getInstance();
}

void LocaleUtils::setLanguage(const QString& locale)
{
    State& s = state();
    if (locale.isNull() || locale == s.firstLanguage)
        return;
    // Chain, language and flags are all settled before the listeners run, so a listener that asks
    // for a text or a flag gets the new language, and one that sets the same locale again returns
    // at once.
    RM()->setLocaleChain(locale == EN_US ? QStringList{EN_US} : QStringList{locale, EN_US});
    s.firstLanguage = locale;
    s.firstLanguageTwoLetter = locale.left(2);
    if (s.firstLanguageTwoLetter.compare(ZH, Qt::CaseInsensitive) == 0) {
        s.chinese = true;
        s.english = false;
    } else if (s.firstLanguageTwoLetter.compare(EN, Qt::CaseInsensitive) == 0) {
        s.chinese = false;
        s.english = true;
    }
    // A listener may add or remove listeners: the ones registered now are called.
    const rt::ValueList listeners = s.listeners->items();
    for (const rt::Value& listener : listeners)
        if (auto function = listener.as<rt::Function>())
            function->call(rt::Value(), {rt::Value(locale)});
}

void LocaleUtils::setLanguageToEnglishUs()
{
    setLanguage(EN_US);
}

void LocaleUtils::addLocaleListener(const std::shared_ptr<rt::Function>& listener)
{
    if (listener)
        state().listeners->push(rt::Value(listener));
}

void LocaleUtils::removeLocaleListener(const std::shared_ptr<rt::Function>& listener)
{
    ArrayUtils::removeItem(state().listeners, rt::Value(listener));
}

bool LocaleUtils::match(const QString& first, const QString& second)
{
    // At equal lengths the first counts as the shorter, and the prefix test becomes a comparison
    // of the whole texts.
    const bool firstIsShorter = first.size() <= second.size();
    return StringUtils::startsWith(firstIsShorter ? second : first, firstIsShorter ? first : second, false);
}

QString LocaleUtils::getFirstLanguage()
{
    if (state().firstLanguage.isNull())
        raiseNoLanguage();
    return state().firstLanguage;
}

QString LocaleUtils::getFirstLanguageTwoLetter()
{
    if (state().firstLanguage.isNull())
        raiseNoLanguage();
    return state().firstLanguageTwoLetter;
}

QString LocaleUtils::getServerDefaultGeneric()
{
    return QStringLiteral("EN");
}

QString LocaleUtils::getLocalized(const QString& defaultText, const QString& field)
{
    if (field.isNull())
        return defaultText;
    // Parsed at the first chain locale that needs it and kept for the rest; when English leads the
    // chain the field is not read at all.
    rt::IListPtr items;
    for (const QString& locale : RM()->localeChain()) {
        if (match(locale, getServerDefaultGeneric()))
            return defaultText;
        if (!items)
            items = LocalizationItem::stringToLocalizationItems(field, false);
        for (int i = 0; i < items->length(); ++i) {
            const auto item = items->getItemAt(i).as<LocalizationItem>();
            // Matching by prefix lets a "zh" unit serve both "zh_CN" and "zh_TW".
            if (item && match(item->locale(), locale))
                return item->content();
        }
    }
    return defaultText;
}

bool LocaleUtils::isEnglish()
{
    return state().english;
}

bool LocaleUtils::isChinese()
{
    return state().chinese;
}

QString LocaleUtils::printLocaleInfo()
{
    return QStringLiteral("Locale: ") + RM()->localeChain().join(QLatin1Char(','));
}

} // namespace os::kernel::util
