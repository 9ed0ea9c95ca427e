/*
 * Checks the text form of localized fields, a row of units such as {zh=...}{fr=...}, in both
 * directions. Reading splits the text into LocalizationItem objects and either raises an error at
 * the first bad unit or, in lenient mode, logs a warning and goes on; writing turns a list back
 * into text. Braces inside a content are doubled in the text form and single in the items. Which
 * locales reading accepts depends on a static locale array that some tests replace, so tests
 * relying on the default must start with it in place.
 */
#include "os/kernel/util/LocalizationItem.h"

#include "os/kernel/KernelTestSupport.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/Class.h"
#include "rt/core/Error.h"
#include "rt/log/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using os::kernel::util::LocalizationItem;

using LocalizationItemTest = kerneltest::KernelTest;

// "zh=标题|fr=Titre"
QString describe(const rt::IListPtr& items)
{
    QStringList units;
    for (int i = 0; i < items->length(); ++i) {
        // The item is used without a check, so the list may hold nothing but LocalizationItem
        // objects.
        const auto item = items->getItemAt(i).as<LocalizationItem>();
        units.append(item->locale() + QLatin1Char('=') + item->content());
    }
    return units.join(QLatin1Char('|'));
}

// Builds items without going through the reader, so a list can hold locales that reading would
// refuse, such as an empty one.
rt::IListPtr listOf(std::initializer_list<std::pair<QString, QString>> units)
{
    auto list = rt::ArrayList::create();
    for (const auto& [locale, content] : units)
        list->addItem(rt::Value(LocalizationItem::create(locale, content)));
    return list;
}

TEST_F(LocalizationItemTest, ReadsUnitsInOrder)
{
    // Doubled braces are taken in pairs from the left. In {zh=a}}}{fr={{} the first two closing
    // braces give one literal brace and the third ends the unit; then the doubled opening brace
    // becomes the content of fr. The first '=' splits locale from content, both are trimmed, and
    // later '=' signs belong to the content. Repeated locales are kept.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("{zh=标题}{fr=Titre}"), QStringLiteral("zh=标题|fr=Titre")},
        {QStringLiteral(" \r\n\t{zh=标题}\n\f {fr=Titre} \n"), QStringLiteral("zh=标题|fr=Titre")},
        {"{zh=a{{b}}}", "zh=a{b}"},
        {"{zh=}}}", "zh=}"},
        {"{zh=a}}}{fr={{}", "zh=a}|fr={"},
        {"{ zh = x = y }", "zh=x = y"},
        {"{zh=}", "zh="},
        {"{zh=a}{zh=b}", "zh=a|zh=b"},
        {"", ""},
        {QString(), ""},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(describe(LocalizationItem::stringToLocalizationItems(text)), expected) << text.toStdString();
}

// Each bad text: the strict error, and what lenient reading keeps and warns.
TEST_F(LocalizationItemTest, StrictReadingRaisesAndLenientReadingWarnsAndSkips)
{
    // The field kept is in the form that describe gives. For {zh=a{b} strict reading stops at the
    // lone brace, while lenient reading keeps it as part of the content.
    struct Case {
        QString text;
        QString error;
        QString kept;
        QString warning;
    };
    const Case cases[] = {
        {"{en=x}{zh=好}", "Invalid locale: en in: en=x", "zh=好", "Invalid locale: en in: en=x"},
        {"{ZH=x}", "Invalid locale: ZH in: ZH=x", "", "Invalid locale: ZH in: ZH=x"},
        {"x{zh=a}", "Unit must start with '{': x", "zh=a", "Non space char between units are skipped: x"},
        {"{zh=a}, {fr=b}", "Unit must start with '{': {zh=a},", "zh=a|fr=b",
         "Non space char between units are skipped: {zh=a},"},
        {"{zh=a{b}", "Invalid format, '{' is not allowed in unit: zh=a{", "zh=a{b",
         "Invalid format, '{' is not allowed in unit, however it is not filtered zh=a{"},
        {"{zh=a}{fr=b", "Ending '}' is not found: {fr=b", "zh=a", "Ending '}' is not found, skip{fr=b"},
        {"{zh}{fr=b}", "'=' is not found: zh", "fr=b", "'=' is not found, skip:zh"},
    };
    for (const Case& c : cases) {
        try {
            // Strict reading is the default, so leaving out the second argument must raise the
            // error.
            LocalizationItem::stringToLocalizationItems(c.text);
            ADD_FAILURE() << "no error for " << c.text.toStdString();
        } catch (const rt::Error& e) {
            EXPECT_EQ(e.message(), c.error);
        }
        // Created after the strict call, so the count below covers the lenient reading alone: one
        // warning for one fault.
        rt::LogCapture log;
        EXPECT_EQ(describe(LocalizationItem::stringToLocalizationItems(c.text, false)), c.kept) << c.text.toStdString();
        ASSERT_EQ(log.records().size(), 1u) << c.text.toStdString();
        EXPECT_EQ(log.records()[0].category, "LocalizationItem");
        EXPECT_EQ(log.records()[0].level, rt::LogLevel::Warn);
        EXPECT_EQ(log.records()[0].message, c.warning);
    }
}

TEST_F(LocalizationItemTest, PlaceholdersInAFieldReachTheLogAsWritten)
{
    rt::LogCapture log;
    // The doubled braces shrink to {0}, which looks like a log placeholder. The message must show
    // it as it is and not fill it in.
    LocalizationItem::stringToLocalizationItems("{xx={{0}}}", false);
    EXPECT_EQ(log.messages(), QStringList{"Invalid locale: xx in: xx={0}"});
}

