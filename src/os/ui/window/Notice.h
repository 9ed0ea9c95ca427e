#pragma once

#include "rt/loop/Timer.h"
#include "tk/popups/SkinnablePopUpContainer.h"

namespace os::ui::window {

// The toast: a short message over the screen that goes away by itself
// `duration` milliseconds after show(), with no buttons and without blocking
// the screen behind it. Toasts are neither queued nor replaced: every show()
// makes a new notice, shown as a non-modal pop-up over `popupParent`.
//
// While shown the pop-up layer keeps the notice alive; its one-shot timer
// holds it only weakly, so once the timer has taken it off the screen
// nothing holds it and it is freed. Placement belongs to the skin.
class Notice : public tk::SkinnablePopUpContainer {
    RT_OBJECT
public:
    static constexpr int LONG_DELAY = 3500;
    static constexpr int SHORT_DELAY = 2000;
    static inline const QString CHANGE = QStringLiteral("change");

    Notice();
    ~Notice() override;

    // A null parent is the root of the top-level application's display tree.
    // Without a parent and an application the notice is returned unshown
    // and an error is logged.
    static std::shared_ptr<Notice> show(const QString& message = {}, const QString& title = {},
                                        int duration = SHORT_DELAY, const tk::DisplayObjectPtr& parent = nullptr);

    const QString& message() const { return m_message; }
    // Raises a plain "change" on a real change.
    void setMessage(const QString& message);
    // Held for skins; the default skin shows the message alone.
    const QString& title() const { return m_title; }
    void setTitle(const QString& title) { m_title = title; }
    // Read once, when the timer is made.
    int duration() const { return m_duration; }
    void setDuration(int duration) { m_duration = duration; }
    // What the notice is shown over (held weakly; null once gone).
    tk::DisplayObjectPtr popupParent() const { return m_popupParent.lock(); }
    void setPopupParent(const tk::DisplayObjectPtr& parent);

    // Sets the default skin as the "skinClass" style unless one is named.
    virtual void postConstruct();
    virtual void preDestroy() {}

protected:
    virtual rt::Value defaultSkinClass() const;
    // Makes the one-shot timer of `duration` milliseconds.
    virtual void _init();
    // Starts the timer afresh and pops the notice up unless it is showing.
    virtual void _show();
    // Stops the timer and takes the notice off the screen.
    virtual void _hide();
    // Takes the notice off the screen and drops its timer.
    virtual void _dispose();
    virtual void popupTimer_handler(const rt::EventPtr& event);

    void resourcesChanged() override;

private:
    QString m_message;
    QString m_title;
    int m_duration = SHORT_DELAY;
    std::weak_ptr<tk::DisplayObject> m_popupParent;
    bool m_showing = false;
    rt::TimerPtr m_popupTimer;
};

using NoticePtr = std::shared_ptr<Notice>;

} // namespace os::ui::window
