// JSON text from outside (settings, page messages): parsing never crashes,
// and what it gives writes back to a text that parses to the same text again.

#include "rt/core/Error.h"
#include "rt/json/Json.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    rt::Value value;
    try {
        value = rt::Json::parse(text);
    } catch (const rt::Error&) {
        return 0;
    }
    const QString once = rt::Json::stringify(value);
    const QString twice = rt::Json::stringify(rt::Json::parse(once));
    if (once != twice)
        __builtin_trap();
    return 0;
}
