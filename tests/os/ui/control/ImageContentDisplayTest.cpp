// The remote picture with its local copy, against a local HTTP server: the
// size rule, the copy written once and read after, a damaged copy falling
// back to the network once, copies belonging to their address and staying
// inside the storage, and the full-screen view it opens.

#include "os/ui/control/ImageContentDisplay.h"

#include "devserver/EventLoopWait.h"
#include "devserver/HttpServer.h"
#include "os/ui/Surface.h"
#include "os/ui/UiTestSupport.h"
#include "os/ui/application/ApplicationModel.h"
#include "os/ui/application/IApplicationMetamodel.h"
#include "os/ui/control/ImageContentDisplaySkin.h"
#include "os/ui/control/ImageView.h"
#include "os/ui/control/PictureServerSupport.h"
#include "os/ui/control/file/controller/FileManager.h"
#include "os/ui/mvc/ApplicationController.h"
#include "os/ui/mvc/Navigator.h"
#include "os/ui/mvc/ViewManager.h"
#include "rt/log/LogCapture.h"
#include "rt/storage/ApplicationStorage.h"
#include "rt/storage/File.h"
#include "tk/RenderTestSupport.h"
#include "tk/controls/BusyIndicator.h"
#include "tk/core/LayoutManager.h"
#include "tk/core/Stage.h"
#include "tk/display/StageRoot.h"
#include "tk/text/Fonts.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using os::ui::control::ImageContentDisplay;
using os::ui::control::ImageView;
using os::ui::control::file::controller::FileManager;

namespace {

using uitest::PictureServer;
using uitest::png;

struct ImageContentDisplayTest : uitest::UiTest {
    QTemporaryDir storage;
    PictureServer pictures;
    std::shared_ptr<os::ui::application::ApplicationModel> model;
    std::shared_ptr<os::ui::mvc::ApplicationController> controller;
    tk::StageRootPtr stage = rt::make<tk::StageRoot>();
    std::shared_ptr<os::ui::mvc::Navigator> navigator = rt::make<os::ui::mvc::Navigator>();

    void SetUp() override
    {
        UiTest::SetUp();
        rt::ApplicationStorage::setDirectory(storage.path());
        model = rt::make<os::ui::application::ApplicationModel>();
        controller = rt::make<os::ui::mvc::ApplicationController>(rt::Value::null(), rt::toValue(model));
        controller->setName(QStringLiteral("vesk"));
        controller->setDomain(QStringLiteral("d"));
        stage->setStageSize(360, 640);
        navigator->setWidth(360);
        navigator->setHeight(640);
        stage->addChild(navigator);
        controller->setView(rt::Value(QStringLiteral("application")), rt::toValue(navigator));
        controller->setTarget(rt::Value(QStringLiteral("application")));
    }
    void TearDown() override
    {
        controller.reset();
        rt::ApplicationStorage::reset();
        UiTest::TearDown();
    }
    static void validate() { tk::LayoutManager::getInstance().validateNow(); }

