#pragma once

// What the stepper and selector tests do alike: a click on a component, and
// a step of a stepper through its skin's buttons, each followed by the passes.

#include "os/ui/control/VerticalStepper.h"
#include "os/ui/control/stepper/VerticalStepperSkin.h"
#include "rt/loop/Loop.h"
#include "rt/loop/TestClock.h"
#include "tk/controls/Button.h"
#include "tk/core/LayoutManager.h"
#include "tk/events/MouseEvent.h"

#include <QStringList>

namespace pickertest {

inline void validate()
{
    tk::LayoutManager::getInstance().validateNow();
}

inline void click(tk::DisplayObject& target)
{
    target.dispatchEvent(rt::makeEvent<tk::MouseEvent>(tk::MouseEvent::CLICK));
    validate();
}

inline void step(os::ui::control::VerticalStepper& stepper, bool up)
{
    auto& skin = dynamic_cast<os::ui::control::stepper::VerticalStepperSkin&>(*stepper.skin());
    click(up ? *skin.upButton() : *skin.downButton());
}

// The selectors' panels fade in and out over 200 ms: this runs one fade out.
inline void runFade(rt::TestClock& clock)
{
    clock.advance(200 + rt::Loop::FRAME_INTERVAL);
}

inline QStringList numbers(int from, int to)
{
    QStringList out;
    for (int i = from; i <= to; ++i)
        out << QString::number(i);
    return out;
}

} // namespace pickertest
