/*
 * Drives a collection list together with its collection controller and checks what passes between
 * them: data providers, relayed events, renderer choices and questions about single items. Tests
 * that need a skin or rows put the list on the stage, change a property and call frame() before
 * looking, because rows, skin states and visibility are settled in the passes. Relays and item
 * questions are tried on a list that never reaches a stage. The last test looks at the skin
 * itself: its insets, the order of its parts and its drop marks.
 */
#include "os/ui/mvc/view/CollectionList.h"

#include "os/kernel/core/Core.h"
#include "os/kernel/event/ChangeEvent.h"
#include "os/kernel/lang/Factory.h"
#include "os/ui/mvc/ControllerTestSupport.h"
#include "os/ui/mvc/controller/CollectionController.h"
#include "os/ui/mvc/view/Display.h"
#include "os/ui/mvc/view/ItemRenderer.h"
#include "os/ui/skin/CollectionListSkin.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/ClassFactory.h"
#include "rt/core/Dictionary.h"
#include "rt/core/PlainObject.h"
#include "tk/lists/DataGroup.h"
#include "tk/lists/LabelItemRenderer.h"
#include "tk/lists/Scroller.h"
#include "tk/primitives/Rect.h"
#include "tk/skins/Skin.h"

#include <functional>

namespace {

using namespace uitest;
using os::ui::mvc::controller::CollectionController;
using os::ui::mvc::view::CollectionList;
using os::ui::mvc::view::ItemRenderer;

// Builds a new list at each call, so two calls with equal items still give different providers and
// the tests can compare them by pointer.
rt::IListPtr listOf(std::initializer_list<rt::Value> items)
{
    return rt::ArrayList::create(rt::Array::create(rt::ValueList(items)));
}

// Without entries the result is an object with no properties, which is the lone item a list keeps
// to itself.
rt::Value plain(std::initializer_list<std::pair<QString, rt::Value>> entries = {})
{
    return rt::Value(rt::PlainObject::create(entries));
}

struct CollectionListTest : ControllerTest {
    // The frame at the end gives the list its skin and its data group, so a caller may use both at
    // once. The list stays on the shared stage until the caller removes it.
    std::shared_ptr<CollectionList> shown()
    {
        auto list = rt::make<CollectionList>();
        list->setWidth(200);
        list->setHeight(300);
        stage->addChild(list);
        frame();
        return list;
    }
    // Counts the renderers in use, not the items of the provider, so it shows what really reached
    // the screen.
    static int rows(const CollectionList& list) { return int(list.dataGroup()->activeRenderers().size()); }
};

TEST_F(CollectionListTest, ADataProviderIsShownAndHandedOnUnlessItIsALoneItemWithoutProperties)
{
    const rt::IListPtr earlier = listOf({QStringLiteral("x"), QStringLiteral("y")});
    struct Case {
        const char* name;
        std::function<rt::IListPtr()> provider;
        int rows;
        // Whether the controller gets the provider too. Only a single item without properties is
        // held back, and a bare text counts as one; the same "A" under a "label" property is
        // handed on, and so are an empty list and null.
        bool handedOn;
    };
    const std::vector<Case> cases = {
        {"one item without properties", [] { return listOf({plain()}); }, 1, false},
        {"one text item", [] { return listOf({QStringLiteral("A")}); }, 1, false},
        {"one item with a property",
         [] {
             return listOf({plain({{"label", QStringLiteral("A")}})});
         },
         1, true},
        {"no item", [] { return listOf({}); }, 0, true},
        {"two items",
         [] {
             return listOf({QStringLiteral("A"), QStringLiteral("B")});
         },
         2, true},
        {"null", [] { return rt::IListPtr(); }, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto list = shown();
        const auto controller = list->collectionController();
        // Gives the controller a known provider first, so that a case which hands nothing on can
        // be told from one that does: the controller must then still hold this one.
        controller->setDataProvider(earlier);
        frame();
        QStringList heard;
        // Added after the earlier provider was set, so that only the change made by the case
        // itself is counted.
        controller->addEventListener(CollectionController::DATA_PROVIDER_CHANGE,
                                     rt::Listener::function([&](const rt::EventPtr& e) { heard << e->type(); }));
        const rt::IListPtr provider = c.provider();
        list->setDataProvider(provider);
        frame();
        // The list takes the new provider either way. With the lone text "A" it shows one row
        // while the controller keeps the earlier two items.
        EXPECT_EQ(list->dataProvider(), provider);
        EXPECT_EQ(rows(*list), c.rows);
        EXPECT_EQ(controller->dataProvider(), c.handedOn ? provider : earlier);
        EXPECT_EQ(heard.size(), c.handedOn ? 1 : 0);
        stage->removeChild(list);
    }

    // The list the toolkit list already holds: nothing, even while the controller holds another.
    const auto list = shown();
    const rt::IListPtr held = listOf({QStringLiteral("A"), QStringLiteral("B")});
    list->setDataProvider(held);
    list->collectionController()->setDataProvider(earlier);
    EXPECT_EQ(list->dataProvider(), earlier) << "the controller pushes its own into the list";
    // The qualified call goes around the override of the collection list, which leaves the toolkit
    // list with one provider and the controller with another.
    list->tk::List::setDataProvider(held);
    // Now the override meets the provider that the toolkit list already has and must stop there;
    // handing it on would replace the controller's earlier one.
    list->setDataProvider(held);
    EXPECT_EQ(list->collectionController()->dataProvider(), earlier);
}

TEST_F(CollectionListTest, TheCommitPassHidesByProfileAndShowsTheModeAsSkinState)
{
    // The profile of the running application, against which the list's own profile is compared
    // later in this test.
    os::kernel::core::Core::setProfile(QStringLiteral("phone"));
    const auto list = shown();
    const auto skin = std::dynamic_pointer_cast<os::ui::skin::CollectionListSkin>(list->skin());
    ASSERT_TRUE(skin) << "the default skin";
    EXPECT_EQ(skin->currentState(), QStringLiteral("normal"));
    EXPECT_FALSE(list->editorGroup()) << "made on the first entry into build";

    list->setMode(QStringLiteral("build"));
    frame();
    EXPECT_EQ(skin->currentState(), QStringLiteral("build"));
    ASSERT_TRUE(list->editorGroup()->visible());
    // A higher index is drawn later, so the editor's area covers the content.
    EXPECT_GT(skin->getElementIndex(list->editorGroup()), skin->getElementIndex(list->containerGroup()))
        << "over the scroller";
    // The scroller sits inside the container group and not directly in the skin, which is why the
    // comparison above uses the group.
    EXPECT_EQ(list->scroller()->parent(), list->containerGroup().get());

    list->setMode(QStringLiteral("configure"));
    frame();
    EXPECT_EQ(skin->currentState(), QStringLiteral("configure"));
    ASSERT_TRUE(list->editorGroup()) << "kept";
    // Leaving build takes the group out of the skin but does not destroy it.
    EXPECT_EQ(list->editorGroup()->parent(), nullptr) << "off the skin";
    // With the mode cleared, the enabled flag decides between "normal", seen at the start, and
    // "disabled".
    list->setMode(QString());
    list->setEnabled(false);
    frame();
    EXPECT_EQ(skin->currentState(), QStringLiteral("disabled"));

    list->setProfile(QStringLiteral("pad"));
    // The profile is looked at in the commit pass, so the test asks for one explicitly.
    list->invalidateProperties();
    frame();
    EXPECT_FALSE(list->visible());
    EXPECT_FALSE(list->includeInLayout());
    // Matches the application's profile again, yet the rule only hides: a list hidden once has to
    // be shown by someone else.
    list->setProfile(QStringLiteral("phone"));
    list->invalidateProperties();
    frame();
    EXPECT_FALSE(list->visible()) << "hidden for good";
}

TEST_F(CollectionListTest, ASkinClassGivenByStyleIsKept)
{
    auto list = rt::make<CollectionList>();
    // A new list has no skin class of its own yet. The default is filled in later, and only where
    // a style has not given one, as the two lists below show.
    EXPECT_TRUE(list->getStyle(QStringLiteral("skinClass")).isNullish());
    list->setStyle(QStringLiteral("skinClass"), tk::Skin::staticClass().value());
    stage->addChild(list);
    frame();
    EXPECT_TRUE(list->getStyle(QStringLiteral("skinClass")).strictEquals(tk::Skin::staticClass().value()));
    auto defaulted = shown();
    EXPECT_TRUE(defaulted->getStyle(QStringLiteral("skinClass"))
                    .strictEquals(os::ui::skin::CollectionListSkin::staticClass().value()));
}

TEST_F(CollectionListTest, RelaysItsControllersPhasesAndFollowsANewController)
{
    const auto list = rt::make<CollectionList>();
    // "complete" is listened for although this list does not relay it; its absence from the
    // journal is the point.
    journalEvents(*list, {"applicationModelComplete", "applicationReady", "complete", "dataChange"});
    const auto first = list->collectionController();
    first->dispatchEvent(rt::makeEvent<rt::Event>(QStringLiteral("applicationModelComplete")));
    first->dispatchEvent(rt::makeEvent<rt::Event>(QStringLiteral("applicationReady")));
    first->dispatchEvent(rt::makeEvent<rt::Event>(QStringLiteral("complete")));
    EXPECT_EQ(journal, QStringList({"event:applicationModelComplete", "event:applicationReady"}));

    journal.clear();
    auto second = rt::make<CollectionController>(rt::toValue(list));
    list->setCollectionController(second);
    // Both accessors speak of the same controller, so setting the collection controller replaces
    // the general one as well.
    EXPECT_EQ(list->controller(), second);
    // The replaced controller still changes its own data, but the list no longer listens to it;
    // the single journal entry comes from the second.
    first->setData(QStringLiteral("old"));
    second->setData(QStringLiteral("new"));
    EXPECT_EQ(journal, QStringList({"event:dataChange"}));
    EXPECT_EQ(list->data().toString(), QStringLiteral("new"));
}

TEST_F(CollectionListTest, TheRowsQuestionsGoToTheCollectionController)
{
    const auto list = rt::make<CollectionList>();
    const rt::Value factory = rt::toValue(rt::make<rt::ClassFactory>());
    // A renderer is used as the item here because it can describe itself. Its four texts differ,
    // so an answer taken from the wrong property would show.
    const auto described = rt::make<ItemRenderer>();
    described->setMetamodel(QStringLiteral("m"));
    described->setMetadata(QStringLiteral("md"));
    described->setContext(QStringLiteral("c"));
    described->setProperties(QStringLiteral("p"));
    const rt::Value item = rt::toValue(described);
    // An item that carries a factory in its "renderer" property gets exactly that factory back.
    EXPECT_TRUE(list->getItemRendererFactory(plain({{"renderer", factory}}), rt::Value::null()).strictEquals(factory));
    EXPECT_EQ(list->getItemMetamodel(item, item).toString(), QStringLiteral("m"));
    EXPECT_EQ(list->getItemMetadata(item, item).toString(), QStringLiteral("md"));
    EXPECT_EQ(list->getItemContext(item, item).toString(), QStringLiteral("c"));
    EXPECT_EQ(list->getItemProperties(item, item).toString(), QStringLiteral("p"));
    // An item that describes nothing is answered with null, and so is the described item when
    // asked for a factory.
    EXPECT_TRUE(list->getItemMetamodel(plain(), rt::Value::null()).isNull());
    EXPECT_TRUE(list->getItemRendererFactory(item, rt::Value::null()).isNull());
}

TEST_F(CollectionListTest, RowsAreTheControllersRendererChoice)
{
    const auto list = shown();
    // No table or field is set yet, so the "kind" of an item has no influence and both rows use
    // the default renderer.
    list->setDataProvider(listOf({plain({{"kind", QStringLiteral("label")}}), plain({{"kind", QStringLiteral("x")}})}));
    frame();
    for (const auto& [index, row] : list->dataGroup()->activeRenderers())
        EXPECT_TRUE(std::dynamic_pointer_cast<ItemRenderer>(row)) << index;

    const auto table = rt::Dictionary::create();
    // Only "label" is in the table; the item of kind "x" therefore has to fall back.
    table->set(QStringLiteral("label"), tk::LabelItemRenderer::staticClass().value());
    list->setRendererFactory(rt::Value(table));
    list->setRendererField(QStringLiteral("kind"));
    EXPECT_EQ(list->collectionController()->rendererField(), QStringLiteral("kind"));
    // A new provider after the table and the field are in place makes the rows go through the new
    // choice.
    list->setDataProvider(listOf({plain({{"kind", QStringLiteral("label")}}), plain({{"kind", QStringLiteral("x")}})}));
    frame();
    const auto rows = list->dataGroup()->activeRenderers();
    // Fatal, because the lines below index the two rows directly.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(std::dynamic_pointer_cast<tk::LabelItemRenderer>(rows[0].second));
    EXPECT_FALSE(std::dynamic_pointer_cast<ItemRenderer>(rows[0].second));
    EXPECT_TRUE(std::dynamic_pointer_cast<ItemRenderer>(rows[1].second)) << "a missing key: the list's itemRenderer";
}

TEST_F(CollectionListTest, TheSkinInsetsTheScrollerAndTheEditorPartsAndMakesThreeByThreeMarks)
{
    const auto list = shown();
    const auto skin = std::dynamic_pointer_cast<os::ui::skin::CollectionListSkin>(list->skin());
    ASSERT_TRUE(skin);
    // The editor parts are made on the first entry into build, and the loop below needs them.
    list->setMode(QStringLiteral("build"));
    struct Row {
        bool decorator;
        // Distance from the edge: the border weight of 2 alone, or 3 when the decorator is shown
        // as well.
        double inset;
    } rows[] = {{false, 2}, {true, 3}};
    list->setStyle("borderVisible", true);
    list->setStyle("borderWeight", 2);
    for (const Row& row : rows) {
        list->setStyle("decoratorVisible", row.decorator);
        frame();
        // Names the element type explicitly so that parts of different types can stand in one
        // list.
        for (const tk::UIComponentPtr& part : std::initializer_list<tk::UIComponentPtr>{
                 list->scroller(), skin->editorGroup(), skin->editorBackground()}) {
            EXPECT_TRUE(part->left().strictEquals(rt::Value(row.inset))) << part->id().toStdString();
            EXPECT_TRUE(part->bottom().strictEquals(rt::Value(row.inset))) << part->id().toStdString();
        }
    }
    // The editor area and over it its frame, right after the container group.
    const int at = skin->getElementIndex(skin->containerGroup());
    EXPECT_EQ(skin->getElementIndex(skin->editorGroup()), at + 1);
    EXPECT_EQ(skin->getElementIndex(skin->editorBackground()), at + 2);

    // This part is a factory and not a component: the skin hands out the means to make a mark, and
    // newInstance makes one.
    const auto factory = std::dynamic_pointer_cast<rt::IFactory>(skin->findPart(QStringLiteral("dropIndicator")));
    ASSERT_TRUE(factory);
    const auto first = factory->newInstance().as<os::ui::skin::CollectionListSkinInnerClass0>();
    const auto second = factory->newInstance().as<os::ui::skin::CollectionListSkinInnerClass0>();
    ASSERT_TRUE(first);
    EXPECT_NE(first, second) << "a new mark each time";
    // A mark knows the skin it was made by.
    EXPECT_EQ(first->outerDocument(), skin.get());
    // Stretched by a layout or left to its own measure, it stays 3 by 3.
    auto box = rt::make<tk::Group>();
    // The box is far larger than a mark, so a first mark that obeyed its 100 percent would be 100
    // wide. The second has no size set and shows the plain measure.
    box->setWidth(100);
    box->setHeight(100);
    first->setPercentWidth(100);
    first->setPercentHeight(100);
    box->addElement(first);
    box->addElement(second);
    stage->addChild(box);
    frame();
    for (const auto& mark : {first, second}) {
        EXPECT_DOUBLE_EQ(mark->width(), 3);
        EXPECT_DOUBLE_EQ(mark->height(), 3);
    }
}

} // namespace
