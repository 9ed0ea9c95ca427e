/*
 * Keeps open windows as records in a vector, found by the address of their content. A record
 * shares ownership of its content until closeWindow erases it.
 */
#include "tk/native/StubNativeWindowHost.h"

#include "rt/core/Class.h"
#include "tk/core/UIComponent.h"

#include <algorithm>

namespace tk {

RT_DEFINE_CLASS(StubNativeWindowHost, "tk.native::StubNativeWindowHost", b)
{
    b.base<rt::Object>().implements<INativeWindowHost>();
}

void StubNativeWindowHost::openWindow(const std::shared_ptr<UIComponent>& content, const QString& title)
{
    // Opening the same content again changes nothing: the first title and the dock position stay.
    if (!content || isOpen(content.get()))
        return;
    m_windows.push_back({content, title});
}

void StubNativeWindowHost::closeWindow(const UIComponent* content)
{
    std::erase_if(m_windows, [content](const Window& w) { return w.content.get() == content; });
}

void StubNativeWindowHost::dock(const UIComponent* content, const QString& position)
{
    for (auto& w : m_windows)
        if (w.content.get() == content)
            w.dock = position;
}

bool StubNativeWindowHost::isOpen(const UIComponent* content) const
{
    return windowOf(content) != nullptr;
}

const StubNativeWindowHost::Window* StubNativeWindowHost::windowOf(const UIComponent* content) const
{
    const auto it = std::find_if(m_windows.begin(), m_windows.end(),
                                 [content](const Window& w) { return w.content.get() == content; });
    // The pointer leads into the vector, so it must not be kept across a later openWindow or
    // closeWindow.
    return it == m_windows.end() ? nullptr : &*it;
}

} // namespace tk
