/*
 * Exercises the view manager on containers and component trees, then the facades that hand out the
 * same singletons. Views are opened into a container by object or by class name, children are
 * added, listed and removed, and static queries climb from a component along its owner, parent and
 * document links. Two small module types are registered for those queries, one that is a component
 * and one that is not, because some queries accept either and others only a component. The
 * remaining tests depend on order: they look before a context or controller exists, create it, and
 * look again.
 */
#include "os/ui/mvc/ViewManager.h"

#include "os/kernel/action/IActionManager.h"
#include "os/kernel/event/ActionEvent.h"
#include "os/kernel/lang/IObjectManager.h"
#include "os/kernel/module/IModule.h"
#include "os/ui/Surface.h"
#include "os/ui/Ui.h"
#include "os/ui/UiTestSupport.h"
#include "os/ui/mvc/ApplicationController.h"
#include "os/ui/mvc/UiApplicationController.h"
#include "os/ui/mvc/model/MetamodelFactory.h"
#include "os/ui/mvc/view/CollectionList.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"
#include "rt/log/LogCapture.h"
#include "tk/containers/Group.h"
#include "tk/containers/SkinnableContainer.h"
#include "tk/core/Application.h"
#include "tk/core/LayoutManager.h"
#include "tk/display/StageRoot.h"
#include "tk/lists/DataGroup.h"
#include "tk/lists/List.h"

namespace vmtest {

// A loaded module's main object that is shown as a component.
class ModuleGroup : public tk::Group, public virtual os::kernel::module::IModule {
    RT_OBJECT
public:
    // Both bases have a name, so this one override answers for the group and for the module
    // interface. The qualified call is needed: a plain name() would call this override again
    // without end.
    QString name() const override { return tk::Group::name(); }
    void setName(const QString& name) override { tk::Group::setName(name); }
};

// A typed module's main object that is no component.
class ModuleObject : public rt::EventDispatcher, public virtual os::kernel::module::IModule {
    RT_OBJECT
public:
    // A module without a name: the getter gives an empty string and the setter drops what it is
    // given.
    QString name() const override { return QString(); }
    void setName(const QString&) override {}
};

// The registered base and interface repeat the C++ ones, so the class registry sees this type both
// as a group and as a module. The tree test passes the class as a type filter.
RT_DEFINE_CLASS(ModuleGroup, "test.vm::ModuleGroup", b)
{
    b.base<tk::Group>().implements<os::kernel::module::IModule>();
}

RT_DEFINE_CLASS(ModuleObject, "test.vm::ModuleObject", b)
{
    b.base<rt::EventDispatcher>().implements<os::kernel::module::IModule>();
}

} // namespace vmtest

