/*
 * Checks what three picture components show before and after a load, with pictures served by the
 * fixture's development server. The user icon joins the file server's URL and the person data into
 * an address, and its skin shows the default avatar according to how the load goes. The avatar
 * button's test follows a tap through the application and security controllers, first to the login
 * view and, once a person is set, to the user centre. Loads and sign-ins finish later than the
 * calls that start them, so the tests wait for a condition before they check the outcome.
 */
#include "os/ui/control/Icon.h"
#include "os/ui/security/SecurityManager.h"
#include "os/zarn/person/view/PersonIcon.h"
#include "qiv/vesk/VeskTestSupport.h"
#include "qiv/vesk/components/InformationIcon.h"
#include "qiv/vesk/components/RadiuPersonIcon.h"
#include "qiv/vesk/controller/VeskApplicationController.h"
#include "qiv/vesk/controller/VeskSecurityController.h"
#include "qiv/vesk/core/view/UserIcon.h"
#include "qiv/vesk/core/view/UserIconSkin.h"
#include "qiv/vesk/usercenter/view/UserCenterView.h"
#include "rt/core/Class.h"
#include "tk/RenderTestSupport.h"
#include "tk/core/Stage.h"
#include "tk/primitives/BitmapImage.h"

namespace {

using qiv::vesk::components::InformationIcon;
using qiv::vesk::components::RadiuPersonIcon;
using qiv::vesk::controller::VeskApplicationController;
using qiv::vesk::core::view::UserIcon;
using qiv::vesk::core::view::UserIconSkin;

using IconsTest = veskest::VeskTest;

TEST_F(IconsTest, AUserIconLoadsThePathItIsGivenAndShowsTheDefaultAvatarUntilAndUnlessItLoads)
{
    const QString files = server.baseUrl() + devserver::DevServer::FILE_SERVER_PATH;
    // One address the server can answer and one it cannot; "broken" is the outcome expected of the
    // load, and it also decides whether the default avatar stays visible at the end.
    const struct {
        const char* what;
        QString address;
        bool broken;
    } cases[] = {
        {"a picture", "vesk/alice/icon/alice.png", false},
        {"a missing picture", "missing.png", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto icon = rt::make<UserIcon>();
        // The file server is set before the person data, because the icon's source is built from
        // both: for "missing.png" it is the server's file address, a slash and "missing.png".
        icon->setFileServerURL(files);
        application->addElement(icon);
        frame();
        const auto skin = std::dynamic_pointer_cast<UserIconSkin>(icon->skin());
        ASSERT_TRUE(skin);
        EXPECT_TRUE(skin->defaultImageDisplay()->visible()) << "before any data";
        EXPECT_FALSE(skin->defaultImageDisplay()->image().isNull()) << "the default report avatar";
        const QString& address = c.address;
        icon->setPersonData(rt::Value(address));
        EXPECT_EQ(icon->getPersonIcon(), address) << "the data is the path";
        EXPECT_EQ(icon->source().toString(), files + u'/' + address) << "under the file server";
        // Each poll runs a frame, so the icon can move on while the answer is on its way; the wait
        // ends on the status that this case expects.
        ASSERT_TRUE(waitUntil([&] {
            frame();
            return icon->status() == (c.broken ? "invalid" : "ready");
        }));
        // One more frame after the status has changed, before the skin's look is checked.
        frame();
        EXPECT_EQ(icon->brokenShown(), c.broken);
        EXPECT_EQ(skin->defaultImageDisplay()->visible(), c.broken);
        // The icon leaves the application so that the next case starts with a single, fresh one.
        application->removeElement(icon);
    }
}

TEST_F(IconsTest, AnInformationIconShowsItsSourceOverTheDefaultBackground)
{
    const auto icon = rt::make<InformationIcon>();
    icon->setWidth(120);
    icon->setHeight(80);
    application->addElement(icon);
    frame();
    ASSERT_TRUE(icon->background());
    EXPECT_FALSE(icon->background()->image().isNull());
    EXPECT_EQ(icon->getChildIndex(icon->icon()), icon->getChildIndex(icon->background()) + 1) << "above it";
    // No source has been set yet, so there must be no picture; this makes the check for a loaded
    // one further down meaningful.
    EXPECT_TRUE(icon->icon()->bitmapData().isNull());

    QStringList changes;
    icon->addEventListener(QStringLiteral("propertyChange"),
                           rt::Listener::function([&](const rt::EventPtr& e) { changes << e->type(); }));
    icon->setSource(rt::Value(UserIcon::DEFAULT_AVATAR));
    // Setting the same source again must stay silent, which is why two assignments count as one
    // change below.
    icon->setSource(rt::Value(UserIcon::DEFAULT_AVATAR));
    frame();
    EXPECT_EQ(changes.size(), 1) << "announced on a change only";
    EXPECT_EQ(icon->icon()->source().toString(), UserIcon::DEFAULT_AVATAR);
    EXPECT_FALSE(icon->icon()->bitmapData().isNull()) << "the host reads the loaded picture";
    // The picture is stretched to the width of the component, 120, whatever its own size.
    EXPECT_EQ(icon->icon()->width(), 120);
}

TEST_F(IconsTest, ATapOnTheAvatarButtonGoesThroughTheLoginGate)
{
    const auto app = VeskApplicationController::getInstance();
    const auto button = rt::make<RadiuPersonIcon>();
    button->setWidth(60);
    button->setHeight(60);
    // Over the application, whose content the opened views replace.
    stage->addChild(button);
    frame();
    ASSERT_TRUE(button->personIcon());
    ASSERT_EQ(button->numChildren(), 2);
    EXPECT_EQ(button->getChildAt(1), button->personIcon()) << "above the inner group";
    EXPECT_FALSE(button->maskVisible());

    // Signed out: the login view, and after the sign-in the home screen (when the app has one).
    signInAs(QStringLiteral("alice"));
    // The centre of the 60 x 60 button, which sits at the stage's origin.
    tap(30, 30);
    const auto loginView = app->securityController()->loginView().as<tk::DisplayObject>();
    ASSERT_TRUE(loginView);
    EXPECT_TRUE(loginView->parent());
    // The home screen's class is looked up by name and may not be registered. The view to open
    // after the sign-in is then expected to be null instead of the class.
    const rt::Class* home = rt::ClassRegistry::instance().find(RadiuPersonIcon::HOME_VIEW);
    EXPECT_TRUE(app->securityController()->viewAfterLogin().strictEquals(home ? home->value() : rt::Value::null()));
    // Stands in for the login view's own report of a result; the person is fetched from the server
    // afterwards, hence the wait.
    app->securityController()->loginHandler();
    ASSERT_TRUE(waitUntil([&] { return !app->userPerson().isNullish(); }));
    settle();
    EXPECT_FALSE(loginView->parent());

    // Signed in: the user centre (the push question taken away first).
    for (const auto& popUp : tk::PopUpManager::getInstance().popUps())
        tk::PopUpManager::getInstance().removePopUp(popUp);
    tap(30, 30);
    ASSERT_GT(application->numElements(), 0);
    // The last element is the topmost one, so this is the view that the tap has just opened.
    const auto top = application->getElementAt(application->numElements() - 1);
    EXPECT_TRUE(std::dynamic_pointer_cast<qiv::vesk::usercenter::view::UserCenterView>(top));
}

TEST_F(IconsTest, GoldenAUserIconAfterALoadError)
{
    // A stage of its own, which hides the fixture's stage of the same name in this test, so that
    // the image holds the icon and nothing else.
    tk::Stage stage(QSizeF(54, 54), 2);
    const auto icon = rt::make<UserIcon>();
    stage.root()->addChild(icon);
    icon->setFileServerURL(server.baseUrl() + devserver::DevServer::FILE_SERVER_PATH);
    icon->setPersonData(rt::Value(QStringLiteral("missing.png")));
    // The picture must be taken after the load has failed, since the golden image shows the state
    // after the error.
    ASSERT_TRUE(waitUntil([&] {
        frame();
        return icon->brokenShown();
    }));
    tkrender::expectMatchesGoldenIn(QStringLiteral(VESK_TESTS_SOURCE_DIR "/qiv/vesk/golden"), stage.renderToImage(),
                                    QStringLiteral("user_icon_load_error"));
}

} // namespace
