#pragma once

#include "rt/core/Error.h"

namespace rt::ioc {

// A request for an object id that the container has no definition of; the
// container knows no definition at all until its documents are loaded.
class ObjectDefinitionNotFoundError : public Error {
public:
    explicit ObjectDefinitionNotFoundError(const QString& objectName);
    const QString& objectName() const { return m_objectName; }

private:
    QString m_objectName;
};

} // namespace rt::ioc
