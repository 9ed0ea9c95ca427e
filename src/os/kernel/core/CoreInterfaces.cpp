// The class records of this folder's interfaces.
#include "os/kernel/core/IAdapter.h"
#include "os/kernel/core/IAdapterAware.h"
#include "os/kernel/core/IApplication.h"
#include "os/kernel/core/IEditor.h"
#include "os/kernel/core/IEditorAware.h"
#include "os/kernel/core/IPageable.h"
#include "os/kernel/core/IProcessor.h"
#include "os/kernel/core/IResolver.h"
#include "os/kernel/core/IScope.h"
#include "os/kernel/core/ISelection.h"
#include "rt/core/Class.h"

namespace os::kernel::core {

// An adapter is recorded as owner-aware and as an event dispatcher.
RT_DEFINE_INTERFACE(IAdapter, "os.kernel.core::IAdapter", b)
{
    b.implements<lang::IOwnerAware>().implements<rt::IEventDispatcher>();
}

// The empty body leaves a record with a name alone, without parents or annotations.
RT_DEFINE_INTERFACE(IAdapterAware, "os.kernel.core::IAdapterAware", b) {}

// An application is recorded as a kind of module, its one direct parent.
RT_DEFINE_INTERFACE(IApplication, "os.kernel.core::IApplication", b)
{
    b.implements<module::IModule>();
}

// The same shape as the adapter's record, with host awareness in place of owner awareness.
RT_DEFINE_INTERFACE(IEditor, "os.kernel.core::IEditor", b)
{
    b.implements<lang::IHostAware>().implements<rt::IEventDispatcher>();
}

RT_DEFINE_INTERFACE(IEditorAware, "os.kernel.core::IEditorAware", b) {}

RT_DEFINE_INTERFACE(IPageable, "os.kernel.core::IPageable", b) {}

RT_DEFINE_INTERFACE(IProcessor, "os.kernel.core::IProcessor", b) {}

RT_DEFINE_INTERFACE(IResolver, "os.kernel.core::IResolver", b) {}

// Event dispatching is the one parent recorded for a scope.
RT_DEFINE_INTERFACE(IScope, "os.kernel.core::IScope", b)
{
    b.implements<rt::IEventDispatcher>();
}

RT_DEFINE_INTERFACE(ISelection, "os.kernel.core::ISelection", b)
{
    // Besides its list parent, the record carries the annotation "Bindable" on the class itself,
    // the only annotation among these records.
    b.implements<rt::IList>().classAnnotation(QStringLiteral("Bindable"));
}

} // namespace os::kernel::core
