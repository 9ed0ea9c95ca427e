#pragma once

#include "os/ui/control/Image.h"

namespace os::zarn::person {

// A person's avatar: a 54 x 54 smoothed image of the remote picture that
// getPersonIcon() names for `data` (its `icon`). While no picture has loaded
// the default picture (`personIcon`) shows; after a failed load, the broken
// picture. `defaultShown` and `brokenShown` say which of the two shows.
class PersonIcon : public ui::control::Image {
    RT_OBJECT
public:
    PersonIcon();

    const rt::Value& personIcon() const { return m_personIcon; }
    void setPersonIcon(const rt::Value& personIcon) { m_personIcon = personIcon; }
    const rt::Value& personData() const { return m_data; }
    // A new non-null value loads its picture.
    void setPersonData(const rt::Value& data);
    // The address of the data's picture.
    virtual QString getPersonIcon() const;

    bool defaultShown() const { return m_defaultShown; }
    bool brokenShown() const { return m_brokenShown; }

private:
    void loadedHandler(const rt::EventPtr& event);
    void failedHandler(const rt::EventPtr& event);

    rt::Value m_personIcon = rt::Value::null();
    rt::Value m_data = rt::Value::null();
    bool m_defaultShown = true;
    bool m_brokenShown = false;
};

} // namespace os::zarn::person
