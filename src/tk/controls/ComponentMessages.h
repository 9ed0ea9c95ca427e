#pragma once

#include <QString>

namespace tk {

// The message bundle "components": the controls' own texts by key, in the
// application's language. An unknown key gives the key.
class ComponentMessages {
public:
    static inline const QString BUNDLE = QStringLiteral("components");

    ComponentMessages() = delete;

    static QString getString(const QString& key);
};

} // namespace tk
