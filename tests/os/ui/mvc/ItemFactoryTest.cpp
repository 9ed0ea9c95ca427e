/*
 * Checks what the item, view and editor factories make from a kind, a class name, an XML element
 * or a metamodel, and when they make nothing. Kinds are looked up in a table the test supplies,
 * and the checks compare the class of the made object and, for refusals, look for the rejected
 * name in the log. Two separate settings affect the outcome: the application controller's profile
 * decides about web pages, and the kernel's running profile filters elements by their profile
 * attribute. The last test ties the factories to the loaded context.
 */
#include "os/ui/mvc/ItemFactory.h"

#include "os/kernel/Kernel.h"
#include "os/kernel/lang/IObjectManager.h"
#include "os/ui/Surface.h"
#include "os/ui/UiTestSupport.h"
#include "os/ui/media/VideoDisplay.h"
#include "os/ui/mvc/ApplicationController.h"
#include "os/ui/mvc/EditorFactory.h"
#include "os/ui/mvc/ViewFactory.h"
#include "os/ui/mvc/ViewManager.h"
#include "os/ui/mvc/model/ItemMetamodel.h"
#include "rt/core/Class.h"
#include "rt/core/Dictionary.h"
#include "rt/log/LogCapture.h"
#include "tk/containers/Group.h"
#include "tk/containers/SkinnableContainer.h"

namespace {

using os::ui::mvc::EditorFactory;
using os::ui::mvc::ItemFactory;
using os::ui::mvc::ViewFactory;

// Stands in for the mobile layer's native web view, found by its name.
class NativeWebView : public tk::UIComponent {
    RT_OBJECT
};

RT_DEFINE_CLASS(NativeWebView, "os.mobile.media::WebView", b)
{
    b.base<tk::UIComponent>();
}

struct ItemFactoryTest : uitest::UiTest {
    // A small table for the tests: "group" and "box" lead to components, "record" to a registered
    // class that is no component, and "ghost" to a name no class has. The last two exist to be
    // refused.
    std::shared_ptr<ItemFactory> factory = [] {
        auto f = rt::make<ItemFactory>();
        const auto kinds = rt::make<rt::Dictionary>();
        kinds->set(rt::Value(QStringLiteral("group")), rt::Value(QStringLiteral("tk.containers.Group")));
        // A table entry can be the class itself as well as its name. Names may be written with
        // dots, as "tk.containers.Group", while the made object's class reports
        // "tk.containers::Group".
        kinds->set(rt::Value(QStringLiteral("box")), tk::SkinnableContainer::staticClass().value());
        kinds->set(rt::Value(QStringLiteral("record")), rt::Value(QStringLiteral("os.ui.mvc.model.Metamodel")));
        kinds->set(rt::Value(QStringLiteral("ghost")), rt::Value(QStringLiteral("no.such.Thing")));
        f->setTypes(rt::Value(kinds));
        return f;
    }();

