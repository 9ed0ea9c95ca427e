// The chat's avatars against a local picture server: the picture by the
// kind of data, one load per new value, the fallbacks, the square kept, a
// tap opening the person's screen, and the signed-in user's avatar
// reloading when the user's avatar changed.
#include "os/ui/person/view/PersonIcon.h"

#include "devserver/EventLoopWait.h"
#include "os/ui/UiTestSupport.h"
#include "os/ui/application/ApplicationModel.h"
#include "os/ui/application/IApplicationMetamodel.h"
#include "os/ui/collaboration/chat/vo/TbChatMessageVO.h"
#include "os/ui/control/PictureServerSupport.h"
#include "os/ui/mvc/Navigator.h"
#include "os/ui/mvc/XmlApplicationController.h"
#include "os/ui/mvc/view/View.h"
#include "os/ui/person/view/LoggedUserIcon.h"
#include "os/ui/person/vo/TbPersonVO.h"
#include "rt/core/PlainObject.h"
#include "rt/storage/ApplicationStorage.h"
#include "tk/QStringPrinter.h"
#include "tk/core/LayoutManager.h"
#include "tk/display/StageRoot.h"
#include "tk/events/MouseEvent.h"
#include "tk/primitives/BitmapImage.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using os::ui::person::view::LoggedUserIcon;
using os::ui::person::view::PersonIcon;

// Icons find the picture server through the application's metamodel, and a tap reaches the
// navigator through the controller's target view, so SetUp builds that whole chain. Members are
// destroyed in reverse order, which lets the picture server and the storage directory outlive the
// stage and the model.
struct PersonIconTest : uitest::UiTest {
    QTemporaryDir storage;
    uitest::PictureServer pictures;
    std::shared_ptr<os::ui::application::ApplicationModel> model;
    std::shared_ptr<os::ui::mvc::XmlApplicationController> controller;
    tk::StageRootPtr stage = rt::make<tk::StageRoot>();
    std::shared_ptr<os::ui::mvc::Navigator> navigator = rt::make<os::ui::mvc::Navigator>();

    void SetUp() override
    {
        UiTest::SetUp();
        // The storage is pointed at the temporary directory before the model is made, so what the
        // application stores during a test goes there.
        rt::ApplicationStorage::setDirectory(storage.path());
        model = rt::make<os::ui::application::ApplicationModel>();
        controller = rt::make<os::ui::mvc::XmlApplicationController>(rt::Value::null(), rt::toValue(model));
        controller->setName(QStringLiteral("vesk"));
        // The local server's address becomes the upload server of the application, so a relative
        // picture path such as a/60x60.png is requested from it.
        model->applicationMetamodel()->setXML(uitest::xml(
            QStringLiteral(
                "<application name=\"vesk\"><file><uploadServerURL>%1</uploadServerURL></file></application>")
                .arg(pictures.base())));
        stage->setStageSize(360, 640);
        navigator->setWidth(360);
        navigator->setHeight(640);
        stage->addChild(navigator);
        // The navigator is registered under a name first and then chosen as target by that same
        // name.
        controller->setView(rt::Value(QStringLiteral("application")), rt::toValue(navigator));
        controller->setTarget(rt::Value(QStringLiteral("application")));
    }
    void TearDown() override
    {
        // The controller goes while the storage directory is still set; the model and the stage
        // stay until the fixture itself is destroyed.
        controller.reset();
        rt::ApplicationStorage::reset();
        UiTest::TearDown();
    }
    // The icon is put on the stage and laid out before it is returned, so a test gives data to a
    // live component. It stays on the stage for the rest of the test.
    template <class Icon = PersonIcon>
    std::shared_ptr<Icon> icon()
    {
        auto made = rt::make<Icon>();
        stage->addChild(made);
        tk::LayoutManager::getInstance().validateNow();
        return made;
    }
    // Waits until the status is no longer "loading", running the layout on each poll. A failed
    // load ends the wait as well as a good one, so callers check which it was. Call it after the
    // data is set, since an icon that has not begun to load also counts as settled.
    static bool settled(PersonIcon& shown)
    {
        return devservertest::waitUntil([&] {
            tk::LayoutManager::getInstance().validateNow();
            return shown.status() != QStringLiteral("loading");
        });
    }
    // Builds a plain object with the given fields, the untyped kind of data an icon accepts beside
    // the person and message classes.
    static rt::Value record(std::initializer_list<std::pair<QString, rt::Value>> fields)
    {
        auto made = rt::PlainObject::create();
        for (const auto& [key, value] : fields)
            made->set(key, value);
        return rt::Value(made);
    }
    int requests() const { return static_cast<int>(pictures.requests.size()); }
};

