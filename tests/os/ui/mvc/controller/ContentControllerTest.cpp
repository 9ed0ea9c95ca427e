/*
 * Checks how a content controller turns an XML description into live children and carries changes
 * back into the description, including bad entries, bound data, layout changes and views named in
 * the markup. The classes at the top are test doubles, registered in SetUp because the item
 * factory finds classes by name. content() reads the markup, assigns the factory and marks the
 * content buildable; validateView() then runs the build, and the view manager's list of children
 * shows the result. During a build the raw XML entries of the description are replaced by the
 * metamodels of the components made from them.
 */
#include "os/ui/mvc/controller/ContentController.h"

#include "os/kernel/event/ChangeNotifier.h"
#include "os/kernel/lang/Bindable.h"
#include "os/ui/Surface.h"
#include "os/ui/graphic/editor/IConnector.h"
#include "os/ui/layout/Constraint.h"
#include "os/ui/layout/GridBagLayout.h"
#include "os/ui/layout/LayoutManager.h"
#include "os/ui/mvc/ControllerTestSupport.h"
#include "os/ui/mvc/ItemFactory.h"
#include "os/ui/mvc/ViewManager.h"
#include "os/ui/mvc/model/ContentMetamodel.h"
#include "os/ui/mvc/model/ContentModel.h"
#include "os/ui/mvc/model/ItemMetamodel.h"
#include "os/ui/mvc/view/Content.h"
#include "os/ui/util/XmlAttributes.h"
#include "rt/core/Class.h"
#include "rt/core/Dictionary.h"
#include "rt/core/Error.h"
#include "rt/log/LogCapture.h"
#include "tk/layouts/BasicLayout.h"
#include "tk/layouts/FormLayout.h"

namespace contenttest {

using namespace os::ui::mvc;
using controller::ContentController;
using os::ui::util::XmlAttributes;
using view::Content;

// The description of a connector: the names of the two components it joins.
class LineMetamodel : public model::ItemMetamodel {
    RT_OBJECT
public:
    QString source() const { return m_source; }
    void setSource(const QString& source) { m_source = source; }
    QString target() const { return m_target; }
    void setTarget(const QString& target) { m_target = target; }

