// Addresses from outside (application names, view uris, login names): parsing
// and writing never fail, and an address whose parts hold no separator of
// their own writes a text that reads back to the same text.

#include "os/kernel/net/Uri.h"

#include <cstddef>
#include <cstdint>

namespace {

using os::kernel::net::Uri;

bool freeOf(const QString& part, const char* separators)
{
    for (const char* c = separators; *c; ++c)
        if (part.contains(QLatin1Char(*c)))
            return false;
    return true;
}

// Parts that the written text can carry unambiguously: a component, an
// interface before an action, an action before a pattern, and no part holding
// a separator that delimits it (a qualified interface name may hold dots
// when an action follows).
bool writesUnambiguously(const Uri& uri)
{
    const bool hasAction = !uri.action().isEmpty();
    const bool hasPattern = !uri.actionPattern().isEmpty();
    if (uri.component().isEmpty() || ((hasAction || hasPattern) && uri.interfaceName().isEmpty()) ||
        (hasPattern && !hasAction))
        return false;
    return freeOf(uri.scheme(), ":/?#") && freeOf(uri.domain(), ":/?#") && freeOf(uri.category(), ":?#") &&
           freeOf(uri.component(), ":/?#") && freeOf(uri.interfaceName(), hasAction ? ":/;(?#" : ":/.;(?#") &&
           freeOf(uri.action(), ":/.;(?#") && freeOf(uri.actionPattern(), ":/.(?#") && freeOf(uri.query(), "#");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    // The first byte picks the flags of one partial writing.
    const std::uint8_t flags = data[0];
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    Uri uri;
    const QString once = uri.parse(text).toString();
    (void)uri.getString(flags & 1, flags & 2, flags & 4, flags & 8, flags & 16, flags & 32, flags & 64, flags & 128,
                        (flags & 3) == 3);
    if (writesUnambiguously(uri)) {
        Uri again;
        if (again.parse(once).toString() != once)
            __builtin_trap();
    }
    return 0;
}
