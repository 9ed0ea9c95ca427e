#pragma once

#include "rt/dates/Date.h"
#include "tk/skins/SkinnableComponent.h"

namespace tk {
class TextInput;
}

namespace os::ui::control {

// A control that holds one date (`date`, null until something sets it) and
// shows it, as "2014-03-05", in its skin's required "input" part (a
// toolkit text input). Its skin is chosen once, when the field is made:
// the "skinClass" style when one is set by then, else the theme's skin-map
// entry for DateField (the mobile shell puts its own skin there), else the
// desktop `os.ui.control.date.DateFieldSkin`. A skin-map entry written
// later governs only the fields made after it.
class DateField : public tk::SkinnableComponent {
    RT_OBJECT
public:
    static inline const QString INPUT = QStringLiteral("input");
    // The pattern of the shown date (DateUtils::dateToString).
    static inline const QString DATE_PATTERN = QStringLiteral("YYYY-MM-DD");

    DateField();
    ~DateField() override;

    const rt::DatePtr& date() const { return m_date; }
    // Another date object is stored and announced as "propertyChange" ("date").
    void setDate(const rt::DatePtr& date);

    // The skin's text input (null while no skin is attached).
    std::shared_ptr<tk::TextInput> input() const;

    // The theme's skin-map entry for DateField when there is one, else the
    // desktop DateFieldSkin class.
    virtual rt::Value defaultSkinClass() const;

protected:
    // Chooses the skin (above).
    void postConstruct();
    // The application's resources changed: the skin is chosen again (a
    // "skinClass" already set stays).
    void resourcesChanged() override;

    void partAdded(const QString& partName, const rt::ObjectPtr& instance) override;
    void commitProperties() override;

private:
    rt::DatePtr m_date;
    bool m_dateChanged = false;
};

using DateFieldPtr = std::shared_ptr<DateField>;

} // namespace os::ui::control