    // Writes the same two names that unmarshal() reads, after the base class has written its own
    // part. The two have to stay in step, because the build test compares the markup written
    // before and after a build.
    void marshal(const rt::XmlPtr& xml) override
    {
        ItemMetamodel::marshal(xml);
        XmlAttributes::writeText(xml, QStringLiteral("source"), m_source);
        XmlAttributes::writeText(xml, QStringLiteral("target"), m_target);
    }
    void unmarshal(const rt::XmlPtr& xml) override
    {
        ItemMetamodel::unmarshal(xml);
        m_source = XmlAttributes::readText(xml, QStringLiteral("source"));
        m_target = XmlAttributes::readText(xml, QStringLiteral("target"));
    }

private:
    QString m_source;
    QString m_target;
};

RT_DEFINE_CLASS(LineMetamodel, "contenttest::LineMetamodel", b)
{
    b.base<model::ItemMetamodel>()
        .property("source", &LineMetamodel::source, &LineMetamodel::setSource)
        .property("target", &LineMetamodel::target, &LineMetamodel::setTarget);
}

// The connector that the item factory makes for the kind "line". It refers to its two ends weakly,
// so a line does not keep components alive that a later build has replaced. The drawing members
// are stubs with fixed answers, since the tests look only at the wiring.
class Line : public tk::UIComponent, public os::ui::graphic::editor::IConnector {
    RT_OBJECT
public:
    // Made on first use, which is why the member is mutable in a const method. Later calls return
    // the same object, and the tests rely on that when they compare it strictly with the entry in
    // the description.
    rt::Value metamodel() const override
    {
        if (m_metamodel.isNullish())
            m_metamodel = rt::toValue(rt::make<LineMetamodel>());
        return m_metamodel;
    }
    void setMetamodel(const rt::Value& metamodel) override { m_metamodel = metamodel; }
    rt::Value home() const override { return m_home; }
    void setHome(const rt::Value& home) override { m_home = home; }
    // Null if no end was set or the component is gone.
    rt::ObjectPtr source() const override { return m_source.lock(); }
    void setSource(const rt::ObjectPtr& source) override { m_source = source; }
    rt::ObjectPtr target() const override { return m_target.lock(); }
    void setTarget(const rt::ObjectPtr& target) override { m_target = target; }
    std::uint32_t lineThickness() const override { return 1; }
    void setLineThickness(std::uint32_t) override {}
    std::uint32_t lineColor() const override { return 0; }
    void setLineColor(std::uint32_t) override {}
    bool usePointer() const override { return false; }
    void setUsePointer(bool) override {}
    void draw() override {}
    void reverse() override {}

private:
    mutable rt::Value m_metamodel = rt::Value::null();
    rt::Value m_home = rt::Value::null();
    std::weak_ptr<rt::Object> m_source;
    std::weak_ptr<rt::Object> m_target;
};

RT_DEFINE_CLASS(Line, "contenttest::Line", b)
{
    b.base<tk::UIComponent>().implements<os::ui::graphic::editor::IConnector>();
}

// A content whose description cannot be read (its reader fails as a bad
// JSON attribute would make it).
class BrokenMetamodel : public model::ContentMetamodel {
    RT_OBJECT
public:
    // Fails for every description, so any attempt to read an entry of the kind "broken" ends in
    // this error; the test looks for its text in the log.
    void unmarshal(const rt::XmlPtr&) override { throw rt::Error(QStringLiteral("bad JSON in 'data'")); }
};

RT_DEFINE_CLASS(BrokenMetamodel, "contenttest::BrokenMetamodel", b)
{
    b.base<model::ContentMetamodel>();
}

class Broken : public Content {
    RT_OBJECT
protected:
    // Puts the failing metamodel into the model before the controller receives it, so the content
    // has no readable description at any time.
    controller::IControllerPtr createController() override
    {
        auto model = rt::make<model::ContentModel>();
        model->setMetamodel(rt::toValue(rt::make<BrokenMetamodel>()));
        return rt::make<ContentController>(toValue(), rt::toValue(model));
    }
};

RT_DEFINE_CLASS(Broken, "contenttest::Broken", b)
{
    b.base<Content>();
}

// A home with a user, announced as "userChange".
class Home : public Content {
    RT_OBJECT
public:
    rt::Value user() const { return m_user; }
    // Goes through the notifier so that a change is announced: an expression such as ${user.name}
    // has to learn that the user was exchanged, not only that a name changed. The comparison is
    // strict, so another object counts as a change even with equal contents.
    void setUser(const rt::Value& user)
    {
        os::kernel::event::ChangeNotifier::change(*this, m_user, user, QStringLiteral("userChange"),
                                                  os::kernel::event::ChangeNotifier::Equality::Strict);
    }

private:
    rt::Value m_user = rt::Value::null();
};

RT_DEFINE_CLASS(Home, "contenttest::Home", b)
{
    b.base<Content>().property("user", &Home::user, &Home::setUser);
}

// A layout with constraint records of its own.
class ConstraintLayout : public os::ui::layout::GridBagLayout {
    RT_OBJECT
public:
    // Makes plain constraints in place of the inherited kind, so that a change of layout has to
    // give the items new records.
    os::ui::layout::IConstraintPtr createConstraint(const rt::ValueList& = {}) override
    {
        return rt::make<os::ui::layout::Constraint>();
    }
    void setConstraint(const rt::Value& element, const os::ui::layout::IConstraintPtr&) override
    {
        // Keeps bare addresses to compare identity and order; they own nothing and are not
        // dereferenced.
        recorded << element.objectPtr();
    }
    void removeConstraint(const rt::Value&) override {}
    // Only counts and does not call the base class, so each request can be checked by number.
    void invalidateLayout() override { ++invalidations; }

