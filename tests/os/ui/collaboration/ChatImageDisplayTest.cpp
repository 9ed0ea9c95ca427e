// The chat's picture against a local picture server: copies below the
// chat's user folder, each known by its address, only under plain names, no
// load without a file server, and the viewer opened into the shell's cover
// layer.
#include "devserver/EventLoopWait.h"
#include "os/ui/UiTestSupport.h"
#include "os/ui/UploadTestSupport.h"
#include "os/ui/application/ApplicationModel.h"
#include "os/ui/application/IApplicationMetamodel.h"
#include "os/ui/collaboration/CoverApplicationSupport.h"
#include "os/ui/collaboration/view/ImageContentDisplay.h"
#include "os/ui/collaboration/view/ImageView.h"
#include "os/ui/control/PictureServerSupport.h"
#include "os/ui/control/file/controller/FileManager.h"
#include "os/ui/mvc/ApplicationController.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"
#include "rt/storage/ApplicationStorage.h"
#include "tk/QStringPrinter.h"
#include "tk/containers/Group.h"
#include "tk/core/Application.h"
#include "tk/core/LayoutManager.h"
#include "tk/display/StageRoot.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace test::chatimage {

// Registering coverGroup as a property next to the tk::Application base makes the layer reachable
// by its name at run time, not just through the C++ accessor.
RT_DEFINE_CLASS(CoverApplication, "test.chatimage::CoverApplication", b)
{
    b.base<tk::Application>().property("coverGroup", &CoverApplication::coverGroup);
}

} // namespace test::chatimage

namespace {

using os::ui::collaboration::view::ImageContentDisplay;
using os::ui::collaboration::view::ImageView;
using os::ui::control::file::controller::FileManager;

// Each test gets its own picture server. It is a member, so it exists before SetUp asks for its
// address, and its request log starts empty, which the exact counts below rely on.
struct ChatImageDisplayTest : test::chatimage::CoverShellTest {
    uitest::PictureServer pictures;

