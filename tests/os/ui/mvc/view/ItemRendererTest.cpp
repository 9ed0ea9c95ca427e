/*
 * Checks how a row renderer takes the metamodel, metadata, context and properties of a new item
 * and announces the changes. Setting the data is what drives it: the renderer works out the four
 * values according to its owner, then sends its change events, with the one for the data last.
 * Three kinds of owner are tried: one that answers questions, a collection list whose items may
 * carry the values themselves, and a plain list that supplies none. The owner has to be set before
 * the data, because the values are worked out while the data is being set.
 */
#include "os/ui/mvc/view/ItemRenderer.h"

#include "os/kernel/event/ChangeEvent.h"
#include "os/ui/mvc/ControllerTestSupport.h"
#include "os/ui/mvc/view/CollectionList.h"
#include "os/ui/mvc/view/IRendererOwner.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/PlainObject.h"
#include "tk/lists/DataGroup.h"
#include "tk/text/Label.h"

namespace {

using namespace uitest;
using os::kernel::event::ChangeEvent;
using os::ui::mvc::view::CollectionList;
using os::ui::mvc::view::IRendererOwner;
using os::ui::mvc::view::ItemRenderer;
using ItemRendererPtr = std::shared_ptr<ItemRenderer>;

// An owner that journals its queries and answers "<query> of <item>".
class AskedOwner : public rt::Object, public IRendererOwner {
public:
    QStringList asked;
    rt::Value answer(const char* query, const rt::Value& item, const rt::Value& renderer)
    {
        // Whether a renderer came along is part of the entry, so "metamodel(A, renderer)" proves
        // the owner was given the item and its asker, while "metamodel(A)" would mean the second
        // argument held no object.
        asked << QString::fromLatin1(query) + u'(' + (item.isNull() ? QStringLiteral("null") : item.toString()) +
                     (renderer.objectPtr() ? QStringLiteral(", renderer)") : QStringLiteral(")"));
        return rt::Value(QString::fromLatin1(query) + QStringLiteral(" of ") + item.toString());
    }
    rt::Value getItemRendererFactory(const rt::Value& item, const rt::Value& r) override
    {
        return answer("rendererFactory", item, r);
    }
    rt::Value getItemMetamodel(const rt::Value& item, const rt::Value& r) override
    {
        return answer("metamodel", item, r);
    }
    rt::Value getItemMetadata(const rt::Value& item, const rt::Value& r) override
    {
        return answer("metadata", item, r);
    }
    rt::Value getItemContext(const rt::Value& item, const rt::Value& r) override { return answer("context", item, r); }
    rt::Value getItemProperties(const rt::Value& item, const rt::Value& r) override
    {
        return answer("properties", item, r);
    }
};

// An item that carries all four values (a row renderer does).
ItemRendererPtr describedItem(const QString& tag)
{
    // A renderer serves as the item here because it exposes the same four values that the renderer
    // under test looks for.
    auto item = rt::make<ItemRenderer>();
    item->setMetamodel(rt::Value(tag + QStringLiteral(" metamodel")));
    item->setMetadata(rt::Value(tag + QStringLiteral(" metadata")));
    item->setContext(rt::Value(tag + QStringLiteral(" context")));
    item->setProperties(rt::Value(tag + QStringLiteral(" properties")));
    return item;
}

// The order in this table affects only registration; the order of the recorded lines comes from
// the renderer's own dispatching.
const char* const CHANGES[] = {"metamodelChange", "metadataChange", "contextChange", "propertiesChange", "dataChange"};

// The listeners capture this object's address, so it must not be copied or moved, and it must stay
// alive while the renderer can still send events.
struct Heard {
    QStringList lines;
    // Runs parallel to the lines until a test clears those; an entry is null when the event was
    // not a ChangeEvent.
    std::vector<std::shared_ptr<ChangeEvent>> events;
    explicit Heard(ItemRenderer& renderer)
    {
        for (const char* type : CHANGES)
            renderer.addEventListener(QString::fromLatin1(type), rt::Listener::function([this](const rt::EventPtr& e) {
                                          lines << e->type();
                                          events.push_back(std::dynamic_pointer_cast<ChangeEvent>(e));
                                      }));
    }
};

using ItemRendererTest = ControllerTest;

TEST_F(ItemRendererTest, ANewItemAsksTheOwnerInOrderThenAnnouncesTheData)
{
    auto owner = rt::make<AskedOwner>();
    auto renderer = rt::make<ItemRenderer>();
    renderer->setOwner(owner);
    // Listening starts after the owner is set, so the lines hold only what setData causes.
    Heard heard(*renderer);
    renderer->setData(QStringLiteral("A"));
    EXPECT_EQ(owner->asked, QStringList({"metamodel(A, renderer)", "metadata(A, renderer)", "context(A, renderer)",
                                         "properties(A, renderer)"}));
    EXPECT_EQ(heard.lines,
              QStringList({"metamodelChange", "metadataChange", "contextChange", "propertiesChange", "dataChange"}));
    EXPECT_EQ(renderer->metadata().toString(), QStringLiteral("metadata of A"));
    // This is a reference into the vector, which a later event may reallocate, so it is read only
    // before the next setData.
    const auto& data = heard.events.back();
    ASSERT_TRUE(data);
    EXPECT_FALSE(data->bubbles() || data->cancelable());
    EXPECT_TRUE(data->oldValue.isNullish());
    EXPECT_EQ(data->newValue.toString(), QStringLiteral("A"));
    EXPECT_TRUE(data->source.strictEquals(rt::toValue(renderer)));
    EXPECT_EQ(heard.events.front()->newValue.toString(), QStringLiteral("metamodel of A"));

    // The same item: no question, no event.
    owner->asked.clear();
    heard.lines.clear();
    renderer->setData(QStringLiteral("A"));
    EXPECT_TRUE(owner->asked.isEmpty());
    EXPECT_TRUE(heard.lines.isEmpty());

    // Null is an item like another: the owner is asked about it.
    renderer->setData(rt::Value::null());
    EXPECT_EQ(owner->asked.first(), QStringLiteral("metamodel(null, renderer)"));
    // Going from A to null changes the data and the four answers, so all five events come again.
    EXPECT_EQ(heard.lines.size(), 5);
}

TEST_F(ItemRendererTest, UnderACollectionListOnlyTheValuesThatChangedAreAnnounced)
{
    auto list = rt::make<CollectionList>();
    auto renderer = rt::make<ItemRenderer>();
    renderer->setOwner(list);
    Heard heard(*renderer);
    // The item carries its own values, "A context" among them, so the list can supply them without
    // being told anything else.
    const auto described = describedItem(QStringLiteral("A"));
    renderer->setData(rt::toValue(described));
    EXPECT_EQ(heard.lines.size(), 5);
    EXPECT_EQ(renderer->context().toString(), QStringLiteral("A context"));

    // To a plain item: the four go back to null, each announced.
    heard.lines.clear();
    renderer->setData(QStringLiteral("plain"));
    EXPECT_EQ(heard.lines,
              QStringList({"metamodelChange", "metadataChange", "contextChange", "propertiesChange", "dataChange"}));
    EXPECT_TRUE(renderer->metamodel().isNull() && renderer->properties().isNull());

    // Another plain item changes none of the four.
    heard.lines.clear();
    renderer->setData(QStringLiteral("other"));
    // The four were already null after the first plain item, so only the data differs.
    EXPECT_EQ(heard.lines, QStringList({"dataChange"}));
}

TEST_F(ItemRendererTest, UnderAnotherOwnerTheFourValuesStay)
{
    auto owner = rt::make<AskedOwner>();
    auto renderer = rt::make<ItemRenderer>();
    renderer->setOwner(owner);
    renderer->setData(QStringLiteral("A"));
    auto plainList = rt::make<tk::List>();
    // Changing the owner does not reset what the former owner answered: the metamodel is still
    // that of A after B arrives.
    renderer->setOwner(plainList);
    Heard heard(*renderer);
    renderer->setData(QStringLiteral("B"));
    EXPECT_EQ(heard.lines, QStringList({"dataChange"}));
    EXPECT_EQ(renderer->metamodel().toString(), QStringLiteral("metamodel of A"));
    EXPECT_EQ(renderer->data().toString(), QStringLiteral("B"));
}

TEST_F(ItemRendererTest, TheRowsOfAListLearnTheirItemsAndShowTheirLabels)
{
    auto list = rt::make<CollectionList>();
    list->setWidth(200);
    list->setHeight(300);
    // One item is an object with a label property and the other a bare string, so both ways of
    // finding a row's text are covered.
    const auto items = rt::ArrayList::create(rt::Array::of(
        {rt::Value(rt::PlainObject::create({{"label", QStringLiteral("甲")}})), rt::Value(QStringLiteral("乙"))}));
    list->setDataProvider(items);
    stage->addChild(list);
    frame();
    const auto rows = list->dataGroup()->activeRenderers();
    // Stops the test here on a wrong count, before the loop compares rows that are not there.
    ASSERT_EQ(rows.size(), 2u);
    QStringList labels;
    for (const auto& [index, row] : rows) {
        const auto renderer = std::dynamic_pointer_cast<ItemRenderer>(row);
        ASSERT_TRUE(renderer) << "the default row is an ItemRenderer";
        ASSERT_TRUE(renderer->labelDisplay());
        labels << renderer->labelDisplay()->text();
        // The owner must be the list itself, not the data group that holds the rows.
        EXPECT_TRUE(renderer->owner() == list.get());
    }
    EXPECT_EQ(labels, QStringList({"甲", "乙"}));
}

} // namespace