    QList<const rt::Object*> recorded;
    int invalidations = 0;
};

RT_DEFINE_CLASS(ConstraintLayout, "contenttest::ConstraintLayout", b)
{
    b.base<os::ui::layout::GridBagLayout>();
}

} // namespace contenttest

namespace {

using namespace contenttest;
using namespace os::ui::mvc;
using controller::ContentController;
using view::Content;

struct ContentControllerTest : uitest::ControllerTest {
    void SetUp() override
    {
        ControllerTest::SetUp();
        // Has to happen before an item factory is used, because its table names the classes as
        // text. The names there are written with a dot, as in contenttest.Line, while the class
        // definitions above use "::".
        rt::registerClasses<LineMetamodel, Line, BrokenMetamodel, Broken, Home, ConstraintLayout>();
    }

    // The item factory of the fixtures: item kinds by the `class` attribute.
    static std::shared_ptr<ItemFactory> itemFactory()
    {
        auto factory = rt::make<ItemFactory>();
        const auto kinds = rt::make<rt::Dictionary>();
        // Two kinds share the ordinary content class. A kind missing from this table, such as
        // "nope" in a later test, makes no child and leads to a warning.
        for (const auto& [kind, cls] :
             std::vector<std::pair<const char*, const char*>>{{"label", "os.ui.mvc.view.Content"},
                                                              {"button", "os.ui.mvc.view.Content"},
                                                              {"line", "contenttest.Line"},
                                                              {"broken", "contenttest.Broken"}})
            kinds->set(rt::Value(QString::fromLatin1(kind)), rt::Value(QString::fromLatin1(cls)));
        factory->setTypes(rt::Value(kinds));
        return factory;
    }

    // A buildable content described by the markup, with the fixtures' item factory.
    template <class C = Content>
    std::shared_ptr<C> content(const QString& markup)
    {
        // Nothing is built here yet: a test can still set a user, change the mode or add items
        // before it calls validateView().
        auto made = rt::make<C>();
        made->metamodel().template as<os::kernel::data::IXmlAware>()->setXML(uitest::xml(markup));
        made->contentController()->setItemFactory(rt::toValue(itemFactory()));
        made->setBuildable(true);
        return made;
    }

    static std::shared_ptr<ContentController> controllerOf(const std::shared_ptr<Content>& c)
    {
        // Null if the content has a controller of another type.
        return std::dynamic_pointer_cast<ContentController>(c->controller());
    }

    static std::vector<rt::ObjectPtr> children(const std::shared_ptr<Content>& c)
    {
        return os::ui::Surface::viewManager()->getChildren(rt::Value(c));
    }

    // An empty string stands for null as well as for an object that is not a display object, so a
    // wrong child fails the name check instead of crashing it.
    static QString name(const rt::ObjectPtr& object)
    {
        const auto display = std::dynamic_pointer_cast<tk::DisplayObject>(object);
        return display ? display->name() : QString();
    }
};

// The line comes first on purpose: when its entry is reached, neither "a" nor "b" exists, so its
// ends can only be wired after the other items have been made.
const QString FIXTURE = QStringLiteral("<view name=\"c\"><items>"
                                       "<line class=\"line\" name=\"l\" source=\"a\" target=\"b\"/>"
                                       "<label class=\"label\" name=\"a\" width=\"50\" height=\"10\"/>"
                                       "<button class=\"button\" name=\"b\" width=\"60\" height=\"10\" label=\"OK\"/>"
                                       "</items></view>");

TEST_F(ContentControllerTest, ABuildMakesLiveChildrenAndWiresConnectorsListedBeforeTheirEnds)
{
    const auto c = content(FIXTURE);
    // Taken before the build, while the entries are still as read, for the comparison at the end.
    const QString written = uitest::markup(c->metamodel().as<os::kernel::data::IXmlAware>()->getXML());
    c->validateView();

    const auto built = children(c);
    ASSERT_EQ(built.size(), 3u);
    // The children do not follow the order of the description: the connector is listed first but
    // added last, after both of its ends.
    EXPECT_EQ(name(built[0]), "a");
    EXPECT_EQ(name(built[1]), "b");
    const auto line = std::dynamic_pointer_cast<Line>(built[2]);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->name(), "l");
    EXPECT_EQ(line->source(), built[0]);
    EXPECT_EQ(line->target(), built[1]);

