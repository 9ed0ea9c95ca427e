#pragma once

#include "rt/core/Object.h"

#include <memory>

namespace tk {

class UIComponent;

// What an override acts on: an object given directly (held weakly), an id
// looked up inside the state's component, or (neither) the component itself.
class OverrideTarget {
public:
    OverrideTarget() = default;
    OverrideTarget(const QString& id) : m_id(id) {}
    OverrideTarget(const char* id) : m_id(QString::fromUtf8(id)) {}
    OverrideTarget(const std::shared_ptr<rt::Object>& object) : m_object(object), m_hasObject(bool(object)) {}

    // Null when the object died or the id names nothing.
    std::shared_ptr<rt::Object> resolve(UIComponent& client) const;
    const QString& id() const { return m_id; }
    // Whether an object was given (it may have died since).
    bool namesObject() const { return m_hasObject; }

private:
    QString m_id;
    std::weak_ptr<rt::Object> m_object;
    bool m_hasObject = false;
};

} // namespace tk
