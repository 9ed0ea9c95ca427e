/*
 * Describes a context menu entry to the runtime: its four fields, and a factory that builds one
 * from a list of untyped values.
 */
#include "tk/input/ContextMenuItem.h"

#include "rt/core/Class.h"

namespace tk {

RT_DEFINE_CLASS(ContextMenuItem, "tk.input::ContextMenuItem", b)
{
    b.base<rt::EventDispatcher>()
        .field("caption", &ContextMenuItem::caption)
        .field("separatorBefore", &ContextMenuItem::separatorBefore)
        .field("enabled", &ContextMenuItem::enabled)
        .field("visible", &ContextMenuItem::visible)
        .factory([](const rt::ValueList& args) -> rt::ObjectPtr {
            // Arguments left out at the end take the same defaults as the constructor: a caption
            // and true give an entry with `separatorBefore` set that is also enabled and visible.
            const auto arg = [&args](std::size_t i, const rt::Value& fallback) {
                return i < args.size() ? args[i] : fallback;
            };
            return rt::make<ContextMenuItem>(arg(0, QString()).toString(), arg(1, false).toBoolean(),
                                             arg(2, true).toBoolean(), arg(3, true).toBoolean());
        });
}

ContextMenuItem::ContextMenuItem(QString caption, bool separatorBefore, bool enabled, bool visible)
    : caption(std::move(caption)), separatorBefore(separatorBefore), enabled(enabled), visible(visible)
{
}

} // namespace tk
