// Setting texts that may be JSON: a Variant reads any text without crashing,
// a text that is not JSON leaves it unchanged, and what it writes reads back
// to the same JSON.

#include "os/kernel/core/Core.h"
#include "os/kernel/lang/Variant.h"
#include "rt/core/Error.h"
#include "rt/core/PlainObject.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using os::kernel::lang::Variant;
    static const bool pinned = [] {
        os::kernel::core::Core::setContext(
            rt::PlainObject::create({{"profile", "phone"}, {"os", "android"}, {"network", "wifi"}}));
        return true;
    }();
    (void)pinned;

    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    auto variant = rt::make<Variant>(rt::Value("before"));
    const QString before = variant->getJson();
    try {
        variant->setJson(text);
    } catch (const rt::Error&) {
        if (variant->getJson() != before)
            __builtin_trap();
        return 0;
    }
    // A plain null writes no text, and a value without JSON form (infinity)
    // writes "null": the two read back alike.
    const auto written = [](const Variant& v) {
        const QString json = v.getJson();
        return json.isNull() ? QStringLiteral("null") : json;
    };
    try {
        (void)variant->getValue();
        const QString once = written(*variant);
        auto copy = rt::make<Variant>();
        copy->setJson(once);
        if (written(*copy) != once)
            __builtin_trap();
    } catch (const rt::Error&) {
        // A keyed value that holds the variant itself has no JSON form.
    }
    return 0;
}
