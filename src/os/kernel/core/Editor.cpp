/*
 * Registers Editor with a host property but no factory; a new editor starts with a null host.
 */
#include "os/kernel/core/Editor.h"

#include "rt/core/Class.h"

namespace os::kernel::core {

RT_DEFINE_CLASS(Editor, "os.kernel.core::Editor", b)
{
    b.base<event::OnDemandEventDispatcher>().implements<IEditor>().property("host", &Editor::host, &Editor::setHost);
}

Editor::Editor() : m_host(rt::Value::null()) {}

} // namespace os::kernel::core
