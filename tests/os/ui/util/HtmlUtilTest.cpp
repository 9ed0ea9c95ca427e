// The text utilities of rich text: the entity table in its order and the
// small text operations, as tables of the cases a caller could get wrong.

#include "os/ui/util/HtmlUtil.h"

#include "os/ui/UiTestSupport.h"
#include "rt/amf/ByteArray.h"
#include "rt/core/Error.h"

namespace {

using os::ui::util::HtmlUtil;

struct HtmlUtilTest : uitest::UiTest {
    // Held: the set-up's reset of the singletons lets the shared instance go.
    const std::shared_ptr<HtmlUtil> instance = HtmlUtil::getInstance();
    // Bound to the object above, so it must stay declared after `instance`: members are
    // initialised in the order of their declaration.
    HtmlUtil& u = *instance;
};

TEST_F(HtmlUtilTest, TheTableRunsInItsOrder)
{
    EXPECT_EQ(HtmlUtil::translateArray().size(), 22u);
    struct Case {
        const char* input;
        const char* decoded;
    };
    // The entries are applied one after another to the whole text, with &amp; ahead of &lt; and
    // &gt;. So "&amp;lt;" first becomes "&lt;" and then "<" within a single call. Decoding is not
    // one to one: &mdash; gives two dashes, and &emsp; and &ensp; both give the same wide space.
    for (const Case& t : {Case{"&amp;lt;b&amp;gt;", "<b>"}, Case{"&&nbsp;", "& "}, Case{"a&nbsp;b", "a b"},
                          Case{"&quot;", "\""}, Case{"&mdash;", "\u2014\u2014"}, Case{"&hellip;", "..."},
                          Case{"&ndash;", "-"}, Case{"&emsp;&ensp;", "\u3000\u3000"}, Case{"&szlig;", "\u00DF"}})
        EXPECT_EQ(u.decodeXML(QString::fromUtf8(t.input)), QString::fromUtf8(t.decoded)) << t.input;
    struct Encoded {
        const char* input;
        const char* encoded;
    };
    // In "<&>" the ampersand has to be replaced before the brackets, or the "&" of a fresh "&lt;"
    // would be escaped again. The wide space is written as &emsp;, so a text that held &ensp;
    // comes back from decoding and encoding with &emsp; instead.
    for (const Encoded& t : {Encoded{"a b", "a&nbsp;b"}, Encoded{"\u00DF", "&szlig;"}, Encoded{"<&>", "&lt;&amp;&gt;"},
                             Encoded{"\u3000", "&emsp;"}, Encoded{"''", "&apos;&apos;"}})
        EXPECT_EQ(u.encodeXML(QString::fromUtf8(t.input)), QString::fromUtf8(t.encoded)) << t.input;
    EXPECT_EQ(u.encodeXML(u.encodeXML(QStringLiteral("<"))), QStringLiteral("&amp;lt;"))
        << "encoding twice escapes again";
    EXPECT_EQ(u.decodeXML(u.encodeXML(QStringLiteral("a b"))), QStringLiteral("a b"));
}

TEST_F(HtmlUtilTest, TestsOfAText)
{
    // A sign and the digits before the point are optional, but a point needs digits after it and
    // an exponent needs a number before it. Surrounding spaces, thousands separators and
    // hexadecimal are refused.
    for (const char* yes : {"5", "-5", "+.5", "0.25", "1e10", "1.5E-3"})
        EXPECT_TRUE(u.isNumeric(QString::fromLatin1(yes))) << yes;
    for (const char* no : {"1.", ".", "1,000", " 5", "e5", "0x1F", ""})
        EXPECT_FALSE(u.isNumeric(QString::fromLatin1(no))) << no;
    // Surrounding spaces and letter case are ignored, but the accepted words are a fixed set: "T"
    // counts as true while "y" and "on" do not.
    for (const char* yes : {" Yes ", "true", "T", "1"})
        EXPECT_TRUE(u.booleanValue(QString::fromLatin1(yes))) << yes;
    for (const char* no : {"y", "on", "0", ""})
        EXPECT_FALSE(u.booleanValue(QString::fromLatin1(no))) << no;
    EXPECT_FALSE(u.booleanValue(QString()));
    EXPECT_TRUE(u.isEmpty(QString()));
    // Tabs and line ends count as blank here, whereas the two trim functions below remove spaces
    // alone and stop at a tab.
    EXPECT_TRUE(u.isEmpty(QStringLiteral(" \t\n\r\f")));
    EXPECT_FALSE(u.isEmpty(QStringLiteral(" x ")));
    EXPECT_EQ(u.trimLeadingWhitespace(QStringLiteral("   ")), QString());
    EXPECT_EQ(u.trimLeadingWhitespace(QStringLiteral("\tx")), QStringLiteral("\tx"));
    // Only the two spaces after the tab go; the tab ends the trimming, so the spaces before it
    // stay as well.
    EXPECT_EQ(u.trimTrailingWhitespace(QStringLiteral("x  \t  ")), QStringLiteral("x  \t"));
    // The text does begin with these two spaces, but a blank prefix is treated as no prefix at
    // all.
    EXPECT_FALSE(u.startsWith(QStringLiteral("  x"), QStringLiteral("  "))) << "a prefix of spaces only";
    EXPECT_TRUE(u.startsWithIgnoreCase(QStringLiteral("Vesk"), QStringLiteral("vE")));
    EXPECT_FALSE(u.startsWith(QStringLiteral("ab"), QStringLiteral("abc")));
    EXPECT_TRUE(u.endsWith(QStringLiteral("abcabc"), QStringLiteral("abc")));
    EXPECT_FALSE(u.endsWith(QStringLiteral("abcab"), QStringLiteral("abc")));
    // The start index limits where a match may begin: the one at 3 lies beyond 2, so the search
    // goes back to the one at 0. Without a start index the last match, at 3, is found.
    EXPECT_EQ(u.lastIndexOf(QStringLiteral("abcabc"), QStringLiteral("abc"), 2), 0);
    EXPECT_EQ(u.lastIndexOf(QStringLiteral("abcabc"), QStringLiteral("abc")), 3);
    EXPECT_TRUE(u.contains(QStringLiteral("x"), QString()));
}

TEST_F(HtmlUtilTest, PiecesOfAText)
{
    // Six characters, four Chinese and two Latin. Positions count characters and not UTF-8 bytes,
    // so "FM" starts at 4.
    const QString text = QStringLiteral("城市之声FM");
    EXPECT_EQ(u.subString(text, 4), QStringLiteral("FM"));
    EXPECT_EQ(u.subString(text, 4, 0), QStringLiteral("城市之声")) << "start and end change places";
    EXPECT_EQ(u.subString(text, -3, 99), text) << "held within the text";
    // A negative start counts back from the end here, 6 - 2 = 4, while subString above holds a
    // negative position at 0. A negative length gives an empty text.
    EXPECT_EQ(u.substr(text, -2), QStringLiteral("FM")) << "from the end";
    EXPECT_EQ(u.substr(text, 1, 2), QStringLiteral("市之"));
    EXPECT_EQ(u.substr(text, 1, -5), QString());
    // A position past the end answers 0 and does not throw.
    EXPECT_EQ(u.charCodeAt(text, 9), 0);
    EXPECT_EQ(u.charAt(text, 0), QStringLiteral("城"));
    // An empty separator cuts between characters and leaves no empty piece at either end.
    EXPECT_EQ(u.split(QStringLiteral("ab"), QString()), (QStringList{"a", "b"}));
    EXPECT_EQ(u.reverse(QStringLiteral("abc")), QStringLiteral("cba"));
}

TEST_F(HtmlUtilTest, ReplacingEnds)
{
    struct Case {
        const char* text;
        const char* search;
        const char* replacement;
        bool all;
        const char* result;
    };
    // With `all` set, replaced text can take part in a further match: "aaa" becomes "aa" and then
    // "a". Even so, a replacement that contains the search text must not be expanded again, or "a"
    // to "aa" would never end. An empty search text changes nothing.
    for (const Case& t :
         {Case{"aaa", "aa", "a", true, "a"}, Case{"aaa", "aa", "a", false, "aa"}, Case{"a-a", "a", "aa", true, "aa-aa"},
          Case{"abc", "", "x", true, "abc"}, Case{"abc", "z", "x", true, "abc"}})
        EXPECT_EQ(u.replace(QString::fromLatin1(t.text), QString::fromLatin1(t.search),
                            QString::fromLatin1(t.replacement), t.all),
                  QString::fromLatin1(t.result))
            << t.text << " " << t.search << " " << t.replacement;
    // Unlike replace, this goes over the text once: the first two letters become "a", the third
    // stays, and the result "aa" is not searched again. An empty search text puts the replacement
    // between the characters.
    EXPECT_EQ(u.replaceAll(QStringLiteral("aaa"), QStringLiteral("aa"), QStringLiteral("a")), QStringLiteral("aa"));
    EXPECT_EQ(u.replaceAll(QStringLiteral("abc"), QString(), QStringLiteral("-")), QStringLiteral("a-b-c"));
}

TEST_F(HtmlUtilTest, UriComponents)
{
    EXPECT_EQ(u.decodeUTF(QStringLiteral("%E5%9F%8E")), QStringLiteral("城"));
    EXPECT_EQ(u.encodeUTF(QStringLiteral("城 (a)!")), QStringLiteral("%E5%9F%8E%20(a)!"));
    EXPECT_EQ(u.decodeUTF(u.encodeUTF(QStringLiteral("a+b/c?d"))), QStringLiteral("a+b/c?d"));
    // A character cut off after two of its three bytes, an escape with digits that are not
    // hexadecimal, and an escape with one digit. Each throws instead of giving back a partly
    // decoded text.
    for (const char* bad : {"%E5%9F", "%zz", "%4"})
        EXPECT_THROW(u.decodeUTF(QString::fromLatin1(bad)), rt::Error) << bad;
    auto bytes = rt::ByteArray::create(QStringLiteral("城市").toUtf8());
    // Each of the two characters takes three bytes, so this places the reader on the second one.
    // The conversion still covers both and leaves the position at the end, so a caller who needs
    // the old position has to save it.
    bytes->setPosition(3);
    EXPECT_EQ(u.convertByteArrayToString(bytes).toString(), QStringLiteral("城市")) << "from the start";
    EXPECT_EQ(bytes->position(), bytes->length());
    EXPECT_TRUE(u.convertByteArrayToString(nullptr).isNull());
}

} // namespace
