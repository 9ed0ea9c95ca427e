/*
 * Builds and runs the effects of a view change and tells listeners when it starts and ends. play()
 * uses just the effects that prepareForPlay() stored, so the two are called in that order. The
 * count of running effects joins them: effectEnded() lowers it, and at zero transitionComplete()
 * cleans up, drops the effects and dispatches the end event.
 */
#include "tk/transitions/ViewTransitionBase.h"

#include "rt/core/Class.h"
#include "tk/controls/ActionBar.h"
#include "tk/events/EffectEvent.h"
#include "tk/effects/Fade.h"
#include "tk/effects/Sine.h"
#include "tk/navigators/View.h"
#include "tk/navigators/ViewNavigator.h"

namespace tk {

RT_DEFINE_CLASS(ViewTransitionBase, "tk.transitions::ViewTransitionBase", b)
{
    b.base<rt::EventDispatcher>()
        .property("duration", &ViewTransitionBase::duration, &ViewTransitionBase::setDuration)
        .property("startView", &ViewTransitionBase::startView, &ViewTransitionBase::setStartView)
        .property("endView", &ViewTransitionBase::endView, &ViewTransitionBase::setEndView)
        .property("navigator", &ViewTransitionBase::navigator, &ViewTransitionBase::setNavigator);
}

ViewTransitionBase::ViewTransitionBase() : m_easer(rt::make<Sine>(0.5)) {}

ViewTransitionBase::~ViewTransitionBase() = default;

EffectPtr ViewTransitionBase::createActionBarEffect()
{
    const auto nav = navigator();
    const auto bar = nav ? nav->actionBar() : nullptr;
    if (!bar || !bar->visible())
        return nullptr;
    auto fade = rt::make<Fade>(bar);
    fade->setAlphaFrom(0);
    fade->setAlphaTo(1);
    fade->setDuration(m_duration);
    fade->setEaser(m_easer);
    return fade;
}

void ViewTransitionBase::prepareForPlay()
{
    m_viewEffect = createViewEffect();
    m_actionBarEffect = createActionBarEffect();
}

void ViewTransitionBase::play()
{
    // A listener may release the last outside reference during the dispatch, so this one holds the
    // object until play() returns.
    const auto keepAlive = self<ViewTransitionBase>();
    m_playing = true;
    dispatchEvent(rt::makeEvent(TRANSITION_START));
    std::vector<EffectPtr> effects;
    for (const auto& effect : {m_viewEffect, m_actionBarEffect})
        if (effect)
            effects.push_back(effect);
    if (effects.empty()) {
        transitionComplete();
        return;
    }
    // The count is complete before the first effect plays. With two effects, one that ends inside
    // its own play() leaves 1, not 0, and the transition goes on.
    m_running = static_cast<int>(effects.size());
    for (const auto& effect : effects) {
        effect->addEventListener(EffectEvent::EFFECT_END, rt::Listener(this, &ViewTransitionBase::effectEnded));
        effect->play();
    }
}

void ViewTransitionBase::effectEnded(const rt::EventPtr& event)
{
    if (auto* effect = dynamic_cast<Effect*>(event->targetObject()))
        effect->removeEventListener(EffectEvent::EFFECT_END, rt::Listener(this, &ViewTransitionBase::effectEnded));
    if (--m_running <= 0)
        transitionComplete();
}

void ViewTransitionBase::transitionComplete()
{
    // A second call finds the flag cleared and returns, so cleanUp() and the end event happen once
    // per play().
    if (!m_playing)
        return;
    const auto keepAlive = self<ViewTransitionBase>();
    m_playing = false;
    m_running = 0;
    cleanUp();
    m_viewEffect.reset();
    m_actionBarEffect.reset();
    dispatchEvent(rt::makeEvent(TRANSITION_END));
}

} // namespace tk
