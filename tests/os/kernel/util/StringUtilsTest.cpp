/*
 * Pins down how the kernel's text helpers treat edge cases: null against empty text, markers
 * without a partner, limits too small to use and indexes out of range. Most tests call a static
 * helper and compare its result directly. The template tests go through a fixture that puts a
 * context object into the kernel, because names in a template are looked up there when no source
 * is passed. The random test swaps the process's number generator for fixed draws and has to put
 * it back before its locals die.
 */
#include "os/kernel/util/StringUtils.h"

#include "os/kernel/KernelTestSupport.h"
#include "os/kernel/core/Core.h"
#include "os/kernel/lang/Variant.h"
#include "rt/core/Error.h"
#include "rt/core/PlainObject.h"
#include "rt/system/Random.h"

#include <gtest/gtest.h>

namespace {

using os::kernel::core::Core;
using os::kernel::util::StringUtils;

// A default-constructed QString is null, while "" gives a text that is empty but not null.
// QString's == treats the two as equal, so the tests ask isNull() wherever the difference counts.
const QString absent;

TEST(StringUtils, IsJsonLooksAtTheEndsOnly)
{
    EXPECT_TRUE(StringUtils::isJson("{}"));
    // The content is not parsed: an opening brace at the front and a closing one at the end are
    // enough.
    EXPECT_TRUE(StringUtils::isJson("{not json}"));
    // A single brace cannot serve as both ends, so one-character texts fail.
    EXPECT_FALSE(StringUtils::isJson("{"));
    EXPECT_FALSE(StringUtils::isJson("}"));
    EXPECT_FALSE(StringUtils::isJson(""));
    EXPECT_FALSE(StringUtils::isJson(absent));
    // Nothing is trimmed first, so a blank outside the braces is already a mismatch.
    EXPECT_FALSE(StringUtils::isJson(" {}"));
    EXPECT_FALSE(StringUtils::isJson("{} "));
    EXPECT_FALSE(StringUtils::isJson("[1,2]"));
}

TEST(StringUtils, StartsWithAndEndsWith)
{
    EXPECT_TRUE(StringUtils::startsWith("ABC", "ab", false));
    EXPECT_FALSE(StringUtils::startsWith("ABC", "ab"));
    EXPECT_TRUE(StringUtils::startsWith("rtmp://host", "rtmp://"));
    // An empty prefix never matches here, not even against an empty text. QString::startsWith
    // would answer true, so the two are not interchangeable.
    EXPECT_FALSE(StringUtils::startsWith("ABC", ""));
    EXPECT_FALSE(StringUtils::startsWith("", ""));
    EXPECT_FALSE(StringUtils::startsWith(absent, "a"));
    EXPECT_FALSE(StringUtils::startsWith("a", absent));
    EXPECT_FALSE(StringUtils::startsWith("ab", "abc"));

    EXPECT_TRUE(StringUtils::endsWith("module.SWF", ".swf", false));
    EXPECT_FALSE(StringUtils::endsWith("module.SWF", ".swf"));
    EXPECT_TRUE(StringUtils::endsWith("service.amf", ".amf"));
    EXPECT_FALSE(StringUtils::endsWith("abc", ""));
    EXPECT_FALSE(StringUtils::endsWith("bc", "abc"));
}

TEST(StringUtils, FindVariables)
{
    // Names come back in order of appearance and repeats are kept, which replaceVariables needs to
    // treat each occurrence.
    EXPECT_EQ(StringUtils::findVariables("${a}-${b.c}-${a}"), QStringList({"a", "b.c", "a"}));
    EXPECT_TRUE(StringUtils::findVariables("${a").isEmpty());
    // Nothing between the markers still counts as a variable, one with an empty name.
    EXPECT_EQ(StringUtils::findVariables("${}"), QStringList({""}));
    EXPECT_EQ(StringUtils::findVariables("}${a}"), QStringList({"a"}));
    // A name ends at the nearest closing marker after its opening one, so nesting is not
    // understood: the inner "${" becomes part of the name and the last "}" is left over.
    EXPECT_EQ(StringUtils::findVariables("${a${b}}"), QStringList({"a${b"}));
    EXPECT_EQ(StringUtils::findVariables("[[x]] [[y]]", "[[", "]]"), QStringList({"x", "y"}));
    EXPECT_TRUE(StringUtils::findVariables(absent).isEmpty());

    // Only the presence of both markers is tested, not their order, so this is true although no
    // name stands between them.
    EXPECT_TRUE(StringUtils::hasVariables("}x${"));
    EXPECT_FALSE(StringUtils::hasVariables("x"));
    EXPECT_FALSE(StringUtils::hasVariables("${x"));
}

// Template variables resolve against the kernel's context unless a source is given.
struct ReplaceVariables : kerneltest::KernelTest {
    void SetUp() override
    {
        KernelTest::SetUp();
        Core::setContext(rt::PlainObject::create({{"profile", "phone"}, {"os", "android"}}));
    }
};

TEST_F(ReplaceVariables, ResolvesDottedNamesAgainstTheKernelContext)
{
    EXPECT_EQ(StringUtils::replaceVariables("${profile}/${os}"), "phone/android");
    // The dotted name is walked step by step: "network" gives the nested object, then "name" gives
    // "wifi".
    Core::context()->writeProperty("network", rt::PlainObject::create({{"name", "wifi"}}));
    EXPECT_EQ(StringUtils::replaceVariables("http://${network.name}.${os}/"), "http://wifi.android/");
    EXPECT_EQ(StringUtils::replaceVariables("${profile}-${profile}"), "phone-phone");
    // A name that leads nowhere becomes empty text. This also holds when the path tries to go on
    // through a plain string, as "os.none" does through "android".
    EXPECT_EQ(StringUtils::replaceVariables("${missing}|${os.none}"), "|");
    EXPECT_EQ(StringUtils::replaceVariables("no variables"), "no variables");
    // Null stays null. The check uses isNull() because comparing with "" would pass for either.
    EXPECT_TRUE(StringUtils::replaceVariables(absent).isNull());
    EXPECT_EQ(StringUtils::replaceVariables(""), "");
}

TEST_F(ReplaceVariables, FalseLikeValuesBecomeNothing)
{
    const auto source = rt::PlainObject::create(
        {{"zero", 0}, {"no", false}, {"nan", std::nan("")}, {"empty", ""}, {"null", nullptr}, {"one", 1.5}});
    // The number 0 vanishes instead of printing as "0", so a template cannot show a zero taken
    // straight from its source. The brackets make the five empty results visible.
    EXPECT_EQ(StringUtils::replaceVariables("[${zero}${no}${nan}${empty}${null}]${one}", rt::Value(source)), "[]1.5");
}

TEST_F(ReplaceVariables, TakesAVariantThroughItsValueAndHonoursMarkers)
{
    // The variant chooses its value by another template: "${os}" is not in the source below,
    // resolves to "android" from the kernel context, and so picks "a.example".
    auto variant = rt::make<os::kernel::lang::Variant>();
    variant->setJson(R"({"variable":"${os}","android":"a.example","ios":"i.example"})");
    const auto source = rt::PlainObject::create({{"server", variant}, {"later", "${os}"}});
    EXPECT_EQ(StringUtils::replaceVariables("https://${server}/", rt::Value(source)), "https://a.example/");
    // Each name found is replaced once, in order: the first "${os}" is now
    // the one the value brought in.
    EXPECT_EQ(StringUtils::replaceVariables("${later}:${os}", rt::Value(source)), ":${os}");
    // Same rule with other markers: the names a and b are collected first, "[a]" turns the text
    // into "[b]/[b]", and the single replacement for b then hits the first of the two.
    const auto own = rt::PlainObject::create({{"a", "[b]"}, {"b", "B"}});
    EXPECT_EQ(StringUtils::replaceVariables("[a]/[b]", rt::Value(own), "[", "]"), "B/[b]");
}

TEST(StringUtils, TrimTouchesOnlyTheFiveWhiteSpaces)
{
    const QString text = QStringLiteral(" \t a b \n");
    // The blank between a and b stays, since only the ends are trimmed.
    EXPECT_EQ(StringUtils::trim(text), "a b");
    EXPECT_EQ(StringUtils::trim(text, true, false), "a b \n");
    EXPECT_EQ(StringUtils::trim(text, false, true), " \t a b");
    EXPECT_EQ(StringUtils::trim(text, false, false), text);
    // Text made up of white space alone is used up from whichever side is trimmed, and must end as
    // empty text rather than null.
    for (const auto& [left, right] : {std::pair{true, true}, {true, false}, {false, true}}) {
        const QString trimmed = StringUtils::trim("   ", left, right);
        EXPECT_TRUE(trimmed.isEmpty() && !trimmed.isNull());
    }
    EXPECT_EQ(StringUtils::trim("   ", false, false), "   ");
    // The no-break space and the ideographic space stay, though QString::trimmed() would remove
    // both. Only the form feed and carriage return at the end go.
    EXPECT_EQ(StringUtils::trim(QStringLiteral("\u00a0a\u3000\f\r")), QStringLiteral("\u00a0a\u3000"));
    EXPECT_TRUE(StringUtils::trim(absent).isNull());
    EXPECT_FALSE(StringUtils::trim("").isNull());

    EXPECT_TRUE(StringUtils::isWhiteSpace("\f"));
    // The test is for a single character, so two blanks are not "a white space"; isEmptyString is
    // the one that accepts a run of them.
    EXPECT_FALSE(StringUtils::isWhiteSpace("  "));
    EXPECT_FALSE(StringUtils::isWhiteSpace(QStringLiteral("\u00a0")));
    EXPECT_TRUE(StringUtils::isEmptyString(absent));
    EXPECT_TRUE(StringUtils::isEmptyString(" \t\r\n"));
    EXPECT_FALSE(StringUtils::isEmptyString(QStringLiteral("\u3000")));
}

TEST(StringUtils, EqualityOfAbsentEmptyAndCase)
{
    EXPECT_TRUE(StringUtils::equals(absent, absent));
    // Null and empty differ here, with or without regard to case. Code that wants them equal has
    // to call equalsBlankNullSame.
    EXPECT_FALSE(StringUtils::equals(absent, ""));
    EXPECT_FALSE(StringUtils::equals("", absent, false));
    EXPECT_TRUE(StringUtils::equals("Zh", "ZH", false));
    EXPECT_FALSE(StringUtils::equals("Zh", "ZH"));
    EXPECT_TRUE(StringUtils::equals(absent, absent, false));

    EXPECT_TRUE(StringUtils::equalsBlankNullSame(absent, ""));
    EXPECT_TRUE(StringUtils::equalsBlankNullSame("", absent, false));
    EXPECT_TRUE(StringUtils::equalsBlankNullSame("", ""));
    EXPECT_TRUE(StringUtils::equalsBlankNullSame("Ab", "aB", false));
    EXPECT_FALSE(StringUtils::equalsBlankNullSame("Ab", "aB"));
    EXPECT_FALSE(StringUtils::equalsBlankNullSame(absent, "x"));
    EXPECT_FALSE(StringUtils::equalsBlankNullSame("x", absent, false));
}

TEST(StringUtils, FirstNonEmptyStringComesBackAsGiven)
{
    // Null, empty and blank entries are passed over, but the winner is returned untrimmed.
    EXPECT_EQ(StringUtils::getFirstNonEmptyString({rt::Value::null(), "", " \t", " a ", "b"}).toString(), " a ");
    // A number 0 is a hit, unlike in replaceVariables, and keeps its type instead of becoming
    // text.
    const rt::Value number = StringUtils::getFirstNonEmptyString({"", 0});
    EXPECT_TRUE(number.isNumber());
    EXPECT_TRUE(StringUtils::getFirstNonEmptyString({rt::Value(), "  "}).isNull());
}

TEST(StringUtils, Abbreviate)
{
    // The limit includes the three dots: 6 - 3 leaves room for three letters.
    EXPECT_EQ(StringUtils::abbreviate("abcdefgh", 6), "abc...");
    EXPECT_EQ(StringUtils::abbreviate("abcdefgh", 6, false), "...fgh");
    // With a limit of 3 the dots would use up everything, so the text is simply cut.
    EXPECT_EQ(StringUtils::abbreviate("abcdefgh", 3), "abc");
    EXPECT_EQ(StringUtils::abbreviate("abc", 6), "abc");
    // Text exactly as long as the limit is left whole; one letter more, as in the next case, costs
    // 5 - 1 = 4 letters to make room for the dots.
    EXPECT_EQ(StringUtils::abbreviate("abcd", 4), "abcd");
    EXPECT_EQ(StringUtils::abbreviate("abcde", 4), "a...");
    EXPECT_TRUE(StringUtils::abbreviate(absent, 4).isNull());
}

TEST(StringUtils, ParseBooleanAndInitialCap)
{
    EXPECT_TRUE(StringUtils::parseBoolean("TRUE", false));
    EXPECT_FALSE(StringUtils::parseBoolean("fAlse", true));
    // The text is not trimmed, so " true" is not recognised and the given default decides.
    EXPECT_FALSE(StringUtils::parseBoolean(" true", false));
    EXPECT_TRUE(StringUtils::parseBoolean(absent, true));
    EXPECT_TRUE(StringUtils::parseBoolean("yes", true));

    EXPECT_EQ(StringUtils::toInitialCap("hELLO"), "HELLO");
    // Without the flag the rest of the word is left as it was; with it the rest is lowered.
    EXPECT_EQ(StringUtils::toInitialCap("hELLO", true), "Hello");
    EXPECT_EQ(StringUtils::toInitialCap(""), "");
    EXPECT_TRUE(StringUtils::toInitialCap(absent).isNull());
}

TEST(StringUtils, SplitAndTrimByTextOrPattern)
{
    EXPECT_EQ(StringUtils::splitAndTrim(" a , b ,, c ", ","), QStringList({"a", "b", "", "c"}));
    // Pieces beyond the limit are dropped, not joined to the last one: "c" is gone.
    EXPECT_EQ(StringUtils::splitAndTrim(" a , b , c ", ",", 2), QStringList({"a", "b"}));
    // An empty separator cuts between characters without the empty first and last pieces that
    // QString::split would add.
    EXPECT_EQ(StringUtils::splitAndTrim("abc", ""), QStringList({"a", "b", "c"}));
    EXPECT_EQ(StringUtils::splitAndTrim("", ","), QStringList({""}));
    EXPECT_TRUE(StringUtils::splitAndTrim("a,b", ",", 0).isEmpty());

    const QRegularExpression separators(QStringLiteral("[;,]"));
    EXPECT_EQ(StringUtils::splitAndTrim("zh ; en,ja", separators), QStringList({"zh", "en", "ja"}));
    EXPECT_EQ(StringUtils::splitAndTrim("zh ; en,ja", separators, 2), QStringList({"zh", "en"}));
    // A pattern that matches nothing at a piece's start does not split there.
    EXPECT_EQ(StringUtils::splitAndTrim("abc", QRegularExpression(QStringLiteral("x*"))), QStringList({"a", "b", "c"}));
    // A run of digits is one separator, so "22" leaves no empty piece between b and c.
    EXPECT_EQ(StringUtils::splitAndTrim("a1b22c", QRegularExpression(QStringLiteral("\\d+"))),
              QStringList({"a", "b", "c"}));

    // Null text is an error, while empty text above gives a list with one empty piece.
    EXPECT_THROW(StringUtils::splitAndTrim(absent, ","), rt::TypeError);
}

TEST(StringUtils, CharacterTests)
{
    EXPECT_TRUE(StringUtils::isLetterOrDigit("A", 0));
    EXPECT_TRUE(StringUtils::isLetterOrDigit("z", 0));
    for (char digit = '0'; digit <= '9'; ++digit)
        EXPECT_TRUE(StringUtils::isLetterOrDigit(QString(QLatin1Char(digit)), 0)) << digit;
    EXPECT_FALSE(StringUtils::isLetterOrDigit("_", 0));
    // "é" is a letter to QChar::isLetter, but this test knows only the plain Latin ranges.
    EXPECT_FALSE(StringUtils::isLetterOrDigit(QStringLiteral("é"), 0));
    EXPECT_TRUE(StringUtils::isBetweenAtoZ("aZ", 1));
    EXPECT_FALSE(StringUtils::isBetweenAtoZ("aZ", 0));
    // An index outside the text, past the end or negative, gives false. Null text throws even at
    // index 0.
    EXPECT_FALSE(StringUtils::isBetweena2z("a", 1));
    EXPECT_FALSE(StringUtils::isBetween0To9("1", -1));
    EXPECT_THROW(StringUtils::isBetween0To9(absent, 0), rt::TypeError);

    // The accepted range runs up to U+00FF, so "é" passes while "中" lies beyond it.
    EXPECT_TRUE(StringUtils::containsASCIIOnly(QStringLiteral("é")));
    EXPECT_TRUE(StringUtils::containsASCIIOnly(QStringLiteral("\u00ff")));
    EXPECT_FALSE(StringUtils::containsASCIIOnly(QStringLiteral("中")));
    EXPECT_TRUE(StringUtils::containsASCIIOnly(absent));
}

TEST(StringUtils, RandomStringsDrawFromTheAlphabet)
{
    // Pinned draws: the first, the last and a middle position of the alphabet.
    std::vector<double> draws = {0.0, 0.999999, 0.5};
    // The alphabet is A to Z, then 0 to 9, 36 characters. The draws give the positions 0, 35 and
    // 18, which are A, 9 and S.
    std::size_t next = 0;
    rt::Random::setGenerator([&] { return draws[next++ % draws.size()]; });
    EXPECT_EQ(StringUtils::randomUpperCasesAndDigitsString(3), "A9S");
    // The generator refers to draws and next by reference, so it must be taken out before this
    // test returns. The 64 characters below need real draws as well.
    rt::Random::setGenerator({});

    const QString text = StringUtils::randomUpperCasesAndDigitsString(64);
    ASSERT_EQ(text.size(), 64);
    for (const QChar c : text)
        EXPECT_TRUE((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')) << QString(c).toStdString();
    EXPECT_EQ(StringUtils::randomString("x", 3), "xxx");
    // An empty alphabet has nothing to pick from and yields empty text, whatever the length asked
    // for.
    EXPECT_EQ(StringUtils::randomString("", 3), "");
}

} // namespace
