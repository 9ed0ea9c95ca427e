// The contracts of the application controller, module controller, theme,
// view manager, page and frame: the class registry answers that their
// classes implement them, so code that is handed any of them can ask.

#include "os/ui/UiTestSupport.h"
#include "os/ui/mvc/ApplicationController.h"
#include "os/ui/mvc/ModuleController.h"
#include "os/ui/mvc/Theme.h"
#include "os/ui/mvc/ViewManager.h"
#include "os/ui/mvc/view/Frame.h"
#include "os/ui/rpc/ServiceFactory.h"
#include "rt/core/Class.h"
#include "tk/containers/Group.h"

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
        {"os.ui.mvc::ApplicationController", "os.ui.mvc::IApplicationController"},
        {"os.ui.mvc::XmlApplicationController", "os.ui.mvc::IApplicationController"},
        {"os.ui.mvc::IApplicationController", "os.ui.mvc::IModuleController"},
        {"os.ui.mvc::ViewManager", "os.ui.mvc::IViewManager"},
        {"os.ui.mvc.view::Page", "os.ui.mvc.view::IPage"},
        {"os.ui.mvc.view::IPage", "os.ui.mvc.view::IView"},
        {"os.ui.mvc.view::Frame", "os.ui.mvc.view::IFrame"},
        {"os.ui.mvc.view::IFrame", "os.ui.mvc.view::IPage"},
        {"os.ui.mvc.view::IFrame", "os.ui.mvc::INavigator"},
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

// The services read the application controller through its contract.
TEST_F(InterfacesTest, TheServicesReadTheApplicationControllerThroughItsContract)
{
    const auto controller = rt::make<os::ui::mvc::ApplicationController>();
    const os::ui::mvc::IApplicationControllerPtr seen = os::ui::rpc::ServiceFactory::applicationController();
    ASSERT_TRUE(seen);
    EXPECT_EQ(dynamic_cast<os::ui::mvc::ApplicationController*>(seen.get()), controller.get());
    seen->setServer(rt::Value(QStringLiteral("http://127.0.0.1:1")));
    EXPECT_EQ(os::ui::rpc::ServiceFactory::applicationServer().toString(), "http://127.0.0.1:1");
}

// Whoever is handed the view manager as its contract opens and closes with it.
TEST_F(InterfacesTest, TheViewManagerOpensAndClosesThroughItsContract)
{
    const os::ui::mvc::IViewManagerPtr manager = os::ui::mvc::ViewManager::getInstance();
    ASSERT_TRUE(manager);
    const auto container = rt::make<tk::Group>();
    const auto view = rt::make<tk::Group>();
    manager->open(rt::toValue(view), rt::toValue(container));
    EXPECT_EQ(manager->getChildren(rt::toValue(container)).size(), 1u);
    manager->close(rt::toValue(view));
    EXPECT_TRUE(manager->getChildren(rt::toValue(container)).empty());
    EXPECT_TRUE(manager->viewFactory());
}

// A frame is a page and a navigator, and its frame controller is its contract's.
TEST_F(InterfacesTest, AFrameIsReachedAsAPageAndANavigator)
{
    const auto frame = rt::make<os::ui::mvc::view::Frame>();
    const std::shared_ptr<os::ui::mvc::view::IFrame> contract = frame;
    EXPECT_TRUE(contract->frameController());
    const std::shared_ptr<os::ui::mvc::view::IPage> page = frame;
    EXPECT_TRUE(page->listContent().empty());
    EXPECT_EQ(std::dynamic_pointer_cast<os::ui::mvc::INavigator>(page).get(),
              static_cast<os::ui::mvc::INavigator*>(frame.get()));
}

} // namespace