    // The list now holds the live metamodels, at their indexes.
    const rt::IListPtr entries = c->metamodel().as<model::IMetamodel>()->children();
    ASSERT_EQ(entries->length(), 3);
    // Index 0 still belongs to the line, so the description keeps its own order although the line
    // is the last child on the display.
    EXPECT_TRUE(entries->getItemAt(0).strictEquals(line->metamodel()));
    EXPECT_TRUE(entries->getItemAt(1).strictEquals(std::dynamic_pointer_cast<Content>(built[0])->metamodel()));
    EXPECT_EQ(std::dynamic_pointer_cast<Content>(built[1])->label(), "OK");
    EXPECT_TRUE(std::dynamic_pointer_cast<Content>(built[0])->home().strictEquals(rt::Value(c)));

    // A second build makes the children afresh from the same metamodels.
    controllerOf(c)->buildView(rt::Value(true));
    const auto again = children(c);
    ASSERT_EQ(again.size(), 3u);
    // `built` still holds the first children, so their addresses cannot be reused and the
    // comparison is reliable.
    EXPECT_NE(again[0], built[0]);
    EXPECT_EQ(entries->length(), 3);
    EXPECT_TRUE(entries->getItemAt(1).strictEquals(std::dynamic_pointer_cast<Content>(again[0])->metamodel()));
    // The connector has to point at the new "a"; an end left over from the first build would be a
    // component no longer shown.
    EXPECT_EQ(std::dynamic_pointer_cast<Line>(again[2])->source(), again[0]);

    // Written back, the description has the same items.
    EXPECT_EQ(uitest::markup(c->metamodel().as<os::kernel::data::IXmlAware>()->getXML()), written);
}

TEST_F(ContentControllerTest, BadChildrenAreLoggedAndSkippedAndTheOthersBuilt)
{
    // The capture has to exist before the build, which is when the warnings are written.
    rt::LogCapture log(rt::LogLevel::Warn);
    const auto c = content(QStringLiteral("<view><items>"
                                          "<label class=\"label\" name=\"a\"/>"
                                          "<item class=\"nope\"/>"
                                          "<item uri=\"{oops\"/>"
                                          "<item class=\"broken\" name=\"x\"/>"
                                          "<label class=\"label\" name=\"b\"/>"
                                          "</items></view>"));
    c->validateView();
    const auto built = children(c);
    // Of the five entries three fail, each in its own way: an unknown kind, a uri that cannot be
    // read and a metamodel that throws. The last label shows that the build goes on after all of
    // them.
    ASSERT_EQ(built.size(), 2u);
    EXPECT_EQ(name(built[0]), "a");
    EXPECT_EQ(name(built[1]), "b");
    EXPECT_TRUE(log.contains(QStringLiteral("'nope'")));
    EXPECT_TRUE(log.contains(QStringLiteral("{oops")));
    EXPECT_TRUE(log.contains(QStringLiteral("bad JSON")));
    // The entries that made nothing stay as they were.
    const rt::IListPtr entries = c->metamodel().as<model::IMetamodel>()->children();
    EXPECT_TRUE(entries->getItemAt(1).is<rt::Xml>());
    EXPECT_TRUE(entries->getItemAt(3).is<rt::Xml>());
}