    // An element, the class made from it ("" for nothing) and a text the log must hold ("" for none).
    struct Case {
        const char* element;
        const char* made;
        const char* logged;
    };
    // Takes the maker as a function, so the same check serves the item factory and the editor
    // factory.
    static void expectMade(const std::function<rt::ObjectPtr(const rt::XmlPtr&)>& make,
                           std::initializer_list<Case> cases)
    {
        for (const Case& c : cases) {
            // A new capture for each case, so a message logged for an earlier element cannot
            // satisfy this one.
            rt::LogCapture log;
            const rt::ObjectPtr made = make(uitest::xml(QString::fromUtf8(c.element)));
            // A null result is turned into an empty string, so one comparison covers both a made
            // class and nothing made.
            EXPECT_EQ(made ? made->getClass().qualifiedName() : QString(), QString::fromLatin1(c.made)) << c.element;
            // An empty text skips the check; it does not demand that the log stay silent.
            if (*c.logged)
                EXPECT_TRUE(log.contains(QString::fromUtf8(c.logged)))
                    << c.element << log.messages().join(u'\n').toStdString();
        }
    }
};

TEST_F(ItemFactoryTest, MakesOnlyRegisteredComponentClassesFromKindsAndUris)
{
    // The logged text shows how far a lookup got. "unknown" is not in the table, so the kind
    // itself appears in quotes; "record" and "ghost" are found there, so the class name they lead
    // to appears instead.
    expectMade([this](const rt::XmlPtr& element) { return factory->createItemXML(element); },
               {
                   {"<item class=\"group\"/>", "tk.containers::Group", ""},
                   {"<item class=\"box\"/>", "tk.containers::SkinnableContainer", ""},
                   {"<item uri=\"tk.containers::Group\"/>", "tk.containers::Group", ""},
                   // A kind wins over the uri; a kind the table lacks makes nothing.
                   {"<item class=\"group\" uri=\"tk.containers::SkinnableContainer\"/>", "tk.containers::Group", ""},
                   {"<item class=\"unknown\"/>", "", "'unknown'"},
                   // Registered but no component, unknown, or no class name at all.
                   {"<item class=\"record\"/>", "", "os.ui.mvc.model.Metamodel"},
                   {"<item class=\"ghost\"/>", "", "no.such.Thing"},
                   {"<item uri=\"os.ui.mvc.model::Metamodel\"/>", "", "os.ui.mvc.model::Metamodel"},
                   {"<item uri=\"{oops\"/>", "", "{oops"},
                   {"<item/>", "", ""},
                   // Web pages need a mobile application profile.
                   {"<item class=\"http\"/>", "", ""},
               });
}

TEST_F(ItemFactoryTest, BuiltInKindsAndElementsOfOtherProfiles)
{
    // Must come before the mobile steps below, which find the class through the registry.
    rt::registerClasses<NativeWebView>();
    // "video" is the item factory's own; the view factory hands it over.
    EXPECT_TRUE(rt::Value(factory->createItem(ItemFactory::VIDEO)).is<os::ui::media::VideoDisplay>());
    // This view factory is new and has been given no table, so "video" cannot come from one.
    EXPECT_TRUE(rt::make<ViewFactory>()->create({rt::Value(ItemFactory::VIDEO)}).is<os::ui::media::VideoDisplay>());

    // "http": the native web view while the application's profile is a mobile one, else nothing.
    EXPECT_EQ(factory->createItem(ItemFactory::HTTP), nullptr) << "no application controller";
    // Created only now because the check above needs there to be no application controller. Making
    // it is enough for the factory to find it; nothing here passes it on.
    const auto controller = rt::make<os::ui::mvc::ApplicationController>();
    controller->setProfile(os::ui::Surface::MOBILE);
    EXPECT_TRUE(rt::Value(factory->createItem(ItemFactory::HTTP)).is<NativeWebView>());
    EXPECT_TRUE(rt::make<ViewFactory>()->create({rt::Value(ItemFactory::HTTP)}).is<NativeWebView>());
    controller->setProfile(os::ui::Surface::DESKTOP);
    // The same factory made a web view two steps earlier, so the profile has to be read at each
    // call and not remembered.
    EXPECT_EQ(factory->createItem(ItemFactory::HTTP), nullptr);

    // The running profile filters descriptions, not the application's "mobile".
    controller->setProfile(os::ui::Surface::MOBILE);
    // From here the controller says mobile and the kernel says pad. Of the three views below only
    // the "pad" one is made; "mobile" is refused although it is the controller's profile.
    os::kernel::core::Core::setProfile(os::kernel::Kernel::PAD);
    const auto views = rt::make<ViewFactory>();
    // With the fixture's table "group" is a known kind, so a null result below comes from the
    // profile attribute and not from a failed lookup.
    views->setTypes(factory->types());
    EXPECT_EQ(views->createViewXML(uitest::xml("<view class=\"group\" profile=\"phone\"/>")), nullptr);
    EXPECT_NE(views->createViewXML(uitest::xml("<view class=\"group\" profile=\"pad\"/>")), nullptr);
    EXPECT_EQ(views->createViewXML(uitest::xml("<view class=\"group\" profile=\"mobile\"/>")), nullptr);
    // A comma-separated list passes if one entry matches: "phone,pad" contains the running pad
    // profile, "phone" alone does not.
    EXPECT_NE(factory->createItemXML(uitest::xml("<item class=\"group\" profile=\"phone,pad\"/>")), nullptr);
    EXPECT_EQ(factory->createItemXML(uitest::xml("<item class=\"group\" profile=\"phone\"/>")), nullptr);
}

TEST_F(ItemFactoryTest, EditorsComeFromTheirViewBeforeTheirTypeAndAreComponentsOrEditors)
{
    const auto editors = rt::make<EditorFactory>();
    const auto kinds = rt::make<rt::Dictionary>();
    kinds->set(rt::Value(QStringLiteral("box")), rt::Value(QStringLiteral("tk.containers.SkinnableContainer")));
    // An editor that the editor factory must accept, whereas "record" is a class it must refuse.
    kinds->set(rt::Value(QStringLiteral("plain")), rt::Value(QStringLiteral("os.kernel.core.Editor")));
    kinds->set(rt::Value(QStringLiteral("record")), rt::Value(QStringLiteral("os.ui.mvc.model.Metamodel")));
    editors->setTypes(rt::Value(kinds));
    // Set before the elements are read: the last case asks for "web", which is not the running
    // profile, so nothing is made although "box" is a known type.
    os::kernel::core::Core::setProfile(os::kernel::Kernel::PHONE);
    // A view that cannot be made is not replaced by the type: "no.such.Editor" with type "box"
    // makes nothing, though "box" alone gives a container. The "video" type is missing from this
    // table and is refused, even though the item factory makes it without an entry.
    expectMade([&editors](const rt::XmlPtr& element) { return editors->createEditorXML(element); },
               {
                   {"<editor view=\"tk.containers.Group\" type=\"box\"/>", "tk.containers::Group", ""},
                   {"<editor type=\"box\"/>", "tk.containers::SkinnableContainer", ""},
                   {"<editor type=\"plain\"/>", "os.kernel.core::Editor", ""},
                   {"<editor uri=\"tk.containers.Group\"/>", "tk.containers::Group", ""},
                   // Neither component nor editor, unknown, or a type the table lacks.
                   {"<editor type=\"record\"/>", "", "os.ui.mvc.model.Metamodel"},
                   {"<editor view=\"no.such.Editor\" type=\"box\"/>", "", "no.such.Editor"},
                   {"<editor type=\"video\"/>", "", "'video'"},
                   {"<editor type=\"box\" profile=\"web\"/>", "", ""},
               });
    EXPECT_TRUE(editors->create({rt::Value(QStringLiteral("box"))}).is<tk::SkinnableContainer>());
    EXPECT_TRUE(editors->create({rt::Value(uitest::xml("<editor type=\"box\"/>"))}).is<tk::SkinnableContainer>());
    // A number is neither a kind, an element nor a metamodel, so all three factories must answer
    // with a null value.
    for (const std::shared_ptr<ItemFactory>& any :
         {factory, std::shared_ptr<ItemFactory>(rt::make<ViewFactory>()), std::shared_ptr<ItemFactory>(editors)})
        EXPECT_TRUE(any->create({rt::Value(3)}).isNull()) << any->getClass().qualifiedName().toStdString();
}

TEST_F(ItemFactoryTest, ItemClassesByTypeNameAndTheSingleton)
{
    // Names are matched with their case, and what matches nothing falls back to "textInput":
    // "Boolean" gives "checkBox", but "boolean" gives the fallback. "Date" counts as a number.
    const std::pair<const char*, const char*> cases[] = {
        {"String", "textInput"}, {"uint", "number"},      {"int", "number"},
        {"Number", "number"},    {"Boolean", "checkBox"}, {"Date", "number"},
        {"Array", "textInput"},  {"", "textInput"},       {"boolean", "textInput"},
    };
    for (const auto& [type, classifier] : cases)
        EXPECT_EQ(ItemFactory::getItemClass(QString::fromLatin1(type)), QString::fromLatin1(classifier)) << type;
    EXPECT_EQ(ItemFactory::getInstance(), ItemFactory::getInstance());
    // The static function must also be reachable by name on an instance, with its argument and
    // result passed as values.
    EXPECT_EQ(ItemFactory::getInstance()
                  ->invokeMethod(QStringLiteral("getItemClass"), {rt::Value(QStringLiteral("Boolean"))})
                  .toString(),
              QStringLiteral("checkBox"));
}

TEST_F(ItemFactoryTest, CreateTakesElementsMetamodelsAndKinds)
{
    const auto metamodel = rt::make<os::ui::mvc::model::ItemMetamodel>();
    // The classifier does the job of an element's class attribute: "group" is looked up in the
    // fixture's table and gives a Group.
    metamodel->setClassifier(QStringLiteral("group"));
    EXPECT_TRUE(factory->create({rt::Value(metamodel)}).is<tk::Group>());
    EXPECT_TRUE(factory->create({rt::Value(uitest::xml("<x class=\"box\"/>"))}).is<tk::SkinnableContainer>());
    EXPECT_TRUE(factory->create({rt::Value(QStringLiteral("group"))}).is<tk::Group>());
    EXPECT_TRUE(factory->create({rt::Value(3)}).isNull());
}

TEST_F(ItemFactoryTest, TheViewManagerTakesTheContextsItemFactoryAndTheContextHasAnEditorFactory)
{
    // Comes first, since the objects looked up by name below are the context's.
    loadContext();
    const auto fromContext = os::ui::Surface::viewManager()->itemFactory();
    ASSERT_NE(fromContext, nullptr);
    EXPECT_EQ(os::ui::Surface::viewManager()->itemFactory(), fromContext);
    // The view manager must hold the very object the context knows as "itemFactory", not a factory
    // of its own, so that both share one table.
    EXPECT_EQ(os::kernel::Kernel::objectManager()->getObject(QStringLiteral("itemFactory")).as<ItemFactory>(),
              fromContext);
    EXPECT_TRUE(os::kernel::Kernel::objectManager()->getObject(QStringLiteral("editorFactory")).is<EditorFactory>());
}

} // namespace
