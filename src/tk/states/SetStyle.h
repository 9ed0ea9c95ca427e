#pragma once

#include "rt/core/Object.h"
#include "tk/states/IOverride.h"
#include "tk/states/OverrideTarget.h"

namespace tk {

// A state override that sets a style on a style client and, on removal,
// restores its own setting or clears it when there was none.
class SetStyle : public rt::Object, public IOverride {
    RT_OBJECT
public:
    SetStyle(OverrideTarget target = {}, QString name = {}, rt::Value value = {});

    void apply(UIComponent& client) override;
    void remove(UIComponent& client) override;

    OverrideTarget target;
    QString name;
    rt::Value value;

private:
    rt::Value m_oldValue;
    bool m_wasSet = false;
    std::weak_ptr<rt::Object> m_appliedTo;
};

} // namespace tk
