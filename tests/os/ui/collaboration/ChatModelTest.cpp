/*
 * Checks how chat messages are created, filed into conversations, paged, removed and searched. The
 * message tests need no model; the others share one ChatModel singleton, which the fixture empties
 * before and after each test so that no conversation leaks into the next. Conversations are looked
 * up by the other party's id and created on first request, and a test then fills them through the
 * model or appends straight to their list. Results are compared as lists of contents, so both
 * membership and order count.
 */
#include "os/ui/collaboration/chat/model/ChatModel.h"

#include "rt/events/Event.h"
#include "tk/QStringPrinter.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using os::ui::collaboration::chat::model::ChatModel;
using os::ui::collaboration::chat::vo::TbChatMessageVO;
using os::ui::collaboration::chat::vo::TbChatMessageVOPtr;

// Without an id the message keeps a null one, which is how these tests make a message that is not
// yet confirmed.
TbChatMessageVOPtr message(const QString& content, const QString& id = QString())
{
    auto m = std::make_shared<TbChatMessageVO>();
    m->setContent(content);
    m->setId(id);
    return m;
}

// Reduces messages to their texts in list order, so a failed comparison prints something readable.
QStringList contents(const QList<TbChatMessageVOPtr>& list)
{
    QStringList out;
    for (const auto& m : list)
        out.append(m->content());
    return out;
}

// The model is a process-wide singleton, so it is emptied on both sides of a test: before, against
// what earlier code left behind, and after, for the tests that follow.
struct ChatModelTest : ::testing::Test {
    void SetUp() override { ChatModel::getInstance().dispose(); }
    void TearDown() override { ChatModel::getInstance().dispose(); }
    ChatModel& model = ChatModel::getInstance();
};

