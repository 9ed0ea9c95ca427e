#pragma once

#include "tk/containers/SkinnableContainer.h"

namespace tk {

// A container that shows itself as a pop-up. open(owner, modal) puts it over
// the owner through the pop-up manager and raises "open"; close(commit, data)
// turns the skin to its closed state, and once the skin has completed that
// state change (a state transition may take time) takes the pop-up away and
// raises "close" (a PopUpEvent with the commit flag and the data). A skin
// with transitions is shown in its closed state before the open one, so
// that opening, too, plays its transition.
//
// Skin states: "normal" and "disabled" while open, "closed" and
// "disabledAndClosed" while closed.
class SkinnablePopUpContainer : public SkinnableContainer {
    RT_OBJECT
public:
    SkinnablePopUpContainer();
    ~SkinnablePopUpContainer() override;

    bool isOpen() const { return m_isOpen; }
    virtual void open(const DisplayObjectPtr& owner, bool modal = false);
    virtual void close(bool commit = false, const rt::Value& data = {});

    QString getCurrentSkinState() const override;

private:
    void skinStateChangeComplete(const rt::EventPtr& event);
    void finishClose();

    bool m_isOpen = false;
    bool m_closing = false;
    bool m_closeCommit = false;
    rt::Value m_closeData;
    std::weak_ptr<UIComponent> m_listenedSkin;
};

using SkinnablePopUpContainerPtr = std::shared_ptr<SkinnablePopUpContainer>;

} // namespace tk
