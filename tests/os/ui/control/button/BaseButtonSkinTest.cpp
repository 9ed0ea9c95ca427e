// The base button skin's icon group (built, rebuilt, taken down), its gap
// and padding fallbacks, the caption's alignment, and the width its
// label-and-icon layout lays out in.

#include "os/ui/control/button/BaseButtonSkin.h"

#include "os/ui/UiTestSupport.h"
#include "os/ui/control/Button.h"
#include "os/ui/control/Icon.h"
#include "os/ui/layout/LabelAndIconLayout.h"
#include "rt/amf/ByteArray.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/PlainObject.h"
#include "rt/loop/TestClock.h"
#include "tk/core/LayoutManager.h"
#include "tk/display/StageRoot.h"
#include "tk/primitives/BitmapImage.h"
#include "tk/primitives/Rect.h"
#include "tk/text/Label.h"

#include <QBuffer>
#include <QImage>

#include <cmath>
#include <limits>

namespace {

using os::ui::control::Button;
using os::ui::control::button::BaseButtonSkin;
using os::ui::layout::LabelAndIconLayout;

// Drives real buttons through layout passes and reads the results off the skin's own parts.
// button() puts a Button on the fixture's stage and validates it; a test then changes a style or
// property, validates again, and follows skinOf() to the icon group and layoutOf() to the group's
// layout. Two tests leave the button out and run LabelAndIconLayout on a group built by hand. Icon
// changes are read after a validate(), while caption changes and labelTextAlign are read at once,
// so where a validate() stands is part of what is tested.
void validate()
{
    tk::LayoutManager::getInstance().validateNow();
}

// Encodes the picture in memory and hands over the file bytes, so the skin gets an icon it has to
// show as a picture, not a ready display element.
rt::Value png()
{
    QImage picture(8, 8, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so it is filled before it is saved.
    picture.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return rt::toValue(rt::ByteArray::create(bytes));
}

// An icon with a known size: the expected positions below are sums over this width, with no
// picture or font measure involved.
std::shared_ptr<tk::Rect> box(double width, double height = 10)
{
    auto rect = rt::make<tk::Rect>();
    rect->setWidth(width);
    rect->setHeight(height);
    return rect;
}

// Members are built in the order declared, so the clock exists before the stage and outlives it.
struct BaseButtonSkinTest : uitest::UiTest {
    rt::TestClock clock;
    tk::StageRootPtr stage = rt::make<tk::StageRoot>();
    void SetUp() override
    {
        UiTest::SetUp();
        stage->setStageSize(360, 640);
    }
    // A button in the bare base skin, on stage, with its styles set before the skin is made.
    std::shared_ptr<Button> button(std::initializer_list<std::pair<const char*, rt::Value>> styles = {})
    {
        auto b = rt::make<Button>();
        b->setStyle("skinClass", BaseButtonSkin::staticClass().value());
        b->setLabel(QStringLiteral("播放"));
        for (const auto& [name, value] : styles)
            b->setStyle(QString::fromLatin1(name), value);
        // The pass runs here so that callers can ask skinOf() for the skin as soon as button()
        // returns.
        stage->addChild(b);
        validate();
        return b;
    }
    // Null when the button has no skin yet or one of another class, which is why tests assert on
    // it before going on.
    static std::shared_ptr<BaseButtonSkin> skinOf(const Button& b)
    {
        return std::dynamic_pointer_cast<BaseButtonSkin>(b.skin());
    }
    // Null while there is no icon group or when its layout is of another class. The pointer does
    // not own the layout and is good only as long as the group keeps it.
    static LabelAndIconLayout* layoutOf(const BaseButtonSkin& skin)
    {
        return skin.iconGroup() ? dynamic_cast<LabelAndIconLayout*>(skin.iconGroup()->layout().get()) : nullptr;
    }
    // Reads the style from the caption itself, where both the icon placement and labelTextAlign
    // leave their result.
    static QString textAlign(const BaseButtonSkin& skin)
    {
        return skin.labelDisplay()->getStyle(QStringLiteral("textAlign")).toString();
    }
};

TEST_F(BaseButtonSkinTest, GapAndPaddingsAreTheStylesWhereTheyGiveANumberElseTheProperties)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Each row gives a gap style, the skin's gap property and the gap the layout should end with.
    // A style of 9 over a property of 0 gives 9, so the style wins; a style of 0 over a property
    // of 6 gives 6, so zero counts as no style.
    const struct {
        const char* name;
        rt::Value gapStyle;
        double gapProperty;
        double gap;
    } gaps[] = {
        {"unset", rt::Value(), 6, 6},
        {"zero", rt::Value(0), 6, 6},
        {"6.7", rt::Value(6.7), 6, 6},
        {"NaN", rt::Value(nan), 6, 6},
        {"text", rt::Value(QStringLiteral("x")), 6, 6},
        {"9 over 0", rt::Value(9), 0, 9},
        {"unset, property 0", rt::Value(), 0, 0},
        {"zero, property 0", rt::Value(0), 0, 0},
    };
    for (const auto& g : gaps) {
        SCOPED_TRACE(g.name);
        auto b = button();
        // The unset rows leave the style alone entirely instead of setting an undefined value.
        if (!g.gapStyle.isUndefined())
            b->setStyle("gap", g.gapStyle);
        auto skin = skinOf(*b);
        ASSERT_TRUE(skin);
        skin->setGap(g.gapProperty);
        // The icon comes last: the group and its layout are made only now, with the gap style and
        // property already in place.
        b->setStyle("icon", box(10));
        validate();
        ASSERT_TRUE(layoutOf(*skin));
        EXPECT_EQ(layoutOf(*skin)->gap(), g.gap);
        // Each row has its own button, taken off the stage so that the next pass has only the new
        // one to lay out.
        stage->removeChild(b);
    }

    // Paddings: a style of 0 or none gives the property; another number wins.
    auto b = button({{"paddingLeft", 0}, {"paddingTop", 5}, {"icon", box(10)}});
    auto skin = skinOf(*b);
    ASSERT_TRUE(layoutOf(*skin));
    // The same layout object is read before and after the properties change, so this also relies
    // on the skin updating its layout in place and not replacing it.
    const LabelAndIconLayout& layout = *layoutOf(*skin);
    // The style is 0, so the property's initial 10 applies.
    EXPECT_EQ(layout.paddingLeft(), 10);
    EXPECT_EQ(layout.paddingRight(), 10) << "unset";
    EXPECT_EQ(layout.paddingTop(), 5);
    EXPECT_EQ(layout.paddingBottom(), 2);
    skin->setIconGroupPaddingLeft(3);
    skin->setIconGroupPaddingBottom(4);
    validate();
    EXPECT_EQ(layout.paddingLeft(), 3) << "setting a property applies the fallbacks again";
    EXPECT_EQ(layout.paddingBottom(), 4);
    // The style of 5 still wins after the fallbacks have been applied again.
    EXPECT_EQ(layout.paddingTop(), 5);
}

TEST_F(BaseButtonSkinTest, TheLayoutWidthIsWhatThePairNeedsWithTheIconBesideTheCaption)
{
    // Beside the caption the width is padding, icon, gap, caption, padding: 10 + 16 + 6 + 40 + 10
    // = 82. An empty caption drops its width and the gap, 10 + 16 + 10 = 36, and without an icon
    // 10 + 40 + 10 = 60 remains. Above or below the caption, the given width is used as it is.
    const struct {
        const char* name;
        QString placement;
        QString text;
        bool icon;
        double given;
        double width;
    } cases[] = {
        {"left", QStringLiteral("left"), QStringLiteral("标题"), true, 0, 82},
        {"right, a width given", QStringLiteral("right"), QStringLiteral("标题"), true, 300, 82},
        {"empty caption", QStringLiteral("left"), QString(), true, 0, 36},
        {"no icon", QStringLiteral("left"), QStringLiteral("标题"), false, 0, 60},
        {"top", QStringLiteral("top"), QStringLiteral("标题"), true, 120, 120},
        {"bottom", QStringLiteral("bottom"), QStringLiteral("标题"), true, 90, 90},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto group = rt::make<tk::Group>();
        auto label = rt::make<tk::Label>();
        label->setText(c.text);
        // A fixed width keeps the sums independent of the installed font.
        label->setWidth(40);
        group->addElement(label);
        if (c.icon)
            group->addElement(box(16));
        auto layout = rt::make<LabelAndIconLayout>();
        layout->setIconPlacement(c.placement);
        group->setLayout(layout);
        // Called directly, without a stage or a validation pass. The layout is new in each case,
        // so this is its first run; with the same icon a second run would take the given width, as
        // the next test shows.
        layout->updateDisplayList(c.given, 30);
        EXPECT_EQ(group->contentWidth(), c.width);
    }
}

// The layout remembers the icon width it last laid out. When that changes it reports the width the
// pair needs, and when it does not it accepts the width it is given.
TEST_F(BaseButtonSkinTest, TheLayoutFindsAnIconSwappedInAndPlacesIt)
{
    auto group = rt::make<tk::Group>();
    auto label = rt::make<tk::Label>();
    label->setText(QStringLiteral("标题"));
    label->setWidth(40);
    const auto first = box(16);
    group->addElement(first);
    group->addElement(label);
    auto layout = rt::make<LabelAndIconLayout>();
    group->setLayout(layout);
    layout->updateDisplayList(0, 30);
    EXPECT_EQ(layout->iconElement(), first.get());
    EXPECT_EQ(group->contentWidth(), 82);

    group->removeElement(first);
    // Wider than the first icon on purpose: 24 against 16 is the change that makes the layout work
    // out the pair's width again.
    const auto second = box(24);
    // Back at index 0, in front of the caption, where the first icon stood.
    group->addElementAt(second, 0);
    // The 200 given is well above the 90 needed (10 + 24 + 6 + 40 + 10), so the content width
    // shows which of the two was used.
    layout->updateDisplayList(200, 30);
    EXPECT_EQ(layout->iconElement(), second.get()) << "never the removed one";
    EXPECT_EQ(group->contentWidth(), 90) << "a new icon width: the pair's width again";
    EXPECT_EQ(second->x(), 10);
    EXPECT_EQ(label->x(), 10 + 24 + 6);
    layout->updateDisplayList(200, 30);
    EXPECT_EQ(group->contentWidth(), 200) << "the same icon width: the given width";
}

// Takes one skin through glyph, picture, element and no icon in turn, so each step also checks
// that the step before was cleared away.
TEST_F(BaseButtonSkinTest, EachKindOfIconHasItsElementAndTheSameIconAgainRebuildsNothing)
{
    auto b = button({{"iconPlacement", QStringLiteral("left")}});
    auto skin = skinOf(*b);
    ASSERT_TRUE(skin);
    EXPECT_FALSE(skin->iconGroup()) << "no icon, no group";
    EXPECT_EQ(skin->labelDisplay()->parent(), skin.get());
    // Differs from both "start" and "center", which the placements set later, so the check after
    // the icon is removed can tell a restored alignment from a leftover one.
    skin->labelDisplay()->setStyle("textAlign", QStringLiteral("end"));

    const rt::Value glyph(rt::PlainObject::create({{"text", QStringLiteral("\uF04B")}}));
    b->setStyle("icon", glyph);
    validate();
    // Held on to so that the later checks can compare identity and see the element lose its
    // parent.
    const auto icon = std::dynamic_pointer_cast<os::ui::control::Icon>(skin->iconElement());
    ASSERT_TRUE(icon) << "a glyph description makes an Icon";
    EXPECT_TRUE(icon->isGlyph());
    // iconDisplay() is filled for pictures only; iconElement() holds whichever element is shown.
    EXPECT_FALSE(skin->iconDisplay());
    EXPECT_EQ(b->iconElement(), icon) << "the button's part";
    ASSERT_TRUE(skin->iconGroup());
    EXPECT_EQ(skin->iconGroup()->parent(), skin.get());
    EXPECT_EQ(skin->labelDisplay()->parent(), skin->iconGroup().get());
    EXPECT_EQ(skin->iconGroup()->getElementIndex(icon), 0) << "the icon, then the caption";
    EXPECT_EQ(textAlign(*skin), QStringLiteral("start")) << "placed left";

    // The same object again: the flat choice skins do this at every change of state.
    skin->styleChanged(QStringLiteral("icon"));
    validate();
    EXPECT_EQ(skin->iconElement(), icon);
    // A second copy of the icon would make this 3.
    EXPECT_EQ(skin->iconGroup()->numElements(), 2);

    const rt::Value picture = png();
    b->setStyle("icon", picture);
    validate();
    ASSERT_TRUE(skin->iconDisplay()) << "a picture";
    EXPECT_EQ(skin->iconElement(), skin->iconDisplay());
    EXPECT_TRUE(skin->iconDisplay()->smooth());
    EXPECT_EQ(icon->parent(), nullptr) << "the glyph is gone";
    EXPECT_EQ(skin->iconGroup()->numElements(), 2);

    const auto element = box(12);
    b->setStyle("icon", element);
    // Both styles change before one pass, which has to take up the new icon and the new placement
    // together.
    b->setStyle("iconPlacement", QStringLiteral("top"));
    validate();
    EXPECT_EQ(skin->iconElement(), element) << "an element is shown as it is";
    EXPECT_FALSE(skin->iconDisplay()) << "the picture part follows the icon";
    EXPECT_EQ(layoutOf(*skin)->iconPlacement(), QStringLiteral("top"));
    EXPECT_EQ(textAlign(*skin), QStringLiteral("center"));

    // Removing the icon takes the group down and gives the caption back its alignment.
    const tk::GroupPtr group = skin->iconGroup();
    // The group was stored beforehand because the checks need it after it has left the skin.
    b->clearStyle("icon");
    validate();
    EXPECT_EQ(group->parent(), nullptr);
    EXPECT_EQ(element->parent(), nullptr);
    EXPECT_EQ(skin->labelDisplay()->parent(), skin.get());
    EXPECT_EQ(textAlign(*skin), QStringLiteral("end"));
    // The same element is used again, now without a parent, and goes back into the old group.
    b->setStyle("icon", element);
    validate();
    EXPECT_EQ(skin->iconGroup(), group) << "kept for the skin's life";
    EXPECT_EQ(group->parent(), skin.get());
}

// The icon comes from the selected item of the data provider here, not from a style, and changes
// with the index.
TEST_F(BaseButtonSkinTest, AButtonSteppingThroughIconsLaysOutTheCurrentOne)
{
    auto b = button();
    auto skin = skinOf(*b);
    // Three different widths make the caption's position tell which icon was laid out: 26, 30 or
    // 34.
    const std::shared_ptr<tk::Rect> icons[] = {box(10), box(14), box(18)};
    auto items = rt::make<rt::ArrayList>();
    for (const auto& icon : icons)
        items->addItem(rt::PlainObject::create({{"icon", rt::toValue(icon)}}));
    b->setDataProvider(items);
    // The second round returns to icons that were shown before and taken out again, which a single
    // round would not cover.
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            b->setSelectedIndex(i);
            validate();
            ASSERT_EQ(skin->iconElement(), icons[i]);
            EXPECT_EQ(skin->iconGroup()->numElements(), 2) << "the current icon and the caption, no other";
            EXPECT_EQ(layoutOf(*skin)->iconElement(), icons[i].get());
            EXPECT_EQ(icons[i]->x(), 10);
            // Left padding, icon and gap: for the first icon 10 + 10 + 6 = 26.
            EXPECT_EQ(skin->labelDisplay()->x(), 10 + icons[i]->width() + 6);
        }
}

