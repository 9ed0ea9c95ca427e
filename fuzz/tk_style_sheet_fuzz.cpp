// Style sheets come from addresses that a server's theme may name: reading
// one never fails, and every rule it yields has a selector the style manager
// accepts and declaration names without a hyphen.

#include "rt/log/Log.h"
#include "tk/styles/StyleSheet.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool quiet = [] {
        rt::Log::setLevel(rt::LogLevel::Error);
        return true;
    }();
    (void)quiet;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const tk::StyleSheet::Rule& rule : tk::StyleSheet::parse(text)) {
        if (rule.selector.isEmpty() || rule.selector.contains(QLatin1Char(' ')))
            std::abort();
        for (const auto& declaration : rule.declarations)
            if (declaration.first.isEmpty() || declaration.first.contains(QLatin1Char('-')))
                std::abort();
    }
    return 0;
}
