#include "os/kernel/event/ActionEvent.h"
#include "os/ui/control/ImageEditView.h"
#include "os/ui/media/MediaManager.h"
#include "os/zarn/ZarnTestSupport.h"
#include "os/zarn/person/SavePersonAction.h"
#include "os/zarn/person/view/PersonIcon.h"
#include "os/zarn/person/view/PersonIconSkin.h"
#include "os/zarn/person/view/PersonImageCutView.h"
#include "os/zarn/person/view/PersonImageSelctedView.h"
#include "os/zarn/person/vo/TbPersonVO.h"
#include "rt/amf/ByteArray.h"
#include "rt/core/PlainObject.h"
#include "tk/RenderTestSupport.h"
#include "tk/containers/Group.h"
#include "tk/controls/BusyIndicator.h"
#include "tk/controls/Button.h"
#include "tk/core/Stage.h"
#include "tk/events/MouseEvent.h"
#include "tk/graphics/SolidColor.h"
#include "tk/primitives/BitmapImage.h"
#include "tk/primitives/Rect.h"

#include <QFile>
#include <QImage>
#include <QUrl>

namespace {

using os::zarn::person::view::PersonIcon;
using os::zarn::person::view::PersonIconSkin;
using os::zarn::person::view::PersonImageCutView;
using os::zarn::person::view::PersonImageSelctedView;
using os::zarn::person::vo::TbPersonVO;

// The media manager with the device's camera and gallery replaced: it counts
// the requests; the test answers them with the completion events.
class MediaManagerDouble : public os::ui::media::MediaManager {
public:
    void launchCamera(const QString&) override { ++cameras; }
    void browseGallery() override { ++galleries; }
    // The type is "galleryComplete" or "cameraComplete", matching the request being answered; the
    // file's address travels as the event's data.
    void deliver(const QString& type, const rt::Value& file)
    {
        dispatchEvent(rt::make<os::kernel::event::ActionEvent>(type, file));
    }
    int cameras = 0;
    int galleries = 0;
};

// Adds to the plain test a full-size group for menus and screens to lie in, and small makers for
// persons, pictures and taps.
struct PersonViewsTest : zarntest::ZarnTest {
    // The parent of the menus and crop screens: a view that closes itself loses this parent, which
    // is how the cases tell closed from open.
    std::shared_ptr<tk::Group> cover;

