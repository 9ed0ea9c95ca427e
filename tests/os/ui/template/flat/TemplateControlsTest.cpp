// The flat template controls: the full-width highlight button, the "more"
// row with its arrow at the right edge, and the picture check box.

#include "os/ui/UiTestSupport.h"
#include "os/ui/control/Icon.h"
#include "os/ui/skin/LinkButtonSkin.h"
#include "os/ui/template/flat/FlatCheckBoxSkin.h"
#include "os/ui/template/flat/HighlightButton.h"
#include "os/ui/template/flat/MoreButton.h"
#include "rt/loop/TestClock.h"
#include "tk/containers/Group.h"
#include "tk/controls/CheckBox.h"
#include "tk/core/LayoutManager.h"
#include "tk/core/Stage.h"
#include "tk/primitives/BitmapImage.h"
#include "tk/text/Label.h"

namespace {

using namespace os::ui::template_::flat;

// Places the controls one at a time in a row 300 wide and 50 high, runs the layout, and measures
// them and the parts of their skins. The row's size is what the expected widths and heights come
// from, and validate() must run after each change before anything is measured.
void validate()
{
    tk::LayoutManager::getInstance().validateNow();
}

struct TemplateControlsTest : uitest::UiTest {
    rt::TestClock clock;
    tk::Stage stage{QSizeF(320, 200), 1};
    std::shared_ptr<tk::Group> row = rt::make<tk::Group>();
    void SetUp() override
    {
        UiTest::SetUp();
        row->setWidth(300);
        row->setHeight(50);
        stage.root()->addChild(row);
    }
};

TEST_F(TemplateControlsTest, AHighlightButtonSpansItsContainerAt44High)
{
    auto b = rt::make<HighlightButton>();
    b->setLabel(QStringLiteral("注册"));
    row->addElement(b);
    validate();
    // No size was given to the button: it takes the width from the row but keeps its own height of
    // 44, not the row's 50.
    EXPECT_EQ(b->width(), 300);
    EXPECT_EQ(b->height(), 44);
}

TEST_F(TemplateControlsTest, AMoreButtonKeepsItsArrowAtTheRightEdgeAndItsCaptionBeforeIt)
{
    // A short and a long caption, since the arrow's place must not depend on the length of the
    // text.
    for (const QString& text : {QStringLiteral("更多"), QStringLiteral("查看全部节目与往期回放")}) {
        SCOPED_TRACE(text.toStdString());
        auto more = rt::make<MoreButton>();
        more->setPercentWidth(100);
        more->setLabel(text);
        row->addElement(more);
        validate();
        EXPECT_EQ(more->height(), 50) << "the container's height";
        auto skin = std::dynamic_pointer_cast<os::ui::skin::LinkButtonSkin>(more->skin());
        ASSERT_TRUE(skin);
        ASSERT_TRUE(skin->iconDisplay()) << "the arrow is a picture";
        const tk::BitmapImage& arrow = *skin->iconDisplay();
        EXPECT_EQ(arrow.width(), 12);
        EXPECT_EQ(arrow.height(), 12);
        const tk::Group& group = *skin->iconGroup();
        EXPECT_EQ(group.x() + group.width(), 300) << "pinned right";
        // The arrow's position is relative to its group, so the group's own x is added to compare
        // with the row: the right edge falls at 290.
        EXPECT_EQ(group.x() + arrow.x() + arrow.width(), 300 - 10) << "inside the right padding";
        const tk::Label& label = *skin->labelDisplay();
        // Caption and arrow are compared in the same coordinates, with a gap of 6 between them.
        EXPECT_EQ(label.x() + label.width() + 6, arrow.x()) << "the caption just before the arrow";
        EXPECT_EQ(label.getStyle(QStringLiteral("textAlign")).toString(), QStringLiteral("start"));
        row->removeElement(more);
    }
}

TEST_F(TemplateControlsTest, ThePictureCheckBoxShowsItsPicture24By24AfterEveryChangeOfState)
{
    auto box = rt::make<tk::CheckBox>();
    box->setStyle("skinClass", FlatCheckBoxSkin::staticClass().value());
    box->setLabel(QStringLiteral("同意"));
    // Set before the first layout, because the width is expected to count when the icon is built
    // and to give way to 24 at the next change of state.
    box->setStyle("iconWidth", 30);
    row->addElement(box);
    validate();
    auto skin = std::dynamic_pointer_cast<FlatCheckBoxSkin>(box->skin());
    ASSERT_TRUE(skin);
    // This reference is kept across the change of state, so the later checks expect the same
    // picture to be updated in place.
    const auto& icon = *skin->icon();
    EXPECT_EQ(skin->iconElement(), skin->icon());
    EXPECT_EQ(icon.source().toString(), FlatCheckBoxSkin::UNSELECTED_ICON);
    EXPECT_EQ(icon.width(), 30) << "the style, when the icon is first built";

    box->setSelected(true);
    validate();
    EXPECT_EQ(icon.source().toString(), FlatCheckBoxSkin::SELECTED_ICON);
    EXPECT_EQ(icon.width(), 24) << "the next change of state brings it back";
    EXPECT_EQ(icon.height(), 24);
    // The count after the change shows that switching did not pile up a further picture in the
    // group.
    EXPECT_EQ(skin->iconGroup()->numElements(), 2);
}

} // namespace
