#pragma once

#include <QString>

#include <stdexcept>

namespace devserver {

// Thrown by a destination's operation to answer with a fault of its choosing.
class ServiceException : public std::runtime_error {
public:
    ServiceException(QString faultCode, QString faultString, QString faultDetail = {})
        : std::runtime_error(faultString.toStdString()),
          m_faultCode(std::move(faultCode)),
          m_faultString(std::move(faultString)),
          m_faultDetail(std::move(faultDetail))
    {
    }

    const QString& faultCode() const { return m_faultCode; }
    const QString& faultString() const { return m_faultString; }
    const QString& faultDetail() const { return m_faultDetail; }

private:
    QString m_faultCode;
    QString m_faultString;
    QString m_faultDetail;
};

} // namespace devserver
