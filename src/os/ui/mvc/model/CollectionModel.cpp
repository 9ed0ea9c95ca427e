/*
 * Holds a list's items and searches nested items by class. The data provider is made on demand
 * through an overridable hook and stored by the same setter that callers use. getChildren picks
 * the list to walk, and the two local helpers turn lists and arrays into one form and descend
 * through `children` properties.
 */
#include "os/ui/mvc/model/CollectionModel.h"

#include "os/ui/mvc/model/CollectionMetamodel.h"
#include "os/ui/util/Changes.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/Arguments.h"
#include "rt/core/Class.h"

namespace os::ui::mvc::model {

RT_DEFINE_CLASS(CollectionModel, "os.ui.mvc.model::CollectionModel", b)
{
    b.base<ContentModel>()
        .implements<ICollectionModel>()
        .property("dataProvider", &CollectionModel::dataProvider, &CollectionModel::setDataProvider)
        .method("getChildren", [](CollectionModel& model, const rt::ValueList& args) {
            // By name the call takes the list first and the class second; without a class it
            // answers an empty array.
            const auto cls = rt::argumentOr(args, 1).as<rt::Class>();
            const rt::IListPtr list = rt::argumentOr(args, 0).as<rt::IList>();
            return cls ? rt::toValue(model.getChildren(list, *cls)) : rt::toValue(rt::Array::create());
        });
}

CollectionModel::CollectionModel() = default;
CollectionModel::~CollectionModel() = default;

rt::Value CollectionModel::createDefaultMetamodel() const
{
    return rt::toValue(rt::make<CollectionMetamodel>());
}

rt::IListPtr CollectionModel::dataProvider() const
{
    // Storing through the setter gives a made list the same path as an assigned one. While the
    // hook returns null nothing is stored, so the next read calls it again.
    if (!m_dataProvider)
        const_cast<CollectionModel*>(this)->setDataProvider(const_cast<CollectionModel*>(this)->createDataProvider());
    return m_dataProvider;
}

void CollectionModel::setDataProvider(const rt::IListPtr& dataProvider)
{
    util::Changes::change(*this, m_dataProvider, dataProvider, DATA_PROVIDER_CHANGE);
}

rt::IListPtr CollectionModel::createDataProvider()
{
    return nullptr;
}

namespace {
// The items of a list or an array, in order; none for anything else.
rt::ValueList itemsOf(const rt::Value& value)
{
    if (const auto list = value.as<rt::IList>()) {
        rt::ValueList items;
        for (int i = 0, n = list->length(); i < n; ++i)
            items.push_back(list->getItemAt(i));
        return items;
    }
    if (const auto array = value.as<rt::Array>())
        return array->items();
    return {};
}

void collect(const rt::ValueList& items, const rt::Class& cls, rt::Array& result)
{
    for (const rt::Value& item : items) {
        if (item.isNullish())
            continue;
        if (cls.isInstance(item)) {
            result.push(item);
            continue;
        }
        const rt::Object* object = item.objectPtr();
        // For a class B, an item that is no B but has children [b1, b2] adds b1 and b2 in that
        // order. Had the item itself been a B, only it would be added. Children that are neither
        // list nor array add nothing.
        if (object && object->containsProperty(QStringLiteral("children")))
            collect(itemsOf(item.get(QStringLiteral("children"))), cls, result);
    }
}
} // namespace

rt::ArrayPtr CollectionModel::getChildren(const rt::IListPtr& list, const rt::Class& cls) const
{
    const rt::ArrayPtr result = rt::Array::create();
    if (!list)
        return result;
    rt::Value walked = rt::toValue(list);
    const auto arrayList = std::dynamic_pointer_cast<rt::ArrayList>(list);
    // Only an empty ArrayList is swapped for the provider's source; an empty list of another kind
    // is walked as it is and gives an empty result.
    if (arrayList && arrayList->length() == 0)
        if (const auto provider = std::dynamic_pointer_cast<rt::ArrayList>(dataProvider()))
            walked = rt::toValue(provider->source());
    collect(itemsOf(walked), cls, *result);
    return result;
}

} // namespace os::ui::mvc::model
