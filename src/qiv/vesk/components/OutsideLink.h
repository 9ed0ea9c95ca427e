#pragma once

#include "rt/core/Value.h"

namespace qiv::vesk::components {

// Hands an address from a record to the system browser, but only an http or
// https one: records come from moderators and other outside parties, and
// another scheme ("javascript:", "tel:", a file) is logged and ignored.
class OutsideLink {
public:
    // Whether the address went to the browser.
    static bool open(const rt::Value& address);
};

} // namespace qiv::vesk::components
