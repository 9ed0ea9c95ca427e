#pragma once

#include <QString>
#include <QStringList>

namespace tk {

// The message bundle "layout": the texts of the layouts' errors by key,
// "{0}", "{1}" replaced by the parameters. An unknown key gives the key.
class LayoutMessages {
public:
    static inline const QString BUNDLE = QStringLiteral("layout");

    LayoutMessages() = delete;

    static QString getString(const QString& key, const QStringList& parameters = {});
};

} // namespace tk
