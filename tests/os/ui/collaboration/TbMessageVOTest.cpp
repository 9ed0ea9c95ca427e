/*
 * Checks the two values that a message entry derives from its own fields: the text of its unread
 * badge and the record of its conversation.
 */
#include "os/ui/collaboration/message/vo/TbMessageVO.h"

#include "rt/core/Object.h"
#include "tk/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

using os::ui::collaboration::message::vo::TbMessageVO;

TEST(TbMessageVOTest, TheBadgeFollowsOnlyAChangedCount)
{
    // Setting 0 on a new entry changes nothing and leaves the label empty, while going from 5 to 0
    // writes "0". 99 is still shown as a number; 100 becomes "99+".
    const struct {
        const char* what;
        QList<int> counts;
        const char* label;
    } cases[] = {
        {"never changed", {0}, ""},
        {"99", {99}, "99"},
        {"100", {100}, "99+"},
        {"5 then 0", {5, 0}, "0"},
    };
    for (const auto& c : cases) {
        TbMessageVO entry;
        for (int count : c.counts)
            entry.setUnreadCount(count);
        EXPECT_EQ(entry.unreadCountLabel(), QString::fromUtf8(c.label)) << c.what;
    }
}

TEST(TbMessageVOTest, TheConversationRecordIsDerivedOnceAndKeptUntilWritten)
{
    TbMessageVO group;
    group.setType(QStringLiteral("groupChat"));
    group.setDestination(QStringLiteral("g1"));
    group.setName(QStringLiteral("Film club"));
    group.setIcon(QStringLiteral("/g.png"));
    const auto first = group.objInfo().as<rt::Object>();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->readProperty(QStringLiteral("id")).toString(), QStringLiteral("g1"));
    EXPECT_EQ(first->readProperty(QStringLiteral("name")).toString(), QStringLiteral("Film club"));
    // A group's record leaves out the icon although one is set; the notification below carries its
    // own.
    EXPECT_TRUE(first->readProperty(QStringLiteral("icon")).isUndefined());
    group.setName(QStringLiteral("renamed"));
    // The same object comes back, so the new name is not in it yet.
    EXPECT_EQ(group.objInfo().as<rt::Object>(), first);
    // Writing null drops the kept record, and the next read derives one from the current fields.
    group.setObjInfo(rt::Value::null());
    EXPECT_EQ(group.objInfo().as<rt::Object>()->readProperty(QStringLiteral("name")).toString(),
              QStringLiteral("renamed"));

    TbMessageVO notice;
    notice.setType(QStringLiteral("notifyMessage"));
    notice.setIcon(QStringLiteral("/n.png"));
    EXPECT_EQ(notice.objInfo().as<rt::Object>()->readProperty(QStringLiteral("icon")).toString(),
              QStringLiteral("/n.png"));
}

} // namespace
