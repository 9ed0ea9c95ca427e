/*
 * Checks text from the font up: that the needed fonts are found, that a TextBlock breaks, cuts and
 * aligns lines, and that a Label measures, wraps and draws by means of such a block. The expected
 * widths are measured with the block's own width function, not written as numbers, so a test names
 * the words that should fit and derives the limit from them. The Label tests add a parent and run
 * the layout by hand before they read sizes.
 */
#include "tk/QStringPrinter.h"
#include "tk/RenderTestSupport.h"
#include "tk/containers/Group.h"
#include "tk/containers/HGroup.h"
#include "tk/containers/VGroup.h"
#include "tk/text/Fonts.h"
#include "tk/text/Label.h"
#include "tk/text/TextBlock.h"

#include <QFontInfo>
#include <QRawFont>

#include <gtest/gtest.h>

namespace tkrender {
namespace {

// Holds the font and measuring helpers; the Label fixture further down builds on it.
class TextTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { tk::Fonts::registerFonts(); }
    // The fixed face, so that widths are the same on every machine with it.
    static QFont testFont(double px = 20) { return tk::Fonts::font(tk::Fonts::TEST_FAMILY, px); }
    // Must use the same font as the blocks under test, or the limits derived from it would not
    // match their breaks.
    static double width(const QString& text) { return tk::TextBlock::textWidth(text, testFont()); }
    static QStringList texts(const tk::TextBlock& block)
    {
        QStringList out;
        for (const auto& line : block.lines())
            out << line.text;
        return out;
    }
};

TEST_F(TextTest, TheIconFontHasTheGlyphsTheViewsDraw)
{
    // Stops here and names the package when the font is absent, rather than failing on each glyph.
    ASSERT_TRUE(tk::Fonts::hasFamily(tk::Fonts::ICON_FAMILY)) << "fonts-font-awesome is not installed";
    const QFont icon = tk::Fonts::font(tk::Fonts::ICON_FAMILY, 24);
    // QFontInfo tells the family that was really matched; the QFont itself would only repeat the
    // one asked for.
    EXPECT_EQ(QFontInfo(icon).family(), tk::Fonts::ICON_FAMILY);
    // A raw font is one physical font without fallbacks, so a glyph borrowed from another font
    // does not count.
    const QRawFont raw = QRawFont::fromFont(icon);
    for (char32_t glyph : {U'\uF068', U'\uF067', U'\uF011'})
        EXPECT_TRUE(raw.supportsCharacter(glyph)) << std::hex << static_cast<unsigned>(glyph);
}

TEST_F(TextTest, ChineseFamiliesOfTheThemeResolveToTheCjkSansSerif)
{
    ASSERT_TRUE(tk::Fonts::hasFamily(tk::Fonts::SANS_FAMILY)) << "fonts-wqy-microhei is not installed";
    // Three ways to end at the CJK face: a list of names with fallbacks, a generic name, and no
    // name at all.
    for (const QString& family : {QStringLiteral("小米兰亭, droid sans fallback, msyh, \"Microsoft YaHei\""),
                                  QStringLiteral("sans-serif"), QString()}) {
        const QFont f = tk::Fonts::font(family, 14);
        EXPECT_TRUE(QRawFont::fromFont(f).supportsCharacter(U'服')) << family.toStdString();
        EXPECT_EQ(f.pixelSize(), 14);
    }
    // Either kind of quote is stripped, spaces around a name are trimmed, and empty entries are
    // dropped.
    EXPECT_EQ(tk::Fonts::parseFamilies(" 'A B' , \"C\",D,, "), QStringList({"A B", "C", "D"}));
}

TEST_F(TextTest, LinesBreakAtWordsWithinTheWidth)
{
    tk::TextBlock::Options o;
    // The extra pixel keeps rounding from pushing "beta" onto the next line, while "gamma" still
    // has no room.
    o.width = width("alpha beta") + 1;
    const tk::TextBlock block("alpha beta gamma\ndelta", testFont(), o);
    EXPECT_EQ(texts(block), QStringList({"alpha beta", "gamma", "delta"}));
    EXPECT_FALSE(block.isTruncated());
    EXPECT_DOUBLE_EQ(block.height(), 3 * block.lineHeight());
    EXPECT_DOUBLE_EQ(block.lines()[2].y, 2 * block.lineHeight());
    // Unbounded: only line ends break.
    EXPECT_EQ(texts(tk::TextBlock("alpha beta gamma\r\ndelta", testFont(), {})),
              QStringList({"alpha beta gamma", "delta"}));
}

TEST_F(TextTest, TheLastShownLineEndsWithTheIndicatorWhenTextIsLeftOver)
{
    // NAN leaves a width or height without a bound, and 0 for maxLines sets no limit on the count.
    struct Case {
        const char* name;
        QString text;
        double width;
        int maxLines;
        double maxHeight;
        QStringList expected;
    };
    const double w = width("alpha beta") + 1;
    // One line's height as the unit: a bound of 2.5 lines has room for two whole ones, so the
    // third is cut.
    const double line = tk::TextBlock("x", testFont(), {}).lineHeight();
    const std::vector<Case> cases = {
        {"one line wraps no more", "alpha beta gamma", w, 1, NAN, {"alpha be..."}},
        {"two lines", "alpha beta gamma delta epsilon", w, 2, NAN, {"alpha beta", "gamma..."}},
        {"lines that fit the height", "alpha beta gamma delta", w, 0, 2.5 * line, {"alpha beta", "gamma..."}},
        {"enough room: nothing left out", "alpha beta", w, 1, NAN, {"alpha beta"}},
        {"explicit lines beyond the limit", "one\ntwo\nthree", NAN, 2, NAN, {"one", "two..."}},
    };
    for (const Case& c : cases) {
        tk::TextBlock::Options o;
        o.width = c.width;
        o.maxLines = c.maxLines;
        o.maxHeight = c.maxHeight;
        const tk::TextBlock block(c.text, testFont(), o);
        EXPECT_EQ(texts(block), c.expected) << c.name;
        // The flag must agree with the text: it is set exactly in the cases where the expected
        // last line ends in the indicator.
        EXPECT_EQ(block.isTruncated(), c.expected.last().endsWith("...")) << c.name;
        // The indicator counts towards the width. That is why "alpha beta" loses characters to
        // become "alpha be...", while "gamma..." fits with its word whole.
        for (const auto& l : block.lines())
            if (!std::isnan(c.width))
                EXPECT_LE(l.width, c.width) << c.name;
    }
}

TEST_F(TextTest, ChineseTextBreaksBetweenCharacters)
{
    const QString text = QStringLiteral("服务器连接失败，是否重连？");
    const QFont f = tk::Fonts::font(QString(), 20);
    tk::TextBlock::Options o;
    // Room for the first five characters. The text has no spaces, so breaking only at words would
    // leave it on a single line.
    o.width = tk::TextBlock::textWidth(QStringLiteral("服务器连接"), f) + 1;
    const tk::TextBlock block(text, f, o);
    ASSERT_GE(block.lines().size(), 2u);
    EXPECT_EQ(block.lines()[0].text, QStringLiteral("服务器连接"));
    // Joined without a separator, the lines give the text back, so no character is lost or added
    // at a break.
    EXPECT_EQ(texts(block).join(QString()), text);
}

TEST_F(TextTest, LinesAlignWithinTheWidth)
{
    tk::TextBlock::Options o;
    o.width = 200;
    o.align = tk::TextBlock::Align::Center;
    const tk::TextBlock centred("ab", testFont(), o);
    // Half of the space left over stands before the line; aligned right, all of it does.
    EXPECT_DOUBLE_EQ(centred.lines()[0].x, (200 - width("ab")) / 2);
    o.align = tk::TextBlock::Align::Right;
    EXPECT_DOUBLE_EQ(tk::TextBlock("ab", testFont(), o).lines()[0].x, 200 - width("ab"));
}

class LabelTest : public TextTest {
protected:
    // Font family and size are set on the label itself, to match testFont(). They therefore win
    // over anything inherited.
    tk::LabelPtr label(const QString& text)
    {
        auto l = rt::make<tk::Label>();
        l->setText(text);
        l->setStyle("fontFamily", tk::Fonts::TEST_FAMILY);
        l->setStyle("fontSize", 20);
        return l;
    }
    // Puts the child into a parent and runs the layout at once. A size left as NAN is not set, so
    // the group takes its size from the child.
    static tk::GroupPtr host(const tk::UIComponentPtr& child, double w = NAN, double h = NAN)
    {
        auto g = rt::make<tk::Group>();
        if (!std::isnan(w))
            g->setWidth(w);
        if (!std::isnan(h))
            g->setHeight(h);
        g->addElement(child);
        // No stage is involved, so the topmost group has to be initialized by hand before the
        // layout can run.
        g->initialize();
        tk::LayoutManager::getInstance().validateNow();
        return g;
    }
};

TEST_F(LabelTest, MeasuresItsText)
{
    auto l = label("alpha beta");
    host(l);
    const double lineHeight = l->textBlock().lineHeight();
    // Measured sizes are rounded up to whole pixels, so the text is never wider than the size it
    // asks for.
    EXPECT_EQ(l->measuredWidth(), std::ceil(width("alpha beta")));
    EXPECT_EQ(l->measuredHeight(), std::ceil(lineHeight));
    // An explicit width wraps the text and measures its height.
    l->setWidth(width("alpha") + 1);
    tk::LayoutManager::getInstance().validateNow();
    EXPECT_EQ(l->measuredHeight(), std::ceil(2 * lineHeight));
    // An empty label keeps one line's height.
    auto empty = label("");
    host(empty);
    EXPECT_EQ(empty->measuredHeight(), std::ceil(lineHeight));
}

TEST_F(LabelTest, AWidthFromTheLayoutWrapsTheTextAndGrowsItsHeight)
{
    auto l = label("alpha beta gamma");
    // The label learns its width only from the layout, so it must be measured again, and its
    // height of two lines must then reach the column.
    l->setPercentWidth(100);
    auto column = rt::make<tk::VGroup>();
    column->setWidth(width("alpha beta") + 1);
    column->addElement(l);
    column->initialize();
    tk::LayoutManager::getInstance().validateNow();
    EXPECT_EQ(l->width(), column->width());
    EXPECT_EQ(l->textBlock().lines().size(), 2u);
    EXPECT_EQ(l->height(), std::ceil(2 * l->textBlock().lineHeight()));
    EXPECT_EQ(column->measuredHeight(), l->height());
}

TEST_F(LabelTest, AColumnOfLabelsTheLayoutNarrowsSettlesInAFewPasses)
{
    // Each row's one-line label is held between constraints narrower than
    // its text: the layout narrows it and it truncates.
    auto column = rt::make<tk::VGroup>();
    // Less the insets of 10 on each side, a label gets 180.
    column->setWidth(200);
    std::vector<tk::LabelPtr> labels;
    for (int i = 0; i < 100; ++i) {
        auto row = rt::make<tk::Group>();
        row->setPercentWidth(100);
        auto l = label(QStringLiteral("row %1 alpha beta gamma delta").arg(i));
        l->setMaxDisplayedLines(1);
        l->setLeft(10);
        l->setRight(10);
        row->addElement(l);
        column->addElement(row);
        labels.push_back(l);
    }
    column->initialize();
    tk::LayoutManager& manager = tk::LayoutManager::getInstance();
    // The count keeps running across tests, so only the difference matters here.
    const int unsettled = manager.unsettledCount();
    manager.validateNow();
    EXPECT_EQ(manager.unsettledCount(), unsettled);
    // The limit is the same for 100 rows as for one: the labels must settle together, not one
    // after the other.
    EXPECT_LE(manager.lastPassCount(), 3);
    for (const tk::LabelPtr& l : labels) {
        EXPECT_EQ(l->width(), 180);
        EXPECT_TRUE(l->isTruncated());
        // Truncated, it still asks for its whole text.
        EXPECT_GT(l->measuredWidth(), 180);
    }
}

TEST_F(LabelTest, AOneLineLabelNarrowedOnceGrowsBackWhenItsParentSizesToIt)
{
    // A button's skin: sized by its label, which it holds between insets it
    // sets while drawing. The first pass gives the label the box without the
    // insets; the next must widen the box, not leave the label truncated.
    struct Box : tk::Group {
        // Has to be set before the first layout, since updateDisplayList uses it without a check.
        tk::LabelPtr inset;
        void updateDisplayList(double w, double h) override
        {
            // Set before the base class places the children, so that this pass already uses the
            // insets. They come after the box has been measured, which forces another pass.
            inset->setLeft(1);
            inset->setRight(1);
            tk::Group::updateDisplayList(w, h);
        }
    };
    auto row = rt::make<tk::HGroup>();
    auto box = std::make_shared<Box>();
    auto l = label("row alpha beta");
    l->setMaxDisplayedLines(1);
    box->inset = l;
    box->addElement(l);
    row->addElement(box);
    row->initialize();
    tk::LayoutManager& manager = tk::LayoutManager::getInstance();
    manager.validateNow();
    const double natural = std::ceil(width("row alpha beta"));
    EXPECT_EQ(l->measuredWidth(), natural);
    // The box must end up wider than the text by the two insets of 1, so that the label keeps its
    // natural width and nothing is cut.
    EXPECT_EQ(box->width(), natural + 2);
    EXPECT_EQ(l->width(), natural);
    EXPECT_FALSE(l->isTruncated());
}

TEST_F(LabelTest, MaxDisplayedLinesTruncatesAndAnnouncesItsChange)
{
    auto l = label("alpha beta gamma");
    int notices = 0;
    l->addEventListener(tk::Label::MAX_DISPLAYED_LINES_CHANGED,
                        rt::Listener::function([&notices](const rt::EventPtr&) { ++notices; }));
    // Wide enough for two of the three words, so the text takes two lines. With no line limit yet,
    // it is not truncated.
    l->setWidth(width("alpha beta") + 1);
    host(l);
    EXPECT_FALSE(l->isTruncated());
    l->setMaxDisplayedLines(1);
    // The same value again must not send a second notice.
    l->setMaxDisplayedLines(1);
    EXPECT_EQ(notices, 1);
    tk::LayoutManager::getInstance().validateNow();
    EXPECT_TRUE(l->isTruncated());
    // Stops the test if the count is wrong, as the next line reads the first entry.
    ASSERT_EQ(l->textBlock().lines().size(), 1u);
    EXPECT_TRUE(l->textBlock().lines()[0].text.endsWith("..."));
    // Read by name, the property gives the same answer as the direct call.
    EXPECT_EQ(l->readProperty("isTruncated").toBoolean(), true);
}

TEST_F(LabelTest, DrawsWithItsStyles)
{
    auto l = label("Hi");
    l->setStyle("color", 0x3399FE);
    l->setStyle("fontWeight", "bold");
    l->setStyle("textAlign", "center");
    l->setStyle("verticalAlign", "middle");
    l->setWidth(100);
    l->setHeight(60);
    auto g = host(l);
    const QStringList lines = record(*g);
    ASSERT_EQ(lines.size(), 1);
    // Measured with the label's own font, because bold text is wider than what the plain test font
    // would give.
    const double x = (100 - tk::TextBlock::textWidth("Hi", l->font())) / 2;
    // The vertical offset is rounded to a whole pixel. The horizontal one is not; it is only cut
    // to three decimals for the comparison with the recorded line.
    const double y = std::round((60 - l->textBlock().lineHeight()) / 2);
    EXPECT_EQ(lines[0], QStringLiteral("text %1,%2 \"Hi\" font=DejaVu Sans px=20 bold color=#3399fe a=1")
                            .arg(std::round(x * 1000) / 1000)
                            .arg(y));
    // The baseline lies one ascent below the top of the drawn text, so it moves along with the
    // vertical alignment.
    EXPECT_DOUBLE_EQ(l->baselinePosition(), y + l->textBlock().ascent());
    // A style change of an ancestor reaches an inheriting label.
    auto outer = rt::make<tk::Group>();
    auto inner = label("x");
    // Removes the size that label() sets; left in place, it would hide the inherited 30.
    inner->clearStyle("fontSize");
    outer->setStyle("fontSize", 30);
    outer->addElement(inner);
    outer->initialize();
    tk::LayoutManager::getInstance().validateNow();
    EXPECT_EQ(inner->font().pixelSize(), 30);
    // Changed after the first layout, to show that the label takes up the new size and does not
    // keep the font it had.
    outer->setStyle("fontSize", 10);
    tk::LayoutManager::getInstance().validateNow();
    EXPECT_EQ(inner->font().pixelSize(), 10);
}

} // namespace
} // namespace tkrender
