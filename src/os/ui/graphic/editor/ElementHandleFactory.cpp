/*
 * Supplies handles through the generic factory contract, wrapping each new one in a value so that
 * the caller need not know its class.
 */
#include "os/ui/graphic/editor/ElementHandleFactory.h"

#include "os/ui/graphic/editor/VisualElementHandle.h"
#include "rt/core/Class.h"
#include "rt/core/ValueTraits.h"

namespace os::ui::graphic::editor {

RT_DEFINE_CLASS(ElementHandleFactory, "os.ui.graphic.editor::ElementHandleFactory", b)
{
    b.base<rt::Object>().implements<rt::IFactory>();
}

rt::Value ElementHandleFactory::newInstance()
{
    return rt::toValue(rt::make<VisualElementHandle>());
}

} // namespace os::ui::graphic::editor