// A new message gets its own local id at once, upper-case hex in groups of 8-4-4-4-12, while its
// id stays null until one is set. The local id is what tells two messages without an id apart.
TEST(TbChatMessageVOTest, DefaultsAndADistinctLocalIdOfTheGivenForm)
{
    TbChatMessageVO a;
    TbChatMessageVO b;
    const QRegularExpression form(QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"));
    EXPECT_TRUE(form.match(a.localId()).hasMatch()) << a.localId().toStdString();
    EXPECT_NE(a.localId(), b.localId());
    EXPECT_EQ(a.sendState(), QStringLiteral("1"));
    EXPECT_EQ(a.playState(), QStringLiteral("0"));
    EXPECT_EQ(a.deleted(), QStringLiteral("0"));
    EXPECT_TRUE(a.showDate());
    EXPECT_TRUE(a.contentUploaded());
    EXPECT_TRUE(a.id().isNull());
}

TEST(TbChatMessageVOTest, SendStateAnnouncesItsOwnEventOnlyOnAChange)
{
    TbChatMessageVO m;
    int sendStateChanges = 0;
    int propertyChanges = 0;
    m.addEventListener(QStringLiteral("sendStateChange"),
                       rt::Listener::function([&](const rt::EventPtr&) { ++sendStateChanges; }));
    m.addEventListener(QStringLiteral("propertyChange"),
                       rt::Listener::function([&](const rt::EventPtr&) { ++propertyChanges; }));
    // The send state is already "1" by default, so this first call announces nothing and just the
    // change to "2" counts.
    m.setSendState(QStringLiteral("1"));
    m.setSendState(QStringLiteral("2"));
    m.setContent(QStringLiteral("hi"));
    m.setContent(QStringLiteral("hi"));
    EXPECT_EQ(sendStateChanges, 1);
    // The one property change comes from the first "hi"; the repeat is silent, and the send state
    // announces itself under its own event without adding a property change.
    EXPECT_EQ(propertyChanges, 1);
}

// The start is the index of the newest message wanted, and the page reaches back from it but is
// returned oldest first. Of messages 0 to 6, start 6 and size 5 give 2 to 6, since 6 - 5 + 1 = 2;
// start 1 is cut off at the beginning and gives 0 and 1.
TEST_F(ChatModelTest, PagesCountBackFromStart)
{
    QList<TbChatMessageVOPtr> chats;
    for (int i = 0; i < 7; ++i)
        chats.append(message(QString::number(i)));
    const auto record = model.saveUserChats(QString(), QStringLiteral("9"), chats);
    EXPECT_EQ(contents(model.getUserChats(record, 6, 5)), (QStringList{"2", "3", "4", "5", "6"}));
    EXPECT_EQ(contents(model.getUserChats(record, 1, 5)), (QStringList{"0", "1"}));
    // With the size left out the page is empty, so a caller has to pass one to get messages.
    EXPECT_TRUE(model.getUserChats(record, 6).isEmpty());
}

TEST_F(ChatModelTest, MessagesLandInTheirConversation)
{
    EXPECT_TRUE(model.getChatRecorders()->isEmpty()) << "dispose leaves an empty list";
    const auto person = model.getUserChatRecorder(QString(), QStringLiteral("9"));
    const auto group = model.getUserChatRecorder(QString(), QStringLiteral("g1"));
    // Asking again for the same id returns the same record, not a second one.
    EXPECT_EQ(model.getUserChatRecorder(QString(), QStringLiteral("9")), person);

    // The open conversation is with 9. This message belongs to it through its client and the next
    // one through its destination, so both directions meet in one list.
    auto fromX = message(QStringLiteral("from 9"));
    fromX->setType(QStringLiteral("personalChat"));
    fromX->setClient(QStringLiteral("9"));
    fromX->setDestination(QStringLiteral("1"));
    auto toX = message(QStringLiteral("to 9"));
    toX->setType(QStringLiteral("personalChat"));
    toX->setClient(QStringLiteral("1"));
    toX->setDestination(QStringLiteral("9"));
    auto inGroup = message(QStringLiteral("group"));
    inGroup->setType(QStringLiteral("groupChat"));
    inGroup->setGroupId(QStringLiteral("g1"));
    // Neither party matches an open conversation. The message is dropped, and no third
    // conversation is created for it, as the size of 2 below confirms.
    auto nowhere = message(QStringLiteral("nowhere"));
    nowhere->setType(QStringLiteral("personalChat"));
    nowhere->setClient(QStringLiteral("7"));
    for (const auto& m : {fromX, toX, inGroup, nowhere})
        model.addUserChat(m);

    EXPECT_EQ(contents(person->chats()), (QStringList{"from 9", "to 9"}));
    EXPECT_EQ(contents(group->chats()), (QStringList{"group"}));
    EXPECT_EQ(model.getChatRecorders()->size(), 2);
}

// The first two messages both have a null id, so comparing ids alone would remove both. Removal
// has to tell them apart by something else, and by id once there is one.
TEST_F(ChatModelTest, RemovingOneUnconfirmedMessageLeavesTheOther)
{
    const auto record = model.getUserChatRecorder(QString(), QStringLiteral("9"));
    auto first = message(QStringLiteral("a"));
    auto second = message(QStringLiteral("b"));
    auto confirmed = message(QStringLiteral("c"), QStringLiteral("42"));
    for (const auto& m : {first, second, confirmed}) {
        // The messages go straight into the list here, but removal receives just the message and
        // finds its conversation through this destination.
        m->setDestination(QStringLiteral("9"));
        record->chats().append(m);
    }
    model.removeUserChatMessage(first);
    EXPECT_EQ(contents(record->chats()), (QStringList{"b", "c"}));
    // A different object with the id 42 stands for the same confirmed message, so removing it
    // takes out "c".
    auto sameId = message(QStringLiteral("c again"), QStringLiteral("42"));
    sameId->setDestination(QStringLiteral("9"));
    model.removeUserChatMessage(sameId);
    EXPECT_EQ(contents(record->chats()), (QStringList{"b"}));
}

// Results run from newest to oldest, the reverse of the stored order. Searching "hel" finds "help
// me" and "hello"; the notice "help joined" contains it too but is left out as a system message.
TEST_F(ChatModelTest, SearchIsNewestFirstWithoutSystemNotices)
{
    const auto record = model.getUserChatRecorder(QString(), QStringLiteral("9"));
    for (const char* text : {"hello", "", "help me", "other"})
        record->chats().append(message(QString::fromUtf8(text)));
    auto notice = message(QStringLiteral("help joined"));
    notice->setContentType(QStringLiteral("systemMessage"));
    record->chats().append(notice);

    EXPECT_EQ(contents(model.getMessageRecord(QString(), QStringLiteral("9"), QStringLiteral("hel"))),
              (QStringList{"help me", "hello"}));
    // An empty search text matches every message that has content, so the empty one and the system
    // notice are still missing.
    EXPECT_EQ(contents(model.getMessageRecord(QString(), QStringLiteral("9"), QString())),
              (QStringList{"other", "help me", "hello"}));
    // A conversation never opened is created empty by the search.
    EXPECT_TRUE(model.getMessageRecord(QString(), QStringLiteral("new"), QString()).isEmpty());
    // A local id that is not in the list gives -1, which callers must check before using it as an
    // index.
    EXPECT_EQ(ChatModel::getMessageIndex(QStringLiteral("x"), record->chats()), -1);
}

} // namespace
