/*
 * Converts element lists to and from runtime arrays and performs the guarded, announced
 * replacement of a component's content.
 */
#include "os/ui/mvc/view/ContentList.h"

#include "rt/events/PropertyChangeEvent.h"
#include "tk/core/UIComponent.h"

namespace os::ui::mvc::view {

rt::ArrayPtr ContentList::toArray(const std::vector<tk::IVisualElementPtr>& elements)
{
    rt::ValueList values;
    values.reserve(elements.size());
    for (const auto& element : elements)
        values.push_back(rt::toValue(element));
    return rt::Array::create(std::move(values));
}

ContentList::Elements ContentList::fromArray(const rt::ArrayPtr& array)
{
    Elements elements;
    if (!array)
        return elements;
    // The cast gives null for a value that is no visual element, so an array of element, string,
    // element yields two elements.
    for (const rt::Value& value : array->items())
        if (auto element = value.as<tk::IVisualElement>())
            elements.push_back(std::move(element));
    return elements;
}

// `held` must be a copy taken before the call, because it is read again after `replace` to report
// the old list.
void ContentList::assign(tk::UIComponent& component, const Elements& held, const Elements& elements,
                         const std::function<void()>& replace, const std::function<Elements()>& read)
{
    // Order counts: [a, b] against [b, a] is a change, while an equal list causes neither a
    // replacement nor an event.
    if (held == elements)
        return;
    replace();
    if (component.hasEventListener(rt::PropertyChangeEvent::PROPERTY_CHANGE))
        component.dispatchPropertyChange(QStringLiteral("content"), rt::toValue(toArray(held)),
                                         rt::toValue(toArray(read())));
}

} // namespace os::ui::mvc::view