    std::shared_ptr<ImageContentDisplay> display(const QString& remote, const QString& local = QStringLiteral("/pics"))
    {
        auto shown = rt::make<ImageContentDisplay>();
        shown->setFileServerURL(pictures.base());
        shown->setUserDirectory(rt::Value(QStringLiteral("/app/dom/u1")));
        shown->setLocalURI(local);
        shown->setRemoteURI(remote);
        stage->addChild(shown);
        validate();
        return shown;
    }
    // Shows the picture and runs the loop until it has loaded or failed and
    // every request for it was answered.
    static bool show(
        ImageContentDisplay& shown, const std::function<bool()>& also = [] { return true; })
    {
        shown.setImageSource();
        return devservertest::waitUntil([&] {
            validate();
            return shown.status() != QStringLiteral("loading") && also();
        });
    }
    QString stored(const QString& path) const { return QDir(storage.path()).absoluteFilePath(path); }
    static QSizeF size(const tk::UIComponent& c) { return {c.width(), c.height()}; }
    QString openedAddress() const
    {
        const auto view = navigator->selectedView().as<ImageView>();
        return view ? view->imageItem().get(QStringLiteral("url")).toString() : QStringLiteral("(none)");
    }
};

TEST_F(ImageContentDisplayTest, AWidePictureIsMadeWideAndATallOrSquareOneNarrowThenTheBusyIndicatorGoes)
{
    const struct {
        const char* remote;
        QSizeF size;
    } cases[] = {{"400x300.png", {160, 120}}, {"300x400.png", {70, 120}}, {"300x300.png", {70, 120}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.remote);
        const auto shown = display(QString::fromLatin1(c.remote), QString());
        ASSERT_TRUE(shown->busyIndicator());
        EXPECT_TRUE(shown->busyIndicator()->visible());
        ASSERT_TRUE(show(*shown));
        EXPECT_EQ(shown->status(), QStringLiteral("ready"));
        EXPECT_EQ(size(*shown), c.size);
        EXPECT_FALSE(shown->busyIndicator()->visible());
        EXPECT_FALSE(shown->busyIndicator()->includeInLayout());
    }
    // No picture data at all counts as tall.
    const auto empty = display(QStringLiteral("none"), QString());
    empty->dispatchEvent(rt::makeEvent<rt::Event>(rt::Event::COMPLETE));
    EXPECT_EQ(size(*empty), QSizeF(70, 120));
}

TEST_F(ImageContentDisplayTest, WithoutALocalFolderTheSameAddressLoadsAgainAndAFailureKeepsTheBusyIndicator)
{
    const auto shown = display(QStringLiteral("a/400x300.png"), QString());
    ASSERT_TRUE(show(*shown));
    ASSERT_TRUE(show(*shown, [&] { return pictures.count("a/400x300.png") == 2; }));
    EXPECT_EQ(shown->status(), QStringLiteral("ready"));
    EXPECT_FALSE(QFile::exists(stored(QStringLiteral("app/dom/u1/400x300.png"))));

    const auto broken = display(QStringLiteral("missing.png"), QString());
    ASSERT_TRUE(show(*broken));
    EXPECT_EQ(broken->status(), QStringLiteral("invalid"));
    EXPECT_EQ(broken->skin()->currentState(), QStringLiteral("invalid"));
    EXPECT_TRUE(broken->busyIndicator()->visible()) << "only a display with a local folder gives up spinning";
    const auto withFolder = display(QStringLiteral("missing.png"));
    ASSERT_TRUE(show(*withFolder));
    EXPECT_EQ(withFolder->status(), QStringLiteral("invalid"));
    EXPECT_FALSE(withFolder->busyIndicator()->visible());
    EXPECT_FALSE(withFolder->localFileSaved());
}

TEST_F(ImageContentDisplayTest, TheFirstDisplaySavesTheCopyAndTheNextReadsItWithoutARequest)
{
    const auto first = display(QStringLiteral("reports/7/400x300.png"));
    ASSERT_TRUE(show(*first, [&] { return first->localFileSaved(); }));
    EXPECT_EQ(first->localFilePath(), QStringLiteral("app/dom/u1/pics/400x300.png"));
    EXPECT_EQ(pictures.count("reports/7/400x300.png"), 2) << "once to show, once as bytes for the copy";
    EXPECT_TRUE(FileManager::isCopyOf(first->localFilePath(), first->remoteURL()));
    EXPECT_EQ(QImage(stored(first->localFilePath())).size(), QSize(400, 300));

    const auto second = display(QStringLiteral("reports/7/400x300.png"));
    ASSERT_TRUE(show(*second));
    EXPECT_EQ(second->status(), QStringLiteral("ready"));
    EXPECT_TRUE(second->localFileSaved());
    EXPECT_EQ(second->source().toString(), rt::File::inStorage(second->localFilePath())->url());
    EXPECT_EQ(size(*second), QSizeF(160, 120));
    EXPECT_FALSE(second->busyIndicator()->visible());
    EXPECT_EQ(pictures.count("reports/7/400x300.png"), 2) << "the copy spares the network";
}

TEST_F(ImageContentDisplayTest, ADamagedCopyFallsBackToTheNetworkOnceAndIsNotRewritten)
{
    const QString remote = QStringLiteral("c/300x400.png");
    const QString path = QStringLiteral("app/dom/u1/pics/300x400.png");
    FileManager::saveFile(path, "not a picture");
    FileManager::setCopySource(path, pictures.base() + u'/' + remote);
    const auto shown = display(remote);
    ASSERT_TRUE(show(*shown));
    EXPECT_EQ(shown->status(), QStringLiteral("ready"));
    EXPECT_EQ(shown->source().toString(), shown->remoteURL());
    EXPECT_EQ(size(*shown), QSizeF(70, 120));
    EXPECT_FALSE(shown->localFileSaved());
    EXPECT_EQ(pictures.count("c/300x400.png"), 1);
    QFile copy(stored(path));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), "not a picture");

    // When the network fails too, the display stays broken: one attempt only.
    const QString gone = QStringLiteral("gone.png");
    FileManager::saveFile(QStringLiteral("app/dom/u1/pics/gone.png"), "junk");
    FileManager::setCopySource(QStringLiteral("app/dom/u1/pics/gone.png"), pictures.base() + u'/' + gone);
    const auto broken = display(gone);
    ASSERT_TRUE(show(*broken, [&] { return pictures.count("gone.png") == 1; }));
    validate();
    EXPECT_EQ(broken->status(), QStringLiteral("invalid"));
    EXPECT_EQ(pictures.count("gone.png"), 1);
    EXPECT_FALSE(broken->busyIndicator()->visible());
}

