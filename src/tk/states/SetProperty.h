#pragma once

#include "rt/core/Object.h"
#include "tk/states/IOverride.h"
#include "tk/states/OverrideTarget.h"

namespace tk {

// A state override that writes a property (by name, through the class
// registry's property protocol) and restores the value it found.
class SetProperty : public rt::Object, public IOverride {
    RT_OBJECT
public:
    SetProperty(OverrideTarget target = {}, QString name = {}, rt::Value value = {});

    void apply(UIComponent& client) override;
    void remove(UIComponent& client) override;

    OverrideTarget target;
    QString name;
    rt::Value value;

private:
    rt::Value m_oldValue;
    std::weak_ptr<rt::Object> m_appliedTo;
};

} // namespace tk