TEST_F(LocalizationItemTest, AGivenTargetIsEmptiedFilledAndKeepsWhatWasReadBeforeAnError)
{
    const rt::IListPtr target = listOf({{"de", "alt"}});
    // The result is the given list itself. Its old German item is gone, since the list is emptied
    // before reading begins.
    EXPECT_EQ(LocalizationItem::stringToLocalizationItems("{zh=a}", true, target), target);
    EXPECT_EQ(describe(target), "zh=a");

    EXPECT_THROW(LocalizationItem::stringToLocalizationItems("{fr=b}{en=c}{es=d}", true, target), rt::Error);
    // Reading stops at en, which is not a valid locale: fr was already added, es is never reached,
    // and the zh item from before was cleared.
    EXPECT_EQ(describe(target), "fr=b");

    // Even a null text empties the target, so no items of an earlier reading stay behind.
    EXPECT_EQ(LocalizationItem::stringToLocalizationItems(QString(), true, target), target);
    EXPECT_EQ(target->length(), 0);
}

TEST_F(LocalizationItemTest, WritesItemsWithALocaleAndAContentOnly)
{
    // Empty and blank contents are skipped, as are the empty locale and the one-letter e. Korean
    // is written although the default array lacks it, so writing does not consult that array.
    // Spaces around a content are written as they are; only reading trims them.
    const rt::IListPtr items =
        listOf({{"zh", "a{b}"}, {"fr", ""}, {"es", " \t"}, {"e", "x"}, {"", "y"}, {"de", " Titel "}, {"ko", "제목"}});
    const QString text = LocalizationItem::localizationItemsToString(items);
    EXPECT_EQ(text, QStringLiteral("{zh=a{{b}}}{de= Titel }{ko=제목}"));
    EXPECT_EQ(LocalizationItem::localizationItemsToString(nullptr), "");

    // What the writer gives back reads as the same items (contents trimmed).
    LocalizationItem::setLocaleArray({"zh", "de", "ko"});
    // Strict reading would raise an error for ko under the default array, which is why the array
    // was replaced first.
    EXPECT_EQ(describe(LocalizationItem::stringToLocalizationItems(text)), QStringLiteral("zh=a{b}|de=Titel|ko=제목"));
}

TEST_F(LocalizationItemTest, LocaleArrayDecidesWhichLocalesAreValid)
{
    EXPECT_EQ(LocalizationItem::localeArray(), QStringList({"fr", "de", "es", "zh"}));
    EXPECT_TRUE(LocalizationItem::localeValid("zh"));
    // The comparison is exact, unlike LocaleUtils::match, which ignores case.
    EXPECT_FALSE(LocalizationItem::localeValid("ZH"));
    EXPECT_FALSE(LocalizationItem::localeValid("en"));
    EXPECT_FALSE(LocalizationItem::localeValid(""));

    // The new array replaces the old one and is not added to it, so zh becomes invalid.
    LocalizationItem::setLocaleArray({"en", "ja"});
    EXPECT_TRUE(LocalizationItem::localeValid("en"));
    EXPECT_FALSE(LocalizationItem::localeValid("zh"));
    EXPECT_EQ(describe(LocalizationItem::stringToLocalizationItems("{en=x}{ja=y}")), "en=x|ja=y");
    // Takes one unit without its outer braces. In lenient mode a refused unit gives null, so
    // callers must check the result.
    EXPECT_EQ(LocalizationItem::fieldStringToLocalizationItem("zh=x", false), nullptr);
}

TEST_F(LocalizationItemTest, CheckRepeatLocaleNamesTheLastRepeatedItem)
{
    // zh repeats at the third item and fr at the fourth; the later repeat overwrites the earlier
    // one in the answer.
    EXPECT_EQ(LocalizationItem::checkRepeatLocale(listOf({{"zh", "1"}, {"fr", "2"}, {"zh", "3"}, {"fr", "4"}})),
              "frDuplicated!");
    EXPECT_EQ(LocalizationItem::checkRepeatLocale(listOf({{"zh", "1"}, {"fr", "2"}, {"zh", "3"}})), "zhDuplicated!");
    EXPECT_EQ(LocalizationItem::checkRepeatLocale(listOf({{"zh", "1"}, {"fr", "2"}})), "");
    EXPECT_EQ(LocalizationItem::checkRepeatLocale(nullptr), "");
}

TEST_F(LocalizationItemTest, BracesAreDoubled)
{
    // Each brace is doubled on its own, whether or not it has a partner, so that reading can undo
    // it.
    EXPECT_EQ(LocalizationItem::aloneBranceToDouble("a{b}c}"), "a{{b}}c}}");
    EXPECT_EQ(LocalizationItem::aloneBranceToDouble(""), "");
}

TEST_F(LocalizationItemTest, IsAClassOfTheRegistry)
{
    // The registry finds the class with a dot or with a double colon before its name. The
    // arguments go in as locale, then content; without arguments the locale is an empty text.
    const auto item = rt::ClassRegistry::instance().get("os.kernel.util.LocalizationItem").newInstance({"zh", "好"});
    EXPECT_EQ(item->readProperty("locale").toString(), "zh");
    EXPECT_EQ(item->readProperty("content").toString(), QStringLiteral("好"));
    const auto empty = rt::ClassRegistry::instance().get("os.kernel.util::LocalizationItem").newInstance();
    EXPECT_EQ(empty->readProperty("locale").toString(), "");
}

} // namespace
