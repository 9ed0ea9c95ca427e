/*
 * Looks up control texts in a constant table built on the first call.
 */
#include "tk/controls/ComponentMessages.h"

#include <QHash>

namespace tk {

QString ComponentMessages::getString(const QString& key)
{
    static const QHash<QString, QString> texts{
        {QStringLiteral("formItemRequired"), QStringLiteral("此项为必填项")},
    };
    return texts.value(key, key);
}

} // namespace tk
