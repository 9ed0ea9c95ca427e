// The status protocol of the contexts, their delegates and the default
// extension's contexts by operating system.
#include "os/device/extension/NativeExtensionContext.h"

#include "ExtensionTestSupport.h"
#include "os/device/extension/NativeExtensionManager.h"
#include "os/kernel/event/FaultEvent.h"
#include "rt/core/Error.h"
#include "rt/events/DataEvent.h"
#include "rt/json/Json.h"
#include "rt/log/LogCapture.h"

namespace {

using extensiontest::RecordingDelegate;
using os::device::extension::NativeExtensionContext;

// Makes one context for the extension "x.y" of type "t" over a recording delegate, and writes what
// its listeners hear into `heard` as lines of text.
struct NativeExtensionContextTest : devicetest::DeviceTest {
    void SetUp() override
    {
        DeviceTest::SetUp();
        runOn(kerneltest::platform("linux"));
        loadContext();
        // The factory key is the extension's name followed by the platform's, so "x.y" on linux
        // looks up "x.y.linux". It must be in the map before the context is made on the next line.
        extensiontest::useRecordingDelegates({QStringLiteral("x.y.linux")});
        context = rt::make<NativeExtensionContext>(QStringLiteral("x.y"), QStringLiteral("t"));
        delegate = RecordingDelegate::last();
        // "Event" is listened for as well as "event", so that a status code dispatched by mistake
        // as an event type would show up in `heard`.
        for (const char* type : {"log", "fault", "response", "Event", "event", "status"})
            context->addEventListener(QString::fromLatin1(type), rt::Listener::function([this](const rt::EventPtr& e) {
                                          const auto data = std::dynamic_pointer_cast<rt::DataEvent>(e);
                                          // A line is the type, a space and the data as JSON, such
                                          // as 'log "disk full"'. Events without data, such as raw
                                          // statuses, end after the space.
                                          heard << e->type() + u' ' +
                                                       (data ? rt::Json::stringify(data->data()) : QString());
                                      }));
    }
    std::shared_ptr<NativeExtensionContext> context;
    // Borrowed from the context, which holds the delegate; a test that changes delegates must keep
    // the old one alive itself.
    RecordingDelegate* delegate = nullptr;
    QStringList heard;
};

TEST_F(NativeExtensionContextTest, TheDelegateIsMadeForTheKeyAndInitialisedWithTheContext)
{
    ASSERT_TRUE(delegate);
    EXPECT_EQ(context->delegate().get(), static_cast<os::kernel::extension::IExtensionContext*>(delegate));
    EXPECT_EQ(delegate->extension(), "x.y");
    EXPECT_EQ(delegate->type(), "t");
    EXPECT_EQ(delegate->calls, QStringList{"initialize"});
    delegate->answer(QStringLiteral("sum"), rt::Value(3));
    EXPECT_EQ(context->call(QStringLiteral("sum"), {1, QStringLiteral("b")}).toInt(), 3);
    EXPECT_EQ(delegate->calls.last(), "sum(1,b)");
    context->setExtensionContext(rt::Value(QStringLiteral("runtime")));
    EXPECT_EQ(context->extensionContext().toString(), "runtime");
}

TEST_F(NativeExtensionContextTest, StatusesBecomeEventsInTheirOrderAndCodesCompareExactly)
{
    rt::LogCapture log;
    delegate->status(QStringLiteral("log"), QStringLiteral("disk full"));
    delegate->status(QStringLiteral("fault"), QStringLiteral("no space"));
    // Differs from the next status in the capital letter of its code, and must lead to no event.
    delegate->status(QStringLiteral("Event"), QStringLiteral("{\"event\":\"response\",\"data\":{}}"));
    delegate->status(QStringLiteral("event"),
                     QStringLiteral("{\"event\":\"response\",\"data\":{\"code\":\"SECRET-9\"}}"));
    // Cut-off JSON and, on the next line, JSON without an event name: both are dropped with a log
    // message and don't throw out of the dispatch.
    delegate->status(QStringLiteral("event"), QStringLiteral("{\"event\": \"respon"));
    delegate->status(QStringLiteral("event"), QStringLiteral("{\"data\":\"SECRET-8\"}"));
    delegate->status(QStringLiteral("other"), QStringLiteral("x"));
    // The raw statuses reach listeners of "status" too (the delegate's own events).
    heard.removeIf([](const QString& line) { return line.startsWith(QStringLiteral("status")); });
    // Seven statuses give three events. A log carries its text as the data, a fault wraps code and
    // level in an object, and an event passes on its inner data under its inner name.
    EXPECT_EQ(heard, (QStringList{"log \"disk full\"", "fault {\"code\":\"fault\",\"level\":\"no space\"}",
                                  "response {\"code\":\"SECRET-9\"}"}));
    // The last status is kept even when its code is unknown and no event came of it.
    EXPECT_EQ(context->lastStatus()->code(), "other");
    // No line shows a level; the trace names the code and the event.
    EXPECT_TRUE(log.traces().join(u'\n').contains(QStringLiteral("x.y/t status event response")));
    // Levels may hold private data, so the marked texts sent above must appear in neither messages
    // nor traces. The failing line is printed to show where one got out.
    for (const QString& line : log.messages() + log.traces())
        EXPECT_FALSE(line.contains(QStringLiteral("SECRET")) || line.contains(QStringLiteral("disk full")))
            << line.toStdString();
    // One message for the cut-off JSON and one for the JSON without "event".
    EXPECT_EQ(log.messages().filter(QStringLiteral("without an event name")).size(), 2);
}

TEST_F(NativeExtensionContextTest, StatusesAreRelayedOnlyBetweenInitializeAndFinalize)
{
    context->finalize();
    EXPECT_EQ(delegate->calls.last(), "finalize");
    delegate->status(QStringLiteral("log"), QStringLiteral("after"));
    // From here the delegate sends a status from within its own initialize, before the context has
    // begun to relay.
    delegate->statusInsideInitialize = true;
    context->initialize(rt::Value(QStringLiteral("d")));
    EXPECT_EQ(delegate->initializedWith.toString(), "d");
    delegate->status(QStringLiteral("log"), QStringLiteral("now"));
    heard.removeIf([](const QString& line) { return line.startsWith(QStringLiteral("status")); });
    // Three log statuses were sent: after finalize, inside initialize and after initialize. Just
    // the last is relayed, so relaying starts once the delegate's initialize has returned.
    EXPECT_EQ(heard, QStringList{"log \"now\""});
}

TEST_F(NativeExtensionContextTest, AnotherDelegateTakesTheListenersAndTheRelaying)
{
    const auto next = rt::make<RecordingDelegate>();
    // Keeps the first delegate alive after the change; without it the raw `delegate` pointer used
    // below could dangle.
    const auto old = context->delegate();
    context->setDelegate(next);
    // The new delegate was made without a name or type; the context hands over its own when it is
    // set.
    EXPECT_EQ(next->extension(), "x.y");
    EXPECT_EQ(next->type(), "t");
    delegate->status(QStringLiteral("log"), QStringLiteral("old"));
    next->status(QStringLiteral("log"), QStringLiteral("new"));
    // An event that is not a status and comes straight from the delegate reaches the context's
    // listeners too, so these are moved to the new delegate along with the relaying.
    next->dispatchEvent(rt::make<rt::DataEvent>(QStringLiteral("response"), false, false, rt::Value(1)));
    heard.removeIf([](const QString& line) { return line.startsWith(QStringLiteral("status")); });
    EXPECT_EQ(heard, (QStringList{"log \"new\"", "response 1"}));
    // The old delegate must be left with no listeners, or events from it would still reach those
    // of the context.
    EXPECT_FALSE(delegate->hasEventListener(QStringLiteral("log")));
}

// Which context the default extension makes for a name on each system.
struct ContextsByOsTest : devicetest::DeviceTest {};

TEST_F(ContextsByOsTest, EachSystemMakesItsOwnContexts)
{
    const QStringList names = {"system",       "contact", "battery", "toast", "sensor",
                               "notification", "windows", "sns",     "media", "ngn"};
    // Each list runs in the order of `names`, and an empty string means that no context is made.
    // On ios, for example, the tenth name, "ngn", gives NgnContext while the third, "battery",
    // gives none.
    const struct {
        const char* os;
        QStringList classes;
    } cases[] = {
        {"linux",
         {"SystemContext", "ContactContext", "BatteryContext", "ToastContext", "SensorContext", "NotificationContext",
          "WindowsContext", "", "", "NgnContext"}},
        {"android",
         {"SystemContext", "ContactContext", "BatteryContext", "ToastContext", "SensorContext", "NotificationContext",
          "", "", "", ""}},
        {"ios", {"SystemContext", "ContactContext", "", "", "", "", "", "", "", "NgnContext"}},
        {"windows", {"SystemContext", "ContactContext", "", "", "", "", "WindowsContext", "", "", ""}},
    };
    for (const auto& c : cases) {
        // Drops the manager and the contexts of the system before; their cached contexts would
        // otherwise answer for the next one. The platform is set before loading, as the context is
        // loaded for it.
        rt::Singletons::resetAll();
        runOn(kerneltest::platform(c.os));
        loadContext();
        // Linux runs on its shipped delegates; the others' live outside the program.
        if (QLatin1String(c.os) != QLatin1String("linux"))
            extensiontest::useRecordingDelegates({QStringLiteral("os.device.extension.system.") + c.os,
                                                  QStringLiteral("os.device.extension.message.") + c.os,
                                                  QStringLiteral("os.device.extension.ngn.") + c.os,
                                                  QStringLiteral("os.device.extension.") + c.os});
        const auto manager = os::kernel::Kernel::extensionManager();
        for (int i = 0; i < names.size(); ++i) {
            const auto context = manager->getContext(names[i]);
            // A name with no context gives an empty string, which matches the empty entries in the
            // table.
            const QString made =
                context ? std::dynamic_pointer_cast<rt::Object>(context)->qualifiedClassName() : QString();
            // Takes the part after the last "::", so the table can use short names;
            // "a::b::ToastContext" becomes "ToastContext".
            EXPECT_EQ(made.section(QStringLiteral("::"), -1), c.classes[i]) << c.os << " " << names[i].toStdString();
            if (context)
                EXPECT_EQ(manager->getContext(names[i]), context) << "cached";
        }
    }
}

TEST_F(ContextsByOsTest, WithoutADelegateNothingIsMadeOrCached)
{
    // No recording delegates are installed, so on android the factory has none to make for the
    // battery.
    runOn(kerneltest::platform("android"));
    loadContext();
    const auto manager = os::kernel::Kernel::extensionManager();
    EXPECT_THROW(manager->getContext(QStringLiteral("battery")), rt::Error);
    // The second request throws as the first did; a half-made context left in the cache would have
    // been returned instead.
    EXPECT_THROW(manager->getContext(QStringLiteral("battery")), rt::Error) << "tried again, failing alike";
}

} // namespace
