#pragma once

#include "os/ui/control/ImageContentDisplay.h"

namespace os::zarn::person::view {

// A person's avatar: a 54 x 54 smoothed picture of the file server's file
// that getPersonIcon() names for `data` (its `icon`), with no local copy.
// A new non-null `data` loads it; the same data again does not, and
// setImageSource() always does. While no picture has loaded the default
// picture shows; after a failed load the broken one; a loaded picture hides
// both, and they then take no room. The size never follows the picture.
//
// Both fallbacks show `borkenClass` (the built-in avatar until another is
// set) through the optional skin parts `defaultImageDisplay` and
// `brokenImageIcon`; `personIcon` sets it (none leaves it as it is).
// `defaultShown` and `brokenShown` say which of the two shows. The parts
// `progressIndicator` and `busyIndicator` are optional too; `imageDisplay`
// is required. Its default skin is PersonIconSkin.
class PersonIcon : public ui::control::ImageContentDisplay {
    RT_OBJECT
public:
    static constexpr int SIZE = 54;

    PersonIcon();
    ~PersonIcon() override;

    const rt::Value& borkenClass() const { return m_borkenClass; }
    void setBorkenClass(const rt::Value& picture);
    const rt::Value& personIcon() const { return m_personIcon; }
    void setPersonIcon(const rt::Value& personIcon);
    const rt::Value& personData() const { return m_data; }
    // A new non-null value loads its picture.
    void setPersonData(const rt::Value& data);
    // The icon path of the data's picture, under the file server.
    virtual QString getPersonIcon() const;

    bool defaultShown() const { return m_defaultShown; }
    bool brokenShown() const { return m_brokenShown; }

    // The built-in avatar (PNG bytes), made once.
    static rt::Value defaultPicture();

    rt::Value defaultSkinClass() const override;

protected:
    void partAdded(const QString& partName, const rt::ObjectPtr& instance) override;
    void image1_completeHandler(const rt::EventPtr& event) override;
    void image1_ioErrorHandler(const rt::EventPtr& event) override;

private:
    // The two pictures show `borkenClass` as the flags say.
    void updatePictures();

    rt::Value m_borkenClass = defaultPicture();
    rt::Value m_personIcon = rt::Value::null();
    rt::Value m_data = rt::Value::null();
    bool m_defaultShown = true;
    bool m_brokenShown = false;
};

using PersonIconPtr = std::shared_ptr<PersonIcon>;

} // namespace os::zarn::person::view
