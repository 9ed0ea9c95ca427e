#pragma once

#include "os/ui/control/Image.h"

namespace os::zarn::person {

// A person's avatar: a 54 x 54 smoothed image of the remote picture that
// getPersonIcon() names for `data` (its `icon`). While no picture has loaded
// the default picture shows; after a failed load, the broken picture; a
// loaded picture hides both. Both show `personIcon` (a built-in avatar until
// a picture is set; none leaves it as it is) through the optional skin
// parts `defaultImageDisplay` and `brokenImageIcon`; `defaultShown` and
// `brokenShown` say which of the two shows. The skin parts
// `progressIndicator` and `busyIndicator` are optional too; `imageDisplay`
// is required. Its default skin is PersonIconSkin.
class PersonIcon : public ui::control::Image {
    RT_OBJECT
public:
    PersonIcon();

    const rt::Value& personIcon() const { return m_personIcon; }
    void setPersonIcon(const rt::Value& personIcon);
    const rt::Value& personData() const { return m_data; }
    // A new non-null value loads its picture.
    void setPersonData(const rt::Value& data);
    // The address of the data's picture.
    virtual QString getPersonIcon() const;

    bool defaultShown() const { return m_defaultShown; }
    bool brokenShown() const { return m_brokenShown; }

    // The built-in avatar (PNG bytes), made once.
    static rt::Value defaultPicture();

    // PersonIconSkin, its own look with the avatar's broken picture.
    rt::Value defaultSkinClass() const override;

protected:
    void partAdded(const QString& partName, const rt::ObjectPtr& instance) override;

private:
    // The two pictures show `personIcon` as the flags say.
    void updatePictures();
    void loadedHandler(const rt::EventPtr& event);
    void failedHandler(const rt::EventPtr& event);

    rt::Value m_personIcon = defaultPicture();
    rt::Value m_data = rt::Value::null();
    bool m_defaultShown = true;
    bool m_brokenShown = false;
};

} // namespace os::zarn::person
