#pragma once

#include "rt/dates/Date.h"
#include "tk/skins/SkinnableComponent.h"

namespace tk {
class TextInput;
}

namespace os::ui::control {

// A control that holds one time of day (`time`, a full local date-time,
// null until something sets it) and shows it, as "00:30:05", in its skin's
// required "input" part. Its style declaration gives "skinClass" the
// default os.ui.control.date.TimeFieldSkin (a skin class set on the
// instance wins); it does not read the theme's skin map.
class TimeField : public tk::SkinnableComponent {
    RT_OBJECT
public:
    static inline const QString INPUT = QStringLiteral("input");
    // The pattern of the shown time (the runtime's DateFormatter).
    static inline const QString TIME_PATTERN = QStringLiteral("JJ:NN:SS");

    TimeField();
    ~TimeField() override;

    const rt::DatePtr& time() const { return m_time; }
    // Another object is stored and announced as "propertyChange" ("time").
    void setTime(const rt::DatePtr& time);

    std::shared_ptr<tk::TextInput> input() const;

protected:
    void partAdded(const QString& partName, const rt::ObjectPtr& instance) override;
    void commitProperties() override;

private:
    rt::DatePtr m_time;
    bool m_timeChanged = false;
};

using TimeFieldPtr = std::shared_ptr<TimeField>;

} // namespace os::ui::control
