#pragma once

#include "os/ui/control/date/DateFieldSkin.h"

namespace os::ui::control {
class TimeSelector;
}

namespace os::ui::control::date {

// The look of TimeField: the field's "input" and a clock glyph; a click on
// the glyph opens a TimeSelector on the field's time, modal over the stage
// with the skin as owner; its "close" with commit writes the chosen time
// into the field. The skin holds the selector while it is open.
class TimeFieldSkin : public DateFieldSkin {
    RT_OBJECT
public:
    TimeFieldSkin();
    ~TimeFieldSkin() override;

    void showTimeSelector();
    void timeSelectorCloseHandler(const rt::EventPtr& event);
    const std::shared_ptr<TimeSelector>& timeSelector() const { return m_timeSelector; }

protected:
    void openSelector() override { showTimeSelector(); }

private:
    std::shared_ptr<TimeSelector> m_timeSelector;
};

} // namespace os::ui::control::date
