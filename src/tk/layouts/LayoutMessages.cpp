/*
 * Looks up a message text by its key in a fixed table and fills the placeholders through the log
 * formatter.
 */
#include "tk/layouts/LayoutMessages.h"

#include "rt/log/Log.h"

#include <QHash>

namespace tk {

QString LayoutMessages::getString(const QString& key, const QStringList& parameters)
{
    // Built on the first call and shared by later ones.
    static const QHash<QString, QString> texts{
        {QStringLiteral("columnNotFound"), QStringLiteral("column not found: {0}")},
        {QStringLiteral("rowNotFound"), QStringLiteral("row not found: {0}")},
        {QStringLiteral("invalidBaselineOnRow"), QStringLiteral("invalid baseline on row {0}: {1}")},
        {QStringLiteral("constraintLayoutNotVirtualized"),
         QStringLiteral("the constraint layout does not support virtual layout")},
    };
    // The formatter takes runtime values, so the strings are wrapped in order: the first fills
    // {0}, the second {1}.
    rt::ValueList args;
    for (const QString& parameter : parameters)
        args.push_back(rt::Value(parameter));
    return rt::Log::format(texts.value(key, key), args);
}

} // namespace tk