TEST_F(ImageContentDisplayTest, TwoAddressesEndingInOneNameShowEachTheirOwnPicture)
{
    const auto a = display(QStringLiteral("a/400x300.png"));
    ASSERT_TRUE(show(*a, [&] { return a->localFileSaved(); }));
    // Same name, another address: the remote picture shows and the copy is rewritten for it.
    const auto b = display(QStringLiteral("b/400x300.png"));
    ASSERT_TRUE(show(*b, [&] { return b->localFileSaved(); }));
    EXPECT_EQ(b->source().toString(), b->remoteURL());
    EXPECT_EQ(a->localFilePath(), b->localFilePath());
    EXPECT_TRUE(FileManager::isCopyOf(b->localFilePath(), b->remoteURL()));
    EXPECT_FALSE(FileManager::isCopyOf(a->localFilePath(), a->remoteURL()));
    EXPECT_EQ(QImage(stored(b->localFilePath())).pixelColor(0, 0), QColor(Qt::darkGreen));
}

TEST_F(ImageContentDisplayTest, CopyPathsFollowTheStorageRules)
{
    // A remote path without "/" is the copy's name; one with ".." keeps only its last segment.
    const auto bare = display(QStringLiteral("300x300.png"));
    EXPECT_EQ(bare->localCopyPath(), QStringLiteral("app/dom/u1/pics/300x300.png"));
    const auto climbing = display(QStringLiteral("../300x300.png"));
    EXPECT_EQ(climbing->localCopyPath(), QStringLiteral("app/dom/u1/pics/300x300.png"));
    // Without a user directory of its own the signed-out user's is the base.
    bare->setUserDirectory(rt::Value());
    EXPECT_EQ(bare->localCopyPath(), QStringLiteral("vesk/d/share/pics/300x300.png"));

    // A folder that leaves the storage keeps no copy; the picture still shows.
    rt::LogCapture log;
    const auto outside = display(QStringLiteral("400x300.png"), QStringLiteral("/../../../.."));
    ASSERT_TRUE(show(*outside));
    EXPECT_EQ(outside->status(), QStringLiteral("ready"));
    EXPECT_FALSE(outside->localFileSaved());
    EXPECT_EQ(pictures.count("400x300.png"), 1) << "no byte load for a refused copy";
    EXPECT_TRUE(log.contains(QStringLiteral("no local copy")));
    EXPECT_FALSE(QFile::exists(QDir(storage.path()).absoluteFilePath(QStringLiteral("../400x300.png"))));
}

