/*
 * Registers the decorator interface, the manager and the two concrete decorators with the runtime
 * in one call. IDecorator has no source file of its own here, so its runtime definition stands
 * beside the registration.
 */
#include "os/ui/graphic/editor/decorators/DecoratorClasses.h"

#include "os/ui/graphic/editor/decorators/AlignmentDecorator.h"
#include "os/ui/graphic/editor/decorators/DecoratorManager.h"
#include "os/ui/graphic/editor/decorators/IDecorator.h"
#include "os/ui/graphic/editor/decorators/OutlineDecorator.h"
#include "rt/core/Class.h"

namespace os::ui::graphic::editor::decorators {

RT_DEFINE_INTERFACE(IDecorator, "os.ui.graphic.editor.decorators::IDecorator", b) {}

void registerDecoratorClasses()
{
    rt::registerClasses<IDecorator, DecoratorManager, AlignmentDecorator, OutlineDecorator>();
}

} // namespace os::ui::graphic::editor::decorators
