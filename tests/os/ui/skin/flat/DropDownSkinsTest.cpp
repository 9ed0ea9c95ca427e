// The flat list, drop-down list and combo box skins: drop-down parts made at
// each opening and dropped on closing, their border, insets and shadow by
// the styles, the combo box's paddings passed to its text input, the
// disabled looks, and a golden of an open drop-down list.

#include "os/ui/UiTestSupport.h"
#include "os/ui/control/Button.h"
#include "os/ui/control/ComboBox.h"
#include "os/ui/control/DropDownList.h"
#include "os/ui/skin/flat/ComboBoxSkin.h"
#include "os/ui/skin/flat/DropDownListSkin.h"
#include "os/ui/skin/flat/ListSkin.h"
#include "os/ui/skin/flat/ListSkinInnerClass0.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/PlainObject.h"
#include "rt/loop/TestClock.h"
#include "tk/RenderTestSupport.h"
#include "tk/controls/TextInput.h"
#include "tk/core/ComponentFactory.h"
#include "tk/core/LayoutManager.h"
#include "tk/core/Stage.h"
#include "tk/graphics/SolidColor.h"
#include "tk/graphics/SolidColorStroke.h"
#include "tk/lists/DataGroup.h"
#include "tk/lists/List.h"
#include "tk/lists/Scroller.h"
#include "tk/popups/PopUpAnchor.h"
#include "tk/primitives/Rect.h"
#include "tk/primitives/RectangularDropShadow.h"
#include "tk/text/Fonts.h"

using os::ui::control::ComboBox;
using os::ui::control::DropDownList;
using os::ui::skin::flat::ComboBoxSkin;
using os::ui::skin::flat::DropDownListSkin;
using os::ui::skin::flat::DropDownParts;
using os::ui::skin::flat::ListSkin;

namespace {

// Each call builds a new four-row list, so two hosts in one test do not share a data provider. A
// row is an object with a `label` field and nothing else.
rt::IListPtr stations()
{
    auto list = rt::ArrayList::create();
    // The names are UTF-8 text and go through fromUtf8; fromLatin1, good enough for the ASCII
    // style names further down, would garble them.
    for (const char* name : {"城市之声", "交通频道", "音乐广播", "新闻综合"})
        list->addItem(rt::Value(rt::PlainObject::create({{"label", QString::fromUtf8(name)}})));
    return list;
}

// The tests put hosts on one 240 by 280 stage with make(), let settle() bring them up to date, and
// then read the skin's parts through skinOf(). Any change made after make() needs another settle()
// before it is checked.
class DropDownSkinsTest : public uitest::UiTest {
protected:
    // Declared before the stage, so it is built first and still stands while the stage and its
    // hosts are destroyed.
    rt::TestClock clock;
    std::unique_ptr<tk::Stage> stage;

