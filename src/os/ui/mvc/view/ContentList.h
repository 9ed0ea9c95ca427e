#pragma once

#include "rt/core/Array.h"
#include "tk/core/IVisualElement.h"

#include <functional>
#include <vector>

namespace rt {
template <class T>
class ClassBuilder;
}
namespace tk {
class UIComponent;
}

namespace os::ui::mvc::view {

// The `content` of the framework's displays: their element list, as a value
// for the class records, and its write with the "propertyChange" rule.
class ContentList {
public:
    using Elements = std::vector<tk::IVisualElementPtr>;

    ContentList() = delete;

    static rt::ArrayPtr toArray(const Elements& elements);
    // The visual elements of the array, in order; other values are left out.
    static Elements fromArray(const rt::ArrayPtr& array);

    // Replaces the component's elements through `replace` unless they are the
    // ones it holds (`held`), then announces "propertyChange" (when someone
    // listens) with the old and the new list as `read` gives it.
    static void assign(tk::UIComponent& component, const Elements& held, const Elements& elements,
                       const std::function<void()>& replace, const std::function<Elements()>& read);

    // The "content" property of a class record.
    template <class T>
    static void describe(rt::ClassBuilder<T>& b)
    {
        b.property(
            "content", [](const T& component) { return toArray(component.content()); },
            [](T& component, const rt::ArrayPtr& elements) { component.setContent(fromArray(elements)); });
    }
};

} // namespace os::ui::mvc::view
