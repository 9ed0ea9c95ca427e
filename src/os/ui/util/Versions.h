#pragma once

#include <QString>

namespace os::ui::util {

// Whether a published version is one to move to from the running one.
// Versions that both read as dotted numbers compare as numbers (4.0.10 is
// newer than 4.0.9, 4.0.2 older than 4.0.3, 4.0 equals 4.0.0); any other
// published text counts as newer when it differs.
bool isNewerVersion(const QString& published, const QString& running);

} // namespace os::ui::util
