/*
 * Checks how the chat words file sizes and dates and when it shows a date line. The date rule is
 * tested in two forms, a walk over a list and a comparison of two times, which differ at exactly
 * 120 seconds.
 */
#include "os/ui/collaboration/util/UcUtil.h"

#include "os/ui/collaboration/chat/vo/TbChatMessageVO.h"
#include "tk/QStringPrinter.h"

#include <QDateTime>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using os::ui::collaboration::chat::vo::TbChatMessageVO;
using os::ui::collaboration::chat::vo::TbChatMessageVOPtr;
using os::ui::collaboration::util::UcUtil;

TEST(UcUtilTest, FileSizesInPowersOfAThousand)
{
    // The unit changes above a million, not at it: 1000000 bytes are still 1000.0K, while 1500000
    // are 1.5M.
    const struct {
        std::int64_t bytes;
        const char* expected;
    } cases[] = {
        {0, "0.0K"}, {500, "0.5K"}, {1000000, "1000.0K"}, {1500000, "1.5M"}, {3000000000LL, "3.0G"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UcUtil::formatFileSize(c.bytes), QString::fromUtf8(c.expected)) << c.bytes;
}

TEST(UcUtilTest, TheListRuleShowsADateLineOnlyAfterMoreThan120Seconds)
{
    QList<TbChatMessageVOPtr> messages;
    // The gap is measured from the last message that shows its date. 121 shows one, being 121
    // seconds after 0 though 1 second after its neighbour; 250 is 129 seconds after that.
    for (int seconds : {0, 60, 120, 121, 250}) {
        auto message = std::make_shared<TbChatMessageVO>();
        message->setSendTime(rt::Value(seconds * 1000.0));
        messages.append(message);
    }
    UcUtil::formatChatMassageData(messages);
    QList<bool> shown;
    for (const auto& message : messages)
        shown.append(message->showDate());
    EXPECT_EQ(shown, (QList<bool>{true, false, false, true, true}));
}

TEST(UcUtilTest, AMessageWithoutSendTimeEndsTheWalk)
{
    QList<TbChatMessageVOPtr> messages;
    for (int i = 0; i < 3; ++i)
        messages.append(std::make_shared<TbChatMessageVO>());
    messages[0]->setSendTime(rt::Value(0.0));
    // Ten seconds after the first message, this one would lose its date line if the walk went on
    // past the gap.
    messages[2]->setSendTime(rt::Value(10000.0));
    UcUtil::formatChatMassageData(messages);
    EXPECT_TRUE(messages[1]->showDate());
    EXPECT_TRUE(messages[2]->showDate());
}

TEST(UcUtilTest, ASingleMessageShowsItsDateAt120SecondsOrMore)
{
    // Exactly 120 seconds is enough here, unlike in the list. If either time is absent, the answer
    // is no.
    EXPECT_TRUE(UcUtil::showChatMessageTime(120000.0, 0.0));
    EXPECT_FALSE(UcUtil::showChatMessageTime(119000.0, 0.0));
    EXPECT_FALSE(UcUtil::showChatMessageTime(std::nullopt, 0.0));
    EXPECT_FALSE(UcUtil::showChatMessageTime(120000.0, std::nullopt));
}

TEST(UcUtilTest, DateLabelsOnAFixedClock)
{
    // A fixed zone and a fixed "now" keep the labels independent of the machine's clock and
    // settings.
    const QTimeZone zone(3600);
    // Thursday 9 May 2024, 15:30 in a zone one hour east of UTC.
    const double now = QDateTime(QDate(2024, 5, 9), QTime(15, 30), zone).toMSecsSinceEpoch();
    const auto at = [&](int year, int month, int day, int hour, int minute) {
        return double(QDateTime(QDate(year, month, day), QTime(hour, minute), zone).toMSecsSinceEpoch());
    };
    // The weekday names reach back to Sunday, 5 May, and come without a time even when one is
    // asked for. The day before gets date and time even when none is asked for.
    const struct {
        const char* what;
        std::optional<double> date;
        bool withTime;
        const char* expected;
    } cases[] = {
        {"today with time", at(2024, 5, 9, 8, 7), true, " 08:07"},
        {"today without time", at(2024, 5, 9, 8, 7), false, " "},
        {"yesterday", at(2024, 5, 8, 23, 59), true, "昨天 23:59"},
        {"last Monday", at(2024, 5, 6, 10, 0), true, "星期一"},
        {"this week's Sunday", at(2024, 5, 5, 10, 0), true, "星期天"},
        {"before Sunday", at(2024, 5, 4, 9, 5), false, "24-05-04 09:05"},
        {"absent", std::nullopt, true, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UcUtil::formatMessageDate(c.date, c.withTime, QString(), now, zone), QString::fromUtf8(c.expected))
            << c.what;
    // The text given for today goes before the space, which stands alone in the first two cases.
    EXPECT_EQ(UcUtil::formatMessageDate(at(2024, 5, 9, 8, 7), true, QStringLiteral("今天"), now, zone),
              QStringLiteral("今天 08:07"));
}

} // namespace