TEST_F(PersonIconTest, ThePictureFollowsTheKindOfDataAndLoadsOncePerNewValue)
{
    auto person = rt::make<os::ui::person::vo::TbPersonVO>();
    person->setOwner(QStringLiteral("xiaolin"));
    auto message = rt::make<os::ui::collaboration::chat::vo::TbChatMessageVO>();
    const struct {
        rt::Value data;
        QString remote;
    } cases[] = {
        {rt::toValue(person), QStringLiteral("/vesk/xiaolin/icon/xiaolin.png")},
        {rt::toValue(message), message->getIcon()},
        {record({{QStringLiteral("icon"), rt::Value("a/60x60.png")}}), QStringLiteral("a/60x60.png")},
    };
    for (const auto& c : cases) {
        const auto shown = icon();
        // A local address is set first so that the check below shows the data clearing it, not
        // merely a field that was empty from the start.
        shown->setLocalURI(QStringLiteral("/chat"));
        shown->setPersonData(c.data);
        EXPECT_EQ(shown->remoteURI(), c.remote);
        EXPECT_TRUE(shown->localURI().isEmpty()) << "no local copy for avatars";
    }
    const auto shown = icon();
    const rt::Value data = record({{QStringLiteral("icon"), rt::Value("a/200x100.png")}});
    EXPECT_TRUE(shown->defaultShown()) << "the default shows until the first load ends";
    shown->setPersonData(data);
    ASSERT_TRUE(settled(*shown));
    // Counted only after the first load has ended, so a later request can come only from the
    // repeated calls.
    const int afterFirst = requests();
    shown->setPersonData(data);
    shown->setPersonData(rt::Value::null());
    // There is no condition to wait for when nothing should happen, so this gives an unwanted
    // request time to arrive before the count is compared.
    devservertest::settle();
    EXPECT_EQ(requests(), afterFirst) << "the same value or none loads nothing";
    EXPECT_EQ(shown->status(), QStringLiteral("ready"));
    // The picture is 200 by 100, yet the icon keeps its own 54 by 54 and does not take the
    // picture's proportions.
    EXPECT_EQ(QSizeF(shown->width(), shown->height()), QSizeF(54, 54));
    EXPECT_FALSE(shown->defaultShown());
    EXPECT_FALSE(shown->brokenShown());

    const auto broken = icon();
    broken->setPersonData(record({{QStringLiteral("icon"), rt::Value("missing.png")}}));
    // The failed load ends with the broken picture in place of the default one, so the two are not
    // shown together.
    ASSERT_TRUE(settled(*broken));
    EXPECT_TRUE(broken->brokenShown());
    EXPECT_FALSE(broken->defaultShown());
}

TEST_F(PersonIconTest, ATapOpensTheViewWithThePersonOrARecordOfItsId)
{
    const auto shown = icon();
    shown->setPersonData(record({{QStringLiteral("icon"), rt::Value("a/54x54.png")},
                                 {QStringLiteral("client"), rt::Value("no-such-contact")}}));
    // The icon has data but no view yet, so the tap has nothing to open and the navigator stays
    // without a selection.
    shown->dispatchEvent(rt::make<tk::MouseEvent>(tk::MouseEvent::CLICK));
    tk::LayoutManager::getInstance().validateNow();
    EXPECT_TRUE(navigator->selectedView().isNullish()) << "no view, nothing opens";

    const auto page = rt::make<os::ui::mvc::view::View>();
    shown->setView(rt::toValue(page));
    // Names the field of the data that holds the person's id. The record has "client" set to
    // "no-such-contact", which matches no contact, so the tap passes on a new record whose id is
    // that text.
    shown->setPersonInfoField(QStringLiteral("client"));
    EXPECT_EQ(shown->tappedPerson().get(QStringLiteral("id")).toString(), "no-such-contact");
    shown->dispatchEvent(rt::make<tk::MouseEvent>(tk::MouseEvent::CLICK));
    // The navigator's selection may take more than one layout pass, so it is polled and not read
    // straight after the tap.
    ASSERT_TRUE(devservertest::waitUntil([&] {
        tk::LayoutManager::getInstance().validateNow();
        return !navigator->selectedView().isNullish();
    }));
    EXPECT_EQ(navigator->selectedView().as<os::ui::mvc::view::View>(), page);
    // The opened view receives the person as its data, the same id that tappedPerson gave above.
    EXPECT_EQ(page->readProperty(QStringLiteral("data")).get(QStringLiteral("id")).toString(), "no-such-contact");
}

TEST_F(PersonIconTest, TheUsersAvatarChangeReloadsOnlyTheUsersIcons)
{
    const rt::Value data = record({{QStringLiteral("icon"), rt::Value("me/54x54.png")}});
    const auto mine = icon<LoggedUserIcon>();
    const auto other = icon();
    mine->setPersonData(data);
    other->setPersonData(record({{QStringLiteral("icon"), rt::Value("you/54x54.png")}}));
    // Both first loads must be over before the event, so that each picture has been asked for once
    // and a further request can be told apart.
    ASSERT_TRUE(settled(*mine) && settled(*other));
    // The event is sent through the controller and not to an icon, so the user's icon has to be
    // listening there.
    controller->dispatchEvent(rt::makeEvent(LoggedUserIcon::USER_ICON_CHANGED));
    ASSERT_TRUE(devservertest::waitUntil([&] {
        tk::LayoutManager::getInstance().validateNow();
        // One request from the first load and one from the reload make two.
        return pictures.count("me/54x54.png") == 2;
    }));
    // The other icon gets time to make a wrong second request; its count must still be the one
    // from its first load.
    devservertest::settle();
    EXPECT_EQ(pictures.count("you/54x54.png"), 1);
}

} // namespace
