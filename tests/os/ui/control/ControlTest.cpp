// The icon (a glyph or a picture), the framework's image skin, the base
// button skin and the link button that shows them.

#include "os/ui/UiTestSupport.h"
#include "os/ui/control/Button.h"
#include "os/ui/control/Icon.h"
#include "os/ui/control/Image.h"
#include "os/ui/control/LinkButton.h"
#include "os/ui/control/button/BaseButtonSkin.h"
#include "os/ui/skin/IconSkin.h"
#include "os/ui/skin/ImageSkin.h"
#include "os/ui/skin/LinkButtonSkin.h"
#include "os/ui/util/DpiUtil.h"
#include "rt/amf/ByteArray.h"
#include "rt/core/PlainObject.h"
#include "rt/loop/TestClock.h"
#include "rt/system/Capabilities.h"
#include "tk/controls/BusyIndicator.h"
#include "tk/controls/ProgressBar.h"
#include "tk/core/LayoutManager.h"
#include "tk/display/StageRoot.h"
#include "tk/events/MouseEvent.h"
#include "tk/graphics/SolidColor.h"
#include "tk/layouts/HorizontalLayout.h"
#include "tk/primitives/BitmapImage.h"
#include "tk/primitives/Rect.h"
#include "tk/styles/CSSStyleDeclaration.h"
#include "tk/styles/StyleManager.h"
#include "tk/text/Fonts.h"
#include "tk/text/Label.h"

#include <QBuffer>
#include <QImage>

using os::kernel::util::ImageSource;
using os::ui::control::Icon;
using os::ui::control::LinkButton;

