#pragma once

#include "rt/events/IEventDispatcher.h"

#include <QString>

namespace os::ui::person {

// A person as the screens that show one need it: the account it belongs
// to (`owner`), its full name and the path of its picture.
class IPerson : public virtual rt::IEventDispatcher {
    RT_INTERFACE
public:
    ~IPerson() override = default;

    virtual QString owner() const = 0;
    virtual void setOwner(const QString& owner) = 0;
    virtual QString name() const = 0;
    virtual void setName(const QString& name) = 0;
    virtual QString icon() const = 0;
    virtual void setIcon(const QString& icon) = 0;
};

using IPersonPtr = std::shared_ptr<IPerson>;

} // namespace os::ui::person
