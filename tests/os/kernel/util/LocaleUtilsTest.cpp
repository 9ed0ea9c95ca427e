/*
 * Checks how the current language is chosen, announced and used to pick a localized text.
 * LocaleUtils is reached through static calls, so its language, flags and listeners are shared by
 * the whole process, and the expectations hold only when a test begins with no language and no
 * listeners. setLanguage updates the locale chain of the resource manager, then the listeners hear
 * the new locale, and getLocalized walks that same chain to find a matching unit in a field.
 */
#include "os/kernel/util/LocaleUtils.h"

#include "os/kernel/KernelTestSupport.h"
#include "rt/core/Error.h"
#include "rt/events/Event.h"
#include "rt/log/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using os::kernel::util::LocaleUtils;

using LocaleUtilsTest = kerneltest::KernelTest;

// Reads the chain back from the resource manager itself, so the tests see what setLanguage really
// stored there.
QStringList chain()
{
    return LocaleUtils::RM()->localeChain();
}

// Makes a listener that logs "name:locale". It holds the list by reference, so the list must
// outlive the registration. Each call returns a new function object, and two recorders with the
// same name are still different listeners.
std::shared_ptr<rt::Function> recorder(QStringList& calls, const QString& name)
{
    return rt::Function::of([&calls, name](const rt::ValueList& args) {
        calls.append(name + QLatin1Char(':') + args.at(0).toString());
        return rt::Value();
    });
}

TEST_F(LocaleUtilsTest, NoLanguageUntilOneIsSet)
{
    EXPECT_FALSE(LocaleUtils::isChinese());
    EXPECT_FALSE(LocaleUtils::isEnglish());
    // Both getters have the same signature, so one loop can check that they fail with the same
    // message, including its trailing space.
    for (const auto& get : {&LocaleUtils::getFirstLanguage, &LocaleUtils::getFirstLanguageTwoLetter}) {
        try {
            get();
            ADD_FAILURE() << "no error";
        } catch (const rt::Error& e) {
            EXPECT_EQ(e.message(), "Please call LocaleUtils.setLanguage*() to set language. ");
        }
    }
    // The chain already holds en_US before any language is set, although the language getters
    // refuse to answer.
    EXPECT_EQ(LocaleUtils::printLocaleInfo(), "Locale: en_US");
    EXPECT_EQ(LocaleUtils::getServerDefaultGeneric(), "EN");
}

TEST_F(LocaleUtilsTest, SetLanguageSetsTheChainTheFlagsAndTellsListeners)
{
    // The state expected after one setLanguage call. The flags carry over: fr follows zh_CN and
    // still counts as Chinese, and de_DE follows en_US and still counts as English. Case is
    // ignored for the flags, so ZH_tw is Chinese, but the locale is stored as written. en_US is
    // put behind other languages and is not doubled when it is the language itself.
    struct Step {
        QString locale;
        QStringList chain;
        QString twoLetters;
        bool chinese, english;
    };
    // Steps run in order: a language that is neither keeps both flags.
    const Step steps[] = {
        {"zh_CN", {"zh_CN", "en_US"}, "zh", true, false}, {"fr", {"fr", "en_US"}, "fr", true, false},
        {"en_US", {"en_US"}, "en", false, true},          {"de_DE", {"de_DE", "en_US"}, "de", false, true},
        {"ZH_tw", {"ZH_tw", "en_US"}, "ZH", true, false}, {"EN_GB", {"EN_GB", "en_US"}, "EN", false, true},
    };
    QStringList calls;
    LocaleUtils::addLocaleListener(recorder(calls, "a"));
    for (const Step& step : steps) {
        LocaleUtils::setLanguage(step.locale);
        EXPECT_EQ(chain(), step.chain) << step.locale.toStdString();
        EXPECT_EQ(LocaleUtils::getFirstLanguage(), step.locale);
        EXPECT_EQ(LocaleUtils::getFirstLanguageTwoLetter(), step.twoLetters);
        EXPECT_EQ(LocaleUtils::isChinese(), step.chinese) << step.locale.toStdString();
        EXPECT_EQ(LocaleUtils::isEnglish(), step.english) << step.locale.toStdString();
        // takeFirst removes the entry, so the next check proves that the listener ran exactly once
        // for this step.
        EXPECT_EQ(calls.takeFirst(), "a:" + step.locale);
        EXPECT_TRUE(calls.isEmpty());
    }
    EXPECT_EQ(LocaleUtils::printLocaleInfo(), "Locale: EN_GB,en_US");
}

TEST_F(LocaleUtilsTest, TheSameLanguageOrNoneChangesNothing)
{
    QStringList calls;
    LocaleUtils::addLocaleListener(recorder(calls, "a"));
    int chainChanges = 0;
    LocaleUtils::RM()->addEventListener(rt::Event::CHANGE,
                                        rt::Listener::function([&](const rt::EventPtr&) { ++chainChanges; }));
    // A null locale is ignored both before a language is set and after, and so is setting zh_CN
    // again. Of these four calls only the first zh_CN may reach the listener and change the chain.
    LocaleUtils::setLanguage(QString());
    LocaleUtils::setLanguage("zh_CN");
    LocaleUtils::setLanguage("zh_CN");
    LocaleUtils::setLanguage(QString());
    EXPECT_EQ(calls, QStringList{"a:zh_CN"});
    EXPECT_EQ(chainChanges, 1);
    EXPECT_EQ(LocaleUtils::getFirstLanguage(), "zh_CN");

    LocaleUtils::setLanguageToEnglishUs();
    // English is also the fallback, so the chain has one entry and not en_US twice.
    EXPECT_EQ(chain(), QStringList{"en_US"});
    EXPECT_TRUE(LocaleUtils::isEnglish());
}

