/*
 * Checks that windows opened through the view manager become real top-level widgets, and that
 * closing them is reported once whichever side starts it. The fixture registers the desktop
 * classes and loads a context, after which the tests reach the window manager through Surface. The
 * main test opens a view, listens on both view and window, closes by one of three routes and
 * compares what each listener heard. A last step resets the singletons while a window is still
 * open.
 */
#include "os/desktop/window/NativeWindowManager.h"

#include "os/desktop/DesktopClasses.h"
#include "os/desktop/window/NativeWindow.h"
#include "os/kernel/event/ActionEvent.h"
#include "os/ui/Surface.h"
#include "os/ui/mvc/ViewManager.h"
#include "os/ui/mvc/view/Content.h"
#include "os/ui/window/WindowTestSupport.h"
#include "tk/core/Stage.h"
#include "tk/events/CloseEvent.h"

#include <QWidget>

namespace {

using os::desktop::window::NativeWindow;
using os::desktop::window::NativeWindowManager;
using os::ui::mvc::ViewManager;

struct NativeWindowManagerTest : uitest::PopUpTest {
    void SetUp() override
    {
        // The base fixture is set up first and the classes are registered before the context
        // loads, because the context has to find the desktop classes when it makes its window
        // manager.
        uitest::PopUpTest::SetUp();
        os::desktop::registerDesktopClasses();
        loadContext();
    }
};

TEST_F(NativeWindowManagerTest, TheContextsWindowManagerIsTheDesktopsAndMadeOnce)
{
    const auto manager = os::ui::Surface::windowManager();
    ASSERT_TRUE(std::dynamic_pointer_cast<NativeWindowManager>(manager));
    // Asking twice must give the same pointer; a manager made afresh on each request would not
    // know the windows opened through an earlier one.
    EXPECT_EQ(os::ui::Surface::windowManager(), manager);
}

// However it is closed (through the view manager with the view or the
// window, or by the desktop's close of the top-level window), the window
// goes away and the view hears one "close".
TEST_F(NativeWindowManagerTest, TheViewAppearsOnASecondStageAndHearsItsCloseOnce)
{
    enum class Way { View, Window, Desktop };
    for (const Way way : {Way::View, Way::Window, Way::Desktop}) {
        // The trace prints the enum value, so a failure tells which route it belongs to: 0 for
        // View, 1 for Window, 2 for Desktop.
        SCOPED_TRACE(static_cast<int>(way));
        const auto view = rt::make<os::ui::mvc::view::Content>();
        view->setWidth(320);
        view->setHeight(200);
        const rt::Value opened = ViewManager::getInstance()->open(
            rt::Value(view), rt::Value(ViewManager::NATIVE_WINDOW), rt::Value(QStringLiteral("d")));
        const auto window = opened.as<NativeWindow>();
        ASSERT_TRUE(window);
        EXPECT_EQ(view->owner(), window.get());
        EXPECT_EQ(view->data().toString(), "d");
        ASSERT_TRUE(window->nativeStage());
        EXPECT_NE(view->stage(), stage.get()) << "a stage of its own";
        EXPECT_EQ(view->stage(), window->nativeStage()->root().get());
        QWidget* top = window->nativeStage()->window();
        EXPECT_TRUE(top->isVisible());
        EXPECT_TRUE(top->isWindow());
        EXPECT_EQ(top->size(), QSize(320, 200));

        std::vector<QString> viewHeard;
        int windowCloses = 0;
        view->addEventListener(
            ViewManager::CLOSE, rt::Listener::function([&](const rt::EventPtr& e) {
                // Both kinds of close event arrive under the same type on the view, so the
                // recorded word tells them apart by class: an ActionEvent or anything else.
                viewHeard.push_back(std::dynamic_pointer_cast<os::kernel::event::ActionEvent>(e) ? "action" : "window");
            }));
        window->addEventListener(tk::CloseEvent::CLOSE, rt::Listener::function([&](const rt::EventPtr& e) {
                                     if (std::dynamic_pointer_cast<tk::CloseEvent>(e))
                                         ++windowCloses;
                                 }));
        switch (way) {
        case Way::View:
            ViewManager::getInstance()->close(rt::Value(view));
            break;
        case Way::Window:
            window->close();
            break;
        case Way::Desktop:
            top->close();
            // The desktop's close leaves the native stage in place until a later turn, so it must
            // still be there here and is gone after frame().
            EXPECT_TRUE(window->nativeStage()) << "taken down on the next turn";
            frame();
            break;
        }
        EXPECT_FALSE(window->nativeStage());
        EXPECT_EQ(windowCloses, 1);
        // Comparing with a one-element vector checks both the kind and the count. Closing through
        // the view manager gives an action event, while the other two routes give the window's own
        // event.
        EXPECT_EQ(viewHeard, std::vector<QString>{way == Way::View ? "action" : "window"});
        EXPECT_TRUE(
            std::dynamic_pointer_cast<NativeWindowManager>(os::ui::Surface::windowManager())->windows().empty());

        // Closed already: nothing more is heard.
        window->close();
        ViewManager::getInstance()->close(rt::Value(view));
        EXPECT_EQ(windowCloses, 1);
    }

    // Windows still shown go with their manager.
    const auto left = os::ui::Surface::windowManager()->open(rt::Value(rt::make<os::ui::mvc::view::Content>()));
    const auto shownLeft = std::dynamic_pointer_cast<NativeWindow>(left);
    ASSERT_TRUE(shownLeft && shownLeft->nativeStage());
    rt::Singletons::resetAll();
    EXPECT_FALSE(shownLeft->nativeStage());
}

} // namespace
