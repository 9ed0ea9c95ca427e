// The polling monitor on the test clock against the development server:
// one timer whatever the starts, the first call an interval after the last
// start, stop at any time, a new interval at the next start, the action
// swapped or removed, an earlier answer announced at once, a slow answer
// that suppresses the ticks in between, and the arguments each call gets.

#include "qiv/vesk/live/controller/LiveController.h"

#include "../core/view/CoreViewTestSupport.h"
#include "os/ui/action/ServiceAction.h"
#include "rt/core/Array.h"
#include "rt/json/Json.h"

namespace {

using qiv::vesk::live::controller::LiveController;

// A service action that notes the arguments of every call it sends.
class NotingAction : public os::ui::action::ServiceAction {
public:
    explicit NotingAction(const QString& operation) : ServiceAction(QStringLiteral("noting"))
    {
        setOperation(operation);
        setService(rt::Value(QStringLiteral("pollServiceRO")));
    }
    os::ui::rpc::IOperationPtr invoke(const rt::Value& context, const rt::Value& properties) override
    {
        sent << rt::Json::stringify(context);
        return ServiceAction::invoke(context, properties);
    }
    QStringList sent;
};

struct LiveControllerTest : coreviewtest::CoreViewTest {
    std::shared_ptr<LiveController> monitor = rt::make<LiveController>();
    std::shared_ptr<NotingAction> first = std::make_shared<NotingAction>(QStringLiteral("first"));
    std::shared_ptr<NotingAction> second = std::make_shared<NotingAction>(QStringLiteral("second"));
    QStringList heard;

    void SetUp() override
    {
        CoreViewTest::SetUp();
        for (const char* operation : {"first", "second"}) {
            const QString name = QString::fromLatin1(operation);
            server.destinations().add(QStringLiteral("pollServiceRO"), name,
                                      [name](const rt::ValueList& arguments, devserver::Session&) {
                                          return rt::Value(name + QString::number(arguments.size()));
                                      });
        }
        monitor->addEventListener(LiveController::RESULT, rt::Listener::function([this](const rt::EventPtr& event) {
                                      heard << std::dynamic_pointer_cast<rt::DataEvent>(event)->data().toString();
                                  }));
    }
    void TearDown() override
    {
        monitor->stop();
        CoreViewTest::TearDown();
    }
    // Advances the clock and lets every call out be answered.
    void wait(std::int64_t ms)
    {
        clock.advance(ms);
        answered();
    }
    void answered()
    {
        EXPECT_TRUE(waitUntil([&] { return !first->executing() && !second->executing(); }));
    }
};

TEST_F(LiveControllerTest, StartsOnceAnIntervalAfterTheLastStartAndStopsAtAnyTime)
{
    monitor->stop();
    EXPECT_FALSE(monitor->polling()) << "stop on an idle monitor does nothing";
    monitor->setAction(first);
    monitor->setActionContext(rt::Value(rt::Array::of({rt::Value(7)})));
    monitor->start();
    wait(2000);
    monitor->start();
    wait(2999);
    EXPECT_TRUE(first->sent.isEmpty()) << "the second start counts the interval anew";
    wait(1);
    EXPECT_EQ(first->sent, QStringList{"[7]"});
    wait(3000);
    EXPECT_EQ(first->sent.size(), 2) << "one timer: one call an interval";
    EXPECT_EQ(heard, (QStringList{"first1", "first1"}));

    monitor->stop();
    wait(9000);
    EXPECT_EQ(first->sent.size(), 2);
    // A new interval takes effect at the next start, with the same action and arguments.
    monitor->setMonitorInterval(1000);
    wait(0);
    EXPECT_EQ(first->sent.size(), 2);
    monitor->start();
    wait(1000);
    EXPECT_EQ(first->sent.size(), 3);
    EXPECT_EQ(first->sent.back(), "[7]");
}

TEST_F(LiveControllerTest, TheActionCanBeSwappedOrRemovedAndAnEarlierAnswerIsAnnouncedAtOnce)
{
    QStringList changes;
    monitor->addEventListener(
        rt::PropertyChangeEvent::PROPERTY_CHANGE, rt::Listener::function([&](const rt::EventPtr& event) {
            changes << std::dynamic_pointer_cast<rt::PropertyChangeEvent>(event)->property.toString();
        }));
    monitor->setAction(first);
    monitor->start();
    wait(3000);
    ASSERT_EQ(heard, QStringList{"first1"});

    // The second action has answered before: the monitor announces that answer as it takes it.
    second->setContext(rt::Value(rt::Array::create()));
    second->execute();
    answered();
    monitor->setAction(second);
    EXPECT_EQ(heard, (QStringList{"first1", "second0"}));
    wait(3000);
    EXPECT_EQ(second->sent.size(), 2) << "the next tick runs the new action";
    EXPECT_EQ(first->sent.size(), 1);
    first->setContext(rt::Value(rt::Array::create()));
    first->execute();
    answered();
    EXPECT_EQ(heard, (QStringList{"first1", "second0", "second1"})) << "the old action is no longer heard";

    monitor->setAction(nullptr);
    wait(6000);
    EXPECT_EQ(second->sent.size(), 2) << "ticks without an action do nothing";
    EXPECT_EQ(changes, (QStringList{"action", "action", "action"}));
    monitor->setAction(nullptr);
    EXPECT_EQ(changes.size(), 3) << "the same value is no change";
}

TEST_F(LiveControllerTest, ASlowAnswerSuppressesTheTicksInBetween)
{
    monitor->setAction(first);
    monitor->start();
    // The loop does not run: the call stays out for three intervals.
    clock.advance(3000);
    clock.advance(3000);
    clock.advance(3000);
    clock.advance(3000);
    EXPECT_EQ(first->sent.size(), 1);
    answered();
    EXPECT_EQ(heard, QStringList{"first1"});
    wait(3000);
    EXPECT_EQ(first->sent.size(), 2) << "the tick after the answer calls again";
}

TEST_F(LiveControllerTest, EachCallGetsAFreshCopyOfTheArguments)
{
    const struct {
        const char* name;
        rt::Value context;
        QString sent;
    } cases[] = {
        {"unset", rt::Value::null(), "[null]"},
        {"empty", rt::Value(rt::Array::create()), "[]"},
        {"three", rt::Value(rt::Array::of({rt::Value("a"), rt::Value(0), rt::Value::null()})), "[\"a\",0,null]"},
    };
    monitor->setAction(first);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        first->sent.clear();
        monitor->setActionContext(c.context);
        const QString held = rt::Json::stringify(c.context);
        monitor->start();
        for (int tick = 0; tick < 10; ++tick)
            wait(3000);
        monitor->stop();
        ASSERT_EQ(first->sent.size(), 10);
        for (const QString& sent : first->sent)
            EXPECT_EQ(sent, c.sent);
        EXPECT_EQ(rt::Json::stringify(c.context), held) << "the host's array is left as it was";
    }
}

} // namespace
