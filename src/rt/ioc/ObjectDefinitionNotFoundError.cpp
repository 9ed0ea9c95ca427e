/*
 * Puts the missing id into the message and keeps it separately, so handlers need not parse text.
 */
#include "rt/ioc/ObjectDefinitionNotFoundError.h"

namespace rt::ioc {

ObjectDefinitionNotFoundError::ObjectDefinitionNotFoundError(const QString& objectName)
    : Error(QStringLiteral("No object definition named '%1'.").arg(objectName), 0,
            QStringLiteral("ObjectDefinitionNotFoundError")),
      m_objectName(objectName)
{
}

} // namespace rt::ioc
