/*
 * Opens views in windows of their own and keeps each window in m_windows until it is closed or the
 * manager goes. open() has the view manager build the component, fills in the properties the view
 * declares, shows it and only then records the window. close() looks a window up by itself or by
 * its content's owner, takes it off the list and then dismisses it. Both change m_windows, so the
 * order of list changes and dismissals matters.
 */
#include "os/desktop/window/NativeWindowManager.h"

#include "os/desktop/window/NativeWindow.h"
#include "os/ui/Surface.h"
#include "os/ui/mvc/ViewManager.h"
#include "rt/core/Class.h"
#include "tk/events/CloseEvent.h"

#include <algorithm>
#include <utility>

namespace os::desktop::window {

RT_DEFINE_CLASS(NativeWindowManager, "os.desktop.window::NativeWindowManager", b)
{
    b.base<rt::EventDispatcher>()
        .implements<ui::window::IWindowManager>()
        .method("open",
                [](NativeWindowManager& m, const rt::ValueList& args) {
                    // Arguments the caller leaves out are filled in here: a call with only a view
                    // passes null for data, context and home.
                    return rt::toValue(m.open(rt::argumentOr(args, 0), rt::argumentOr(args, 1, rt::Value::null()),
                                              rt::argumentOr(args, 2, rt::Value::null()),
                                              rt::argumentOr(args, 3, rt::Value::null())));
                })
        .method("close", &NativeWindowManager::close);
}

NativeWindowManager::NativeWindowManager() = default;
NativeWindowManager::~NativeWindowManager()
{
    // A shown window holds itself through its stage: the windows go with their manager.
    for (const auto& window : std::exchange(m_windows, {}))
        window->dismiss();
}

ui::window::IWindowPtr NativeWindowManager::open(const rt::Value& view, const rt::Value& data, const rt::Value& context,
                                                 const rt::Value& home)
{
    // A view that yields no component gives a null window, and nothing is recorded.
    const auto component = ui::Surface::viewManager()->createComponent(view);
    if (!component)
        return nullptr;
    const rt::Value shown(component);
    // Values are set before show(), so the view has them when it appears. Null values are skipped
    // and leave the view's own defaults: with data given and home null, only data is written.
    for (const auto& [name, value] :
         {std::pair{QStringLiteral("data"), data}, std::pair{QStringLiteral("context"), context},
          std::pair{QStringLiteral("home"), home}})
        if (const rt::PropertyInfo* property = component->getClass().findProperty(name);
            property && property->writable() && !value.isNullish())
            shown.set(name, value);
    auto window = rt::make<NativeWindow>();
    window->show(component);
    m_windows.push_back(window);
    return window;
}

void NativeWindowManager::close(const rt::Value& view)
{
    // Null or a value that is no object closes nothing.
    const rt::Object* handed = view.objectPtr();
    if (!handed)
        return;
    const auto* component = dynamic_cast<const tk::UIComponent*>(handed);
    // The owner stays null for anything but a component; it then matches no entry, as the list
    // holds only windows that were made.
    const rt::Object* owner = component ? component->owner() : nullptr;
    const auto found = std::find_if(m_windows.begin(), m_windows.end(), [&](const auto& window) {
        return window.get() == handed || window.get() == owner;
    });
    if (found == m_windows.end())
        return;
    // A copy, not a reference: the erase below drops the list's hold on the window, which must
    // live until the end of this method.
    const std::shared_ptr<NativeWindow> window = *found;
    // Erased before dismissal, so a second close() of the same window from one of its listeners
    // finds nothing and returns.
    m_windows.erase(found);
    // Held from before the dismissal, so that the event below still has its target afterwards.
    const auto content = window->content();
    window->dismiss();
    if (window.get() == handed && content)
        content->dispatchEvent(rt::makeEvent<tk::CloseEvent>(tk::CloseEvent::CLOSE));
}

void NativeWindowManager::dock(const rt::Value& /*view*/, const QString& /*position*/) {}

} // namespace os::desktop::window
