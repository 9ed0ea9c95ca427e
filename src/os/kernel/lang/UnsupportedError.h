#pragma once

#include "rt/core/Error.h"

namespace os::kernel::lang {

// Raised by an operation that a class declares but does not offer.
class UnsupportedError : public rt::UnsupportedError {
public:
    explicit UnsupportedError(QString message = QStringLiteral("UnsupportedError"), int id = 0)
        : rt::UnsupportedError(std::move(message), id)
    {
    }
};

} // namespace os::kernel::lang
