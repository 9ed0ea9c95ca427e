/*
 * Orders two version texts part by part when both consist of dotted digits, and otherwise tells
 * only whether the texts differ.
 */
#include "os/ui/util/Versions.h"

#include <QList>
#include <QStringView>

#include <algorithm>
#include <optional>
#include <vector>

namespace os::ui::util {

namespace {
// A version text as its dotted numbers ("4.0.3"), or none when it is another text.
std::optional<std::vector<qulonglong>> dottedNumbers(const QString& version)
{
    std::vector<qulonglong> parts;
    for (const QStringView part : QStringView(version).split(u'.')) {
        bool ok = false;
        const qulonglong n = part.toULongLong(&ok);
        // The digit test refuses parts such as "+4", which the conversion alone would accept; an
        // empty part, as in "4..1", gives none too.
        if (!ok || part.isEmpty() || !part.front().isDigit())
            return std::nullopt;
        parts.push_back(n);
    }
    return parts;
}
} // namespace

bool isNewerVersion(const QString& published, const QString& running)
{
    const auto a = dottedNumbers(published);
    const auto b = dottedNumbers(running);
    if (!a || !b)
        return published != running;
    // The shorter version is padded with zeros: "4.0.1" against "4.0" compares 1 with 0 in the
    // third round and is newer.
    for (std::size_t i = 0, n = std::max(a->size(), b->size()); i < n; ++i) {
        const qulonglong x = i < a->size() ? (*a)[i] : 0;
        const qulonglong y = i < b->size() ? (*b)[i] : 0;
        if (x != y)
            return x > y;
    }
    return false;
}

} // namespace os::ui::util