TEST_F(LocaleUtilsTest, ListenersAreCalledInOrderDuplicatesIncluded)
{
    QStringList calls;
    const auto a = recorder(calls, "a");
    const auto b = recorder(calls, "b");
    LocaleUtils::addLocaleListener(a);
    LocaleUtils::addLocaleListener(b);
    LocaleUtils::addLocaleListener(a);
    LocaleUtils::setLanguage("fr");
    EXPECT_EQ(calls, QStringList({"a:fr", "b:fr", "a:fr"}));

    calls.clear();
    LocaleUtils::removeLocaleListener(a); // its first registration only
    // This is a new function that was never registered; removing it must leave the list as it is.
    LocaleUtils::removeLocaleListener(recorder(calls, "never added"));
    LocaleUtils::setLanguage("de");
    EXPECT_EQ(calls, QStringList({"b:de", "a:de"}));
}

TEST_F(LocaleUtilsTest, ListenersThatChangeTheListDoNotDisturbTheCall)
{
    QStringList calls;
    const auto late = recorder(calls, "late");
    // Declared before it is assigned so that the lambda can refer to itself. It is captured by
    // reference, so the function does not own itself.
    std::shared_ptr<rt::Function> once;
    once = rt::Function::of([&](const rt::ValueList&) {
        calls.append("once");
        LocaleUtils::removeLocaleListener(once);
        LocaleUtils::addLocaleListener(late);
        return rt::Value();
    });
    LocaleUtils::addLocaleListener(once);
    LocaleUtils::setLanguage("fr");
    LocaleUtils::setLanguage("de");
    // During the call for fr the listener removes itself and adds another. The new one is not
    // called for fr any more, only for de, so a running round keeps to the listeners it started
    // with.
    EXPECT_EQ(calls, QStringList({"once", "late:de"}));
    once.reset();
}

TEST_F(LocaleUtilsTest, MatchComparesTheShorterAsAPrefixWithoutCase)
{
    // The shorter text decides how much is compared: EN against en_US looks at two letters and
    // matches, while zh_CN and zh_TW have equal length and differ. An empty text would be a prefix
    // of everything, yet it must match nothing.
    struct Case {
        const char* first;
        const char* second;
        bool expected;
    };
    const Case cases[] = {
        {"EN", "en_US", true},     {"en_US", "EN", true},    {"zh", "zh_TW", true}, {"es", "EN", false},
        {"zh_CN", "zh_TW", false}, {"ZH_cn", "zh_CN", true}, {"", "en", false},     {"en", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LocaleUtils::match(c.first, c.second), c.expected) << c.first << " " << c.second;
    EXPECT_FALSE(LocaleUtils::match(QString(), "en"));
}

TEST_F(LocaleUtilsTest, GetLocalizedFollowsTheChain)
{
    // The first chain entry that can answer wins. English stands for the default text, so en_US
    // before zh_CN gives Title although a Chinese unit exists. With de, fr the search passes de
    // and finds Titre. A unit that is present but empty counts as found and gives an empty text,
    // not the default.
    struct Case {
        QStringList chain;
        QString field;
        QString expected;
    };
    const QString title = QStringLiteral("{zh=标题}{fr=Titre}");
    const Case cases[] = {
        {{"zh_CN", "en_US"}, title, QStringLiteral("标题")},
        {{"zh_CN", "en_US"}, "{fr=Titre}", "Title"},
        {{"en_US"}, title, "Title"},
        {{"en_US", "zh_CN"}, title, "Title"},
        {{"fr_FR", "en_US"}, title, "Titre"},
        {{"de", "fr"}, title, "Titre"},
        {{"zh_TW"}, "{fr=Titre}", "Title"},
        {{}, title, "Title"},
        {{"zh_CN", "en_US"}, "{zh=}{fr=Titre}", ""},
        {{"zh_CN", "en_US"}, QString(), "Title"},
        {{"zh_CN", "en_US"}, "", "Title"},
    };
    for (const Case& c : cases) {
        // Sets the chain directly, because cases such as an empty chain or en_US before zh_CN do
        // not come out of setLanguage.
        LocaleUtils::RM()->setLocaleChain(c.chain);
        EXPECT_EQ(LocaleUtils::getLocalized("Title", c.field), c.expected)
            << c.chain.join(QLatin1Char(',')).toStdString() << " " << c.field.toStdString();
    }
}

TEST_F(LocaleUtilsTest, GetLocalizedReadsTheFieldLeniently)
{
    // Must exist before the call whose warning it is to catch.
    rt::LogCapture log;
    LocaleUtils::setLanguage("zh_CN");
    EXPECT_EQ(LocaleUtils::getLocalized("Title", QStringLiteral("{en=Title}{zh=标题}")), QStringLiteral("标题"));
    EXPECT_TRUE(log.contains("Invalid locale: en in: en=Title"));
    // The unit is never closed, so it is dropped and the default text is used.
    EXPECT_EQ(LocaleUtils::getLocalized("Title", QStringLiteral("{zh=标题")), "Title");
}

} // namespace
