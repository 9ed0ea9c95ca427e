// Descriptor reading, the description cursor and the module registry.

#include "ModuleTestSupport.h"
#include "os/kernel/module/ModuleDescriptionIterator.h"
#include "os/kernel/module/ModuleDictionary.h"
#include "os/kernel/module/ModuleXMLLoader.h"
#include "rt/events/ErrorEvent.h"
#include "rt/system/Random.h"

#include <gtest/gtest.h>

namespace moduletest {
namespace {

using os::kernel::module::ModuleDescription;
using os::kernel::module::ModuleDescriptionIterator;
using os::kernel::module::ModuleDescriptionPtr;
using os::kernel::module::ModuleDescriptionVector;
using os::kernel::module::ModuleDictionary;
using os::kernel::module::ModuleXMLLoader;

// The id doubles as the display name, and both paths stay empty because the cursor tests compare
// ids alone.
ModuleDescriptionPtr description(const QString& id)
{
    return rt::make<ModuleDescription>(id, id, QString(), QString());
}

std::shared_ptr<ModuleDescriptionVector> listOf(const QStringList& ids)
{
    auto list = std::make_shared<ModuleDescriptionVector>();
    for (const QString& id : ids)
        list->append(description(id));
    return list;
}

// Turns the null that the cursor gives outside the list into "none", so one comparison covers both
// results.
QString idOf(const ModuleDescriptionPtr& d)
{
    return d ? d->moduleIdentifier() : QStringLiteral("none");
}

TEST(ModuleDescriptionIterator, WalksBothWaysWithoutLeavingTheList)
{
    ModuleDescriptionIterator cursor(listOf({"a", "b"}));
    // A fresh cursor can go either way: even getPrevious finds "a" from here, and getNext then
    // moves on to "b".
    EXPECT_TRUE(cursor.hasNext());
    EXPECT_TRUE(cursor.hasPrevious());
    EXPECT_EQ(idOf(cursor.getPrevious()), "a");
    EXPECT_EQ(idOf(cursor.getNext()), "b");
    // Going past the end gives none and leaves the cursor one place behind the last entry. That is
    // why getPrevious then returns "b" instead of skipping to "a".
    EXPECT_EQ(idOf(cursor.getNext()), "none");
    EXPECT_EQ(idOf(cursor.getCurrent()), "none");
    EXPECT_EQ(idOf(cursor.getPrevious()), "b");
    EXPECT_EQ(idOf(cursor.getPrevious()), "a");
    EXPECT_EQ(idOf(cursor.getPrevious()), "none");
    // At the front the cursor likewise stops one place outside, at -1.
    EXPECT_EQ(cursor.position(), -1);

    // On an empty list neither direction is open, and asking anyway gives null.
    ModuleDescriptionIterator empty(listOf({}));
    EXPECT_FALSE(empty.hasNext());
    EXPECT_FALSE(empty.hasPrevious());
    EXPECT_EQ(idOf(empty.getNext()), "none");
}

TEST(ModuleDescriptionIterator, RemovesFromTheSharedList)
{
    auto list = listOf({"a", "b", "c"});
    ModuleDescriptionIterator cursor(list);
    cursor.getNext();
    // removeCurrent returns the entry that moves into the gap, not the one taken out. The cursor
    // stands on "a"; that is removed and "b" is answered. The list is now "b", "c".
    EXPECT_EQ(idOf(cursor.removeCurrent()), "b");
    EXPECT_EQ(cursor.length, 2u);
    // The cursor works on the caller's list, not on a copy, so its length and the list's size have
    // to shrink together.
    EXPECT_EQ(list->size(), 2);
    cursor.resetLast();
    // Standing on the last entry, the call removes "c"; nothing moves up, so the answer is none
    // while the length still drops to 1.
    EXPECT_EQ(idOf(cursor.removeCurrent()), "none");
    EXPECT_EQ(cursor.length, 1u);
    // This clears the cursor's position, not the list: there is no current entry to remove, and
    // "b" stays.
    cursor.resetAndClear();
    EXPECT_EQ(idOf(cursor.removeCurrent()), "none");
    EXPECT_EQ(cursor.length, 1u);

    const ModuleDescriptionPtr stranger = description("x");
    // An entry that is not in the list is answered with -1, otherwise the result is its index; "b"
    // is at 0 after the removals.
    EXPECT_EQ(cursor.setCurrent(stranger), -1);
    EXPECT_EQ(cursor.setCurrent(list->first()), 0);
    EXPECT_EQ(idOf(cursor.getCurrent()), "b");
}

TEST(ModuleDictionary, KeepsTypedAndSandboxedModulesApartAndAnswersFromTheFirstRow)
{
    ModuleDictionary dictionary;
    const auto typed = rt::make<NewsModule>();
    const auto plain = rt::make<PlainModule>();
    dictionary.addModule("m", typed);
    // The same id again, now as a sandboxed module: a second row is added and the first is not
    // replaced.
    dictionary.addSandboxedModule("m", plain);
    dictionary.addSandboxedModule("p", plain);
    EXPECT_EQ(dictionary.keysVector(), (QStringList{"m", "m", "p"}));
    EXPECT_EQ(dictionary.getModule("m").get(), typed.get());
    // The first row for "m" holds the typed module and decides the answer. The sandboxed one in
    // the second row is not found by id.
    EXPECT_EQ(dictionary.getSandboxedModule("m"), nullptr);
    EXPECT_EQ(dictionary.getModule("p"), nullptr);
    EXPECT_EQ(dictionary.getSandboxedModule("p"), plain);
    // Both vectors keep one place per row, three in all, although one typed and two sandboxed
    // modules were added. An index therefore means the same row in both and in keysVector.
    EXPECT_EQ(dictionary.moduleVector().size(), 3);
    EXPECT_EQ(dictionary.moduleFilesVector().size(), 3);
}

// Reads one descriptor served at /d.xml and tells how it ended.
struct ReaderOutcome {
    bool completed = false;
    // Stays null until an error event comes; read tells "no error yet" from "error received" by
    // that.
    QString error;
    // Taken from the reader after it has ended, and null when the descriptor was refused.
    os::kernel::module::ModuleDescriptionVectorPtr descriptions;
};

struct ModuleXMLLoaderTest : ModuleTest {
    // Runs a whole load and returns when it has completed or failed. The listeners write into a
    // local outcome by reference, so the waiting has to happen in here.
    ReaderOutcome read(const QByteArray& body, int status = 200)
    {
        files.serve("/d.xml", body, status);
        auto reader = rt::make<ModuleXMLLoader>();
        ReaderOutcome outcome;
        reader->addEventListener(rt::Event::COMPLETE,
                                 rt::Listener::function([&](const rt::EventPtr&) { outcome.completed = true; }));
        reader->addEventListener(rt::ErrorEvent::ERROR, rt::Listener::function([&](const rt::EventPtr& e) {
                                     outcome.error = std::static_pointer_cast<rt::ErrorEvent>(e)->text();
                                 }));
        reader->loadData(files.base() + "/d.xml");
        // EXPECT is needed because ASSERT returns without a value and so can't be used in a
        // function that returns one.
        EXPECT_TRUE(waitUntil([&] { return outcome.completed || !outcome.error.isNull(); }));
        outcome.descriptions = reader->getModuleDescriptionVector();
        return outcome;
    }
};

TEST_F(ModuleXMLLoaderTest, PostsOnlyACacheKillerAndReadsChildElements)
{
    // Pins the random number, and with it the cache killer: 0.999999 leads to 99999, the body
    // expected below.
    rt::Random::setGenerator([] { return 0.999999; });
    // The root may have any name, and elements other than "module" are passed over, so three
    // descriptions are expected from four children.
    const ReaderOutcome outcome =
        read("<anything><module id=\"attr\"><name>Attr</name></module>"
             "<other/>"
             "<module><id>news</id><name>News</name><installPath>pkg/news.module</installPath>"
             "<resourcePath>/m/news.module</resourcePath><isLoadToApplication>1</isLoadToApplication>"
             "<isForceInstall>1</isForceInstall></module>"
             "<module><id>b</id><resourcePath>" +
             files.base().toUtf8() +
             "/m/b.module</resourcePath><isLoadToApplication>true</isLoadToApplication></module>"
             "</anything>");
    // The generator is global. It is reset before the first ASSERT, which could leave the test
    // early and pass the pinned number on to later tests.
    rt::Random::setGenerator({});
    ASSERT_TRUE(outcome.completed) << outcome.error.toStdString();
    ASSERT_EQ(files.requests.size(), 1);
    EXPECT_EQ(files.requests[0].method, "POST");
    EXPECT_EQ(files.requests[0].body, "cacheKiller=99999");

    ASSERT_EQ(outcome.descriptions->size(), 3);
    const auto& attr = outcome.descriptions->at(0);
    // Child elements alone are read: the id given as an attribute is ignored and the identifier
    // stays empty.
    EXPECT_EQ(attr->moduleIdentifier(), "");
    EXPECT_EQ(attr->moduleDisplayName(), "Attr");
    const auto& news = outcome.descriptions->at(1);
    EXPECT_EQ(news->moduleInstallPath(), "pkg/news.module");
    // A path without a server gets the descriptor's own base in front, while the full address of
    // "b" below is taken as it is.
    EXPECT_EQ(news->moduleResourcePath(), files.base() + "/m/news.module");
    EXPECT_TRUE(news->isLoadToApplication());
    EXPECT_TRUE(news->isForceInstall());
    const auto& b = outcome.descriptions->at(2);
    EXPECT_EQ(b->moduleResourcePath(), files.base() + "/m/b.module");
    // "true" does not count, and the missing isForceInstall reads as false as well.
    EXPECT_FALSE(b->isLoadToApplication());
    EXPECT_FALSE(b->isForceInstall());
}

// The cache killer is one variable among the given ones: it replaces a
// variable of that name rather than adding a second one.
struct RequestShape {
    const char* name;
    bool cacheKiller;
    bool isGet;
    ModuleXMLLoader::Variables variables;
    QByteArray method;
    QByteArray sent; // the query of a GET, the body of a POST
};

TEST_F(ModuleXMLLoaderTest, SendsTheGivenVariablesWithTheCacheKillerSet)
{
    // Order matters here. A new killer goes behind the given variables, as in
    // "a=1&cacheKiller=99999"; one that was given keeps its place and loses its value, so 7
    // becomes 99999 in front of "a=1".
    const QList<RequestShape> cases = {
        {"given variables by GET", true, true, {{"a", "1"}}, "GET", "a=1&cacheKiller=99999"},
        {"given killer replaced", true, false, {{"cacheKiller", "7"}, {"a", "1"}}, "POST", "cacheKiller=99999&a=1"},
        {"no cache killer", false, false, {{"a", "1"}}, "POST", "a=1"},
    };
    // The route stays for all cases and serves GET and POST alike; between cases just the recorded
    // requests are cleared.
    files.serve("/d.xml", "<modules/>");
    rt::Random::setGenerator([] { return 0.999999; });
    for (const RequestShape& c : cases) {
        SCOPED_TRACE(c.name);
        files.requests.clear();
        auto reader = rt::make<ModuleXMLLoader>();
        bool completed = false;
        reader->addEventListener(rt::Event::COMPLETE,
                                 rt::Listener::function([&](const rt::EventPtr&) { completed = true; }));
        reader->loadData(files.base() + "/d.xml", c.cacheKiller, c.variables, c.isGet);
        ASSERT_TRUE(waitUntil([&] { return completed; }));
        ASSERT_EQ(files.requests.size(), 1);
        EXPECT_EQ(files.requests[0].method, c.method);
        // The variables travel in the query of a GET and in the body of a POST.
        EXPECT_EQ(c.isGet ? files.requests[0].query : files.requests[0].body, c.sent);
    }
    rt::Random::setGenerator({});
}

TEST_F(ModuleXMLLoaderTest, ReadsOnlyTheNumberOneAsTrue)
{
    // Builds five modules in one descriptor, the last with no flag element at all, and the flags
    // are then compared in the same order.
    QByteArray xml = "<m>";
    for (const char* flag :
         {"<isLoadToApplication>1</isLoadToApplication>", "<isLoadToApplication>true</isLoadToApplication>",
          "<isLoadToApplication>yes</isLoadToApplication>", "<isLoadToApplication></isLoadToApplication>", ""})
        xml += QByteArray("<module><id>x</id>") + flag + "</module>";
    const ReaderOutcome outcome = read(xml + "</m>");
    ASSERT_TRUE(outcome.completed);
    QList<bool> flags;
    for (const auto& d : *outcome.descriptions)
        flags.append(d->isLoadToApplication());
    EXPECT_EQ(flags, (QList<bool>{true, false, false, false, false}));
}

TEST_F(ModuleXMLLoaderTest, AnEmptyDescriptorStillCompletes)
{
    const ReaderOutcome outcome = read("<modules/>");
    ASSERT_TRUE(outcome.completed);
    // No modules is a valid answer: the list is there and empty, whereas a refusal leaves it null.
    EXPECT_TRUE(outcome.descriptions->isEmpty());
}

// What the reader refuses: replies it cannot read, and entries that name
// code elsewhere or paths outside the application's storage.
struct Refusal {
    const char* name;
    QByteArray body;
    int status;
    // A part of the expected error text, enough to tell which check refused the descriptor.
    const char* reason;
};

TEST_F(ModuleXMLLoaderTest, RefusesUnreadableRepliesAndUnsafeEntries)
{
    const QByteArray entry = "<module><id>%1</id><installPath>%2</installPath><resourcePath>%3</resourcePath></module>";
    // Puts the entry in question in front of a valid one. The result must still be a refusal,
    // which shows that one bad entry rejects the whole descriptor and is not merely left out.
    const auto one = [&](const char* id, const char* installPath, const char* resourcePath) {
        return "<modules>" + QString::fromUtf8(entry).arg(id, installPath, resourcePath).toUtf8() +
               "<module><id>fine</id></module></modules>";
    };
    // Server and port must both match the descriptor's. A path starting with "@", set directly
    // behind a base address, would turn that base into user info and the rest into the server
    // name. An install path is followed step by step: "pkg/../../etc/x" goes one level down and
    // two up, so it ends above the storage.
    const QList<Refusal> cases = {
        {"failed request", "<modules/>", 500, "cannot be read"},
        {"plain text", "not a descriptor", 200, "is not XML"},
        {"broken markup", "<modules><module>", 200, "is not XML"},
        {"another origin", one("news", "", "http://elsewhere.example/news.module"), 200, "not served by"},
        {"another port", one("news", "", "http://127.0.0.1:1/news.module"), 200, "not served by"},
        {"user-info trick", one("news", "", "@elsewhere.example/news.module"), 200, "not served by"},
        {"climbing install path", one("news", "pkg/../../etc/x", ""), 200, "leaves the application storage"},
        {"absolute install path", one("news", "/etc/x", ""), 200, "leaves the application storage"},
        {"id with a slash", one("a/b", "", ""), 200, "is a path"},
        {"id with a backslash", one("a\\b", "", ""), 200, "is a path"},
        {"id that climbs", one("..", "", ""), 200, "is a path"},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        const ReaderOutcome outcome = read(c.body, c.status);
        // A refusal has three signs that belong together: no complete event, an error with its
        // reason, and no descriptions.
        EXPECT_FALSE(outcome.completed);
        EXPECT_TRUE(outcome.error.contains(QString::fromUtf8(c.reason))) << outcome.error.toStdString();
        EXPECT_EQ(outcome.descriptions, nullptr);
    }
}

} // namespace
} // namespace moduletest
