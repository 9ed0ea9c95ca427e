/*
 * Checks how the application model settles its profile, when it announces changes, and how it
 * shares one XML tree with its metamodel. Each test builds a fresh model and reads results back
 * through the metamodel the model made for itself. A profile set on the model reaches the
 * metamodel too, but XML given to the metamodel can override or clear that copy without touching
 * the model's own value. Event checks register their listener before the first setter, since they
 * compare the whole list of events.
 */
#include "os/ui/application/ApplicationModel.h"

#include "os/kernel/core/Core.h"
#include "os/kernel/data/Data.h"
#include "os/kernel/event/ChangeEvent.h"
#include "os/kernel/lang/Bindable.h"
#include "os/ui/UiTestSupport.h"
#include "os/ui/application/ApplicationMetamodel.h"
#include "rt/core/PlainObject.h"

namespace {

using os::kernel::core::Core;
using os::kernel::event::ChangeEvent;
using os::ui::application::ApplicationMetamodel;
using os::ui::application::ApplicationModel;
using uitest::xml;

struct ApplicationModelTest : uitest::UiTest {};

TEST_F(ApplicationModelTest, ProfilePrefersTheMetamodelsOwnThenTheLastSetThenTheRuntimes)
{
    const auto model = rt::make<ApplicationModel>();
    const auto metamodel = model->applicationMetamodel();
    ASSERT_TRUE(metamodel);
    // Nothing has set a profile yet, so the answer falls through to the runtime's.
    EXPECT_EQ(model->profile(), Core::profile());

    std::vector<std::pair<QString, QString>> changes;
    rt::Listener listener = rt::Listener::function([&changes](const rt::EventPtr& event) {
        const auto change = std::static_pointer_cast<ChangeEvent>(event);
        changes.emplace_back(change->oldValue.toString(), change->newValue.toString());
    });
    model->addEventListener(ApplicationModel::PROFILE_CHANGE, listener);
    model->setProfile(QStringLiteral("mobile"));
    // The second call repeats the value, so the list must still hold a single change afterwards.
    model->setProfile(QStringLiteral("mobile"));
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].second, "mobile");
    EXPECT_EQ(metamodel->profile(), "mobile");

    // An element without a profile clears the metamodel's; the model keeps the one set.
    metamodel->setXML(xml(QStringLiteral("<application name=\"vesk\"/>")));
    EXPECT_TRUE(metamodel->profile().isEmpty());
    EXPECT_EQ(model->profile(), "mobile");
    metamodel->setXML(xml(QStringLiteral("<application profile=\"pad\"/>")));
    // The element's "pad" wins over the "mobile" set earlier; once an element without a profile
    // follows, "mobile" shows through again.
    EXPECT_EQ(model->profile(), "pad");
    metamodel->setXML(xml(QStringLiteral("<application/>")));
    EXPECT_EQ(model->profile(), "mobile");
}

TEST_F(ApplicationModelTest, VersionAndPrincipalAnnounceOnlyChanges)
{
    const auto model = rt::make<ApplicationModel>();
    uitest::EventLog events(*model, {"versionChange", "principalChange"});
    const rt::Value user = rt::toValue(rt::PlainObject::create({{QStringLiteral("name"), rt::Value("u")}}));
    model->setVersion(QStringLiteral("4.0.3"));
    model->setVersion(QStringLiteral("4.0.3"));
    model->setPrincipal(user);
    model->setPrincipal(user);
    // A new empty object differs from the user set before, so it counts as a second principal
    // change, while the repeated user above counted for nothing.
    model->setPrincipal(rt::toValue(rt::PlainObject::create()));
    EXPECT_EQ(events.lines, (QStringList{"versionChange", "principalChange", "principalChange"}));
}

TEST_F(ApplicationModelTest, MakesItsPartsAndKeepsTheApplicationElementInsideView)
{
    const auto model = rt::make<ApplicationModel>();
    EXPECT_TRUE(model->metamodel().as<ApplicationMetamodel>());
    EXPECT_TRUE(model->data().as<os::kernel::data::Data>());
    EXPECT_TRUE(model->context().as<os::kernel::lang::Bindable>());

    model->setXML(xml(QStringLiteral("<model><view><application name=\"vesk\" version=\"4.0.5\">"
                                     "<upgrade><update os=\"android\"/></upgrade></application></view></model>")));
    EXPECT_EQ(model->applicationMetamodel()->version(), "4.0.5");
    // The path starts below the root model element, and finding the upgrade child shows that the
    // application element kept its nested content.
    const rt::XmlPtr element = model->getXML()->firstChild({QStringLiteral("view"), QStringLiteral("application")});
    ASSERT_TRUE(element);
    EXPECT_TRUE(element->firstChild(QStringLiteral("upgrade")));

    // Another kind of metamodel is no application metamodel.
    model->setMetamodel(rt::toValue(rt::make<os::ui::mvc::model::Metamodel>()));
    EXPECT_FALSE(model->applicationMetamodel());
}

} // namespace
