/*
 * Picks the renderer a list uses for an item and stores the row state of a component that serves
 * as a row. itemRendererFunction tries its sources in a fixed order and hands over to
 * chooseByFactory, chooseByMetamodel or componentItemRenderer; a null result means no choice. The
 * choosers cache nothing, so a new rendererField or factory counts from the next call on. Items
 * already shown are not touched here.
 */
#include "os/ui/mvc/adapter/RendererAdapter.h"

#include "os/kernel/lang/Factory.h"
#include "os/kernel/util/ObjectUtils.h"
#include "os/ui/mvc/ItemFactory.h"
#include "os/ui/mvc/controller/ICollectionController.h"
#include "os/ui/mvc/model/IMetamodel.h"
#include "os/ui/util/Changes.h"
#include "rt/core/Class.h"
#include "rt/core/ClassFactory.h"
#include "rt/core/Dictionary.h"
#include "tk/core/IVisualElement.h"
#include "tk/display/DisplayObject.h"

namespace os::ui::mvc::adapter {

using util::Changes;

RT_DEFINE_CLASS(RendererAdapter, "os.ui.mvc.adapter::RendererAdapter", b)
{
    // These property names are the same texts that the setters announce in "propertyChange"; a
    // renamed property needs both places changed.
    b.base<ControllerAdapter>()
        .implements<IRendererAdapter>()
        .property("itemIndex", &RendererAdapter::itemIndex, &RendererAdapter::setItemIndex)
        .property("dragging", &RendererAdapter::dragging, &RendererAdapter::setDragging)
        .property("selected", &RendererAdapter::selected, &RendererAdapter::setSelected)
        .property("showsCaret", &RendererAdapter::showsCaret, &RendererAdapter::setShowsCaret)
        .property("rendererField", &RendererAdapter::rendererField, &RendererAdapter::setRendererField)
        .property("rendererFactory", &RendererAdapter::rendererFactory, &RendererAdapter::setRendererFactory)
        .method("itemRendererFunction", &RendererAdapter::itemRendererFunction);
}

namespace {

// A class as the toolkit list takes it: a factory of its instances.
rt::Value classFactoryOf(const rt::Class* cls)
{
    // No class gives a null value rather than a factory with nothing to make, so callers can test
    // the result with isNullish().
    return cls ? rt::toValue(rt::make<rt::ClassFactory>(cls)) : rt::Value::null();
}

// The entry of a `types` table for a key, looked up as the kernel factory
// looks it up; undefined when the table has none.
rt::Value typesEntry(const rt::Value& types, const rt::Value& key)
{
    // A null or undefined key is looked up as an empty string, so items without a value at
    // rendererField can share one entry.
    const rt::Value slot = key.isNullish() ? rt::Value(QString()) : key;
    // A Dictionary gets the key as it is; any other table is read by the key's text, so the number
    // 3 finds the entry named "3".
    if (const auto dictionary = types.as<rt::Dictionary>())
        return dictionary->get(slot);
    const QString name = slot.toString();
    return types.has(name) ? types.get(name) : rt::Value();
}

} // namespace

RendererAdapter::RendererAdapter(const controller::IControllerPtr& controller) : ControllerAdapter(controller) {}

RendererAdapter::~RendererAdapter() = default;

void RendererAdapter::setItemIndex(int itemIndex)
{
    Changes::propertyChange(*this, m_itemIndex, itemIndex, QStringLiteral("itemIndex"));
}

void RendererAdapter::setDragging(bool dragging)
{
    Changes::propertyChange(*this, m_dragging, dragging, QStringLiteral("dragging"));
}

void RendererAdapter::setSelected(bool selected)
{
    Changes::propertyChange(*this, m_selected, selected, QStringLiteral("selected"));
}

void RendererAdapter::setShowsCaret(bool showsCaret)
{
    Changes::propertyChange(*this, m_showsCaret, showsCaret, QStringLiteral("showsCaret"));
}

void RendererAdapter::setRendererField(const QString& field)
{
    Changes::propertyChange(*this, m_rendererField, field, QStringLiteral("rendererField"));
}

void RendererAdapter::setRendererFactory(const rt::Value& factory)
{
    // The value is wrapped before it is compared. Assigning null therefore leaves a factory here
    // too, and itemRendererFunction then no longer reaches the metamodel.
    Changes::propertyChange(*this, m_rendererFactory, kernel::lang::Factory::asFactory(factory),
                            QStringLiteral("rendererFactory"));
}

rt::Value RendererAdapter::itemRendererFunction(const rt::Value& item) const
{
    if (item.is<tk::IVisualElement>() && item.is<tk::DisplayObject>())
        return item;
    if (m_rendererFactory)
        return chooseByFactory(item);
    const auto collection = std::dynamic_pointer_cast<controller::ICollectionController>(controller());
    if (!collection)
        return rt::Value::null();
    const rt::Value metamodel = collection->getItemMetamodel(item, rt::Value::null());
    // A metamodel that was found has the last word: if it names no view the result is null, and
    // the component's itemRenderer is not tried.
    if (!metamodel.isNullish())
        return chooseByMetamodel(metamodel);
    return componentItemRenderer();
}

rt::Value RendererAdapter::chooseByFactory(const rt::Value& item) const
{
    // Should the cast fail, the type and the table count as absent and the choice is left to
    // create().
    const auto* factory = dynamic_cast<const kernel::lang::Factory*>(m_rendererFactory.get());
    const rt::Value type = factory ? factory->type() : rt::Value::null();
    rt::Value choice;
    if (type.is<rt::IFactory>() || type.is<rt::Class>()) {
        choice = type;
    } else {
        // With rendererField "a.b" the key is the value of b in the item's a; with no field set
        // the item itself is the key.
        const rt::Value key =
            m_rendererField.isEmpty() ? item : kernel::util::ObjectUtils::getPropertyChain(item, m_rendererField);
        const rt::Value entry =
            factory && !factory->types().isNullish() ? typesEntry(factory->types(), key) : rt::Value();
        // A text entry is a class name. When componentClass gives no class for it, the choice
        // stays null and the component's itemRenderer serves; create() is not tried.
        if (entry.isString())
            choice = classFactoryOf(ItemFactory::componentClass(entry, QStringLiteral("The renderer type")));
        else if (!entry.isNullish())
            choice = entry;
        else
            choice = m_rendererFactory->create({key});
    }
    // The single type, a table entry or a created value may be a bare class, which the list cannot
    // take as it is.
    if (const auto cls = choice.as<rt::Class>())
        choice = classFactoryOf(cls.get());
    return choice.isNullish() ? componentItemRenderer() : choice;
}

rt::Value RendererAdapter::chooseByMetamodel(const rt::Value& metamodel) const
{
    rt::Value view;
    if (const auto described = metamodel.as<model::IMetamodel>())
        view = described->view();
    else if (metamodel.isObject() && metamodel.has(QStringLiteral("view")))
        view = metamodel.get(QStringLiteral("view"));
    if (view.isNullish() || (view.isString() && view.stringValue().isEmpty()))
        return rt::Value::null();
    return classFactoryOf(ItemFactory::componentClass(view, QStringLiteral("The metamodel's view")));
}

rt::Value RendererAdapter::componentItemRenderer() const
{
    const auto controller = this->controller();
    const rt::Value view = controller ? controller->view() : rt::Value::null();
    const rt::Object* component = view.objectPtr();
    const QString property = QStringLiteral("itemRenderer");
    // Asked before reading, since a view need not have this property.
    if (!component || !component->containsProperty(property))
        return rt::Value::null();
    const rt::Value renderer = component->readProperty(property);
    return renderer.isNullish() ? rt::Value::null() : renderer;
}

} // namespace os::ui::mvc::adapter
