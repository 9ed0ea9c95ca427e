/*
 * Drives the list model, the list controller and the person icon through their public calls, with
 * a development server answering remote calls and serving pictures. A list event travels through
 * the controller to a server handler that notes its arguments. The icon is added to the
 * application and given a frame before its parts are looked up, and its loading result is awaited
 * by running more frames.
 */
#include "os/ui/rpc/Service.h"
#include "os/zarn/ZarnTestSupport.h"
#include "os/zarn/content/ContentList.h"
#include "os/zarn/content/ContentListController.h"
#include "os/zarn/content/ContentListModel.h"
#include "os/zarn/person/PersonIcon.h"
#include "rt/core/PlainObject.h"
#include "rt/events/DataEvent.h"
#include "tk/primitives/BitmapImage.h"

#include <QImage>
#include <QTemporaryDir>
#include <QUrl>

namespace {

using ZarnComponentsTest = zarntest::ZarnTest;

TEST_F(ZarnComponentsTest, TheStandardContentModelMakesItsListWhenReadUnset)
{
    const auto model = rt::make<os::zarn::content::ContentListModel>();
    const auto list = model->contentList();
    ASSERT_TRUE(list);
    // Both reads must give the same pointer: a list made anew on each read would lose whatever the
    // first caller had put in it.
    EXPECT_EQ(model->contentList(), list);
    EXPECT_EQ(list->length(), 0);
}

TEST_F(ZarnComponentsTest, APraiseOfTheListCountsTheItemForTheSignedInUser)
{
    QStringList praised;
    server.destinations().add(QStringLiteral("contentServiceRO"), QStringLiteral("updateAgreeCount"),
                              [&](const rt::ValueList& args, devserver::Session&) {
                                  praised << args.at(0).toString() + u':' + args.at(1).toString();
                                  return rt::Value(true);
                              });
    signInAs(QStringLiteral("alice"));
    const auto list = rt::make<os::zarn::content::ContentList>();
    const auto controller = rt::make<os::zarn::content::ContentListController>(rt::toValue(list));
    controller->setService(rt::make<os::ui::rpc::Service>(QStringLiteral("contentServiceRO")));
    // Sent by hand because this list is not added to the application. The service is set before
    // it, so the controller is complete when the praise event follows.
    list->dispatchEvent(rt::make<rt::Event>(QStringLiteral("creationComplete")));
    list->dispatchEvent(rt::make<rt::DataEvent>(os::zarn::content::ContentListController::PRAISE, false, false,
                                                rt::Value(rt::PlainObject::create({{"id", rt::Value(9)}}))));
    ASSERT_TRUE(waitUntil([&] { return !praised.isEmpty(); }));
    EXPECT_EQ(praised, QStringList{"9:alice"});
}

TEST_F(ZarnComponentsTest, APersonIconShowsItsPictureOrInItsPlaceTheDefaultOrTheBrokenPicture)
{
    // Deletes its files when it goes out of scope, so it is declared outside the loop that loads
    // the picture.
    QTemporaryDir pictures;
    QImage red(8, 8, QImage::Format_ARGB32);
    red.fill(Qt::red);
    const QString file = pictures.filePath(QStringLiteral("alice.png"));
    ASSERT_TRUE(red.save(file));
    const struct {
        const char* what;
        QString icon;
        bool defaultShown;
        bool brokenShown;
    } cases[] = {
        {"a picture that loads", QUrl::fromLocalFile(file).toString(), false, false},
        {"a picture that fails", server.baseUrl() + "/missing.png", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto icon = rt::make<os::zarn::person::PersonIcon>();
        EXPECT_EQ(icon->width(), 54);
        EXPECT_TRUE(icon->smooth());
        application->addElement(icon);
        frame();
        // A part counts as shown only if it exists, is visible and carries the icon's current
        // picture; a part not yet made therefore reads as not shown.
        const auto shown = [&](const char* part) {
            const auto picture = std::dynamic_pointer_cast<tk::BitmapImage>(icon->part(QString::fromLatin1(part)));
            return picture && picture->visible() && picture->source().strictEquals(icon->personIcon());
        };
        EXPECT_TRUE(shown("defaultImageDisplay"));
        EXPECT_FALSE(shown("brokenImageIcon"));
        icon->setPersonData(rt::Value(rt::PlainObject::create({{"icon", rt::Value(c.icon)}})));
        EXPECT_EQ(icon->getPersonIcon(), c.icon);
        // Success and failure both end with the default hidden, so one wait serves both cases;
        // brokenShown() then tells which one happened.
        ASSERT_TRUE(devservertest::waitUntil([&] {
            frame();
            return !icon->defaultShown();
        }));
        EXPECT_EQ(icon->brokenShown(), c.brokenShown);
        EXPECT_EQ(shown("defaultImageDisplay"), c.defaultShown);
        EXPECT_EQ(shown("brokenImageIcon"), c.brokenShown);
        application->removeElement(icon);
    }
}

TEST_F(ZarnComponentsTest, APersonIconsOwnPictureReplacesTheBuiltInOneUntilNoneIsGiven)
{
    const auto icon = rt::make<os::zarn::person::PersonIcon>();
    application->addElement(icon);
    frame();
    const rt::Value builtIn = icon->personIcon();
    ASSERT_FALSE(builtIn.isNullish());
    const rt::Value own(QStringLiteral(":/report/avatar.png"));
    icon->setPersonIcon(own);
    // A null does not bring back the built-in picture: the getter and the default part keep the
    // one set just before.
    icon->setPersonIcon(rt::Value::null());
    EXPECT_TRUE(icon->personIcon().strictEquals(own));
    const auto picture = std::dynamic_pointer_cast<tk::BitmapImage>(icon->part(QStringLiteral("defaultImageDisplay")));
    ASSERT_TRUE(picture);
    EXPECT_TRUE(picture->source().strictEquals(own));
}

} // namespace
