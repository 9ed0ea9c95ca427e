/*
 * Registers a component class whose instances start excluded from layout, so a parent's layout
 * leaves them alone.
 */
#include "tk/core/SpriteVisualElement.h"

#include "rt/core/Class.h"

namespace tk {

RT_DEFINE_CLASS(SpriteVisualElement, "tk.core::SpriteVisualElement", b)
{
    b.base<UIComponent>();
}

SpriteVisualElement::SpriteVisualElement()
{
    setIncludeInLayout(false);
}

SpriteVisualElement::~SpriteVisualElement() = default;

} // namespace tk
