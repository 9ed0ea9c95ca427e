#pragma once

#include "rt/core/Object.h"

namespace tk {

// A container that makes its content on demand. Under the creation policy
// "none" its content waits until createDeferredContent() is called; under any
// other policy ("auto", "all" or none set) it is made as soon as the
// container can hold it. "contentCreationComplete" follows the first time
// the content is made.
class IDeferredContentOwner {
    RT_INTERFACE
public:
    static inline const QString CONTENT_CREATION_COMPLETE = QStringLiteral("contentCreationComplete");
    static inline const QString AUTO = QStringLiteral("auto");
    static inline const QString ALL = QStringLiteral("all");
    static inline const QString NONE = QStringLiteral("none");

    virtual ~IDeferredContentOwner() = default;

    // By value, as the framework's deferrable contract answers it.
    virtual QString creationPolicy() const = 0;
    virtual void setCreationPolicy(const QString& policy) = 0;
    // Makes the content now (or as soon as the container can hold it); a
    // second call does nothing.
    virtual void createDeferredContent() = 0;
    // True once the content has been made.
    virtual bool deferredContentCreated() const = 0;
};

} // namespace tk
