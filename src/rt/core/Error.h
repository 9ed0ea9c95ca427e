#pragma once

#include <QString>

#include <exception>
#include <string>

namespace rt {

// The one error hierarchy of the runtime. C++ exceptions carry programming
// errors and the framework's errors raised with fixed messages; failures of
// operations travel as fault events instead.
class Error : public std::exception {
public:
    explicit Error(QString message = {}, int id = 0, QString name = QStringLiteral("Error"));
    const QString& message() const { return m_message; }
    int errorID() const { return m_id; }
    const QString& name() const { return m_name; }
    // "Name: message", as the platform's error text reads.
    QString toString() const;
    const char* what() const noexcept override { return m_what.c_str(); }

private:
    QString m_message;
    int m_id;
    QString m_name;
    std::string m_what;
};

#define RT_ERROR_CLASS(ClassName)                                                                   \
    class ClassName : public ::rt::Error {                                                          \
    public:                                                                                         \
        explicit ClassName(QString message = {}, int id = 0)                                        \
            : ::rt::Error(std::move(message), id, QStringLiteral(#ClassName))                       \
        {                                                                                           \
        }                                                                                           \
    };

RT_ERROR_CLASS(ArgumentError)
RT_ERROR_CLASS(RangeError)
RT_ERROR_CLASS(TypeError)
RT_ERROR_CLASS(ReferenceError)
RT_ERROR_CLASS(SyntaxError)
RT_ERROR_CLASS(IllegalOperationError)
RT_ERROR_CLASS(UnsupportedError)
RT_ERROR_CLASS(IOError)
RT_ERROR_CLASS(EOFError)

// A class named by text that the registry does not know.
class ClassNotFoundError : public ReferenceError {
public:
    explicit ClassNotFoundError(const QString& className);
    const QString& className() const { return m_className; }

private:
    QString m_className;
};

} // namespace rt
