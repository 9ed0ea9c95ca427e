// Style sheets: the text read as rules, and sheets loaded and unloaded by address.

#include "tk/styles/StyleSheet.h"

#include "rt/loop/TestClock.h"
#include "rt/system/ApplicationInfo.h"
#include "tk/QStringPrinter.h"
#include "tk/styles/StyleManager.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using tk::StyleManager;
using tk::StyleSheet;

// "selector name=value ..." per rule, values as their type and text.
QStringList lines(const std::vector<StyleSheet::Rule>& rules)
{
    QStringList out;
    for (const auto& rule : rules) {
        QString line = rule.selector;
        // Strings are put in quotes, so that the number 18 and the text '18' do not compare as
        // equal.
        for (const auto& [name, value] : rule.declarations)
            line += u' ' + name + u'=' + (value.isString() ? u'\'' + value.toString() + u'\'' : value.toString());
        out << line;
    }
    return out;
}

TEST(StyleSheet, ReadsTheSubsetTheManagerHolds)
{
    // A bad selector or declaration is dropped on its own and its neighbours are kept: of the list
    // ending in ".ok", that one alone is left. A list gives one rule for each accepted selector.
    // Hyphens turn into capitals, so "font-size" becomes fontSize and "-webkit-x" becomes webkitX.
    // A declaration is split at its first colon, so "m: a: b" holds the text "a: b". A block or
    // comment left open ends with the text, and an @media block is skipped whole.
    const struct {
        const char* text;
        QStringList rules;
    } cases[] = {
        {".title { font-size: 18; color: #ff0000 }", {".title fontSize=18 color='#ff0000'"}},
        {"tk.controls.Button, a.b::C, Label, global { bold: true; family: \"Sans Serif\"; x: 'q' }",
         {"tk.controls.Button bold=true family='Sans Serif' x='q'", "a.b::C bold=true family='Sans Serif' x='q'",
          "Label bold=true family='Sans Serif' x='q'", "global bold=true family='Sans Serif' x='q'"}},
        {"/* a */ .a { /* b */ n: 1; } /* unclosed", {".a n=1"}},
        {"@namespace s \"library://x\"; .a { n: 1 }", {".a n=1"}},
        {"@media (x) { .a { n: 1 } } .b { n: 2 }", {".b n=2"}},
        {"Button .inner, #id, s|Button, Button:down, .ok { n: 1 }", {".ok n=1"}},
        {".a { : 1; 9n: 2; plain; -webkit-x: 3; m: a: b }", {".a webkitX=3 m='a: b'"}},
        {".a { n: 1", {".a n=1"}},
        {"}}} {{ .a", {}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lines(StyleSheet::parse(QString::fromUtf8(c.text))), c.rules) << c.text;
}

struct StyleSheetLoadTest : ::testing::Test {
    // Addresses starting with "app:/" are looked up in the package directory, so a temporary
    // folder takes its place. Both sheets set fontSize for ".sheetTest", which lets a test see
    // which of them wins.
    void SetUp() override
    {
        ASSERT_TRUE(package.isValid());
        rt::ApplicationInfo::setPackageDirectory(package.path());
        write("a.css", ".sheetTest { fontSize: 11; color: red }");
        write("b.css", ".sheetTest { fontSize: 22 } .sheetTestOther { paddingTop: 3 }");
    }
    // The style manager is one instance shared by the whole process, so sheets, styles and the
    // package directory must be put back, or they would reach the tests that follow.
    void TearDown() override
    {
        for (const QString& sheet : styles.styleSheets())
            styles.unloadStyleDeclarations(sheet);
        for (const char* s : {".sheetTest", ".sheetTestOther"})
            styles.clearStyleDeclaration(QString::fromLatin1(s), false);
        rt::ApplicationInfo::reset();
    }
    // Returns nothing because a fatal assertion may only stand in a function returning void. The
    // file is closed, and so written out, when it goes out of scope.
    void write(const char* name, const QByteArray& text)
    {
        QFile file(package.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    // Gives undefined both when the selector has no declaration and when the declaration lacks the
    // style, so the tests need not tell the two apart.
    rt::Value style(const char* selector, const char* name) const
    {
        const tk::CSSStyleDeclaration* d = styles.getStyleDeclaration(QString::fromLatin1(selector));
        return d ? d->getStyle(QString::fromLatin1(name)) : rt::Value();
    }

    StyleManager& styles = StyleManager::getInstance();
    QTemporaryDir package;
    rt::TestClock clock;
};

TEST_F(StyleSheetLoadTest, ASheetSetsItsStylesOnceReadAndTakesThemBackOnUnload)
{
    styles.loadStyleDeclarations(QStringLiteral("app:/a.css"));
    EXPECT_TRUE(style(".sheetTest", "fontSize").isUndefined()) << "nothing before the sheet has arrived";
    // Advancing by zero lets no time pass but runs the work that is already due, and the sheet
    // arrives with it.
    clock.advance(0);
    EXPECT_EQ(style(".sheetTest", "fontSize").toNumber(), 11);
    // The parser leaves colours as text; "red" has become the number 0xFF0000 by the time the
    // sheet is applied.
    EXPECT_EQ(style(".sheetTest", "color").toUInt(), 0xFF0000u) << "colour texts become colours";

    styles.loadStyleDeclarations(QStringLiteral("app:/b.css"));
    clock.advance(0);
    EXPECT_EQ(style(".sheetTest", "fontSize").toNumber(), 22) << "the later sheet wins";
    // Each sheet's values are kept apart: taking off the later one uncovers the 11 from the first
    // sheet, and ".sheetTestOther", set by the later sheet alone, loses its padding.
    styles.unloadStyleDeclarations(QStringLiteral("app:/b.css"));
    EXPECT_EQ(style(".sheetTest", "fontSize").toNumber(), 11) << "the earlier sheet's value comes back";
    EXPECT_TRUE(style(".sheetTestOther", "paddingTop").isUndefined());
    styles.unloadStyleDeclarations(QStringLiteral("app:/a.css"));
    EXPECT_TRUE(style(".sheetTest", "fontSize").isUndefined());
    EXPECT_TRUE(styles.styleSheets().isEmpty());
}

TEST_F(StyleSheetLoadTest, AnUnloadBeforeArrivalAndAFailedLoadSetNothing)
{
    styles.loadStyleDeclarations(QStringLiteral("app:/a.css"));
    // Unloaded while still on its way, the sheet leaves the list at once, and its later arrival
    // must not set anything.
    styles.unloadStyleDeclarations(QStringLiteral("app:/a.css"));
    styles.loadStyleDeclarations(QStringLiteral("app:/missing.css"));
    // The path climbs above the package directory. It must not end up at the a.css inside it, so
    // fontSize stays undefined.
    styles.loadStyleDeclarations(QStringLiteral("app:/../a.css"));
    // Sheets are listed from the moment they are asked for, in that order, before it is known
    // whether they can be read.
    EXPECT_EQ(styles.styleSheets(), QStringList({"app:/missing.css", "app:/../a.css"}));
    clock.advance(0);
    EXPECT_TRUE(style(".sheetTest", "fontSize").isUndefined());
    EXPECT_TRUE(styles.styleSheets().isEmpty()) << "failed sheets are forgotten";
}

} // namespace
