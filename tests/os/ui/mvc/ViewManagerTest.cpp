#include "os/ui/mvc/ViewManager.h"

#include "os/kernel/action/IActionManager.h"
#include "os/kernel/event/ActionEvent.h"
#include "os/kernel/lang/IObjectManager.h"
#include "os/ui/Surface.h"
#include "os/ui/Ui.h"
#include "os/ui/UiTestSupport.h"
#include "os/ui/mvc/ApplicationController.h"
#include "os/ui/mvc/UiApplicationController.h"
#include "os/ui/mvc/model/MetamodelFactory.h"
#include "os/ui/mvc/view/CollectionList.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/Class.h"
#include "rt/log/LogCapture.h"
#include "tk/containers/Group.h"
#include "tk/containers/SkinnableContainer.h"
#include "tk/core/Application.h"
#include "tk/core/LayoutManager.h"
#include "tk/display/StageRoot.h"
#include "tk/lists/DataGroup.h"
#include "tk/lists/List.h"

namespace {

using os::ui::mvc::ViewManager;

struct ViewManagerTest : uitest::UiTest {
    void SetUp() override
    {
        uitest::UiTest::SetUp();
        manager = ViewManager::getInstance();
    }

    std::shared_ptr<ViewManager> manager;

    static std::shared_ptr<tk::Group> named(const char* name)
    {
        auto group = rt::make<tk::Group>();
        group->setName(QString::fromLatin1(name));
        return group;
    }
};

TEST_F(ViewManagerTest, OpeningIntoAContainerReplacesItsElementsAndAnnouncesTheView)
{
    const auto container = rt::make<tk::Group>();
    container->addElement(named("old"));
    const auto view = named("new");
    QStringList heard;
    view->addEventListener(
        ViewManager::OPEN, rt::Listener::function([&](const rt::EventPtr& e) {
            heard << e->type() + u':' + std::static_pointer_cast<os::kernel::event::ActionEvent>(e)->data().toString();
        }));
    container->addEventListener(ViewManager::OPEN_VIEW,
                                rt::Listener::function([&](const rt::EventPtr& e) { heard << e->type(); }));

    const rt::Value opened = manager->open(rt::Value(view), rt::Value(container), rt::Value(QStringLiteral("d")));
    EXPECT_EQ(opened.as<tk::Group>(), view);
    ASSERT_EQ(container->numElements(), 1);
    EXPECT_EQ(container->getChildAt(0), view);
    EXPECT_EQ(heard, QStringList({"open:null", "openView"}));
}

TEST_F(ViewManagerTest, ViewsNamedByTextOpenOnlyAsRegisteredComponentClasses)
{
    const auto container = rt::make<tk::SkinnableContainer>();
    EXPECT_TRUE(manager->open(rt::Value(QStringLiteral("tk.containers.Group")), rt::Value(container)).is<tk::Group>());
    EXPECT_EQ(container->numElements(), 1);
    for (const char* name : {"os.ui.mvc.model.Metamodel", "no.such.View", "os/zarn/content:ContentView"}) {
        rt::LogCapture log;
        EXPECT_TRUE(manager->open(rt::Value(QString::fromLatin1(name)), rt::Value(container)).isNull()) << name;
        EXPECT_TRUE(log.contains(QString::fromLatin1(name))) << name;
        // Nothing opened: the container keeps what it showed.
        EXPECT_EQ(container->numElements(), 1) << name;
    }
}

TEST_F(ViewManagerTest, ChildQueriesListElementsByTypeAndName)
{
    const auto container = rt::make<tk::Group>();
    const auto a = named("a");
    const auto box = rt::make<tk::SkinnableContainer>();
    box->setName(QStringLiteral("b"));
    const auto a2 = named("a");
    for (const auto& child : std::vector<rt::Value>{rt::Value(a), rt::Value(box), rt::Value(a2)})
        manager->addChild(rt::Value(container), child);

    EXPECT_EQ(manager->getChildren(rt::Value(container)).size(), 3u);
    EXPECT_EQ(manager->getChildren(rt::Value(container), &tk::SkinnableContainer::staticClass()),
              std::vector<rt::ObjectPtr>({box}));
    EXPECT_EQ(manager->getChildrenByName(rt::Value(container), QStringLiteral("a")),
              std::vector<rt::ObjectPtr>({a, a2}));
    EXPECT_EQ(manager->getChild(rt::Value(container), QStringLiteral("b")), box);
    EXPECT_EQ(manager->getChild(rt::Value(container), QStringLiteral("z")), nullptr);

    manager->removeChild(rt::Value(container), rt::Value(box));
    manager->removeChild(rt::Value(container), rt::Value(box)); // not a child any more: nothing happens
    EXPECT_EQ(container->numElements(), 2);
    manager->removeChildren(rt::Value(container));
    EXPECT_EQ(container->numElements(), 0);
}

TEST_F(ViewManagerTest, AListIsALeafForTheChildOperations)
{
    const auto list = rt::make<tk::List>();
    const int before = list->numChildren();
    manager->addChild(rt::Value(list), rt::Value(named("a")));
    EXPECT_EQ(list->numChildren(), before);
    EXPECT_TRUE(manager->getChildren(rt::Value(list)).empty());
    EXPECT_EQ(manager->getChild(rt::Value(list), QStringLiteral("a")), nullptr);
    manager->removeChildren(rt::Value(list));
    EXPECT_EQ(list->numChildren(), before);
}

TEST_F(ViewManagerTest, TheRowsOfAFrameworkListAreItsOwn)
{
    const auto list = rt::make<os::ui::mvc::view::CollectionList>();
    list->setWidth(100);
    list->setHeight(100);
    list->setDataProvider(rt::ArrayList::create(rt::Array::of({QStringLiteral("A"), QStringLiteral("B")})));
    const auto stage = rt::make<tk::StageRoot>();
    stage->setStageSize(200, 200);
    stage->addChild(list);
    tk::LayoutManager::getInstance().validateNow();
    ASSERT_TRUE(list->dataGroup());
    const int before = list->numChildren();
    ASSERT_EQ(list->dataGroup()->activeRenderers().size(), 2u);
    EXPECT_TRUE(manager->getChildren(rt::Value(list)).empty());
    manager->addChild(rt::Value(list), rt::Value(named("a")));
    manager->removeChildren(rt::Value(list));
    EXPECT_EQ(list->numChildren(), before);
    EXPECT_EQ(list->dataGroup()->activeRenderers().size(), 2u);
}

TEST_F(ViewManagerTest, TheMetamodelFactoryComesFromTheContextAndCanBeSet)
{
    {
        rt::LogCapture log;
        EXPECT_EQ(manager->metamodelFactory(), nullptr); // no context loaded yet
    }
    loadContext();
    EXPECT_NE(std::dynamic_pointer_cast<os::ui::mvc::model::MetamodelFactory>(manager->metamodelFactory()), nullptr);
    const auto own = rt::make<os::ui::mvc::model::MetamodelFactory>();
    manager->setMetamodelFactory(rt::Value(own));
    EXPECT_EQ(manager->metamodelFactory(), own);
    EXPECT_EQ(os::ui::Surface::viewManager(), manager);
}

} // namespace

namespace {

using SurfaceTest = uitest::UiTest;

TEST_F(SurfaceTest, TheFacadesGiveTheLayersSingletons)
{
    EXPECT_EQ(os::ui::Surface::applicationController(), nullptr);
    const auto app = rt::make<os::ui::mvc::UiApplicationController>();
    EXPECT_EQ(os::ui::Ui::applicationController(), app);
    EXPECT_EQ(os::ui::Ui::viewManager(), ViewManager::getInstance());
    EXPECT_EQ(os::ui::Ui::application(), tk::Application::topLevelApplication());
    loadContext();
    EXPECT_EQ(os::ui::Ui::objectManager(), os::kernel::Kernel::objectManager());
    EXPECT_EQ(os::ui::Ui::actionManager(), os::kernel::Kernel::actionManager());
}

} // namespace
