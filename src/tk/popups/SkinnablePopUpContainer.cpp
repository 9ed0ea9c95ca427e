#include "tk/popups/SkinnablePopUpContainer.h"

#include "rt/core/Class.h"
#include "tk/events/ComponentEvent.h"
#include "tk/events/PopUpEvent.h"
#include "tk/popups/PopUpManager.h"

namespace tk {

RT_DEFINE_CLASS(SkinnablePopUpContainer, "tk.popups::SkinnablePopUpContainer", b)
{
    b.base<SkinnableContainer>()
        .property("isOpen", &SkinnablePopUpContainer::isOpen)
        .method("open", &SkinnablePopUpContainer::open)
        .method("close", &SkinnablePopUpContainer::close);
}

SkinnablePopUpContainer::SkinnablePopUpContainer() = default;

SkinnablePopUpContainer::~SkinnablePopUpContainer() = default;

QString SkinnablePopUpContainer::getCurrentSkinState() const
{
    if (m_isOpen)
        return enabled() ? QStringLiteral("normal") : QStringLiteral("disabled");
    return enabled() ? QStringLiteral("closed") : QStringLiteral("disabledAndClosed");
}

void SkinnablePopUpContainer::open(const DisplayObjectPtr& owner, bool modal)
{
    if (m_isOpen)
        return;
    // A close still waiting for its transition is over now.
    if (m_closing)
        finishClose();
    PopUpManager::getInstance().addPopUp(self<UIComponent>(), owner, modal);
    // A skin with transitions shows its closed state first, so that the
    // passage to the open one plays.
    if (const UIComponentPtr& skin = this->skin(); skin && !skin->transitions().empty())
        validateNow();
    m_isOpen = true;
    invalidateSkinState();
    dispatchEvent(rt::makeEvent<PopUpEvent>(PopUpEvent::OPEN));
}

void SkinnablePopUpContainer::close(bool commit, const rt::Value& data)
{
    if (!m_isOpen)
        return;
    const auto keepAlive = self<SkinnablePopUpContainer>();
    m_isOpen = false;
    m_closing = true;
    m_closeCommit = commit;
    m_closeData = data;
    const UIComponentPtr& skin = this->skin();
    const QString closedState = getCurrentSkinState();
    if (!skin || !skin->hasState(closedState) || skin->currentState() == closedState) {
        finishClose();
        return;
    }
    skin->addEventListener(ComponentEvent::STATE_CHANGE_COMPLETE,
                           rt::Listener(this, &SkinnablePopUpContainer::skinStateChangeComplete));
    m_listenedSkin = skin;
    invalidateSkinState();
    // The skin takes the closed state now; the close completes when that
    // state change does.
    validateNow();
}

void SkinnablePopUpContainer::skinStateChangeComplete(const rt::EventPtr& /*event*/)
{
    // An opening transition ended early by the close completes too: only
    // the closed state's completion ends the close.
    const UIComponentPtr& skin = this->skin();
    if (m_closing && (!skin || skin->currentState() == getCurrentSkinState()))
        finishClose();
}

void SkinnablePopUpContainer::finishClose()
{
    const auto keepAlive = self<SkinnablePopUpContainer>();
    if (const auto skin = m_listenedSkin.lock())
        skin->removeEventListener(ComponentEvent::STATE_CHANGE_COMPLETE,
                                  rt::Listener(this, &SkinnablePopUpContainer::skinStateChangeComplete));
    m_listenedSkin.reset();
    m_closing = false;
    PopUpManager::getInstance().removePopUp(self<UIComponent>());
    const rt::Value data = std::move(m_closeData);
    m_closeData = rt::Value();
    dispatchEvent(rt::makeEvent<PopUpEvent>(PopUpEvent::CLOSE, false, false, m_closeCommit, data));
}

} // namespace tk
