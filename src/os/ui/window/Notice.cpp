/*
 * Shows a short message as a non-modal pop-up and takes it away when a one-shot timer fires.
 * show() fills in the properties, then calls _init to make the timer and _show to start it and add
 * the pop-up; the timer's event leads to _hide. The flag m_showing records whether the notice is
 * in the pop-up layer, so that it is neither added nor removed twice.
 */
#include "os/ui/window/Notice.h"

#include "os/ui/Ui.h"
#include "os/ui/core/DefaultSkin.h"
#include "os/ui/skin/NoticeSkin.h"
#include "rt/core/Class.h"
#include "rt/events/TimerEvent.h"
#include "rt/log/Log.h"
#include "tk/core/Application.h"
#include "tk/popups/PopUpManager.h"

namespace os::ui::window {

RT_DEFINE_CLASS(Notice, "os.ui.window::Notice", b)
{
    b.base<tk::SkinnablePopUpContainer>()
        .property("message", &Notice::message, &Notice::setMessage)
        .property("title", &Notice::title, &Notice::setTitle)
        .property("duration", &Notice::duration, &Notice::setDuration)
        .property("popupParent", &Notice::popupParent, &Notice::setPopupParent)
        .method("postConstruct", &Notice::postConstruct)
        .method("preDestroy", &Notice::preDestroy);
}

namespace {
const rt::Logger& logger()
{
    static const rt::Logger log = rt::Log::getLogger(QStringLiteral("Notice"));
    return log;
}

// The root of the top-level application's display tree (the stage while it is on one).
tk::DisplayObjectPtr applicationRoot()
{
    const std::shared_ptr<tk::Application> application = Ui::application();
    return application ? application->root()->self<tk::DisplayObject>() : nullptr;
}
} // namespace

Notice::Notice() = default;

Notice::~Notice() = default;

NoticePtr Notice::show(const QString& message, const QString& title, int duration, const tk::DisplayObjectPtr& parent)
{
    auto notice = rt::make<Notice>();
    notice->setMessage(message);
    notice->setTitle(title);
    notice->setDuration(duration);
    // The parent and the duration must be set before the next two calls: _init reads the duration
    // and _show the parent.
    notice->setPopupParent(parent ? parent : applicationRoot());
    notice->_init();
    notice->_show();
    return notice;
}

void Notice::setMessage(const QString& message)
{
    // Setting the same text again stops here, without refreshing the skin or raising an event.
    if (!assign(m_message, message))
        return;
    // The skin's label shows it.
    if (const tk::UIComponentPtr& skin = this->skin())
        skin->invalidateProperties();
    dispatchIfListened(CHANGE);
}

void Notice::setPopupParent(const tk::DisplayObjectPtr& parent)
{
    // Changing the parent does not move a notice that is already up, because _show reads it only
    // when it adds the pop-up.
    if (m_popupParent.lock() != parent)
        m_popupParent = parent;
}

void Notice::_init()
{
    // The repeat count of 1 makes the timer fire once; a later setDuration does not reach a timer
    // already made.
    m_popupTimer = rt::make<rt::Timer>(m_duration, 1);
    m_popupTimer->addEventListener(rt::TimerEvent::TIMER, rt::Listener(this, &Notice::popupTimer_handler));
}

void Notice::_show()
{
    // The restart comes before the m_showing check, so showing a visible notice again prolongs it:
    // with 2000 ms, a second _show after 1500 ms keeps it up until 3500 ms.
    if (m_popupTimer) {
        if (m_popupTimer->running())
            m_popupTimer->stop();
        m_popupTimer->reset();
        m_popupTimer->start();
    }
    if (m_showing)
        return;
    const tk::DisplayObjectPtr parent = popupParent();
    // The timer is already running at this point; when it fires, _hide finds m_showing false and
    // removes nothing.
    if (!parent) {
        logger().error(QStringLiteral("No application to show the notice \"{0}\" over."), m_message);
        return;
    }
    tk::PopUpManager::getInstance().addPopUp(self<Notice>(), parent, false);
    m_showing = true;
}

void Notice::_hide()
{
    if (m_popupTimer && m_popupTimer->running())
        m_popupTimer->stop();
    if (!m_showing)
        return;
    // Cleared before the removal, so a nested call to _hide returns early and no member is touched
    // once the pop-up layer has let go of the notice.
    m_showing = false;
    tk::PopUpManager::getInstance().removePopUp(self<Notice>());
}

void Notice::_dispose()
{
    // Does its own removal instead of calling _hide, which a subclass may override.
    if (m_showing) {
        m_showing = false;
        tk::PopUpManager::getInstance().removePopUp(self<Notice>());
    }
    if (m_popupTimer) {
        m_popupTimer->removeEventListener(rt::TimerEvent::TIMER, rt::Listener(this, &Notice::popupTimer_handler));
        m_popupTimer->stop();
        // Without a timer, _show still pops the notice up but nothing takes it down by itself, so
        // _init has to run again first.
        m_popupTimer.reset();
    }
}

void Notice::popupTimer_handler(const rt::EventPtr& /*event*/)
{
    _hide();
}

rt::Value Notice::defaultSkinClass() const
{
    return skin::NoticeSkin::staticClass().value();
}

void Notice::postConstruct()
{
    core::applyDefaultSkin(*this, defaultSkinClass());
}

void Notice::resourcesChanged()
{
    // Runs before the container's handling, which then finds the skin class in place.
    postConstruct();
    tk::SkinnablePopUpContainer::resourcesChanged();
}

} // namespace os::ui::window
