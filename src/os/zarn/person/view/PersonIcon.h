#pragma once

#include "os/ui/person/view/PersonIcon.h"

namespace os::zarn::person::view {

// The application modules' avatar of a person record: the chat's avatar
// under the modules' name, whose full-screen picture opens over the
// application's navigator.
class PersonIcon : public ui::person::view::PersonIcon {
    RT_OBJECT
public:
    PersonIcon();
    ~PersonIcon() override;

    rt::Value defaultSkinClass() const override;

protected:
    void openViewer(const QString& address) override;
};

using PersonIconPtr = std::shared_ptr<PersonIcon>;

} // namespace os::zarn::person::view
