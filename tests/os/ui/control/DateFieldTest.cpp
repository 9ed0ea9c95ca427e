// The date field: its date shown in the skin's input, its announcement, and
// the skin it takes from the theme's skin map or else the desktop one.

#include "os/ui/control/DateField.h"

#include "os/ui/UiTestSupport.h"
#include "os/ui/control/Icon.h"
#include "os/ui/control/date/DateFieldSkin.h"
#include "os/ui/mvc/ApplicationController.h"
#include "os/ui/mvc/Theme.h"
#include "os/ui/mvc/view/Style.h"
#include "rt/core/Class.h"
#include "tk/controls/TextInput.h"
#include "tk/core/LayoutManager.h"
#include "tk/display/StageRoot.h"
#include "tk/skins/Skin.h"

#include <QDate>

using os::ui::control::DateField;

namespace datefieldtest {

// A look of the date field that only the skin map names.
class PlainDateFieldSkin : public tk::Skin {
    RT_OBJECT
public:
    // Provides just the input, under the id by which the date field finds its part. The test below
    // requires that part with either skin, so a skin without it would fail there.
    void createChildren() override
    {
        tk::Skin::createChildren();
        auto input = rt::make<tk::TextInput>();
        input->setId(DateField::INPUT);
        addElement(input);
    }
};

// The name given here is the one an entry in the skin map can use in place of the class itself.
RT_DEFINE_CLASS(PlainDateFieldSkin, "test.date::PlainDateFieldSkin", b)
{
    b.base<tk::Skin>();
}

} // namespace datefieldtest

namespace {

using datefieldtest::PlainDateFieldSkin;

struct DateFieldTest : uitest::UiTest {
    tk::StageRootPtr stage = rt::make<tk::StageRoot>();
    void SetUp() override
    {
        UiTest::SetUp();
        // Registers the class under its name; the test that puts a class name into the skin map
        // depends on this lookup.
        rt::registerClasses<PlainDateFieldSkin>();
        stage->setStageSize(360, 640);
    }
    static void validate() { tk::LayoutManager::getInstance().validateNow(); }
};

TEST_F(DateFieldTest, TheDateShowsInTheInputAndIsAnnounced)
{
    auto field = rt::make<DateField>();
    // The log starts before the field is staged, so the single event expected below also shows
    // that staging announces nothing.
    uitest::EventLog log(*field, {"propertyChange"});
    stage->addChild(field);
    validate();
    const auto skin = std::dynamic_pointer_cast<os::ui::control::date::DateFieldSkin>(field->skin());
    ASSERT_TRUE(skin) << "the desktop look without a theme";
    ASSERT_TRUE(skin->icon());
    EXPECT_EQ(skin->icon()->text().toString(), os::ui::control::date::DateFieldSkin::CALENDAR_GLYPH);
    ASSERT_EQ(field->input(), skin->input());
    EXPECT_TRUE(field->input()->text().isEmpty()) << "no date yet";

    const auto date = rt::Date::fromDateTime(QDateTime(QDate(2014, 3, 5), QTime(9, 30)));
    field->setDate(date);
    field->setDate(date);
    validate();
    // Month and day are padded to two digits, and the time of 9:30 is left out.
    EXPECT_EQ(field->input()->text(), QStringLiteral("2014-03-05"));
    EXPECT_EQ(log.lines, QStringList{"propertyChange:date"}) << "the same date object again is no change";
    field->setDate(nullptr);
    validate();
    EXPECT_TRUE(field->input()->text().isEmpty());
}

TEST_F(DateFieldTest, TheSkinIsTheThemesEntryWhenThereIsOne)
{
    const QString key = DateField::staticClass().qualifiedName();
    const rt::Value plain = PlainDateFieldSkin::staticClass().value();
    const auto desktop = &os::ui::control::date::DateFieldSkin::staticClass();
    const auto plainClass = &PlainDateFieldSkin::staticClass();
    // Stays null for the first check, which needs a run without a controller, and is filled in
    // afterwards.
    std::shared_ptr<os::ui::mvc::ApplicationController> controller;
    // Makes a new field for every check, since a field keeps the skin choice it was made with. It
    // returns the address of the skin's class object, or null without a skin, so the checks
    // compare classes by identity.
    const auto skinOfANewField = [&] {
        auto field = rt::make<DateField>();
        stage->addChild(field);
        validate();
        EXPECT_TRUE(field->input()) << "the required part";
        return field->skin() ? &field->skin()->getClass() : nullptr;
    };

    EXPECT_EQ(skinOfANewField(), desktop) << "no application controller";
    controller = rt::make<os::ui::mvc::ApplicationController>();
    // Refers to the theme's own skin map, so the writes below change what later fields find there.
    const rt::Value skins = controller->theme()->style()->skin();
    EXPECT_EQ(skinOfANewField(), desktop) << "a theme without an entry";
    skins.set(key, plain);
    EXPECT_EQ(skinOfANewField(), plainClass) << "the entry, as a class";
    skins.set(key, PlainDateFieldSkin::staticClass().qualifiedName());
    EXPECT_EQ(skinOfANewField(), plainClass) << "the entry, as a class name";

    // An entry written later governs only the fields made after it.
    skins.set(key, rt::Value::null());
    // Made while the entry is null but staged after it is set. It still gets the desktop skin, so
    // the choice falls when the field is made and not when its skin is attached.
    auto early = rt::make<DateField>();
    skins.set(key, plain);
    stage->addChild(early);
    validate();
    EXPECT_EQ(&early->skin()->getClass(), desktop);
}

} // namespace
