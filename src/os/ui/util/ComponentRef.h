#pragma once

#include "rt/core/Value.h"

namespace os::ui::util {

// A value that names where to go or what to show, held without owning a
// component: a display object is held weakly (it reads as null once it has
// died), anything else (a text, a class, a description, a transition) as
// it is. A component belongs to the display list, to a navigator's stack or
// to whoever made it; an entry that names it must not keep it alive, since
// the component's controller holds that entry in turn.
class ComponentRef {
public:
    ComponentRef(const rt::Value& value = rt::Value::null()) { *this = value; }
    ComponentRef& operator=(const rt::Value& value);
    rt::Value get() const;

private:
    std::weak_ptr<rt::Object> m_component;
    rt::Value m_value = rt::Value::null();
    bool m_weak = false;
};

} // namespace os::ui::util
