// The HTML text view: escaped markup decoded on write and rendered, the
// height of the laid-out text, "" and null, a server's picture never
// fetched, and its look (golden image in tests/os/ui/golden).

#include "os/ui/control/HtmlTextView.h"

#include "os/ui/UiTestSupport.h"
#include "rt/events/PropertyChangeEvent.h"
#include "tk/RenderTestSupport.h"
#include "tk/core/LayoutManager.h"
#include "tk/core/Stage.h"
#include "tk/display/StageRoot.h"
#include "tk/text/Fonts.h"
#include "tk/text/RichTextField.h"

#include <QTextCursor>

namespace {

using os::ui::control::HtmlTextView;

struct HtmlTextViewTest : uitest::UiTest {
    tk::Stage stage{QSizeF(300, 260), 1};
    std::shared_ptr<HtmlTextView> view = rt::make<HtmlTextView>();

    void SetUp() override
    {
        UiTest::SetUp();
        view->setWidth(280);
        view->move(10, 10);
        stage.root()->addChild(view);
        settle();
    }
    // Validates three times because the height comes from the laid-out text: one pass can lay the
    // text out, and a later one can apply the height that results.
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            tk::LayoutManager::getInstance().validateNow();
    }
    void show(const rt::Value& text)
    {
        view->setText(text);
        settle();
    }
    // The plain text as displayed, without markup.
    QString shown() const { return view->contentDisplay()->text(); }
    // Looks at the first place where the word occurs. The cursor ends behind the match, so the
    // weight read is that of the word's last character. A word that is missing also gives false,
    // so check the shown text before expecting false.
    bool bold(const QString& word) const
    {
        auto& document = const_cast<QTextDocument&>(view->contentDisplay()->document());
        const QTextCursor found = document.find(word);
        return !found.isNull() && found.charFormat().fontWeight() >= QFont::Bold;
    }
};

TEST_F(HtmlTextViewTest, EscapedMarkupIsDecodedOnWriteAndRendered)
{
    uitest::EventLog log(*view, {"propertyChange"});
    const QString escaped = QStringLiteral("&lt;p&gt;城市&nbsp;&lt;b&gt;之声&lt;/b&gt;&lt;/p&gt;");
    show(rt::Value(escaped));
    EXPECT_EQ(view->text().toString(), QStringLiteral("<p>城市 <b>之声</b></p>")) << "stored decoded";
    EXPECT_EQ(shown(), QStringLiteral("城市 之声"));
    EXPECT_TRUE(bold(QStringLiteral("之声")));
    EXPECT_FALSE(bold(QStringLiteral("城市")));
    // Counts the text changes alone, since the view announces other properties on the same event.
    const auto textChanges = [&] { return log.lines.filter(QStringLiteral("propertyChange:text")).size(); };
    EXPECT_EQ(textChanges(), 1);
    // The new value is compared before it is decoded: "&lt;p&gt;" is not the stored "<p>", so it
    // counts as a change.
    show(rt::Value(escaped));
    EXPECT_EQ(textChanges(), 2) << "the raw text differs from the stored one: decoded and rendered again";
    show(view->text());
    EXPECT_EQ(textChanges(), 2) << "the stored text again does nothing";
}

// Takes the height of a single line as the measure and compares longer text with it, so no pixel
// height that depends on the font is written down.
TEST_F(HtmlTextViewTest, TheHeightFollowsTheLaidOutTextAtTheViewsWidth)
{
    show(rt::Value(QStringLiteral("一行")));
    const double oneLine = view->height();
    EXPECT_GT(oneLine, 0);
    EXPECT_EQ(view->contentDisplay()->width(), 280) << "the field is as wide as the view";
    QString paragraph;
    // Makes 120 characters without a space, too many for two lines at a width of 280.
    for (int i = 0; i < 60; ++i)
        paragraph += QStringLiteral("新闻");
    show(rt::Value(paragraph));
    EXPECT_GT(view->height(), 2 * oneLine) << "the first long text is measured wrapped, at the view's width";
    const double wide = view->height();
    // Only the width changes and the text is not set again, so the new height has to come from the
    // resize.
    view->setWidth(140);
    settle();
    EXPECT_GT(view->height(), wide) << "a narrower view takes its height again";
}

// Null and the empty string differ: null is stored as the text but leaves the content and its
// height alone, while the empty string clears the content and brings the height to 0.
TEST_F(HtmlTextViewTest, EmptyClearsAndNullKeepsWhatWasShown)
{
    show(rt::Value(QStringLiteral("&lt;b&gt;x&lt;/b&gt;")));
    const double height = view->height();
    show(rt::Value::null());
    EXPECT_TRUE(view->text().isNull());
    EXPECT_EQ(shown(), QStringLiteral("x")) << "null leaves the content shown";
    EXPECT_EQ(view->height(), height);
    show(rt::Value(QString()));
    EXPECT_EQ(shown(), QString());
    EXPECT_EQ(view->height(), 0);
}

TEST_F(HtmlTextViewTest, APictureByAddressIsNeverFetched)
{
    show(rt::Value(QStringLiteral("&lt;img src=&quot;http://127.0.0.1:9/p.png&quot;&gt;文&lt;a "
                                  "href=&quot;http://127.0.0.1:9/&quot;&gt;链接&lt;/a&gt;")));
    // At least one, because the text layout may ask for the same picture more than once.
    EXPECT_GE(view->contentDisplay()->refusedResources(), 1) << "asked for and refused";
    // Asks the document directly, to show that no picture data was stored under the address.
    EXPECT_FALSE(view->contentDisplay()
                     ->document()
                     .resource(QTextDocument::ImageResource, QUrl(QStringLiteral("http://127.0.0.1:9/p.png")))
                     .isValid());
    // Compares just the last three characters, as the picture can take up a place of its own in
    // the text before them.
    EXPECT_EQ(shown().right(3), QStringLiteral("文链接"));
}

TEST_F(HtmlTextViewTest, TheViewLooksLikeThis)
{
    ASSERT_TRUE(tk::Fonts::hasFamily(tk::Fonts::SANS_FAMILY)) << "fonts-wqy-microhei is not installed";
    // The styles are set before the text, so the markup is rendered with them from the start; the
    // red of the font tag applies to its own words only.
    view->setStyle(QStringLiteral("fontSize"), 15);
    view->setStyle(QStringLiteral("color"), 0x333333);
    show(rt::Value(QStringLiteral(
        "&lt;p&gt;&lt;b&gt;城市之声&lt;/b&gt; 早间新闻：今天白天晴转多云，&lt;i&gt;气温&lt;/i&gt; 18 到 26 "
        "度，东南风三到四级。&lt;/p&gt;&lt;p&gt;&lt;font color=&quot;#c00000&quot;&gt;路况&lt;/font&gt;："
        "二环路东段车多缓行，请绕行。&lt;/p&gt;")));
    tkrender::expectMatchesGoldenIn(QStringLiteral(VESK_TESTS_SOURCE_DIR "/os/ui/golden"), stage.renderToImage(),
                                    QStringLiteral("html_text_view"));
}

} // namespace
