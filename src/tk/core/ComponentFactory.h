#pragma once

#include "tk/core/UIComponent.h"

namespace tk {

// Makes a component from what a style or property names: a class (a Class
// value or its qualified name), a factory function (called with `args`; it
// may answer a component or a class), a factory object (rt::IFactory, such
// as a class factory with preset properties), or a component itself.
class ComponentFactory {
public:
    ComponentFactory() = delete;

    // Null (and a warning in the log) when nothing can be made.
    static UIComponentPtr create(const rt::Value& source, const rt::ValueList& args = {});
};

} // namespace tk
