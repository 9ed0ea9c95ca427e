/*
 * Turns an exception caught at a loop entry point into one error line of the "Loop" category. The
 * exception is rethrown locally to learn its type, and whatever fails on the way is swallowed,
 * because the callers are noexcept.
 */
#include "rt/loop/Guarded.h"

#include "rt/core/Error.h"
#include "rt/log/Log.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace rt {

namespace {

struct Escaped {
    QString type;
    QString message;
};

QString typeName(const std::type_info& type)
{
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    // The demangled buffer comes from malloc, hence the free deleter. If demangling fails, the raw
    // type name is used instead.
    return QString::fromLatin1(status == 0 && demangled ? demangled.get() : type.name());
}

Escaped describe(const std::exception_ptr& error)
{
    // An exception_ptr cannot be inspected directly; rethrowing lets the catch clauses sort it.
    // Error comes first so that its own name is reported rather than its C++ type.
    try {
        std::rethrow_exception(error);
    } catch (const Error& e) {
        return {e.name(), e.message()};
    } catch (const std::exception& e) {
        return {typeName(typeid(e)), QString::fromLocal8Bit(e.what())};
    } catch (...) {
        return {QStringLiteral("unknown"), QStringLiteral("(not an exception object)")};
    }
}

} // namespace

void reportEscapedError(const char* entry, const QString& eventType, std::exception_ptr error) noexcept
{
    // An exception leaving this noexcept function, say from a sink or a failed allocation, would
    // terminate the process.
    try {
        static const Logger logger = Log::getLogger(QStringLiteral("Loop"));
        const Escaped escaped = describe(error);
        if (eventType.isEmpty())
            logger.error("{0} escaped a handler of {1}: {2}", escaped.type, QString::fromLatin1(entry),
                         escaped.message);
        else
            logger.error("{0} escaped a handler of {1} ({2}): {3}", escaped.type, QString::fromLatin1(entry), eventType,
                         escaped.message);
    } catch (...) {
        // Logging itself failed: nothing more can be told.
    }
}

} // namespace rt
