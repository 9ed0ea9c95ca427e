/*
 * Registers the core interfaces and component classes in a single call, listing ILayoutElement
 * before IVisualElement, which extends it, and UIComponent before Application.
 */
#include "tk/core/CoreClasses.h"

#include "rt/core/Class.h"
#include "tk/core/Application.h"
#include "tk/core/IDataRenderer.h"
#include "tk/core/IDeferredContentOwner.h"
#include "tk/core/ILayoutElement.h"
#include "tk/core/IVisualElement.h"
#include "tk/core/SpriteVisualElement.h"
#include "tk/core/UIComponent.h"

namespace tk {

void registerCoreClasses()
{
    rt::registerClasses<ILayoutElement, IVisualElement, IDataRenderer, IDeferredContentOwner, UIComponent,
                        SpriteVisualElement, Application>();
}

} // namespace tk