    // The fonts are registered before any test makes a host, since make() styles every host with
    // SANS_FAMILY and lays it out at once.
    void SetUp() override
    {
        uitest::UiTest::SetUp();
        tk::Fonts::registerFonts();
        stage = std::make_unique<tk::Stage>(QSizeF(240, 280), 1);
    }
    // Undoes SetUp in reverse: the stage lets go of its hosts while the base class's own set-up is
    // still in place.
    void TearDown() override
    {
        stage.reset();
        uitest::UiTest::TearDown();
    }
    // Layout runs first, then the clock, so that callbacks which the layout leaves on the clock
    // run in the same call. No second layout pass is asked for after the clock.
    void settle()
    {
        tk::LayoutManager::getInstance().validateNow();
        clock.runPending();
    }
    // The skin class and font are set before the host joins the stage, and the host is settled
    // before it is returned, so callers can read skin parts at once. Width is fixed at 200 and
    // height left to the skin. Every host lands at (20, 20), so two made in one test lie on top of
    // each other.
    template <class Host, class Skin>
    std::shared_ptr<Host> make()
    {
        auto host = rt::make<Host>();
        host->setStyle(QStringLiteral("skinClass"), Skin::staticClass().value());
        host->setStyle(QStringLiteral("fontFamily"), rt::Value(tk::Fonts::SANS_FAMILY));
        host->setDataProvider(stations());
        host->setX(20);
        host->setY(20);
        host->setWidth(200);
        stage->root()->addChild(host);
        settle();
        return host;
    }
    // The host must already have its skin, which is dereferenced here. If it wears another skin
    // class, the cast to a reference throws std::bad_cast instead of giving null. The result is
    // valid only as long as that skin lives.
    template <class Skin>
    static Skin& skinOf(const tk::SkinnableComponent& host)
    {
        return dynamic_cast<Skin&>(*host.skin());
    }
};

TEST_F(DropDownSkinsTest, ClosedRedrawHasNoDropDownAndGivesTheOpenButtonTheCornerRadius)
{
    const auto drop = make<DropDownList, DropDownListSkin>();
    // Set after make() has settled, so the radius has to reach the open button by a redraw of a
    // skin that already exists.
    drop->setStyle(QStringLiteral("cornerRadius"), rt::Value(6));
    settle();
    DropDownListSkin& skin = skinOf<DropDownListSkin>(*drop);
    // The parts holder, the skin's part lookup and the host's part lookup are asked separately,
    // because each could report a drop-down on its own.
    EXPECT_FALSE(skin.dropDownParts().isOpen());
    EXPECT_FALSE(skin.findPart(QStringLiteral("dropDown")));
    EXPECT_FALSE(drop->partAs<tk::Group>(QStringLiteral("dropDown")));
    EXPECT_EQ(skin.openButton()->getStyle(QStringLiteral("cornerRadius")).toNumber(), 6);
    EXPECT_EQ(drop->partAs<os::ui::control::Button>(QStringLiteral("openButton")), skin.openButton());
    EXPECT_EQ(skin.getElementAt(0), skin.borderRect()) << "the rectangle lies under the button and the label";
}

// The colours are set before the first opening, so they must show in parts that are made later.
// The table then changes styles while the drop-down stays open, so they must also reach parts that
// already exist.
TEST_F(DropDownSkinsTest, OpeningMakesTheDropDownFirstWithBorderAndShadowByTheStyles)
{
    const auto drop = make<DropDownList, DropDownListSkin>();
    drop->setStyle(QStringLiteral("borderColor"), rt::Value(0x3366AA));
    drop->setStyle(QStringLiteral("borderAlpha"), rt::Value(0.5));
    drop->setStyle(QStringLiteral("contentBackgroundColor"), rt::Value(0xFAFAF0));
    drop->openDropDown();
    settle();
    DropDownListSkin& skin = skinOf<DropDownListSkin>(*drop);
    const DropDownParts& parts = skin.dropDownParts();
    ASSERT_TRUE(parts.isOpen());
    EXPECT_EQ(skin.getElementAt(0), parts.popUp()) << "the anchor is the first child";
    EXPECT_TRUE(parts.popUp()->displayPopUp());
    EXPECT_TRUE(parts.dropDown()->stage()) << "shown";
    EXPECT_EQ(drop->partAs<tk::Group>(QStringLiteral("dropDown")), parts.dropDown());
    EXPECT_EQ(drop->partAs<tk::DataGroup>(QStringLiteral("dataGroup")), parts.dataGroup());
    EXPECT_EQ(parts.borderStroke()->color(), 0x3366AAu);
    EXPECT_DOUBLE_EQ(parts.borderStroke()->alpha(), 0.5);
    EXPECT_EQ(parts.bgFill()->color(), 0xFAFAF0u) << "the content fill";

    // An undefined value stands for a style that is not set: the border then shows and the shadow
    // does not. The other rows give the two styles opposite values, so a skin that mixed them up
    // would fail. The inset follows the border alone: 1 when it is shown, 0 when it is not.
    const struct {
        const char* name;
        rt::Value border;
        rt::Value shadow;
        bool borderShown;
        double inset;
        bool shadowShown;
    } cases[] = {
        {"unset", rt::Value(), rt::Value(), true, 1, false},
        {"false", rt::Value(false), rt::Value(true), false, 0, true},
        {"true", rt::Value(true), rt::Value(false), true, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The spelled-out std::pair fixes the element type of the list as a C string with a Value;
        // the second pair in plain braces is then converted to it.
        for (const auto& [style, value] : {std::pair{"borderVisible", c.border}, {"dropShadowVisible", c.shadow}}) {
            // An undefined entry clears the style instead of storing a value. Each row sets or
            // clears both styles, so nothing carries over from the row before.
            if (value.isUndefined())
                drop->clearStyle(QString::fromLatin1(style));
            else
                drop->setStyle(QString::fromLatin1(style), value);
        }
        // The redraw is asked for by hand, so the loop tests what a redraw makes of the styles,
        // not whether changing a style triggers one.
        skin.invalidateDisplayList();
        settle();
        EXPECT_EQ(parts.border()->visible(), c.borderShown);
        // The background's insets and the scroller's viewport inset have to move together. With
        // the border hidden both drop from 1 to 0, leaving no gap where the line was.
        EXPECT_EQ(parts.background()->left().toNumber(), c.inset);
        EXPECT_EQ(parts.background()->top().toNumber(), c.inset);
        EXPECT_EQ(parts.scroller()->getStyle(QStringLiteral("minViewportInset")).toNumber(), c.inset);
        EXPECT_EQ(parts.dropShadow()->visible(), c.shadowShown);
    }
}

TEST_F(DropDownSkinsTest, EachOpeningMakesNewPartsAndClosingLetsGoOfThem)
{
    const auto combo = make<ComboBox, ComboBoxSkin>();
    ComboBoxSkin& skin = skinOf<ComboBoxSkin>(*combo);
    combo->openDropDown();
    settle();
    // Weak pointers, because a shared one held by the test would keep the old parts alive and the
    // expiry checks below could not pass.
    const std::weak_ptr<tk::Group> first = skin.dropDownParts().dropDown();
    const std::weak_ptr<tk::Scroller> firstScroller = skin.dropDownParts().scroller();
    // Shows that the group was alive while open; without this, expired() below would also be true
    // for a drop-down that was never made.
    ASSERT_FALSE(first.expired());

    combo->closeDropDown(false);
    settle();
    // The skin's holder and the host's parts must both be empty. One shared pointer left in either
    // would keep the old group from expiring.
    EXPECT_FALSE(skin.dropDownParts().isOpen());
    EXPECT_FALSE(skin.dropDownParts().dataGroup());
    EXPECT_FALSE(combo->partAs<tk::Group>(QStringLiteral("dropDown")));
    EXPECT_FALSE(combo->partAs<tk::DataGroup>(QStringLiteral("dataGroup")));
    EXPECT_TRUE(first.expired()) << "nobody keeps the old drop-down";
    EXPECT_TRUE(firstScroller.expired());

    // The second opening shows that the host is given the new group and that the data provider
    // reaches the new data group, which has rows again.
    combo->openDropDown();
    settle();
    ASSERT_TRUE(skin.dropDownParts().isOpen());
    EXPECT_EQ(combo->partAs<tk::Group>(QStringLiteral("dropDown")), skin.dropDownParts().dropDown());
    EXPECT_TRUE(combo->partAs<tk::DataGroup>(QStringLiteral("dataGroup"))->numElements() > 0) << "rows shown again";
}

// Each side is a different case: left is 9 on both already, right is set on the combo box only,
// bottom on the input only, and top changes after a first settle. The input ends with 9, 7 and 4
// for left, top and right, and with no number for bottom.
TEST_F(DropDownSkinsTest, ComboBoxPassesPaddingsWhereTheyDifferButNotItsCornerRadius)
{
    const auto combo = make<ComboBox, ComboBoxSkin>();
    ComboBoxSkin& skin = skinOf<ComboBoxSkin>(*combo);
    const auto& input = skin.textInput();
    input->setStyle(QStringLiteral("paddingLeft"), rt::Value(9));
    combo->setStyle(QStringLiteral("paddingLeft"), rt::Value(9));
    combo->setStyle(QStringLiteral("paddingRight"), rt::Value(4));
    // Given to the input alone. It does not survive, because the combo box's unset padding counts
    // as a difference and is passed down too.
    input->setStyle(QStringLiteral("paddingBottom"), rt::Value(2));
    settle();
    // Changed after a settle, so one padding has to arrive by itself and leave those already
    // passed on as they are.
    combo->setStyle(QStringLiteral("paddingTop"), rt::Value(7));
    settle();
    EXPECT_EQ(input->getStyle(QStringLiteral("paddingLeft")).toNumber(), 9);
    EXPECT_EQ(input->getStyle(QStringLiteral("paddingTop")).toNumber(), 7);
    EXPECT_EQ(input->getStyle(QStringLiteral("paddingRight")).toNumber(), 4);
    EXPECT_FALSE(input->getStyle(QStringLiteral("paddingBottom")).isNumber()) << "unset on the combo box";

    // The drop-down list skin hands this style to its open button, as the first test shows; here
    // both the input and the button must stay without it.
    combo->setStyle(QStringLiteral("cornerRadius"), rt::Value(9));
    settle();
    EXPECT_TRUE(input->getStyle(QStringLiteral("cornerRadius")).isUndefined());
    EXPECT_TRUE(skin.openButton()->getStyle(QStringLiteral("cornerRadius")).isUndefined());
}

TEST_F(DropDownSkinsTest, DisabledLooksHalfTransparentAndTheComboTakesNoTyping)
{
    const auto combo = make<ComboBox, ComboBoxSkin>();
    // Both hosts sit at the same place, which does no harm here, since only alpha and enabled
    // flags are read.
    const auto drop = make<DropDownList, DropDownListSkin>();
    combo->setEnabled(false);
    drop->setEnabled(false);
    settle();
    // The fade is on the skin, not on the host. Alpha alone would not stop typing, so the text
    // input's own enabled flag is checked as well.
    EXPECT_DOUBLE_EQ(combo->skin()->alpha(), 0.5);
    EXPECT_FALSE(skinOf<ComboBoxSkin>(*combo).textInput()->enabled());
    EXPECT_DOUBLE_EQ(drop->skin()->alpha(), 0.5);
    // Enabling again must undo both effects, which shows that the disabled look is worked out anew
    // and not set once for good.
    combo->setEnabled(true);
    settle();
    EXPECT_DOUBLE_EQ(combo->skin()->alpha(), 1);
    EXPECT_TRUE(skinOf<ComboBoxSkin>(*combo).textInput()->enabled());
}

// Built without make(), because this list needs a fixed height, a border and a background before
// its first layout.
TEST_F(DropDownSkinsTest, ListSkinPlacesItsPartsThroughTheHelper)
{
    auto list = rt::make<tk::List>();
    list->setStyle(QStringLiteral("skinClass"), ListSkin::staticClass().value());
    list->setStyle(QStringLiteral("borderVisible"), rt::Value(true));
    // Two and not one, so that the scroller insets checked below must come from this style and
    // cannot be a fixed one-pixel border.
    list->setStyle(QStringLiteral("borderWeight"), rt::Value(2));
    list->setStyle(QStringLiteral("backgroundColor"), rt::Value(0xF0F0F0));
    list->setDataProvider(stations());
    list->setWidth(200);
    list->setHeight(160);
    stage->root()->addChild(list);
    settle();
    ListSkin& skin = skinOf<ListSkin>(*list);
    EXPECT_EQ(skin.skinnable()->skin(), &skin);
    EXPECT_EQ(skin.scroller()->left().toNumber(), 2) << "inside the border";
    EXPECT_EQ(skin.scroller()->bottom().toNumber(), 2);
    EXPECT_EQ(std::dynamic_pointer_cast<tk::SolidColor>(skin.background()->fill())->color(), 0xF0F0F0u);
    EXPECT_EQ(list->partAs<tk::DataGroup>(QStringLiteral("dataGroup")), skin.dataGroup());
    // The dropIndicator part is not used as a component directly; it goes through
    // ComponentFactory, which creates the mark from it. Only the created object can be cast and
    // measured.
    const auto mark = std::dynamic_pointer_cast<os::ui::skin::flat::ListSkinInnerClass0>(
        tk::ComponentFactory::create(rt::Value(skin.findPart(QStringLiteral("dropIndicator")))));
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->maxWidth(), 3);
    EXPECT_EQ(mark->minHeight(), 3);
    list->setEnabled(false);
    settle();
    EXPECT_DOUBLE_EQ(skin.alpha(), 0.5);
}

TEST_F(DropDownSkinsTest, OpenDropDownListInTheFlatLook)
{
    const auto drop = make<DropDownList, DropDownListSkin>();
    drop->setStyle(QStringLiteral("borderColor"), rt::Value(0xCCCCCC));
    // Asked for by name, since the shadow stays hidden when this style is unset.
    drop->setStyle(QStringLiteral("dropShadowVisible"), rt::Value(true));
    // Indexes count from zero, so this is the second station, and the picture has a selected row
    // between plain ones.
    drop->setSelectedIndex(1);
    drop->openDropDown();
    settle();
    // The directory macro is joined to the path by literal concatenation, so the build has to
    // define it as a quoted string.
    tkrender::expectMatchesGoldenIn(QStringLiteral(VESK_TESTS_SOURCE_DIR "/os/ui/golden"), stage->renderToImage(),
                                    QStringLiteral("flat_drop_down_open"));
}

} // namespace
