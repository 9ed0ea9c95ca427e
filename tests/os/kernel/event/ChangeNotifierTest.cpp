/*
 * Drives property setters that leave comparing, storing and announcing to ChangeNotifier. Each
 * setter of the sample class passes its field and the new value; the notifier stores a differing
 * value and dispatches an event from the object, and leaves the field alone when the two compare
 * equal. A recorder collects the events so that their number, order and contents can be checked.
 * Loose comparison is the default, and one property asks for the strict kind.
 */
#include "os/kernel/event/ChangeNotifier.h"

#include "os/kernel/data/IDataAware.h"
#include "os/kernel/event/OnDemandEventDispatcher.h"
#include "os/kernel/lang/IModeAware.h"
#include "os/kernel/lang/IOwnerAware.h"
#include "rt/core/Class.h"

#include <gtest/gtest.h>

namespace changenotifiertest {

using os::kernel::event::ChangeNotifier;

// A class written the way every aware property is written.
class Aware : public os::kernel::event::OnDemandEventDispatcher,
              public virtual os::kernel::lang::IModeAware,
              public virtual os::kernel::data::IDataAware,
              public virtual os::kernel::lang::IOwnerAware {
    RT_OBJECT
public:
    QString mode() const override { return m_mode; }
    // The setter assigns nothing itself: the field is handed over for change to write, with the
    // event type to announce.
    void setMode(const QString& mode) override { ChangeNotifier::change(*this, m_mode, mode, MODE_CHANGE); }
    rt::Value data() const override { return m_data; }
    void setData(const rt::Value& data) override { ChangeNotifier::change(*this, m_data, data, DATA_CHANGE); }
    rt::Value owner() const override { return m_owner; }
    void setOwner(const rt::Value& owner) override
    {
        // This variant takes the property's name, not an event type, and sends an
        // rt::PropertyChangeEvent of kind "update".
        ChangeNotifier::propertyChange(*this, m_owner, owner, QStringLiteral("owner"));
    }
    // Strict where a class says so.
    rt::Value strict() const { return m_strict; }
    void setStrict(const rt::Value& value)
    {
        // Strict equality also compares types, so 5 followed by "5" counts as a change here but
        // not for data.
        ChangeNotifier::change(*this, m_strict, value, QStringLiteral("strictChange"),
                               ChangeNotifier::Equality::Strict);
    }

private:
    QString m_mode;
    // The values start as null because a default-made rt::Value is undefined; the first owner
    // change therefore reports null as its old value.
    rt::Value m_data = rt::Value::null();
    rt::Value m_owner = rt::Value::null();
    rt::Value m_strict = rt::Value::null();
};

// Registering the setters lets writeProperty("data", 5) run setData and announce the change like a
// direct call.
RT_DEFINE_CLASS(Aware, "test.changenotifier::Aware", b)
{
    b.base<os::kernel::event::OnDemandEventDispatcher>()
        .implements<os::kernel::lang::IModeAware>()
        .implements<os::kernel::data::IDataAware>()
        .implements<os::kernel::lang::IOwnerAware>()
        .property("mode", &Aware::mode, &Aware::setMode)
        .property("data", &Aware::data, &Aware::setData)
        .property("owner", &Aware::owner, &Aware::setOwner);
}

} // namespace changenotifiertest

namespace {

using changenotifiertest::Aware;

// The listener captures this, so a copied recorder would still append to the events of the
// original. Keep it in place while it is registered.
struct Recorder {
    std::vector<rt::EventPtr> events;
    rt::Listener listener = rt::Listener::function([this](const rt::EventPtr& e) { events.push_back(e); });
};

TEST(ChangeNotifier, TypedChangeEventOnlyOnARealChange)
{
    auto aware = rt::make<Aware>();
    aware->setMode("quiet"); // nobody listens: nothing is built, the value is stored
    EXPECT_EQ(aware->mode(), "quiet");

    // Listening starts after "quiet" was stored, so that change is not recorded but shows up as
    // the old value of the next one.
    Recorder recorder;
    aware->addEventListener("modeChange", recorder.listener);
    aware->addEventListener("dataChange", recorder.listener);
    aware->setMode("edit");
    aware->setMode("edit");
    aware->writeProperty("data", 5);
    aware->setData("5"); // loosely equal: no change
    aware->setData(rt::Value());
    aware->setData(rt::Value::null()); // null and undefined are loosely equal

    // The six calls give three events: "quiet" to "edit", null to 5, and 5 to undefined. The
    // others compare equal to the stored value.
    ASSERT_EQ(recorder.events.size(), 3u);
    const auto mode = std::dynamic_pointer_cast<os::kernel::event::ChangeEvent>(recorder.events[0]);
    ASSERT_TRUE(mode);
    EXPECT_EQ(mode->type(), "modeChange");
    EXPECT_EQ(mode->oldValue.toString(), "quiet");
    EXPECT_EQ(mode->newValue.toString(), "edit");
    EXPECT_EQ(mode->source.objectPtr(), aware.get());
    EXPECT_TRUE(mode->property.isNull());
    EXPECT_EQ(recorder.events[1]->type(), "dataChange");
    EXPECT_EQ(recorder.events[2]->type(), "dataChange") << "5 to undefined is a change";
    // A loosely equal value is not stored either: setting null left the earlier undefined in
    // place.
    EXPECT_TRUE(aware->data().isUndefined());
}

TEST(ChangeNotifier, StrictComparisonAndPropertyChange)
{
    auto aware = rt::make<Aware>();
    Recorder recorder;
    aware->addEventListener("strictChange", recorder.listener);
    aware->addEventListener("propertyChange", recorder.listener);
    aware->setStrict(5);
    aware->setStrict("5");
    aware->setStrict("5");
    // Null to 5 and 5 to "5" are the two changes; the repeated "5" is equal in type and value.
    EXPECT_EQ(recorder.events.size(), 2u);

    recorder.events.clear();
    aware->setOwner("me");
    ASSERT_EQ(recorder.events.size(), 1u);
    const auto change = std::dynamic_pointer_cast<rt::PropertyChangeEvent>(recorder.events[0]);
    ASSERT_TRUE(change);
    EXPECT_EQ(change->kind, "update");
    EXPECT_EQ(change->property.toString(), "owner");
    EXPECT_TRUE(change->oldValue.isNull());
    EXPECT_EQ(change->newValue.toString(), "me");
}

} // namespace
