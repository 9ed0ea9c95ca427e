#pragma once

#include "rt/events/EventDispatcher.h"
#include "tk/effects/Effect.h"

namespace tk {

class View;
class ViewNavigator;

// What a view navigator plays when it changes its top view. The navigator
// sets the start view, the end view and itself, then calls, in order:
// captureStartValues() (the old view still shown), captureEndValues() (the
// new view added and laid out), prepareForPlay() and play(). prepareForPlay
// builds the effects (createViewEffect, createActionBarEffect); play raises
// "transitionStart", plays them and raises "transitionEnd" once all have
// ended. A transition that prepared no effect ends inside play().
//
// The base animates no view; it fades the navigator's action bar in while
// the bar is shown.
class ViewTransitionBase : public rt::EventDispatcher {
    RT_OBJECT
public:
    static inline const QString TRANSITION_START = QStringLiteral("transitionStart");
    static inline const QString TRANSITION_END = QStringLiteral("transitionEnd");
    static constexpr double DEFAULT_DURATION = 300;

    ViewTransitionBase();
    ~ViewTransitionBase() override;

    double duration() const { return m_duration; }
    void setDuration(double ms) { m_duration = ms; }
    // The easing of the effects made (null: linear).
    const IEaserPtr& easer() const { return m_easer; }
    void setEaser(const IEaserPtr& easer) { m_easer = easer; }

    std::shared_ptr<View> startView() const { return m_startView.lock(); }
    void setStartView(const std::shared_ptr<View>& view) { m_startView = view; }
    std::shared_ptr<View> endView() const { return m_endView.lock(); }
    void setEndView(const std::shared_ptr<View>& view) { m_endView = view; }
    std::shared_ptr<ViewNavigator> navigator() const { return m_navigator.lock(); }
    void setNavigator(const std::shared_ptr<ViewNavigator>& navigator) { m_navigator = navigator; }

    virtual void captureStartValues() {}
    virtual void captureEndValues() {}
    virtual void prepareForPlay();
    virtual void play();
    bool isPlaying() const { return m_playing; }

protected:
    virtual EffectPtr createViewEffect() { return nullptr; }
    virtual EffectPtr createActionBarEffect();
    // After the effects ended, before "transitionEnd": undo what the effects changed.
    virtual void cleanUp() {}
    void transitionComplete();

    const EffectPtr& viewEffect() const { return m_viewEffect; }
    const EffectPtr& actionBarEffect() const { return m_actionBarEffect; }

private:
    void effectEnded(const rt::EventPtr& event);

    double m_duration = DEFAULT_DURATION;
    IEaserPtr m_easer;
    std::weak_ptr<View> m_startView;
    std::weak_ptr<View> m_endView;
    std::weak_ptr<ViewNavigator> m_navigator;
    EffectPtr m_viewEffect;
    EffectPtr m_actionBarEffect;
    int m_running = 0;
    bool m_playing = false;
};

using ViewTransitionBasePtr = std::shared_ptr<ViewTransitionBase>;

} // namespace tk
