// The mobile look of the date field: put in the theme's skin map, it is the
// skin of every date field made afterwards, and shows the input alone.

#include "os/mobile/control/date/DateFieldSkin.h"

#include "os/mobile/MobileClasses.h"
#include "os/ui/UiTestSupport.h"
#include "os/ui/control/DateField.h"
#include "os/ui/mvc/ApplicationController.h"
#include "os/ui/mvc/Theme.h"
#include "os/ui/mvc/view/Style.h"
#include "rt/core/Class.h"
#include "tk/controls/TextInput.h"
#include "tk/core/LayoutManager.h"
#include "tk/display/StageRoot.h"

#include <QDate>

namespace {

using MobileDateFieldSkin = os::mobile::control::date::DateFieldSkin;

// The stage is made with the fixture, before SetUp runs. The mobile classes are registered there
// because the test names its skin by string, and such a name has to resolve to a class.
struct MobileDateFieldTest : uitest::UiTest {
    tk::StageRootPtr stage = rt::make<tk::StageRoot>();
    void SetUp() override
    {
        UiTest::SetUp();
        os::mobile::registerMobileClasses();
        stage->setStageSize(360, 640);
    }
};

TEST_F(MobileDateFieldTest, TheSkinMapEntryGivesTheInputAlone)
{
    const auto controller = rt::make<os::ui::mvc::ApplicationController>();
    // The key is the field class's qualified name and the value the skin's class name as a string.
    // The entry goes in before the field is made, since it counts for fields made afterwards.
    controller->theme()->style()->skin().set(os::ui::control::DateField::staticClass().qualifiedName(),
                                             rt::Value(QStringLiteral("os.mobile.control.date::DateFieldSkin")));
    auto field = rt::make<os::ui::control::DateField>();
    // One minute before the new year: a shift of a minute forward would turn the expected text
    // into 2025-01-01.
    field->setDate(rt::Date::fromDateTime(QDateTime(QDate(2024, 12, 31), QTime(23, 59))));
    stage->addChild(field);
    // Skin, text and width are settled by the layout passes, so they run here before anything is
    // read.
    tk::LayoutManager::getInstance().validateNow();

    // The cast gives null for a skin of another class, and the assertion then stops the test
    // before the pointer is used.
    const auto skin = std::dynamic_pointer_cast<MobileDateFieldSkin>(field->skin());
    ASSERT_TRUE(skin);
    EXPECT_FALSE(skin->icon()) << "no calendar glyph";
    EXPECT_EQ(skin->numElements(), 1);
    ASSERT_EQ(field->input(), skin->input());
    EXPECT_EQ(field->input()->text(), QStringLiteral("2024-12-31"));
    EXPECT_EQ(field->input()->width(), field->width()) << "the input fills the row";
}

} // namespace