TEST_F(ContentControllerTest, DataExpressionsFollowTheHome)
{
    // A bindable object, so that writing its name later can be noticed by the bound content.
    const auto user = rt::make<os::kernel::lang::Bindable>();
    user->writeProperty(QStringLiteral("name"), rt::Value(QStringLiteral("李")));
    const auto home = content<Home>(QStringLiteral("<view><items>"
                                                   "<label class=\"label\" name=\"bound\" data=\"${user.name}\"/>"
                                                   "<label class=\"label\" name=\"plain\" data=\"${user.name\"/>"
                                                   "</items></view>"));
    // The user is set before the build, so the expression finds a value as soon as the child is
    // made.
    home->setUser(rt::Value(user));
    home->validateView();
    const auto built = children(home);
    ASSERT_EQ(built.size(), 2u);
    const auto bound = std::dynamic_pointer_cast<Content>(built[0]);
    const auto plain = std::dynamic_pointer_cast<Content>(built[1]);
    EXPECT_EQ(bound->data().toString(), "李");

    user->writeProperty(QStringLiteral("name"), rt::Value(QStringLiteral("王")));
    EXPECT_EQ(bound->data().toString(), "王");
    const auto other = rt::make<os::kernel::lang::Bindable>();
    other->writeProperty(QStringLiteral("name"), rt::Value(QStringLiteral("张")));
    // Here the middle of the path changes, not the name itself, so the binding has to resolve the
    // path again from the home.
    home->setUser(rt::Value(other));
    EXPECT_EQ(bound->data().toString(), "张");
    // With no user the path ends early, and the data has to become null instead of keeping the
    // last name.
    home->setUser(rt::Value::null());
    EXPECT_TRUE(bound->data().isNull());

    // Without its closing brace the text is plain data: nothing is bound.
    EXPECT_TRUE(plain->data().isNullish());
    EXPECT_EQ(plain->metamodel().as<model::IMetamodel>()->data().toString(), "${user.name");
}

TEST_F(ContentControllerTest, AddedItemsGetADefaultSizeAndInBuildModeAreBuildable)
{
    const auto c = content(QStringLiteral("<view/>"));
    const auto cc = controllerOf(c);
    const auto sized = rt::make<Content>();
    // An explicit 0 is a size and not a missing one: the width stays 0, while the height that was
    // not given becomes 20.
    sized->metamodel().as<model::IMetamodel>()->setWidth(0);
    const auto unsized = rt::make<Content>();
    cc->addItem(sized);
    cc->addItem(unsized);
    EXPECT_EQ(sized->metamodel().as<model::IMetamodel>()->width(), 0);
    EXPECT_EQ(sized->metamodel().as<model::IMetamodel>()->height(), 20);
    EXPECT_EQ(unsized->metamodel().as<model::IMetamodel>()->width(), 100);
    EXPECT_FALSE(unsized->buildable());
    EXPECT_EQ(c->metamodel().as<model::IMetamodel>()->children()->length(), 2);
    cc->addItem(sized); // already listed: not appended again
    EXPECT_EQ(c->metamodel().as<model::IMetamodel>()->children()->length(), 2);

    // Only items added from now on become buildable; the one added before the change of mode was
    // not.
    c->setMode(controller::Controller::BUILD);
    const auto built = rt::make<Content>();
    cc->addItem(built);
    EXPECT_TRUE(built->buildable());
    EXPECT_EQ(children(c).size(), 3u);
    EXPECT_EQ(cc->childModels()->length(), 3);

    // Takes away the component and its entry in the description together, so both counts fall from
    // 3 to 2.
    cc->removeItem(sized);
    EXPECT_EQ(children(c).size(), 2u);
    EXPECT_EQ(c->metamodel().as<model::IMetamodel>()->children()->length(), 2);
}

