#pragma once

#include <QString>

namespace rt {

// The kinds of a "propertyChange" event.
class PropertyChangeEventKind final {
public:
    PropertyChangeEventKind() = delete;

    static inline const QString UPDATE = QStringLiteral("update");
    static inline const QString DELETE = QStringLiteral("delete");
};

} // namespace rt