// The picture is 8 by 8, so a size of 12 can only come from the styles.
TEST_F(BaseButtonSkinTest, IconSizeStylesAndTheCaptionAlignment)
{
    auto b = button({{"iconWidth", 12},
                     {"iconHeight", 12},
                     {"iconPlacement", QStringLiteral("right")},
                     {"labelTextAlign", QStringLiteral("left")},
                     {"icon", png()}});
    auto skin = skinOf(*b);
    ASSERT_TRUE(skin->iconDisplay());
    EXPECT_EQ(skin->iconDisplay()->width(), 12);
    EXPECT_EQ(skin->iconDisplay()->height(), 12);
    // labelTextAlign asked for "left", but building the group applied the alignment that goes with
    // the placement.
    EXPECT_EQ(textAlign(*skin), QStringLiteral("start")) << "the placement's alignment is the one that stays";
    // The caption stays second in the group even when the icon is placed right; the layout sets
    // positions by placement, not by child order.
    EXPECT_EQ(skin->iconGroup()->getElementIndex(skin->labelDisplay()), 1);
    EXPECT_LT(skin->labelDisplay()->x(), skin->iconDisplay()->x()) << "placed right";
    b->setStyle("iconWidth", 20);
    validate();
    EXPECT_EQ(skin->iconDisplay()->width(), 20);
    b->setStyle("labelTextAlign", QStringLiteral("right"));
    // No validate() comes between, so the style has to reach the caption directly.
    EXPECT_EQ(textAlign(*skin), QStringLiteral("right")) << "at once";

    // Anchors by the host's alignment styles, read when the group is made.
    auto pinned = button(
        {{"horizontalAlign", QStringLiteral("right")}, {"verticalAlign", QStringLiteral("top")}, {"icon", box(10)}});
    // Wider than the content, which leaves free room for the right alignment to show.
    pinned->setWidth(200);
    validate();
    const tk::Group& group = *skinOf(*pinned)->iconGroup();
    EXPECT_EQ(group.x() + group.width(), 200);
    EXPECT_EQ(group.y(), 0);
    EXPECT_TRUE(group.clipAndEnableScrolling());
}

