#pragma once

#include "rt/collections/IList.h"
#include "rt/core/Object.h"

#include <QString>

#include <memory>

namespace os::kernel::core {

// What kernel code reads of the process-wide application controller, which
// the application layer owns: the server base address, the profile tests,
// the list that keeps started file loaders alive, and the signed-in
// principal.
class IApplicationServices {
public:
    virtual ~IApplicationServices() = default;

    // The application server's base address without a trailing "/"; a null
    // text when there is none.
    virtual QString server() const = 0;
    // The profile is "mobile", "phone" or "pad".
    virtual bool isMobile() const = 0;
    // The profile is "desktop".
    virtual bool isDesktop() const = 0;
    // Loaders appended here live as long as the process.
    virtual std::shared_ptr<rt::IList> loaders() = 0;
    // The signed-in principal (its `name` is the user name); null before
    // sign-in. A change is announced as "principalChange" on the controller.
    virtual rt::ObjectPtr principal() const = 0;
};

using IApplicationServicesPtr = std::shared_ptr<IApplicationServices>;

} // namespace os::kernel::core
