#pragma once

#include "os/ui/collaboration/view/ImageContentDisplay.h"

namespace os::ui::person::view {

// A person's avatar: a 54 x 54 smoothed picture of the file server's file
// that getPersonIcon() names for `data` (a chat message: the signed-in
// person's icon, getIcon(); a person or any other record: its `icon`), with
// no local copy.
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
//
// With a `view` set, a tap opens it in the application's navigator with the
// person as its data: `data`'s field `personInfoField` (or `data` itself);
// a person given by its id is the user's contact of that id, else a record
// holding only the id. Without a `view` a tap opens nothing.
class PersonIcon : public collaboration::view::ImageContentDisplay {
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
    const QString& personInfoField() const { return m_personInfoField; }
    void setPersonInfoField(const QString& field);
    const rt::Value& view() const { return m_view; }
    void setView(const rt::Value& view) { m_view = view; }
    // The person a tap opens `view` with.
    rt::Value tappedPerson() const;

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
    void clicked(const rt::EventPtr& event);

    rt::Value m_borkenClass = defaultPicture();
    rt::Value m_personIcon = rt::Value::null();
    rt::Value m_data = rt::Value::null();
    bool m_defaultShown = true;
    bool m_brokenShown = false;
    QString m_personInfoField;
    rt::Value m_view = rt::Value::null();
};

using PersonIconPtr = std::shared_ptr<PersonIcon>;

} // namespace os::ui::person::view