TEST_F(ImageContentDisplayTest, AnEmptyFileServerAddressIsTheApplicationModelsUploadServer)
{
    const auto shown = display(QStringLiteral("m/300x300.png"), QString());
    shown->setFileServerURL(QString());
    EXPECT_EQ(shown->fileServerURL(), QString());
    model->applicationMetamodel()->setXML(uitest::xml(
        QStringLiteral("<application name=\"vesk\"><file><uploadServerURL>%1</uploadServerURL></file></application>")
            .arg(pictures.base())));
    EXPECT_EQ(shown->remoteURL(), pictures.base() + QStringLiteral("/m/300x300.png"));
    ASSERT_TRUE(show(*shown));
    EXPECT_EQ(shown->status(), QStringLiteral("ready"));
    EXPECT_EQ(pictures.count("m/300x300.png"), 1);
    EXPECT_EQ(rt::make<ImageContentDisplay>()->fileServerURL(), QString()) << "no built-in deployment host";
}

TEST_F(ImageContentDisplayTest, OpenImageViewOpensTheCopyTheRemoteAddressOrNothingOnceTheCopyIsGone)
{
    const auto remoteOnly = display(QStringLiteral("o/400x300.png"), QString());
    ASSERT_TRUE(show(*remoteOnly));
    remoteOnly->openImageView();
    validate();
    EXPECT_EQ(openedAddress(), remoteOnly->remoteURL());
    const auto view = navigator->selectedView().as<ImageView>();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->actionBarMode(), QStringLiteral("none"));
    os::ui::Surface::viewManager()->close(rt::toValue(view));
    validate();

    const auto copied = display(QStringLiteral("o/300x300.png"));
    ASSERT_TRUE(show(*copied, [&] { return copied->localFileSaved(); }));
    copied->openImageView();
    validate();
    EXPECT_EQ(openedAddress(), rt::File::inStorage(copied->localFilePath())->url());
    os::ui::Surface::viewManager()->close(navigator->selectedView());
    validate();

    QFile::remove(stored(copied->localFilePath()));
    copied->openImageView();
    validate();
    EXPECT_EQ(openedAddress(), QStringLiteral("(none)"));
}

TEST_F(ImageContentDisplayTest, APressDimsTheDisplayUntilReleaseOrLeave)
{
    const auto shown = display(QStringLiteral("p/400x300.png"), QString());
    ASSERT_TRUE(show(*shown));
    shown->move(10, 10);
    validate();
    stage->mouseDown(20, 20);
    EXPECT_EQ(shown->alpha(), 0.5);
    stage->mouseUp(20, 20);
    EXPECT_EQ(shown->alpha(), 1);
    stage->mouseDown(20, 20);
    stage->mouseMove(300, 300, true);
    EXPECT_EQ(shown->alpha(), 1) << "leaving undoes the press";
    stage->mouseUp(300, 300);
}

TEST_F(ImageContentDisplayTest, PicturesLookLikeThis)
{
    ASSERT_TRUE(tk::Fonts::hasFamily(tk::Fonts::SANS_FAMILY)) << "fonts-wqy-microhei is not installed";
    const struct {
        const char* remote;
        double x;
        double y;
    } cases[] = {
        {"w/400x300.png", 10, 10}, {"t/300x400.png", 180, 10}, {"p/400x300.png", 10, 140}, {"missing.png", 180, 140}};
    tk::Stage shown(QSizeF(270, 270), 1);
    std::vector<std::shared_ptr<ImageContentDisplay>> displays;
    for (const auto& c : cases) {
        auto d = rt::make<ImageContentDisplay>();
        d->setFileServerURL(pictures.base());
        d->setRemoteURI(QString::fromLatin1(c.remote));
        d->setLocalURI(QStringLiteral("/pics"));
        d->move(c.x, c.y);
        d->setStyle(QStringLiteral("backgroundColor"), 0xEEEEEE);
        shown.root()->addChild(d);
        displays.push_back(d);
    }
    validate();
    for (const auto& d : displays)
        ASSERT_TRUE(show(*d));
    displays[3]->setWidth(70);
    displays[3]->setHeight(120);
    validate();
    shown.root()->mouseDown(30, 150);
    validate();
    tkrender::expectMatchesGoldenIn(QStringLiteral(VESK_TESTS_SOURCE_DIR "/os/ui/golden"), shown.renderToImage(),
                                    QStringLiteral("image_content_displays"));
    shown.root()->mouseUp(30, 150);
}

} // namespace
