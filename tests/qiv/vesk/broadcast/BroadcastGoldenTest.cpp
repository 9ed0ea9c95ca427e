// The report composer and the report image list in the app, compared with
// the golden images in tests/qiv/vesk/golden.

#include "../VeskAppTestSupport.h"
#include "devserver/PersonDestination.h"
#include "os/ui/Ui.h"
#include "os/ui/mvc/ViewManager.h"
#include "qiv/vesk/broadcast/controller/BroadcastController.h"
#include "qiv/vesk/broadcast/view/BroadcastView.h"
#include "qiv/vesk/broadcast/view/ImageList.h"
#include "qiv/vesk/broadcast/view/ImageListItemRenderer.h"
#include "qiv/vesk/controller/VeskApplicationController.h"
#include "qiv/vesk/core/view/SubView.h"
#include "rt/collections/ArrayCollection.h"
#include "rt/core/ClassFactory.h"
#include "rt/core/PlainObject.h"
#include "rt/storage/File.h"
#include "tk/containers/Group.h"
#include "tk/controls/Button.h"
#include "tk/controls/Image.h"
#include "tk/display/DisplayObjectContainer.h"

#include <QFile>

namespace {

using qiv::vesk::broadcast::controller::BroadcastController;
using qiv::vesk::broadcast::view::BroadcastView;
using qiv::vesk::controller::VeskApplicationController;

// The samples are named by page number, such as 1.png, and serve both tests as photos.
const QString LAUNCH = QStringLiteral(VESK_TESTS_SOURCE_DIR "/../devserver/fixtures/static/launch/");

// Pictures load asynchronously, so a test waits on readyPictures() before it renders; otherwise
// the image could show a tile that is still empty.
struct BroadcastGolden : veskest::VeskScreenTest {
    // Hands the app its person directly instead of going through the login view. The name demo
    // matches the folder used in the saved tiles' addresses.
    void signIn()
    {
        VeskApplicationController::getInstance()->setUserPerson(
            devserver::PersonDestination::createPerson(rt::Value(7), QStringLiteral("demo"), rt::Value::null()));
    }
    // The pictures below `root` that have loaded.
    static int readyPictures(const tk::DisplayObject& root)
    {
        // Counts the node itself and then walks down its children. The two checks are independent,
        // so a node that is both an image and a container would be counted and searched.
        int ready = 0;
        if (const auto* image = dynamic_cast<const tk::Image*>(&root); image && image->status() == u"ready")
            ++ready;
        if (const auto* container = dynamic_cast<const tk::DisplayObjectContainer*>(&root))
            for (int i = 0; i < container->numChildren(); ++i)
                ready += readyPictures(*container->getChildAt(i));
        return ready;
    }
    // A copy of a sample picture in the app's storage.
    static rt::FilePtr picture(int page, const QString& name)
    {
        // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and this
        // function returns one. A missing sample is reported, but the function still goes on to
        // write a file.
        QFile in(LAUNCH + QString::number(page) + QStringLiteral(".png"));
        EXPECT_TRUE(in.open(QIODevice::ReadOnly));
        const rt::FilePtr file = rt::File::inStorage(QStringLiteral("tmp/") + name);
        file->write(in.readAll());
        return file;
    }
};

TEST_F(BroadcastGolden, TheComposerWithTwoPhotosAndAClipThenTyping)
{
    signIn();
    const auto composer = BroadcastController::getInstance()->broadcast().as<BroadcastView>();
    ASSERT_TRUE(composer);
    settle();
    composer->addPhoto(picture(1, QStringLiteral("a.png")));
    composer->addPhoto(picture(2, QStringLiteral("b.png")));
    const rt::FilePtr clip = rt::File::inStorage(QStringLiteral("tmp/c.wav"));
    // Only the clip's row is drawn here, so four bytes of content are enough.
    clip->write("RIFF");
    composer->addClip(clip, QStringLiteral("3秒"));
    composer->setText(QStringLiteral("早高峰，解放路口堵车"));
    // Two, although three attachments were added: the clip brings no picture.
    ASSERT_TRUE(waitUntil([&] { return readyPictures(*composer->fileList()) == 2; }));
    settle();
    // State and head height are checked before the image, so a failure can tell a wrong state from
    // mere drawing differences.
    EXPECT_EQ(composer->currentState(), BroadcastView::NORMAL);
    EXPECT_EQ(composer->headGroup()->height(), BroadcastView::NORMAL_HEAD_HEIGHT);
    expectGolden(screen->renderToImage(), "broadcast_normal");

    // Calls the focus handler directly. It also puts a space before the text, so the second golden
    // image has one more leading space than the first.
    composer->textFocusIn();
    settle();
    EXPECT_EQ(composer->currentState(), BroadcastView::INPUT_STATE);
    EXPECT_EQ(composer->headGroup()->height(), BroadcastView::INPUT_HEAD_HEIGHT);
    EXPECT_TRUE(composer->lbKeyBoard()->visible());
    expectGolden(screen->renderToImage(), "broadcast_input_state");
}

TEST_F(BroadcastGolden, ThreeSavedTilesFromTheFileServer)
{
    // The saved photos as the file server keeps them.
    for (int page = 1; page <= 3; ++page) {
        QFile in(LAUNCH + QString::number(page) + QStringLiteral(".png"));
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        // Written under the server's folder at the same path the item's url names, so that a
        // request for /vesk/demo/broadcast/1.png finds its bytes.
        const rt::FilePtr kept =
            rt::File::create(server.files().folder() + QStringLiteral("/vesk/demo/broadcast/%1.png").arg(page));
        kept->write(in.readAll());
    }
    // The items are plain objects with an address and no local file, the form of a saved
    // attachment, so the renderer has to fetch each picture from the file server.
    const auto items = rt::ArrayCollection::create();
    for (int page = 1; page <= 3; ++page)
        items->addItem(rt::Value(
            rt::PlainObject::create({{"name", rt::Value(QStringLiteral("%1.png").arg(page))},
                                     {"url", rt::Value(QStringLiteral("/vesk/demo/broadcast/%1.png").arg(page))},
                                     {"type", rt::Value(".png")},
                                     {"description", rt::Value("")}})));
    const auto host = rt::make<qiv::vesk::core::view::SubView>();
    host->setLabel(QStringLiteral("我的播报"));
    const auto list = rt::make<qiv::vesk::broadcast::view::ImageList>();
    list->setItemWidth(180);
    list->setItemHeight(240);
    list->setItemRenderer(
        rt::toValue(rt::make<rt::ClassFactory>(&qiv::vesk::broadcast::view::ImageListItemRenderer::staticClass())));
    list->setDataProvider(items);
    host->addElement(list);
    // Taken before the view opens, since showing the tiles is what starts the requests.
    const int before = server.requestCount();
    os::ui::Ui::viewManager()->open(rt::toValue(host), rt::Value(QStringLiteral("application")));
    // Both conditions matter: three more requests show that the server was asked, and three ready
    // pictures show that the answers were decoded. The count is a lower bound because other
    // requests raise it too.
    ASSERT_TRUE(waitUntil([&] { return server.requestCount() >= before + 3 && readyPictures(*list) == 3; }));
    settle();
    expectGolden(screen->renderToImage(), "broadcast_saved_tiles");
}

} // namespace
