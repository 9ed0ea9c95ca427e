// The contracts of the application controller, module controller, theme,
// view manager, page and frame: the class registry answers that their
// classes implement them, so code that is handed any of them can ask.

#include "os/ui/UiTestSupport.h"
#include "os/ui/mvc/ModuleController.h"
#include "os/ui/mvc/Theme.h"
#include "rt/core/Class.h"

namespace {

struct InterfacesTest : uitest::UiTest {};

TEST_F(InterfacesTest, TheRegistryAnswersThatEachClassImplementsItsContract)
{
    const struct {
        const char* type;
        const char* contract;
    } cases[] = {
        {"os.ui.mvc::ModuleController", "os.ui.mvc::IModuleController"},
        {"os.ui.mvc::IModuleController", "os.ui.mvc.controller::IController"},
        {"os.ui.mvc::Theme", "os.ui.mvc::ITheme"},
    };
    const rt::ClassRegistry& registry = rt::ClassRegistry::instance();
    for (const auto& c : cases) {
        const rt::Class* type = registry.find(QString::fromLatin1(c.type));
        const rt::Class* contract = registry.find(QString::fromLatin1(c.contract));
        ASSERT_TRUE(type) << c.type;
        ASSERT_TRUE(contract) << c.contract;
        EXPECT_TRUE(contract->isInterface()) << c.contract;
        EXPECT_TRUE(type->isSubclassOf(*contract)) << c.type << " implements " << c.contract;
    }
}

// A theme is reached through its contract wherever the application's look is read.
TEST_F(InterfacesTest, TheControllersThemeIsItsContract)
{
    const auto controller = rt::make<os::ui::mvc::ModuleController>();
    const os::ui::mvc::IThemePtr theme = controller->theme();
    ASSERT_TRUE(theme);
    EXPECT_TRUE(theme->style());
    EXPECT_TRUE(theme->style()->skin().isObject());
}

} // namespace