    void SetUp() override
    {
        server.users().setIterations(1000);
        ZarnTest::SetUp();
        cover = rt::make<tk::Group>();
        cover->setPercentWidth(100);
        cover->setPercentHeight(100);
        application->addElement(cover);
        // The picture server is the development server's file server.
        publish(QStringLiteral("<application name=\"vesk\"><file><uploadServerURL>%1</uploadServerURL></file>"
                               "</application>")
                    .arg(server.baseUrl() + devserver::DevServer::FILE_SERVER_PATH));
    }
    // The owner is enough for an avatar, since the record derives its icon path from it.
    static std::shared_ptr<TbPersonVO> person(const QString& owner)
    {
        auto made = rt::make<TbPersonVO>();
        made->setOwner(owner);
        return made;
    }
    // A picture of that size in the storage, by its address.
    QString picture(int width, int height)
    {
        QImage image(width, height, QImage::Format_ARGB32);
        image.fill(QColor(0x33, 0x99, 0xCC));
        // The size is part of the name, so asking twice for the same size gives the same address.
        // The crop case relies on this when it compares against picture(10, 10).
        const QString file = storage.filePath(QStringLiteral("pick_%1x%2.png").arg(width).arg(height));
        image.save(file);
        return QUrl::fromLocalFile(file).toString();
    }
    static void tap(const std::shared_ptr<tk::UIComponent>& target)
    {
        // Sent straight to the component without a pointer position, so layout and overlapping
        // parts play no role in which one is hit.
        target->dispatchEvent(rt::make<tk::MouseEvent>(tk::MouseEvent::CLICK));
    }
};

// Both rows take the same way: the default image first, then a request, then either the picture or
// the broken fallback.
TEST_F(PersonViewsTest, AnAvatarShowsThePersonsPictureOrTheBrokenFallback)
{
    const struct {
        const char* what;
        QString owner;
        bool broken;
    } cases[] = {{"a picture on the server", "alice", false}, {"none there", "nobody", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto icon = rt::make<PersonIcon>();
        application->addElement(icon);
        // The skin is there only after the avatar was added and a frame has run.
        frame();
        const auto skin = std::dynamic_pointer_cast<PersonIconSkin>(icon->skin());
        ASSERT_TRUE(skin);
        EXPECT_TRUE(skin->defaultImageDisplay()->visible());
        icon->setPersonData(rt::toValue(person(c.owner)));
        EXPECT_EQ(icon->remoteURI(), "/vesk/" + c.owner + "/icon/" + c.owner + ".png");
        EXPECT_TRUE(icon->localURI().isEmpty());
        // The default image goes away on success and on failure alike, so one wait serves both
        // rows and brokenShown() then tells them apart.
        ASSERT_TRUE(waitUntil([&] {
            frame();
            return !icon->defaultShown();
        }));
        frame();
        EXPECT_EQ(icon->brokenShown(), c.broken);
        EXPECT_EQ(skin->brokenImageIcon()->visible(), c.broken);
        // Visibility and layout are checked in pairs, because a part that is merely hidden would
        // still take up room.
        EXPECT_EQ(skin->brokenImageIcon()->includeInLayout(), c.broken);
        EXPECT_FALSE(skin->defaultImageDisplay()->visible());
        EXPECT_FALSE(skin->defaultImageDisplay()->includeInLayout()) << "a hidden fallback takes no room";
        EXPECT_EQ(icon->width(), 54) << "the picture does not size the avatar";
        EXPECT_EQ(icon->height(), 54);
        // Removed so that the next row's avatar is alone in the application.
        application->removeElement(icon);
    }
}

// An avatar asks the server only when its person changes or when setImageSource() demands it; null
// counts as no change and keeps the person it has.
TEST_F(PersonViewsTest, TheSamePersonAgainLoadsNothingAndSetImageSourceLoadsAgain)
{
    const auto icon = rt::make<PersonIcon>();
    application->addElement(icon);
    const rt::Value alice = rt::toValue(person(QStringLiteral("alice")));
    // Counted from here, since requests made earlier, such as during set-up, are not the avatar's.
    const int before = server.requestCount();
    icon->setPersonData(alice);
    ASSERT_TRUE(waitUntil([&] {
        frame();
        return !icon->defaultShown();
    }));
    // Leaves time for a surplus request to show before the count is read.
    settle();
    EXPECT_EQ(server.requestCount(), before + 1);
    icon->setPersonData(alice);
    icon->setPersonData(rt::Value::null());
    settle();
    EXPECT_EQ(server.requestCount(), before + 1) << "the same person, then null: no request";
    EXPECT_TRUE(icon->personData().strictEquals(alice));
    // The person and the path are still the same, yet this has to ask again, which brings the
    // count to before + 2.
    icon->setImageSource();
    ASSERT_TRUE(waitUntil([&] {
        frame();
        return server.requestCount() == before + 2;
    }));
}

// The fallback is kept on the avatar until the skin exists and is then handed to both image parts.
TEST_F(PersonViewsTest, AFallbackSetBeforeTheSkinShowsInBothParts)
{
    const auto icon = rt::make<PersonIcon>();
    const rt::Value own(QStringLiteral(":/report/avatar.png"));
    icon->setPersonIcon(own);
    icon->setPersonIcon(rt::Value::null());
    EXPECT_TRUE(icon->borkenClass().strictEquals(own)) << "null leaves the fallback";
    application->addElement(icon);
    frame();
    const auto skin = std::dynamic_pointer_cast<PersonIconSkin>(icon->skin());
    ASSERT_TRUE(skin);
    EXPECT_TRUE(skin->defaultImageDisplay()->source().strictEquals(own));
    EXPECT_TRUE(skin->brokenImageIcon()->source().strictEquals(own));
}

TEST_F(PersonViewsTest, TheAvatarsBackgroundShowsOnlyWithItsStyleAndItsStatesChangeTheLook)
{
    // Unstyled, the background must be hidden and out of the layout; with a colour and an alpha of
    // 0.4 it shows, and its fill takes that alpha.
    for (const bool styled : {false, true}) {
        SCOPED_TRACE(styled);
        const auto icon = rt::make<PersonIcon>();
        if (styled) {
            icon->setStyle(QStringLiteral("backgroundColor"), rt::Value(0xFF0000));
            icon->setStyle(QStringLiteral("backgroundAlpha"), rt::Value(0.4));
        }
        application->addElement(icon);
        frame();
        const auto skin = std::dynamic_pointer_cast<PersonIconSkin>(icon->skin());
        ASSERT_TRUE(skin);
        EXPECT_EQ(skin->background()->visible(), styled);
        EXPECT_EQ(skin->background()->includeInLayout(), styled);
        if (styled)
            EXPECT_DOUBLE_EQ(skin->bgFill()->alpha(), 0.4);
        icon->setEnabled(false);
        frame();
        // The dimming is on the skin, so it covers all the avatar's parts together.
        EXPECT_DOUBLE_EQ(skin->alpha(), 0.5) << "disabled";
        application->removeElement(icon);
    }
}

// Four targets lead to three choices, since the backdrop means the same as cancel.
TEST_F(PersonViewsTest, EachMenuChoiceIsReportedOnceAndClosesTheMenu)
{
    const struct {
        const char* what;
        // A function and not a component, because each row builds its own menu and the part has to
        // be taken from that one.
        std::function<std::shared_ptr<tk::UIComponent>(PersonImageSelctedView&)> target;
        const char* choice;
    } cases[] = {
        {"take a photo", [](PersonImageSelctedView& v) { return v.takePhotoButton(); }, "takePhoto"},
        {"the gallery", [](PersonImageSelctedView& v) { return v.photoSelectedGroup(); }, "openGallery"},
        {"cancel", [](PersonImageSelctedView& v) { return v.cancelGroup(); }, "cancel"},
        {"the backdrop", [](PersonImageSelctedView& v) { return v.backdrop(); }, "cancel"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto menu = rt::make<PersonImageSelctedView>();
        cover->addElement(menu);
        frame();
        QStringList heard;
        menu->addEventListener(QStringLiteral("itemClick"), rt::Listener::function([&](const rt::EventPtr& e) {
                                   const auto action = std::dynamic_pointer_cast<os::kernel::event::ActionEvent>(e);
                                   // An event of another class is noted as "?", so it fails the
                                   // comparison below instead of being read through a null
                                   // pointer.
                                   heard << (action ? action->data().toString() : QStringLiteral("?"));
                               }));
        const auto target = c.target(*menu);
        ASSERT_TRUE(target);
        tap(target);
        // The first tap has already closed the menu; the second must not report the choice again.
        tap(target);
        EXPECT_EQ(heard, QStringList{QString::fromLatin1(c.choice)});
        EXPECT_EQ(menu->parent(), nullptr) << "closed";
    }
}

struct CropTest : PersonViewsTest {
    std::shared_ptr<MediaManagerDouble> media = rt::make<MediaManagerDouble>();
    QStringList heard;
    QByteArray lastPng;

    std::shared_ptr<PersonImageCutView> open(const QString& context, const std::shared_ptr<TbPersonVO>& persons)
    {
        const auto view = rt::make<PersonImageCutView>();
        view->setMediaManager(media);
        view->setContext(rt::Value(context));
        view->setPersons(persons);
        // For alice this is "/alice/alice/". The save is nevertheless expected at
        // /vesk/alice/icon/alice.png, the record's icon path, so this value does not decide where
        // the picture goes.
        view->setPath("/" + persons->owner() + "/" + persons->owner() + "/");
        view->addEventListener(PersonImageCutView::IMAGE_CUTED,
                               rt::Listener::function([this](const rt::EventPtr& e) { heard << e->type(); }));
        cover->addElement(view);
        frame();
        return view;
    }
};

// Follows one picture from the gallery request through delivery, cropping and saving to the
// closing event, with the server's handler keeping the bytes for inspection.
TEST_F(CropTest, APickedPictureIsCroppedAndSavedAsThePersonsIcon)
{
    int saves = 0;
    // Answers in place of the stored person service, so the case sees exactly what the screen
    // sends: the path second and the PNG bytes third.
    server.destinations().add(QStringLiteral("personServiceRO"), QStringLiteral("savePerson"),
                              [&](const rt::ValueList& arguments, devserver::Session&) {
                                  ++saves;
                                  EXPECT_EQ(arguments.at(1).toString(), "/vesk/alice/icon/alice.png");
                                  const auto bytes = arguments.at(2).as<rt::ByteArray>();
                                  EXPECT_TRUE(bytes);
                                  lastPng = bytes ? bytes->data() : QByteArray();
                                  return rt::Value(QStringLiteral("1"));
                              });
    const auto view = open(QStringLiteral("openGallery"), person(QStringLiteral("alice")));
    EXPECT_EQ(media->galleries, 1);
    EXPECT_EQ(media->cameras, 0);
    EXPECT_FALSE(view->visible()) << "hidden until a picture";
    media->deliver(QStringLiteral("galleryComplete"), rt::Value(picture(400, 300)));
    // The screen shows as soon as the event is delivered, while its bitmap may need further
    // frames, hence the wait that follows.
    EXPECT_TRUE(view->visible());
    ASSERT_TRUE(waitUntil([&] {
        frame();
        return !view->imageEditView()->img()->bitmapData().isNull();
    }));
    frame();
    view->confirm();
    // The first save is still under way, so this one must be ignored.
    view->confirm();
    EXPECT_TRUE(view->busyIndicator()->visible());
    ASSERT_TRUE(waitUntil([&] {
        frame();
        return !heard.isEmpty();
    }));
    // Leaves time for a second save to reach the server before the calls are counted.
    settle();
    EXPECT_EQ(saves, 1) << "two quick confirms, one call";
    EXPECT_EQ(heard, QStringList{"imageCuted"});
    EXPECT_FALSE(view->busyIndicator()->visible());
    const QImage saved = QImage::fromData(lastPng, "PNG");
    ASSERT_FALSE(saved.isNull());
    // The saved image has the size of the cut rectangle, rounded to whole pixels, and not that of
    // the 400 by 300 source.
    EXPECT_EQ(saved.width(), qRound(view->cutRect()->width()));
    EXPECT_EQ(saved.height(), qRound(view->cutRect()->height()));
    // A late event of the media manager is not listened to any more.
    media->deliver(QStringLiteral("galleryComplete"), rt::Value(picture(10, 10)));
    // Had the screen still listened, its data would now be this very address.
    EXPECT_NE(view->data().toString(), picture(10, 10));
}

// The first save ends in an exception on the server and the second succeeds, so the same screen
// must recover without being opened again.
TEST_F(CropTest, AFailedSaveShowsTheToastAndASecondConfirmWorks)
{
    int saves = 0;
    server.destinations().add(QStringLiteral("personServiceRO"), QStringLiteral("savePerson"),
                              [&](const rt::ValueList&, devserver::Session&) -> rt::Value {
                                  if (++saves == 1)
                                      throw std::runtime_error("disk full");
                                  return rt::Value(QStringLiteral("1"));
                              });
    const auto view = open(QStringLiteral("takePhoto"), person(QStringLiteral("alice")));
    EXPECT_EQ(media->cameras, 1);
    media->deliver(QStringLiteral("cameraComplete"), rt::Value(picture(300, 400)));
    frame();
    view->confirm();
    ASSERT_TRUE(waitUntil([&] {
        frame();
        // A failed save sends no IMAGE_CUTED, so the notice is the sign to wait for.
        return noticeMessages().contains(PersonImageCutView::SAVE_FAILED);
    }));
    EXPECT_TRUE(heard.isEmpty());
    EXPECT_EQ(view->parent(), cover.get()) << "the screen stays";
    EXPECT_FALSE(view->busyIndicator()->visible());
    // Works only if the failure ended the state in which further confirms are ignored.
    view->confirm();
    ASSERT_TRUE(waitUntil([&] {
        frame();
        return !heard.isEmpty();
    }));
    EXPECT_EQ(saves, 2);
}

TEST_F(CropTest, OtherContextsAskForNothingAndCancelOrRemovalDropThePicture)
{
    // This screen stays open, but it adds nothing to the counts: a context other than the gallery
    // or the camera asks for no picture.
    open(QStringLiteral("other"), person(QStringLiteral("alice")));
    EXPECT_EQ(media->galleries + media->cameras, 0);

    const auto cancelled = open(QStringLiteral("openGallery"), person(QStringLiteral("alice")));
    // Delivered before the tap, so that cancelling has a picture to drop.
    media->deliver(QStringLiteral("galleryComplete"), rt::Value(picture(200, 200)));
    tap(cancelled->lblCancel());
    EXPECT_TRUE(cancelled->data().isNull());
    EXPECT_EQ(cancelled->parent(), nullptr);

    const auto removed = open(QStringLiteral("openGallery"), person(QStringLiteral("alice")));
    // Here the order is reversed: the screen is gone before the pick arrives, so it must never
    // take the picture.
    cover->removeElement(removed);
    media->deliver(QStringLiteral("galleryComplete"), rt::Value(picture(200, 200)));
    EXPECT_TRUE(removed->data().isNull()) << "a late pick after removal";
    EXPECT_FALSE(removed->visible());
}

// --- Looks

const QString GOLDENS = QStringLiteral(VESK_TESTS_SOURCE_DIR "/os/zarn/golden");

// Renders the avatar in three looks, each on a stage of its own.
TEST_F(PersonViewsTest, GoldenAvatarsLoadedBrokenAndDisabled)
{
    const struct {
        const char* name;
        QString owner;
        bool enabled;
    } cases[] = {{"person_icon_loaded", "alice", true},
                 {"person_icon_broken", "nobody", true},
                 {"person_icon_disabled", "alice", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Exactly the avatar's size, 54 by 54, so the image holds nothing else.
        tk::Stage stage(QSizeF(54, 54), 2);
        const auto icon = rt::make<PersonIcon>();
        icon->setEnabled(c.enabled);
        stage.root()->addChild(icon);
        icon->setPersonData(rt::toValue(person(c.owner)));
        // Without this wait the image could still show the default picture, in the broken row as
        // well.
        ASSERT_TRUE(waitUntil([&] {
            frame();
            return !icon->defaultShown();
        }));
        frame();
        tkrender::expectMatchesGoldenIn(GOLDENS, stage.renderToImage(), QString::fromLatin1(c.name));
    }
}

TEST_F(PersonViewsTest, GoldenTheSourceMenuOverAScreenAndTheCropScreenOverAPicture)
{
    // The first pass draws the source menu, the second the crop screen, both over the same page
    // and avatar.
    for (const bool crop : {false, true}) {
        SCOPED_TRACE(crop);
        tk::Stage stage(QSizeF(320, 480), 1);
        const auto screen = rt::make<tk::Group>();
        screen->setPercentWidth(100);
        screen->setPercentHeight(100);
        const auto page = rt::make<tk::Rect>();
        page->setPercentWidth(100);
        page->setPercentHeight(100);
        // An even grey page, so that whatever the menu or the crop screen lets through has a fixed
        // colour beneath it.
        page->setFill(rt::make<tk::SolidColor>(0xF2F2F2));
        screen->addElement(page);
        // No person is set, so there is no picture from the server to wait for.
        const auto avatar = rt::make<PersonIcon>();
        avatar->setLeft(16);
        avatar->setTop(16);
        screen->addElement(avatar);
        stage.root()->addChild(screen);
        std::shared_ptr<PersonImageCutView> view;
        const auto media = rt::make<MediaManagerDouble>();
        // Only the crop pass needs a picture. Nothing is confirmed, so the screen gets no path and
        // no listener.
        if (crop) {
            view = rt::make<PersonImageCutView>();
            view->setMediaManager(media);
            view->setContext(rt::Value(QStringLiteral("openGallery")));
            view->setPersons(person(QStringLiteral("alice")));
            screen->addElement(view);
            frame();
            QImage image(400, 300, QImage::Format_ARGB32);
            image.fill(QColor(0x33, 0x99, 0xCC));
            // Paints squares of 50 pixels like a chessboard: the row at y = 0 starts at x = 0, the
            // row at y = 50 at x = 50. The last square of a shifted row covers 350 to 399 and so
            // ends at the image's edge. The pattern makes a shifted or scaled picture visible,
            // which one even colour would not.
            for (int y = 0; y < 300; y += 50)
                for (int x = (y / 50 % 2) * 50; x < 400; x += 100)
                    for (int dy = 0; dy < 50; ++dy)
                        for (int dx = 0; dx < 50; ++dx)
                            image.setPixelColor(x + dx, y + dy, QColor(0xFF, 0xCC, 0x33));
            const QString file = storage.filePath(QStringLiteral("checks.png"));
            image.save(file);
            media->deliver(QStringLiteral("galleryComplete"), rt::Value(QUrl::fromLocalFile(file).toString()));
            ASSERT_TRUE(waitUntil([&] {
                frame();
                return !view->imageEditView()->img()->bitmapData().isNull();
            }));
        } else {
            screen->addElement(rt::make<PersonImageSelctedView>());
        }
        // The menu pass has run no frame up to here, so its skin and layout come about in these.
        for (int i = 0; i < 3; ++i)
            frame();
        tkrender::expectMatchesGoldenIn(GOLDENS, stage.renderToImage(),
                                        crop ? QStringLiteral("person_crop_screen")
                                             : QStringLiteral("person_source_menu"));
    }
}

} // namespace
