#pragma once

#include "rt/core/Value.h"

#include <QList>
#include <QString>
#include <QTimeZone>

#include <cstdint>
#include <memory>
#include <optional>

namespace os::ui::collaboration::chat::vo {
class TbChatMessageVO;
}

namespace os::ui::collaboration::util {

// The chat's formatting rules: a message row's date text, a file's size
// text, and which rows of a list show their date line.
//
// Dates are milliseconds since 1970 UTC; an absent date is std::nullopt.
// The "now" and the time zone default to the wall clock and the device's
// zone; tests pass their own.
class UcUtil {
public:
    UcUtil() = delete;

    // Today: todayText + " " + time; yesterday: "昨天 " + time; on or after
    // this week's Sunday: the weekday name; before: "yy-MM-dd HH:mm".
    // The time text is "HH:mm" only with `withTime` set.
    static QString formatMessageDate(std::optional<double> date, bool withTime = false,
                                     const QString& todayText = QString());
    static QString formatMessageDate(std::optional<double> date, bool withTime, const QString& todayText, double now,
                                     const QTimeZone& zone);

    // Powers of 1000: "0.5K", "1000.0K", "1.5M", "3.0G".
    static QString formatFileSize(std::int64_t bytes);

    // Clears `showDate` on every message within 120 seconds of the last
    // earlier message that still shows its date line.
    static void formatChatMassageData(const QList<std::shared_ptr<chat::vo::TbChatMessageVO>>& messages);

    // Whether a single new message shows its date line: 120 s or more after
    // the previous one; false when either is absent.
    static bool showChatMessageTime(std::optional<double> date, std::optional<double> previous);

    // The signed-in person: the top-level application's `userPerson`, read
    // by name (this layer cannot name the application's class); null when
    // there is no application or no person.
    static rt::Value userPerson();
    // The `id` of a person record as text; empty when it has none.
    static QString personId(const rt::Value& person);
};

} // namespace os::ui::collaboration::util