namespace {

using os::ui::mvc::ViewManager;

struct ViewManagerTest : uitest::UiTest {
    void SetUp() override
    {
        uitest::UiTest::SetUp();
        // Fetched after the base SetUp has run, so each test works with the instance that is
        // current once its surroundings are in place.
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
    // An element is already there so that replacing differs from adding: one element must be left
    // after open, where adding would leave two.
    container->addElement(named("old"));
    const auto view = named("new");
    QStringList heard;
    view->addEventListener(
        ViewManager::OPEN, rt::Listener::function([&](const rt::EventPtr& e) {
            // The event's data is written out as text, so the expected "open:null" says that the
            // event carries no data even though open was handed "d".
            heard << e->type() + u':' + std::static_pointer_cast<os::kernel::event::ActionEvent>(e)->data().toString();
        }));
    // Both listeners write to one list, which also fixes the order: the view hears "open" before
    // the container hears "openView".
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
    // Three names that must not open anything: a model class, an unknown name and one written in
    // path form. Each gives null and is named in the log.
    for (const char* name : {"os.ui.mvc.model.Metamodel", "no.such.View", "os/zarn/content:ContentView"}) {
        // A new capture for each name, so a message from an earlier round cannot satisfy the
        // check.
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
    // The second "a" comes after the box, so the query by name has to go past a child that does
    // not match and return both groups in child order.
    const auto a2 = named("a");
    for (const auto& child : std::vector<rt::Value>{rt::Value(a), rt::Value(box), rt::Value(a2)})
        manager->addChild(rt::Value(container), child);

    EXPECT_EQ(manager->getChildren(rt::Value(container)).size(), 3u);
    // The filter leaves only the box, since a plain tk::Group is not a SkinnableContainer.
    EXPECT_EQ(manager->getChildren(rt::Value(container), &tk::SkinnableContainer::staticClass()),
              std::vector<rt::ObjectPtr>({box}));
    EXPECT_EQ(manager->getChildrenByName(rt::Value(container), QStringLiteral("a")),
              std::vector<rt::ObjectPtr>({a, a2}));
    // The single lookup returns the child itself, and null for a name that no child has.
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
    // The count is compared with its starting value and not with zero, since a list may have
    // children of its own; removeChildren must leave those alone as well.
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
    // Rows are made during layout, so the list needs its size, a stage and this validation pass
    // before the two items have two renderers. Without them there would be no rows to protect.
    tk::LayoutManager::getInstance().validateNow();
    ASSERT_TRUE(list->dataGroup());
    const int before = list->numChildren();
    ASSERT_EQ(list->dataGroup()->activeRenderers().size(), 2u);
    // The rows exist but are not reported as children, and the add and remove calls that follow
    // must change neither the child count nor the rows.
    EXPECT_TRUE(manager->getChildren(rt::Value(list)).empty());
    manager->addChild(rt::Value(list), rt::Value(named("a")));
    manager->removeChildren(rt::Value(list));
    EXPECT_EQ(list->numChildren(), before);
    EXPECT_EQ(list->dataGroup()->activeRenderers().size(), 2u);
}

TEST_F(ViewManagerTest, TreeQueriesWalkTheirLinkWhileTheyReachComponents)
{
    // app (its own document, owned by a typed module that is no component)
    //   module (a module component with a module factory; its own document)
    //     box (document: module)
    //       leaf (document: module)
    // popUp (owned by leaf), shown apart; framed (owned by leaf, a factory of its own)
    const auto outside = rt::make<vmtest::ModuleObject>();
    const auto app = named("app");
    const auto module = rt::make<vmtest::ModuleGroup>();
    const auto box = named("box");
    const auto leaf = named("leaf");
    const auto popUp = named("popUp");
    const auto framed = named("framed");
    const auto factory = rt::make<rt::PlainObject>();
    const auto own = rt::make<rt::PlainObject>();
    // The only module above the app is not a component. That is where getModule and getUiModule
    // part: asked from the inner module, the first gives this object and the second gives null.
    app->setOwner(outside);
    // A component that is its own document marks the top of a document. From the leaf the parent
    // document is the module, from the module it is the app, and from the app there is none.
    app->setDocument(app);
    app->addElement(module);
    module->setDocument(module);
    module->setModuleFactory(rt::Value(factory));
    module->addElement(box);
    box->setDocument(module);
    box->addElement(leaf);
    leaf->setDocument(module);
    // The pop-up is linked by owner alone and has no parent, so getParent finds nothing while the
    // owner and module queries still climb through leaf and box to the module.
    popUp->setOwner(leaf);
    framed->setOwner(leaf);
    // With a factory of its own, framed must answer with that one and not with the module's, which
    // the same climb from leaf would reach.
    framed->setModuleFactory(rt::Value(own));
    const auto stage = rt::make<tk::StageRoot>();
    // This application is on a stage but has no link to the tree above, so getApplication can
    // reach it only as the top-level one, after the owners have led to none.
    const auto top = rt::make<tk::Application>();
    stage->addChild(top);

    const rt::Class* group = &tk::Group::staticClass();
    const rt::Class* moduleType = &vmtest::ModuleGroup::staticClass();
    const rt::Class* list = &tk::List::staticClass();
    struct Case {
        const char* name;
        rt::Value answer;
        rt::Value expected;
    };
    // Turns a found object into a value and a null pointer into a null value, so that "nothing
    // found" can be compared like any other answer.
    const auto of = [](const auto& object) { return object ? rt::Value(rt::ObjectPtr(object)) : rt::Value::null(); };
    // Where a query starts differs. The parent, document and module queries begin above the
    // component they are given, so the module's own module is the one owning the app.
    // getUiModuleFactory begins at the component itself, so the module answers with its own
    // factory.
    const std::vector<Case> cases{
        {"owner: the first module above a pop-up", of(ViewManager::getOwner(rt::Value(popUp), {list, moduleType})),
         of(module)},
        {"parent: a pop-up has none", of(ViewManager::getParent(rt::Value(popUp), {group})), rt::Value::null()},
        {"parent: starts above the component", of(ViewManager::getParent(rt::Value(leaf), {group})), of(box)},
        {"parent document of the leaf", of(ViewManager::getParentDocument(rt::Value(leaf), group)), of(module)},
        {"parent document of the module", of(ViewManager::getParentDocument(rt::Value(module), group)), of(app)},
        {"parent document of another type", of(ViewManager::getParentDocument(rt::Value(leaf), list)),
         rt::Value::null()},
        {"the topmost document ends the walk", of(ViewManager::getParentDocument(rt::Value(app), group)),
         rt::Value::null()},
        {"parent application of the leaf", of(ViewManager::getParentApplication(rt::Value(leaf), group)), of(app)},
        {"parent application of no type", of(ViewManager::getParentApplication(rt::Value(leaf), nullptr)),
         rt::Value::null()},
        {"module of a pop-up", of(ViewManager::getModule(rt::Value(popUp))), of(module)},
        {"module of the module: the one owning it", of(ViewManager::getModule(rt::Value(module))), of(outside)},
        {"ui module of a pop-up", of(ViewManager::getUiModule(rt::Value(popUp))), of(module)},
        {"ui module: a module that is no component is none", of(ViewManager::getUiModule(rt::Value(module))),
         rt::Value::null()},
        {"module factory of a pop-up: its module's", ViewManager::getUiModuleFactory(rt::Value(popUp)), of(factory)},
        {"module factory: the component's own first", ViewManager::getUiModuleFactory(rt::Value(framed)), of(own)},
        {"module factory of the module itself", ViewManager::getUiModuleFactory(rt::Value(module)), of(factory)},
        {"module factory above the module: none", ViewManager::getUiModuleFactory(rt::Value(app)), rt::Value::null()},
        {"no component", of(ViewManager::getModule(rt::Value(factory))), rt::Value::null()},
        {"application: the top-level one when no owner is one", of(ViewManager::getApplication(rt::Value(popUp))),
         of(top)},
    };
    // Compared by object identity, so an equal-looking component elsewhere in the tree does not
    // pass.
    for (const Case& c : cases)
        EXPECT_EQ(c.answer.objectPtr(), c.expected.objectPtr()) << c.name;

    // The same through the class registry, as declarative code calls them.
    EXPECT_EQ(manager->invokeMethod(QStringLiteral("getUiModule"), {rt::Value(popUp)}).objectPtr(), module.get());
    // By name, arguments travel as values, so the type filter is passed as the class's value and
    // not as a pointer.
    EXPECT_EQ(manager->invokeMethod(QStringLiteral("getParentDocument"), {rt::Value(leaf), group->value()}).objectPtr(),
              module.get());
}

TEST_F(ViewManagerTest, TheMetamodelFactoryComesFromTheContextAndCanBeSet)
{
    {
        rt::LogCapture log;
        EXPECT_EQ(manager->metamodelFactory(), nullptr); // no context loaded yet
    }
    // The earlier lookup gave null, and the same manager must now find the factory: a failed
    // lookup is not remembered.
    loadContext();
    EXPECT_NE(std::dynamic_pointer_cast<os::ui::mvc::model::MetamodelFactory>(manager->metamodelFactory()), nullptr);
    const auto own = rt::make<os::ui::mvc::model::MetamodelFactory>();
    // A factory set by hand takes precedence over the one the context supplied.
    manager->setMetamodelFactory(rt::Value(own));
    EXPECT_EQ(manager->metamodelFactory(), own);
    EXPECT_EQ(os::ui::Surface::viewManager(), manager);
}

} // namespace

namespace {

using SurfaceTest = uitest::UiTest;

TEST_F(SurfaceTest, TheFacadesGiveTheLayersSingletons)
{
    // Null until a controller has been made. Making one is enough for the facade to return it, so
    // this check has to come before the next line.
    EXPECT_EQ(os::ui::Surface::applicationController(), nullptr);
    const auto app = rt::make<os::ui::mvc::UiApplicationController>();
    EXPECT_EQ(os::ui::Ui::applicationController(), app);
    EXPECT_EQ(os::ui::Ui::viewManager(), ViewManager::getInstance());
    EXPECT_EQ(os::ui::Ui::application(), tk::Application::topLevelApplication());
    // The context is loaded before the object and action managers are compared; the facade must
    // give the very objects the kernel holds.
    loadContext();
    EXPECT_EQ(os::ui::Ui::objectManager(), os::kernel::Kernel::objectManager());
    EXPECT_EQ(os::ui::Ui::actionManager(), os::kernel::Kernel::actionManager());
}

} // namespace
