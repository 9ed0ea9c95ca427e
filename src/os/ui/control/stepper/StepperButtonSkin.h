#pragma once

#include "tk/skins/ButtonSkin.h"

namespace os::ui::control::stepper {

// The look of a stepper's buttons: the toolkit's button skin with a body of
// four gradient stops (a light top, a darker bottom; all four darker while
// pressed), at least 21 by 21. "over" looks like "up"; "disabled" shows the
// whole skin at half opacity.
class StepperButtonSkin : public tk::ButtonSkin {
    RT_OBJECT
public:
    static constexpr double MIN_SIZE = 21;

    StepperButtonSkin();
    ~StepperButtonSkin() override;

protected:
    void createChildren() override;
    void measure() override;
    void stateChanged(const QString& oldState, const QString& newState, bool recursive) override;

private:
    void paintBody(bool down);
};

} // namespace os::ui::control::stepper