    void SetUp() override
    {
        CoverShellTest::SetUp();
        setFileServer(pictures.base());
    }
    // Both addresses are set before the display joins the application, and the layout pass gives
    // it its size. No load is started here; show() does that through setImageSource().
    std::shared_ptr<ImageContentDisplay> display(const QString& remote)
    {
        auto shown = rt::make<ImageContentDisplay>();
        shown->setLocalURI(QStringLiteral("/chat"));
        shown->setRemoteURI(remote);
        application->addElement(shown);
        tk::LayoutManager::getInstance().validateNow();
        return shown;
    }
    // Starts the load and polls until the status has left "loading" and the extra condition holds.
    // A failed load also leaves "loading", so a true result does not mean the picture arrived.
    // Tests that need the copy pass localFileSaved(), because the copy comes from a second request
    // that may end later. Layout is validated in each round so that pending component work goes on
    // while waiting.
    static bool show(
        ImageContentDisplay& shown, const std::function<bool()>& also = [] { return true; })
    {
        shown.setImageSource();
        return devservertest::waitUntil([&] {
            tk::LayoutManager::getInstance().validateNow();
            return shown.status() != QStringLiteral("loading") && also();
        });
    }
    // localFilePath() is relative to the storage folder, so it has to be resolved against the
    // temporary directory before QFile, QDir or QImage can use it.
    QString stored(const QString& path) const { return QDir(storage.path()).absoluteFilePath(path); }
    int coverElements() const { return application->coverGroup()->numElements(); }
};

TEST_F(ChatImageDisplayTest, ACopyLiesInTheChatFolderAndBelongsToItsAddress)
{
    const auto first = display(QStringLiteral("vesk/xiaolin/chat/200x100.png"));
    ASSERT_TRUE(show(*first, [&] { return first->localFileSaved(); }));
    // The path is the user's folder vesk/demo, the local URI /chat and the last segment of the
    // address. The folders of the remote address, such as xiaolin, do not enter it.
    EXPECT_EQ(first->localFilePath(), QStringLiteral("vesk/demo/chat/200x100.png"));
    EXPECT_EQ(pictures.count("vesk/xiaolin/chat/200x100.png"), 2) << "once to show, once for the copy";
    EXPECT_EQ(QSizeF(first->width(), first->height()), QSizeF(160, 120));
    const auto again = display(QStringLiteral("vesk/xiaolin/chat/200x100.png"));
    ASSERT_TRUE(show(*again));
    EXPECT_EQ(pictures.count("vesk/xiaolin/chat/200x100.png"), 2) << "the copy is read";

    // Another folder's picture of the same name shows its own and takes the copy over.
    const auto other = display(QStringLiteral("b/200x100.png"));
    // Both addresses end in 200x100.png and so share one local path. Two new requests show that
    // the existing file was not taken for this address.
    ASSERT_TRUE(show(*other, [&] { return other->localFileSaved(); }));
    EXPECT_EQ(pictures.count("b/200x100.png"), 2);
    // The pixel is read from the file on disk and not from the display, so it proves that the
    // stored copy was replaced.
    EXPECT_EQ(QImage(stored(other->localFilePath())).pixelColor(0, 0), QColor(Qt::darkGreen));
}

TEST_F(ChatImageDisplayTest, ANameThatIsNoPlainSegmentKeepsNoCopy)
{
    // As file names these last segments would mean the folder itself and its parent.
    for (const QString& remote : {QStringLiteral("x/."), QStringLiteral("x/..")}) {
        SCOPED_TRACE(remote.toStdString());
        const auto shown = display(remote);
        ASSERT_TRUE(show(*shown));
        EXPECT_FALSE(shown->localFileSaved());
    }
    // Lets outstanding work run first; a late copy request would otherwise escape the count. Two
    // addresses give 2 requests, where kept copies would make it 4.
    devservertest::settle();
    EXPECT_EQ(pictures.requests.size(), 2) << "each shown from the server, no byte load for a copy";
    // The listing covers the user's whole folder, so even an empty chat folder created below it
    // would fail the test.
    EXPECT_EQ(QDir(stored(QStringLiteral("vesk/demo"))).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList());
}

TEST_F(ChatImageDisplayTest, WithoutAFileServerNothingLoadsAndThePictureShowsBroken)
{
    setFileServer(QString());
    const auto shown = display(QStringLiteral("a/200x100.png"));
    // show() is not used here: the status must be "invalid" after a single layout pass, without
    // waiting for any answer.
    shown->setImageSource();
    tk::LayoutManager::getInstance().validateNow();
    EXPECT_EQ(shown->status(), QStringLiteral("invalid"));
    devservertest::settle();
    EXPECT_TRUE(pictures.requests.isEmpty());
}

TEST_F(ChatImageDisplayTest, TheViewerOpensAloneInTheCoverLayerAndNotOnAVanishedCopy)
{
    // A group already in the layer must be gone once the viewer opens: the count expected below is
    // 1, not 2.
    application->coverGroup()->addElement(rt::make<tk::Group>());
    const auto shown = display(QStringLiteral("a/100x200.png"));
    ASSERT_TRUE(show(*shown, [&] { return shown->localFileSaved(); }));
    shown->openImageView();
    ASSERT_EQ(coverElements(), 1);
    const auto viewer = std::dynamic_pointer_cast<ImageView>(application->coverGroup()->getElementAt(0));
    ASSERT_TRUE(viewer);
    EXPECT_EQ(viewer->imageItem().get(QStringLiteral("url")).toString(),
              rt::File::inStorage(QStringLiteral("vesk/demo/chat/100x200.png"))->url());

    // With the file gone, opening again must leave the layer alone. Comparing the pointer matters,
    // since a replaced viewer would also give a count of 1.
    QFile::remove(stored(QStringLiteral("vesk/demo/chat/100x200.png")));
    shown->openImageView();
    EXPECT_EQ(application->coverGroup()->getElementAt(0), viewer) << "nothing new opened";
}

} // namespace