namespace {

// Runs the pending layout passes at once, so that a test can read skin parts, sizes and positions
// straight after a property write. Reading them without this call would give the state before the
// write.
void validate()
{
    tk::LayoutManager::getInstance().validateNow();
}

// Encodes a real picture in memory, so the tests can show one without a file or a network load.
// Its width of 8 counts in the icon position that the base button skin's test works out, so change
// both together.
QByteArray pngBytes()
{
    QImage picture(8, 8, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    QByteArray bytes;
    // The buffer writes straight into the array it is given, so the array holds the encoded
    // picture once save returns.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

struct ControlTest : uitest::UiTest {
    // Declared before the stage, so that the clock is in place before the stage is built and is
    // destroyed after it.
    rt::TestClock clock;
    tk::StageRootPtr stage = rt::make<tk::StageRoot>();
    void SetUp() override
    {
        UiTest::SetUp();
        stage->setStageSize(360, 640);
    }
    // Adds the control, validates, and hands back the same pointer with its own type, so a test
    // can make and stage a control in one expression. The control stays on the stage until the
    // test removes it.
    template <class T>
    std::shared_ptr<T> onStage(std::shared_ptr<T> control)
    {
        stage->addChild(control);
        validate();
        return control;
    }
    // Looks the label up by its part name in the icon's skin. Call it after the icon has been
    // staged and validated, since the skin and its parts come with that.
    static std::shared_ptr<tk::Label> glyphOf(const Icon& icon)
    {
        return icon.partAs<tk::Label>(QStringLiteral("labelDisplay"));
    }
    // Presses at the middle of the control, turned into stage coordinates because the stage takes
    // its mouse input in those. With release false the mouse stays down, and the caller has to
    // send the mouseUp itself. Each step is validated, so that the skin has taken its new state
    // before it is read.
    void press(tk::UIComponent& control, bool release)
    {
        const QPointF centre = control.localToGlobal(QPointF(control.width() / 2, control.height() / 2));
        stage->mouseDown(centre.x(), centre.y());
        validate();
        if (release) {
            stage->mouseUp(centre.x(), centre.y());
            validate();
        }
    }
};

// The font size of 60 is chosen to exceed the bound of 32, so the test can tell the two sizes
// apart: the label still measures more than 32, while the icon around it stops at 32 by 32.
TEST_F(ControlTest, IconShowsAGlyphDescriptionWithinItsMaximumSize)
{
    auto icon = rt::make<Icon>();
    icon->setMaxWidth(32);
    icon->setMaxHeight(32);
    icon->setSource(rt::Value(rt::PlainObject::create(
        {{"text", QStringLiteral("\uF011")}, {"fontFamily", tk::Fonts::ICON_FAMILY}, {"fontSize", 60}})));
    onStage(icon);
    EXPECT_TRUE(icon->isGlyph());
    EXPECT_TRUE(icon->source().isNullish()) << "a glyph description is no picture";
    const auto glyph = glyphOf(*icon);
    ASSERT_TRUE(glyph) << "the icon skin's label draws it";
    EXPECT_TRUE(std::dynamic_pointer_cast<os::ui::skin::IconSkin>(icon->skin()));
    EXPECT_EQ(glyph->text(), QStringLiteral("\uF011"));
    EXPECT_EQ(glyph->getStyle("fontFamily").toString(), tk::Fonts::ICON_FAMILY);
    EXPECT_TRUE(glyph->visible());
    EXPECT_GT(glyph->measuredWidth(), 32) << "the glyph itself is larger than the bound";
    EXPECT_EQ(icon->width(), 32);
    EXPECT_EQ(icon->height(), 32);

    // A text source is a picture: the glyph steps aside, the source stays as given.
    const QString url = QStringLiteral("http://127.0.0.1:9/logo.png");
    icon->setSource(url);
    // Source and text are both written before a single validation, so the checks below see the
    // icon after both changes and not a state in between.
    icon->setText(rt::Value(QString()));
    validate();
    EXPECT_FALSE(icon->isGlyph());
    EXPECT_FALSE(glyph->visible());
    EXPECT_EQ(icon->source().toString(), url);
    EXPECT_EQ(icon->status(), QStringLiteral("loading")) << "remote pictures are the loader's";
}

// Each case starts from an icon that already shows a picture and writes one more value over it. A
// description with text leaves that picture as the source and turns the glyph on; a description
// without text, an address or bytes replace the picture.
TEST_F(ControlTest, AnIconsSourceChoosesGlyphOrPictureAndAnnouncesTheDescriptionFirst)
{
    const QString picture = QStringLiteral("http://127.0.0.1:9/a.png");
    const auto glyphSource = [](const rt::Value& text) {
        auto s = rt::make<ImageSource>();
        s->setText(text);
        s->setFontFamily(tk::Fonts::ICON_FAMILY);
        return s;
    };
    // A precondition of the densities case: with a screen of 480 dpi the description must give its
    // source480dpi address, and on another screen the expected address would be a different one.
    ASSERT_EQ(rt::Capabilities::screenDPI(), 480) << "the test screen";
    auto densities = rt::make<ImageSource>();
    densities->source160dpi = rt::Value(QStringLiteral("http://127.0.0.1:9/160.png"));
    densities->source480dpi = rt::Value(QStringLiteral("http://127.0.0.1:9/480.png"));
    const rt::Value bytes = rt::toValue(rt::ByteArray::create(pngBytes()));
    struct Case {
        const char* name;
        rt::Value value;
        bool glyph;
        rt::Value shownSource; // the picture source after the write
        // The exact announcements in their order; an empty list means that the write must announce
        // nothing.
        QStringList events;
    };
    // A description with text announces imageSource before source. The source event comes even
    // though the picture source keeps its value, as the expected shownSource of those cases shows.
    const QStringList both{"propertyChange:imageSource", "propertyChange:source"};
    const QStringList sourceOnly{"propertyChange:source"};
    for (const Case& t : {
             Case{"a description with text", rt::toValue(glyphSource(rt::Value(QStringLiteral("\uF068")))), true,
                  rt::Value(picture), both},
             Case{"a description without text", rt::toValue(densities), false,
                  rt::Value(QStringLiteral("http://127.0.0.1:9/480.png")), sourceOnly},
             Case{"an address", rt::Value(QStringLiteral("http://127.0.0.1:9/b.png")), false,
                  rt::Value(QStringLiteral("http://127.0.0.1:9/b.png")), sourceOnly},
             Case{"bytes", bytes, false, bytes, sourceOnly},
             Case{"a plain object", rt::Value(rt::PlainObject::create({{"text", 0xF067}, {"color", 0x336699}})), true,
                  rt::Value(picture), both},
             Case{"null", rt::Value::null(), false, rt::Value(picture), {}},
         }) {
        SCOPED_TRACE(t.name);
        // A fresh icon for each case, so that no description or picture carries over from the case
        // before.
        auto icon = onStage(rt::make<Icon>());
        icon->setSource(picture);
        // The log starts after the first picture is set, so only the events of the write under
        // test are in it.
        uitest::EventLog log(*icon, {"propertyChange"});
        icon->setSource(t.value);
        validate();
        EXPECT_EQ(icon->isGlyph(), t.glyph);
        // Compares the values themselves and not their text, because the bytes case has no address
        // to compare.
        EXPECT_TRUE(icon->source().strictEquals(t.shownSource)) << icon->source().toString().toStdString();
        EXPECT_EQ(log.lines, t.events);
        stage->removeChild(icon);
    }
}

// Follows the font fields and the text into the description object: they can be written before the
// icon has a skin, they disappear when the description is replaced, and a later change to the new
// description still reaches the label.
TEST_F(ControlTest, GlyphFieldsLiveInTheCurrentDescription)
{
    auto icon = rt::make<Icon>();
    // NaN stands for "not set" here, so a comparison with a number cannot test for it.
    EXPECT_TRUE(std::isnan(icon->fontSize())) << "a new icon's description has no size";
    ASSERT_TRUE(icon->imageSource()) << "made by the first read, and kept";
    EXPECT_EQ(icon->imageSource(), icon->imageSource());
    icon->setFontFamily(tk::Fonts::ICON_FAMILY);
    icon->setFontWeight(QStringLiteral("bold"));
    icon->setFontSize(20);
    // The text may be a character code: 0xF068 comes out of the label as the one-character string
    // U+F068.
    icon->setText(rt::Value(0xF068));
    onStage(icon);
    EXPECT_EQ(glyphOf(*icon)->text(), QStringLiteral("\uF068"));
    EXPECT_EQ(glyphOf(*icon)->getStyle("fontSize").toNumber(), 20);
    // The new description has neither font settings nor text, so the family reads as empty and the
    // icon stops being a glyph.
    icon->setImageSource(rt::make<ImageSource>());
    validate();
    EXPECT_EQ(icon->fontFamily(), QString()) << "the settings went with the old description";
    EXPECT_FALSE(icon->isGlyph());

    // A field changed on the description itself reaches the glyph.
    icon->imageSource()->setText(rt::Value(QStringLiteral("A")));
    validate();
    EXPECT_EQ(glyphOf(*icon)->text(), QStringLiteral("A"));
}

TEST_F(ControlTest, GetTextReadsACodeOrAText)
{
    using os::ui::skin::IconSkin;
    EXPECT_EQ(IconSkin::getText(rt::Value(0xF068)).toString(), QStringLiteral("\uF068"));
    EXPECT_EQ(IconSkin::getText(rt::Value(QStringLiteral("\uF068"))).toString(), QStringLiteral("\uF068"));
    // Only the low 16 bits of a code count: 0x1F068 loses its leading 1 and leaves 0xF068, the
    // same character as in the first check.
    EXPECT_EQ(IconSkin::getText(rt::Value(0x1F068)).toString(), QStringLiteral("\uF068")) << "16-bit units";
    // A boolean is neither a code nor a text, so it gives null and is not read as the number 1.
    EXPECT_TRUE(IconSkin::getText(rt::Value(true)).isNull());
    EXPECT_TRUE(IconSkin::getText(rt::Value()).isNull());
}

TEST_F(ControlTest, EachControlWearsItsDefaultSkinUnlessAStyleNamesOne)
{
    using namespace os::ui::skin;
    auto image = onStage(rt::make<os::ui::control::Image>());
    auto icon = onStage(rt::make<Icon>());
    auto link = onStage(rt::make<LinkButton>());
    EXPECT_EQ(image->skin()->getClass().qualifiedName(), QStringLiteral("os.ui.skin::ImageSkin"));
    EXPECT_EQ(icon->skin()->getClass().qualifiedName(), QStringLiteral("os.ui.skin::IconSkin"));
    EXPECT_EQ(link->skin()->getClass().qualifiedName(), QStringLiteral("os.ui.skin::LinkButtonSkin"));

    auto styled = rt::make<os::ui::control::Image>();
    // The style is set before the control is staged, so that it is already there when the skin is
    // chosen.
    styled->setStyle("skinClass", IconSkin::staticClass().value());
    EXPECT_TRUE(std::dynamic_pointer_cast<IconSkin>(onStage(styled)->skin())) << "the instance's skin wins";
    // The declaration belongs to the shared style manager and not to this test, so it affects link
    // buttons made elsewhere too. The link button staged above has its default skin by then.
    auto& sheet =
        tk::StyleManager::getInstance().getOrCreateStyleDeclaration(QStringLiteral("os.ui.control.LinkButton"));
    sheet.setStyle(QStringLiteral("skinClass"), ImageSkin::staticClass().value());
    EXPECT_TRUE(std::dynamic_pointer_cast<ImageSkin>(onStage(rt::make<LinkButton>())->skin()))
        << "a style sheet's wins";
    // Without this, link buttons in later tests of the same process would get the image skin.
    tk::StyleManager::getInstance().clearStyleDeclaration(QStringLiteral("os.ui.control.LinkButton"));
}

// Walks one image through its states in order: empty, loading, failed, disabled. The indicator and
// the broken picture are missing at first and are made when their state is first entered, so the
// null checks have to come before the writes that cause them.
TEST_F(ControlTest, TheImageSkinShowsWhatEachStateNeeds)
{
    using os::ui::skin::ImageSkin;
    auto image = onStage(rt::make<os::ui::control::Image>());
    auto skin = std::dynamic_pointer_cast<ImageSkin>(image->skin());
    ASSERT_TRUE(skin);
    EXPECT_FALSE(skin->background()->visible());
    EXPECT_FALSE(skin->background()->includeInLayout()) << "no colour, no room";
    EXPECT_FALSE(skin->progressIndicator());
    EXPECT_FALSE(skin->brokenImageIcon());

    image->setStyle("backgroundColor", 0x336699);
    image->setSource(QStringLiteral("http://127.0.0.1:9/slow.png"));
    validate();
    EXPECT_TRUE(skin->background()->visible());
    EXPECT_EQ(skin->bgFill()->color(), 0x336699u);
    ASSERT_TRUE(skin->progressIndicator()) << "made on the first \"loading\"";
    EXPECT_TRUE(skin->progressIndicator()->visible());
    // The indicator sits directly above the picture in the drawing order, so the picture cannot
    // cover it.
    EXPECT_EQ(skin->getElementIndex(skin->progressIndicator()), skin->getElementIndex(skin->imageDisplay()) + 1);
    EXPECT_EQ(image->part(QStringLiteral("progressIndicator")), skin->progressIndicator());

    // Reports the failure by hand, so the test does not depend on how or when a real connection
    // fails.
    image->failLoad(QStringLiteral("gone"));
    validate();
    EXPECT_EQ(image->status(), QStringLiteral("invalid"));
    ASSERT_TRUE(skin->brokenImageIcon());
    EXPECT_TRUE(skin->brokenImageIcon()->visible());
    // Leaving the loading state hides the indicator but keeps the object, so the pointer is still
    // valid here.
    EXPECT_FALSE(skin->progressIndicator()->visible()) << "only in its state";
    EXPECT_FALSE(skin->brokenImageIcon()->image().isNull()) << "our broken picture";
    const rt::Value own = rt::toValue(rt::ByteArray::create(pngBytes()));
    // The style is changed while the broken picture is showing, so the skin has to pass it on to
    // the existing part.
    image->setStyle("brokenImage", own);
    validate();
    EXPECT_TRUE(skin->brokenImageIcon()->source().strictEquals(own));

    image->setEnabled(false);
    validate();
    EXPECT_EQ(skin->alpha(), 0.5);
}

// Writes three kinds of value to the same icon style in turn: a ready element, a description with
// text and picture bytes. iconElement is what is shown in all three cases, while iconDisplay is
// set only for a picture.
TEST_F(ControlTest, TheBaseButtonSkinBuildsTheIconOncePerStyleChange)
{
    using os::ui::control::button::BaseButtonSkin;
    auto button = rt::make<os::ui::control::Button>();
    button->setStyle("skinClass", BaseButtonSkin::staticClass().value());
    button->setLabel(QStringLiteral("播放"));
    onStage(button);
    auto skin = std::dynamic_pointer_cast<BaseButtonSkin>(button->skin());
    ASSERT_TRUE(skin);
    EXPECT_FALSE(skin->iconElement());

    auto element = rt::make<tk::Rect>();
    element->setWidth(10);
    element->setHeight(10);
    button->setStyle("icon", element);
    validate();
    EXPECT_EQ(skin->iconElement(), element) << "an element is shown as it is";
    EXPECT_EQ(button->iconElement(), element) << "and is the button's iconElement";
    EXPECT_FALSE(skin->iconDisplay());

    button->setStyle("icon", rt::Value(rt::PlainObject::create({{"text", QStringLiteral("\uF04B")}})));
    validate();
    const auto glyph = std::dynamic_pointer_cast<Icon>(skin->iconElement());
    ASSERT_TRUE(glyph) << "a text makes an Icon";
    EXPECT_TRUE(glyph->isGlyph());
    // The skin has to take the old element out before it shows the new one; otherwise both would
    // stay in the icon group.
    EXPECT_EQ(element->parent(), nullptr) << "the element before is gone";

    button->setStyle("icon", rt::toValue(rt::ByteArray::create(pngBytes())));
    validate();
    ASSERT_TRUE(skin->iconDisplay()) << "anything else is a picture";
    EXPECT_EQ(skin->iconElement(), skin->iconDisplay());
    const QPointF iconAt(skin->iconDisplay()->x(), skin->iconDisplay()->y());
    // The picture and the label are centred together. 8 is the picture's own width; with a button
    // 100 wide and a label 40 wide the picture starts at (100 - 8 - 6 - 40) / 2 = 23. The result
    // is rounded to whole pixels.
    EXPECT_EQ(iconAt.x(), std::round((button->width() - 8 - 6 - skin->labelDisplay()->width()) / 2));

    // The host's layout takes over the icon group.
    auto row = rt::make<tk::HorizontalLayout>();
    // A padding of 1 serves as a marker: the picture at x = 1 shows that this layout is the one
    // placing it.
    row->setPaddingLeft(1);
    button->setLayout(row);
    // Both the button and its skin are marked, so that the next validation runs the property step
    // of each and the layout gets through to the icon group.
    button->invalidateProperties();
    skin->invalidateProperties();
    validate();
    EXPECT_EQ(skin->iconGroup()->layout(), row);
    EXPECT_EQ(skin->iconDisplay()->x(), 1);

    // A caption without text is out of layout.
    button->setLabel(QString());
    validate();
    EXPECT_FALSE(skin->labelDisplay()->includeInLayout());
}

TEST_F(ControlTest, SizesFollowTheDensityClass)
{
    using os::ui::control::button::BaseButtonSkin;
    using os::ui::util::DpiUtil;
    struct Case {
        double dpi;
        // The least width and height of a button in this class.
        QSizeF least;
        double foot;
        double row;
    };
    // The heights are not plain multiples of the 160 row: three times 43 is 129, but 480 dpi gives
    // 130. The last case, 200 dpi, lies between two classes and gets the values of 160.
    for (const Case& t : {Case{120, {24, 33}, 37, 33}, Case{160, {32, 43}, 48, 44}, Case{240, {48, 65}, 74, 66},
                          Case{320, {64, 86}, 96, 88}, Case{480, {96, 130}, 144, 132}, Case{640, {128, 172}, 192, 176},
                          Case{200, {32, 43}, 48, 44}}) {
        EXPECT_EQ(BaseButtonSkin::minimumSizeFor(t.dpi), t.least) << t.dpi;
        EXPECT_EQ(DpiUtil::footContentHeightFor(t.dpi), t.foot) << t.dpi;
        EXPECT_EQ(DpiUtil::listItemMinHeightFor(t.dpi), t.row) << t.dpi;
    }
    EXPECT_EQ(DpiUtil::applicationDPI(), 160) << "without an application";
    EXPECT_EQ(DpiUtil::getFootContentHeight(), 48);
    auto bare = onStage(rt::make<LinkButton>());
    // The bounds are those of the 160 row, in line with the application density checked above.
    EXPECT_GE(bare->width(), 32);
    EXPECT_GE(bare->height(), 43) << "an empty link button keeps the least size";
}

// Runs the press twice because the two icon kinds differ: a picture is dimmed along with the
// caption, while a glyph stays at full alpha.
TEST_F(ControlTest, ALinkButtonDimsItsCaptionAndPictureWhilePressed)
{
    using os::ui::skin::LinkButtonSkin;
    for (const bool glyphIcon : {false, true}) {
        SCOPED_TRACE(glyphIcon ? "a glyph icon" : "a picture icon");
        auto button = rt::make<LinkButton>();
        button->setLabel(QStringLiteral("返回"));
        if (glyphIcon)
            button->setStyle("icon", rt::Value(rt::PlainObject::create({{"text", QStringLiteral("\uF068")},
                                                                        {"fontFamily", tk::Fonts::ICON_FAMILY}})));
        else
            button->setStyle("icon", rt::toValue(rt::ByteArray::create(pngBytes())));
        onStage(button);
        int clicks = 0;
        button->addEventListener(tk::MouseEvent::CLICK, rt::Listener::function([&](const rt::EventPtr&) { ++clicks; }));
        const auto skin = std::dynamic_pointer_cast<LinkButtonSkin>(button->skin());
        ASSERT_TRUE(skin);
        EXPECT_EQ(skin->numElements(), 1) << "no background, border or frame: the icon group alone";
        // The mouse is held down so that the pressed look can be read; the release follows further
        // below.
        press(*button, false);
        EXPECT_EQ(skin->labelDisplay()->alpha(), LinkButtonSkin::DOWN_ALPHA);
        if (glyphIcon) {
            EXPECT_FALSE(skin->iconDisplay());
            EXPECT_EQ(skin->iconElement()->alpha(), 1) << "a glyph keeps its alpha";
        } else {
            EXPECT_EQ(skin->iconDisplay()->alpha(), LinkButtonSkin::DOWN_ALPHA);
        }
        // The release has to land on the button too, since a click needs both press and release on
        // it.
        const QPointF centre = button->localToGlobal(QPointF(button->width() / 2, button->height() / 2));
        stage->mouseUp(centre.x(), centre.y());
        validate();
        EXPECT_EQ(skin->labelDisplay()->alpha(), 1);
        EXPECT_EQ(clicks, 1);
        // Sends one click that bubbles and one that does not. Each must count once, taking the
        // total from 1 to 3; if the bubbling one were both forwarded and bubbled up, it would
        // count twice and give 4.
        for (const bool bubbles : {false, true})
            skin->dispatchEvent(rt::makeEvent<tk::MouseEvent>(tk::MouseEvent::CLICK, bubbles));
        EXPECT_EQ(clicks, 3) << "a click on the skin is the button's, once";
        button->setEnabled(false);
        validate();
        EXPECT_EQ(skin->alpha(), 0.5);
        // Clears the stage, so that the next button is not laid over this one and gets the mouse
        // input.
        stage->removeChild(button);
    }
}

TEST_F(ControlTest, ABusyIndicatorTurnsOnFrameTicksWhileOnStage)
{
    auto busy = rt::make<tk::BusyIndicator>();
    EXPECT_FALSE(busy->turning());
    onStage(busy);
    EXPECT_TRUE(busy->turning());
    const int first = busy->step();
    clock.advance(rt::Loop::FRAME_INTERVAL);
    // One frame moves the indicator one step, and the step wraps: after SPOKES - 1 comes 0.
    EXPECT_EQ(busy->step(), (first + 1) % tk::BusyIndicator::SPOKES);
    stage->removeChild(busy);
    EXPECT_FALSE(busy->turning()) << "off stage it stops";
    const int stopped = busy->step();
    // Lets ten more frames pass, so that a tick still registered after the removal would have its
    // chance to run.
    clock.advance(10 * rt::Loop::FRAME_INTERVAL);
    EXPECT_EQ(busy->step(), stopped);
}

} // namespace