TEST_F(ContentControllerTest, ALayoutOfTheSameKindIsIgnoredAndBuildModeReconstrainsEveryItem)
{
    const auto c = content(QStringLiteral("<view/>"));
    const auto cc = controllerOf(c);
    int layoutChanges = 0;
    cc->addEventListener(ContentController::LAYOUT_CHANGE,
                         rt::Listener::function([&](const rt::EventPtr&) { ++layoutChanges; }));
    const auto absolute = cc->layout();
    // The content already has a layout of this kind, so the new object is dropped: the old one
    // stays and no change is announced.
    cc->setLayout(rt::make<tk::BasicLayout>());
    EXPECT_EQ(cc->layout(), absolute);
    EXPECT_EQ(layoutChanges, 0);

    c->setMode(controller::Controller::BUILD);
    const auto first = rt::make<Content>();
    const auto second = rt::make<Content>();
    cc->addItem(first);
    cc->addItem(second);
    // Kept to show that the change of layout replaces the record instead of reusing it.
    const auto first_ = first->metamodel().as<model::IMetamodel>()->constraint();
    const auto layout = rt::make<ConstraintLayout>();
    cc->setLayout(layout);
    EXPECT_EQ(layoutChanges, 1);
    EXPECT_EQ(c->layout(), layout);
    // Each item is constrained once, in the order in which the items were added.
    EXPECT_EQ(layout->recorded, QList<const rt::Object*>({first.get(), second.get()}));
    const auto constraint = first->metamodel().as<model::IMetamodel>()->constraint();
    EXPECT_NE(constraint, first_);
    // The 100 is the default width that addItem() gave the item.
    EXPECT_EQ(constraint->width(), 100); // read from the former constraint
    constraint->setX(7);
    // The count of exactly 1 says two things: a change to the new record reaches the layout, and
    // the change of layout itself asked for nothing through this method.
    EXPECT_EQ(layout->invalidations, 1);

    // Another layout of the same kind changes nothing.
    cc->setLayout(rt::make<ConstraintLayout>());
    EXPECT_EQ(c->layout(), layout);
    EXPECT_EQ(layoutChanges, 1);
}

TEST_F(ContentControllerTest, AModelBuildWritesStylesLayoutAndChildModelsBack)
{
    const auto c = content(QStringLiteral("<view layout=\"form\" color=\"#ff0000\" fontSize=\"14\"><items>"
                                          "<label class=\"label\" name=\"a\"/></items></view>"));
    c->validateView();
    EXPECT_EQ(c->getStyle(QStringLiteral("color")).toNumber(), 0xff0000);
    EXPECT_EQ(c->getStyle(QStringLiteral("fontSize")).toNumber(), 14);
    // Set on the component only, so the metamodel does not know of it until the model is built.
    c->setStyle(QStringLiteral("backgroundColor"), rt::Value(0x336699));
    const auto item = std::dynamic_pointer_cast<Content>(children(c).at(0));
    // Replaces the item's controller with one that writes to the journal, which shows whether the
    // model build reaches the children.
    auto recording = rt::make<uitest::RecordingController>(&journal);
    recording->setView(rt::Value(item));
    item->setController(recording);

    const auto own = c->metamodel().as<model::IContentMetamodel>();
    // Emptied so that "form" can only come back from the layout the content really has, not from
    // the value read at the start.
    own->setLayout(QString());
    controllerOf(c)->buildModel(rt::Value(true));
    EXPECT_EQ(own->backgroundColor().toNumber(), 0x336699);
    EXPECT_EQ(own->layout(), "form");
    EXPECT_EQ(journal, QStringList({"updateModel"}));
    // Without the children flag the children's models are left alone.
    journal.clear();
    controllerOf(c)->buildModel(rt::Value(false));
    EXPECT_TRUE(journal.isEmpty());
}

