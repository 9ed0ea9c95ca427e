#include "os/ui/mvc/ItemFactory.h"

#include "os/kernel/Kernel.h"
#include "os/kernel/lang/IObjectManager.h"
#include "os/ui/Surface.h"
#include "os/ui/UiTestSupport.h"
#include "os/ui/mvc/ViewManager.h"
#include "os/ui/mvc/model/ItemMetamodel.h"
#include "rt/core/Class.h"
#include "rt/core/Dictionary.h"
#include "rt/log/LogCapture.h"
#include "tk/containers/Group.h"
#include "tk/containers/SkinnableContainer.h"

namespace {

using os::ui::mvc::ItemFactory;

struct ItemFactoryTest : uitest::UiTest {
    std::shared_ptr<ItemFactory> factory = [] {
        auto f = rt::make<ItemFactory>();
        const auto kinds = rt::make<rt::Dictionary>();
        kinds->set(rt::Value(QStringLiteral("group")), rt::Value(QStringLiteral("tk.containers.Group")));
        kinds->set(rt::Value(QStringLiteral("box")), tk::SkinnableContainer::staticClass().value());
        kinds->set(rt::Value(QStringLiteral("record")), rt::Value(QStringLiteral("os.ui.mvc.model.Metamodel")));
        kinds->set(rt::Value(QStringLiteral("ghost")), rt::Value(QStringLiteral("no.such.Thing")));
        f->setTypes(rt::Value(kinds));
        return f;
    }();
};

TEST_F(ItemFactoryTest, MakesOnlyRegisteredComponentClassesFromKindsAndUris)
{
    struct Case {
        const char* element;
        const char* made; // the class made, or "" for nothing
        const char* logged;
    };
    const Case cases[] = {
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
        // No maker registered for the built-in kinds yet.
        {"<item class=\"http\"/>", "", ""},
    };
    for (const Case& c : cases) {
        rt::LogCapture log;
        const rt::ObjectPtr made = factory->createItemXML(uitest::xml(QString::fromUtf8(c.element)));
        EXPECT_EQ(made ? made->getClass().qualifiedName() : QString(), QString::fromLatin1(c.made)) << c.element;
        if (*c.logged)
            EXPECT_TRUE(log.contains(QString::fromUtf8(c.logged)))
                << c.element << log.messages().join(u'\n').toStdString();
    }
}

TEST_F(ItemFactoryTest, BuiltInKindsUseTheirMakersAndElementsOfOtherProfilesMakeNothing)
{
    factory->setMaker(ItemFactory::HTTP, [] { return rt::make<tk::Group>(); });
    EXPECT_NE(factory->createItem(ItemFactory::HTTP), nullptr);
    EXPECT_EQ(factory->createItem(ItemFactory::VIDEO), nullptr);

    os::kernel::core::Core::setProfile(os::kernel::Kernel::PHONE);
    EXPECT_NE(factory->createItemXML(uitest::xml("<item class=\"group\" profile=\"phone,pad\"/>")), nullptr);
    EXPECT_EQ(factory->createItemXML(uitest::xml("<item class=\"group\" profile=\"pad\"/>")), nullptr);
}

TEST_F(ItemFactoryTest, CreateTakesElementsMetamodelsAndKinds)
{
    const auto metamodel = rt::make<os::ui::mvc::model::ItemMetamodel>();
    metamodel->setClassifier(QStringLiteral("group"));
    EXPECT_TRUE(factory->create({rt::Value(metamodel)}).is<tk::Group>());
    EXPECT_TRUE(factory->create({rt::Value(uitest::xml("<x class=\"box\"/>"))}).is<tk::SkinnableContainer>());
    EXPECT_TRUE(factory->create({rt::Value(QStringLiteral("group"))}).is<tk::Group>());
    EXPECT_TRUE(factory->create({rt::Value(3)}).isNull());
}

TEST_F(ItemFactoryTest, TheViewManagerTakesTheContextsItemFactory)
{
    loadContext();
    const auto fromContext = os::ui::Surface::viewManager()->itemFactory();
    ASSERT_NE(fromContext, nullptr);
    EXPECT_EQ(os::ui::Surface::viewManager()->itemFactory(), fromContext);
    EXPECT_EQ(os::kernel::Kernel::objectManager()->getObject(QStringLiteral("itemFactory")).as<ItemFactory>(),
              fromContext);
}

} // namespace
