/*
 * Builds the error texts once, at construction, so that what() can return a stored string without
 * allocating or throwing.
 */
#include "rt/core/Error.h"

namespace rt {

// m_what must stay the last member declared: toString() reads the message and name, which have to
// be initialised before it.
Error::Error(QString message, int id, QString name)
    : m_message(std::move(message)), m_id(id), m_name(std::move(name)), m_what(toString().toStdString())
{
}

QString Error::toString() const
{
    return m_message.isEmpty() ? m_name : m_name + QStringLiteral(": ") + m_message;
}

ClassNotFoundError::ClassNotFoundError(const QString& className)
    : ReferenceError(QStringLiteral("Variable %1 is not defined.").arg(className), 1065), m_className(className)
{
}

} // namespace rt