TEST_F(ContentControllerTest, TheItemFactoryIsLookedUpByClassifierAndAnAssignedOneStays)
{
    // The id is the classifier followed by "ItemFactory", so the classifier "chart" leads to this
    // object. For "table" the context has none, and the lookup gives null without a warning.
    loadContext(QStringLiteral("<object id=\"chartItemFactory\" class=\"os.ui.mvc.ItemFactory\"/>"));
    const auto chart = rt::make<ContentController>();
    chart->setClassifier(QStringLiteral("chart"));
    const auto found = chart->itemFactory();
    EXPECT_NE(std::dynamic_pointer_cast<ItemFactory>(found), nullptr);
    EXPECT_EQ(chart->itemFactory(), found);

    rt::LogCapture errors(rt::LogLevel::Warn);
    const auto other = rt::make<ContentController>();
    other->setClassifier(QStringLiteral("table"));
    EXPECT_EQ(other->itemFactory(), nullptr);
    EXPECT_TRUE(errors.messages().isEmpty());

    // Assigning null does not bring the lookup back: the controller then has a factory without
    // kinds, different from the one found before, which makes nothing of any entry.
    chart->setItemFactory(rt::Value::null());
    const auto empty = chart->itemFactory();
    ASSERT_NE(empty, nullptr);
    EXPECT_NE(empty, found);
    EXPECT_TRUE(empty->create({rt::Value(uitest::xml("<label class=\"label\"/>"))}).isNullish());
}

TEST_F(ContentControllerTest, ChildrenWithoutAnItemFactoryWarnOncePerBuild)
{
    rt::LogCapture log(rt::LogLevel::Warn);
    // Made without content(), which would have assigned an item factory.
    const auto c = rt::make<Content>();
    c->metamodel().as<os::kernel::data::IXmlAware>()->setXML(
        uitest::xml(QStringLiteral("<view><items><a/><b/></items></view>")));
    c->setBuildable(true);
    c->validateView();
    EXPECT_TRUE(children(c).empty());
    // Two entries lead to one warning, since the missing factory is reported per build and not per
    // child; the second build adds the second one.
    EXPECT_EQ(log.messages().size(), 1);
    controllerOf(c)->buildView(rt::Value(true));
    EXPECT_EQ(log.messages().size(), 2);
}

TEST_F(ContentControllerTest, AViewNamedByTheMetamodelIsOpenedIntoTheContent)
{
    // There are no items in this description, so the single child can only be the view that was
    // opened by its name.
    const auto c = content(QStringLiteral("<view view=\"tk.containers.Group\"/>"));
    c->validateView();
    ASSERT_EQ(children(c).size(), 1u);
    EXPECT_NE(std::dynamic_pointer_cast<tk::Group>(children(c)[0]), nullptr);

    rt::LogCapture log(rt::LogLevel::Warn);
    // No view comes of this name; the build has to finish without a child and mention the name in
    // a warning.
    const auto module = content(QStringLiteral("<view view=\"os/zarn/content:ContentView\"/>"));
    module->validateView();
    EXPECT_TRUE(children(module).empty());
    EXPECT_TRUE(log.contains(QStringLiteral("os/zarn/content:ContentView")));
}

} // namespace

namespace {

TEST_F(ContentControllerTest, AGridContentGivesItsChildrenGridBagRecordsAndAConstraintOneNone)
{
    for (const char* kind : {"grid", "constraint"}) {
        SCOPED_TRACE(kind);
        const auto c = content(QStringLiteral("<view layout=\"%1\"><items><label class=\"label\" name=\"a\" "
                                              "width=\"50\" height=\"10\"/></items></view>")
                                   .arg(QString::fromLatin1(kind)));
        c->validateView();
        // The kind read back from the layout has to equal the word used in the markup, which shows
        // that both words lead to layouts of their own.
        EXPECT_EQ(os::ui::layout::LayoutManager::getLayoutType(controllerOf(c)->layout()), QString::fromLatin1(kind));
        const auto item = std::dynamic_pointer_cast<Content>(children(c).at(0));
        const auto record = item->metamodel().as<model::IMetamodel>()->constraint();
        // Compares two booleans, so one check covers both runs: a grid bag record has to be there
        // for "grid" and must not be there for "constraint".
        EXPECT_EQ(std::dynamic_pointer_cast<os::ui::layout::GridBagConstraint>(record) != nullptr,
                  QLatin1String(kind) == QLatin1String("grid"));
        EXPECT_EQ(record->width(), 50) << "read from the item's own record";
    }
}

} // namespace