TEST_F(BaseButtonSkinTest, WithoutAutomaticIconsNothingIsBuiltUntilSwitchedBackOn)
{
    auto b = button();
    auto skin = skinOf(*b);
    skin->setAutoIconManagement(false);
    // The style changes while management is off. It is not set again later, so the skin has to
    // remember that a change is waiting.
    b->setStyle("icon", box(10));
    validate();
    EXPECT_FALSE(skin->iconElement());
    skin->setAutoIconManagement(true);
    validate();
    EXPECT_TRUE(skin->iconElement()) << "the pending change is taken up";
}

TEST_F(BaseButtonSkinTest, AnEmptyCaptionLeavesLayoutAtTheHostsContentChangeAlsoAfterAHostSwap)
{
    auto b = button({{"icon", box(10)}});
    auto skin = skinOf(*b);
    // Read without a pass: the caption leaves the layout as soon as the label changes.
    b->setLabel(QString());
    EXPECT_FALSE(skin->labelDisplay()->includeInLayout());
    b->setLabel(QStringLiteral("播放"));
    EXPECT_TRUE(skin->labelDisplay()->includeInLayout());

    // The skin given to another host listens to that one only.
    auto other = rt::make<Button>();
    // The skin is moved by hand, while the first button goes on changing its label and sending
    // events.
    skin->setHostComponent(other.get());
    skin->setStyleName(other->toValue());
    b->setLabel(QStringLiteral("旧"));
    // The caption is emptied behind the skin's back. If the old host's event were still handled,
    // includeInLayout would turn false, so its staying true shows that nothing listened.
    skin->labelDisplay()->setText(QString());
    b->dispatchEvent(rt::makeEvent<rt::Event>(tk::Button::CONTENT_CHANGE));
    EXPECT_TRUE(skin->labelDisplay()->includeInLayout()) << "the old host is no longer heard";
    other->dispatchEvent(rt::makeEvent<rt::Event>(tk::Button::CONTENT_CHANGE));
    EXPECT_FALSE(skin->labelDisplay()->includeInLayout());
    // The second button is the last local made and so the first destroyed. The skin goes back to
    // its own button while both still exist.
    skin->setHostComponent(b.get());
    skin->setStyleName(b->toValue());
}

TEST_F(BaseButtonSkinTest, TheMeasuredSizeIsAtLeastTheDensityDefault)
{
    auto b = button();
    auto skin = skinOf(*b);
    EXPECT_EQ(skin->measuredDefaultWidth(), 32);
    EXPECT_EQ(skin->measuredDefaultHeight(), 43);
    // With no caption and no icon there is no content to measure, so the defaults become the
    // button's size.
    b->setLabel(QString());
    validate();
    EXPECT_EQ(b->width(), 32);
    EXPECT_EQ(b->height(), 43);
    stage->removeChild(b);
    // Made by hand because button() gives a fixed short caption; no width is set, so the measured
    // one counts.
    auto wide = rt::make<Button>();
    wide->setStyle("skinClass", BaseButtonSkin::staticClass().value());
    wide->setLabel(QStringLiteral("一个很长很长的按钮标题"));
    stage->addChild(wide);
    validate();
    EXPECT_GT(wide->width(), 32) << "the content when larger";
}

} // namespace
