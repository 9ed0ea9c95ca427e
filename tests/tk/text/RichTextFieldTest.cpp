// The rich-text field: markup applied, the height of the text laid out at
// the field's width, the paragraph options, and markup from outside that
// makes the field fetch nothing.

#include "tk/text/RichTextField.h"

#include "tk/QStringPrinter.h"
#include "tk/RenderTestSupport.h"
#include "tk/core/LayoutManager.h"
#include "tk/core/Stage.h"
#include "tk/text/Fonts.h"

#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFragment>

#include <gtest/gtest.h>

namespace {

// Gives each test a stage of its own and a helper that returns a field already laid out.
class RichTextFieldTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { tk::Fonts::registerFonts(); }
    tk::Stage stage{QSizeF(360, 640), 1};

    // The field goes on the stage before the layout is run, and the layout is run here and now, so
    // the caller can read heights at once. A caller that changes the width later must validate
    // again itself.
    tk::RichTextFieldPtr field(const QString& html, double width = 200)
    {
        auto f = rt::make<tk::RichTextField>();
        f->setStyle(QStringLiteral("fontFamily"), tk::Fonts::TEST_FAMILY);
        f->setWidth(width);
        f->setHtmlText(html);
        stage.root()->addChild(f);
        tk::LayoutManager::getInstance().validateNow();
        return f;
    }
    // Looks only at the first place where the word occurs; a word that is not found counts as not
    // bold.
    static bool boldAt(const QTextDocument& document, const QString& word)
    {
        const QTextCursor found = document.find(word);
        if (found.isNull())
            return false;
        // A cursor can only be made on a non-const document. It is used for reading alone, so the
        // document stays unchanged.
        QTextCursor at(const_cast<QTextDocument*>(&document));
        // A cursor's character format is that of the character before it, so the end of the match
        // gives the format of the word's last letter.
        at.setPosition(found.selectionEnd());
        return at.charFormat().fontWeight() >= QFont::Bold;
    }
};

TEST_F(RichTextFieldTest, MarkupIsAppliedAndTheHeightGrowsWithTheLines)
{
    const auto one = field(QStringLiteral("<p>城市 <b>之声</b> FM</p>"));
    EXPECT_EQ(one->text(), QStringLiteral("城市 之声 FM"));
    EXPECT_TRUE(boldAt(one->document(), QStringLiteral("之声")));
    EXPECT_FALSE(boldAt(one->document(), QStringLiteral("城市")));
    // Height of a single line, used below as the unit for the wrapped texts.
    const double oneLine = one->textHeight();
    EXPECT_GT(oneLine, 0);
    EXPECT_EQ(one->height(), oneLine) << "the field measures its text";

    QString long_;
    // Forty words make 200 characters, far too many for three lines at a width of 200.
    for (int i = 0; i < 40; ++i)
        long_ += QStringLiteral("word ");
    const auto many = field(long_);
    EXPECT_GT(many->textHeight(), 3 * oneLine) << "wrapped at 200";
    const double narrow = many->textHeight();
    many->setWidth(100);
    tk::LayoutManager::getInstance().validateNow();
    EXPECT_GT(many->textHeight(), narrow) << "a narrower field wraps into more lines";
    // No validation follows: the text height is already up to date when read right after the
    // switch.
    many->setWordWrap(false);
    EXPECT_LT(many->textHeight(), 2 * oneLine) << "without word wrap one line";
    EXPECT_EQ(field(QString())->textHeight(), 0);
}

TEST_F(RichTextFieldTest, LeadingIndentAndWhiteSpaceShapeTheParagraphs)
{
    const QString text = QStringLiteral("<p>a&nbsp;b   c</p><p>d</p>");
    const auto plain = field(text);
    EXPECT_EQ(plain->text(), QStringLiteral("a b c\nd")) << "runs of white space count as one";
    const double height = plain->textHeight();
    plain->setLeading(10);
    plain->setTextIndent(10);
    // Fetched only after both options are set, so that the block shows the formats they produced.
    const QTextBlock first = plain->document().begin();
    EXPECT_EQ(first.blockFormat().textIndent(), 10);
    // With this type the leading is added between the lines, whatever height the font gives them,
    // and does not replace that height.
    EXPECT_EQ(first.blockFormat().lineHeightType(), QTextBlockFormat::LineDistanceHeight);
    EXPECT_GT(plain->textHeight(), height) << "leading adds space";
    // Works on markup set earlier: the three spaces that were condensed to one are back without
    // setting the text again.
    plain->setCondenseWhite(false);
    EXPECT_TRUE(plain->text().contains(QStringLiteral("b   c"))) << plain->text().toStdString();
}

TEST_F(RichTextFieldTest, MarkupFromOutsideFetchesNothing)
{
    // The picture really exists and can be read, so if it fails to show, that is the field's
    // refusal and not a missing file.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage picture(40, 40, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    const QString path = dir.filePath(QStringLiteral("p.png"));
    ASSERT_TRUE(picture.save(path));
    // The local path stands in two places, as image and as style sheet; arg() fills both, because
    // it replaces every occurrence of "%1".
    const auto f =
        field(QStringLiteral("<p>x<img src=\"%1\"><img src=\"http://127.0.0.1:9/a.png\">"
                             "<link rel=\"stylesheet\" href=\"%1\"><a href=\"http://127.0.0.1:9/\">y</a></p>")
                  .arg(QUrl::fromLocalFile(path).toString()));
    QImage shown = stage.renderToImage();
    EXPECT_GE(f->refusedResources(), 1) << "the images were asked for, and refused";
    // A valid resource here would mean that the document had loaded the file after all.
    EXPECT_FALSE(f->document().resource(QTextDocument::ImageResource, QUrl::fromLocalFile(path)).isValid());
    bool red = false;
    // One pixel of exactly the fill colour is enough to prove the picture was drawn, so both loops
    // stop at the first.
    for (int y = 0; y < shown.height() && !red; ++y)
        for (int x = 0; x < shown.width() && !red; ++x)
            red = shown.pixelColor(x, y) == QColor(Qt::red);
    EXPECT_FALSE(red) << "the local picture never shows";
}

} // namespace
