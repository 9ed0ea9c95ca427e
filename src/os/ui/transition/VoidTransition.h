#pragma once

#include "tk/transitions/ViewTransitionBase.h"

namespace os::ui::navigation {
class INavigation;
}

namespace os::ui::transition {

// The view transition that shows nothing: it prepares no view effect and no
// action-bar effect, so a navigator that plays it completes the change of
// views ("viewChangeComplete" included) in the validation that started it.
// The first views of a navigator and of the application open with it, so
// that they appear at once instead of sliding in.
class VoidTransition : public tk::ViewTransitionBase {
    RT_OBJECT
public:
    VoidTransition();
    ~VoidTransition() override;

    // Gives the entry a new VoidTransition when it names no transition of its
    // own (an entry with one keeps it); answers the entry's transition.
    static rt::Value fillIn(navigation::INavigation& entry);

    void captureStartValues() override {}
    void captureEndValues() override {}
    void prepareForPlay() override {}

protected:
    tk::EffectPtr createActionBarEffect() override { return nullptr; }
};

using VoidTransitionPtr = std::shared_ptr<VoidTransition>;

} // namespace os::ui::transition
