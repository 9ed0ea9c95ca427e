// The chat's video: played straight from the file server in a full-screen
// overlay in the shell's cover layer, never from a local copy, and closed by
// any tap on it, its player's own controls included.
#include "os/ui/UiTestSupport.h"
#include "os/ui/UploadTestSupport.h"
#include "os/ui/application/ApplicationModel.h"
#include "os/ui/application/IApplicationMetamodel.h"
#include "os/ui/collaboration/CoverApplicationSupport.h"
#include "os/ui/collaboration/view/VideoContentDisplay.h"
#include "os/ui/collaboration/view/VideoDisplayView.h"
#include "os/ui/mvc/ApplicationController.h"
#include "os/ui/skin/flat/VideoPlayerSkin.h"
#include "rt/core/PlainObject.h"
#include "rt/storage/ApplicationStorage.h"
#include "tk/QStringPrinter.h"
#include "tk/RenderTestSupport.h"
#include "tk/controls/Button.h"
#include "tk/controls/ToggleButton.h"
#include "tk/controls/VideoPlayer.h"
#include "tk/core/LayoutManager.h"
#include "tk/core/Stage.h"
#include "tk/display/StageRoot.h"
#include "tk/events/MouseEvent.h"
#include "tk/primitives/Rect.h"
#include "tk/text/Fonts.h"
#include "tk/text/Label.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using os::ui::collaboration::view::VideoContentDisplay;
using os::ui::collaboration::view::VideoDisplayView;

// Gives the shell a fixed size of 360 by 640 and lets the cover layer fill it, so that a
// full-screen overlay has a size to compare against.
struct ChatVideoDisplayTest : test::chatimage::CoverShellTest {
    void SetUp() override
    {
        CoverShellTest::SetUp();
        setFileServer(QStringLiteral("http://files.test"));
        application->setWidth(360);
        application->setHeight(640);
        application->coverGroup()->setPercentWidth(100);
        application->coverGroup()->setPercentHeight(100);
    }
    // Builds a chat item for the given remote path, puts it in the shell and lays it out. It also
    // has a local folder set, so a local copy could be looked up if the item ever did so.
    std::shared_ptr<VideoContentDisplay> display(const QString& remote)
    {
        auto shown = rt::make<VideoContentDisplay>();
        shown->setLocalURI(QStringLiteral("/chat"));
        shown->setRemoteURI(remote);
        shown->setDuringTime(QStringLiteral("12\""));
        application->addElement(shown);
        tk::LayoutManager::getInstance().validateNow();
        return shown;
    }
    // Returns the overlay only if the cover layer holds exactly one element and that element is a
    // video overlay; otherwise null. A non-null result therefore also proves that nothing else was
    // left in the layer.
    std::shared_ptr<VideoDisplayView> overlay() const
    {
        const auto cover = application->coverGroup();
        return cover->numElements() == 1 ? std::dynamic_pointer_cast<VideoDisplayView>(cover->getElementAt(0))
                                         : nullptr;
    }
};

TEST_F(ChatVideoDisplayTest, PlaysFromTheFileServerAloneInTheCoverLayerEvenWithALocalFile)
{
    // A file of the same name in the chat folder is no reason to play locally.
    QDir(storage.path()).mkpath(QStringLiteral("vesk/demo/chat"));
    // The same file name as the remote video, in the folder that the item's local path leads to.
    // If local copies were preferred, the source checked below would not be the server's address.
    QFile local(QDir(storage.path()).absoluteFilePath(QStringLiteral("vesk/demo/chat/v.mp4")));
    ASSERT_TRUE(local.open(QIODevice::WriteOnly));
    local.close();
    // A leftover element in the cover layer. Playing has to clear it, or the layer would hold two
    // elements and overlay() would return null.
    application->coverGroup()->addElement(rt::make<tk::Group>());

    const auto shown = display(QStringLiteral("vesk/xiaolin/chat/v.mp4"));
    EXPECT_EQ(shown->during()->text(), QStringLiteral("12\""));
    shown->playVideo();
    const auto view = overlay();
    ASSERT_TRUE(view) << "the cover layer holds the overlay alone";
    // The address is the file server's base, a slash and the remote path unchanged.
    EXPECT_EQ(view->source(), QStringLiteral("http://files.test/vesk/xiaolin/chat/v.mp4"));
    EXPECT_EQ(view->videoPlayer()->source().toString(), view->source());
    // The overlay was added after the last layout pass, so its size has to be worked out before it
    // is read.
    tk::LayoutManager::getInstance().validateNow();
    EXPECT_EQ(QSizeF(view->width(), view->height()), QSizeF(360, 640)) << "it fills the shell";
}

// With no server address the remote URL is empty rather than a bare path, and playing opens no
// overlay at all.
TEST_F(ChatVideoDisplayTest, WithoutAFileServerNothingOpens)
{
    // Cleared before the item is built, so the item never sees the address set by the fixture.
    setFileServer(QString());
    const auto shown = display(QStringLiteral("a/v.mp4"));
    EXPECT_TRUE(shown->remoteURL().isEmpty());
    shown->playVideo();
    EXPECT_EQ(application->coverGroup()->numElements(), 0);
}

// The overlay closes on a click on its backdrop and equally on one that lands on the play control,
// although that control has a use of its own. Each round opens a new overlay, which also shows
// that playing works again after a close.
TEST_F(ChatVideoDisplayTest, AnyTapClosesTheOverlayItsPlayControlIncluded)
{
    const auto shown = display(QStringLiteral("a/v.mp4"));
    for (const bool onTheControl : {false, true}) {
        SCOPED_TRACE(onTheControl ? "play control" : "backdrop");
        shown->playVideo();
        const auto view = overlay();
        ASSERT_TRUE(view);
        // The player's skin and its button are looked up after a layout pass over the new overlay.
        tk::LayoutManager::getInstance().validateNow();
        // The cast gives null for a different skin, and the check below then stops the test before
        // the button is used.
        const auto* skin = dynamic_cast<os::ui::skin::flat::VideoPlayerSkin*>(view->videoPlayer()->skin().get());
        ASSERT_TRUE(skin && skin->playPauseButton());
        tk::DisplayObject& target = onTheControl ? static_cast<tk::DisplayObject&>(*skin->playPauseButton())
                                                 : static_cast<tk::DisplayObject&>(*view->backdrop());
        // The click is sent to the part itself, not to the overlay, so it has to travel up to the
        // overlay to close it.
        target.dispatchEvent(rt::makeEvent<tk::MouseEvent>(tk::MouseEvent::CLICK));
        EXPECT_EQ(application->coverGroup()->numElements(), 0);
    }
}

// Half opacity marks the press. Both endings must undo it, because a pointer that leaves the item
// may never send it a mouse-up; without the second case the item could stay dimmed.
TEST_F(ChatVideoDisplayTest, APressDimsTheItemUntilReleasedOrLeft)
{
    const auto shown = display(QStringLiteral("a/v.mp4"));
    for (const QString& end : {tk::MouseEvent::MOUSE_UP, tk::MouseEvent::MOUSE_OUT}) {
        shown->dispatchEvent(rt::makeEvent<tk::MouseEvent>(tk::MouseEvent::MOUSE_DOWN));
        EXPECT_DOUBLE_EQ(shown->alpha(), 0.5);
        shown->dispatchEvent(rt::makeEvent<tk::MouseEvent>(end));
        EXPECT_DOUBLE_EQ(shown->alpha(), 1) << end.toStdString();
    }
}

// The overlay over a small shell and the item that opens it, nothing playing.
struct ChatVideoGolden : uitest::UiTest {};

// Compares a rendered picture with a stored one. It uses a plain shell and no file server, so no
// video is loaded and the picture does not depend on playback.
TEST_F(ChatVideoGolden, TheOverlayAndTheItem)
{
    // Another font would change the glyphs and fail the comparison for the wrong reason, so the
    // test stops here with the name of the package it needs.
    ASSERT_TRUE(tk::Fonts::hasFamily(tk::Fonts::SANS_FAMILY)) << "fonts-wqy-microhei is not installed";
    tk::Stage stage(QSizeF(240, 320), 1);
    auto shell = rt::make<tk::Group>();
    shell->setWidth(240);
    shell->setHeight(320);
    auto item = rt::make<VideoContentDisplay>();
    item->setDuringTime(QStringLiteral("12\""));
    item->setTop(10);
    item->setLeft(10);
    shell->addElement(item);
    auto view = rt::make<VideoDisplayView>();
    // The overlay starts at 60 and is 260 high, which ends it at the shell's 320 and leaves the
    // item at the top uncovered in the same picture.
    view->setTop(60);
    view->setHeight(260);
    shell->addElement(view);
    stage.root()->addChild(shell);
    tkrender::expectMatchesGoldenIn(QStringLiteral(VESK_TESTS_SOURCE_DIR "/os/ui/golden"), stage.renderToImage(),
                                    QStringLiteral("chat_video_overlay"));
}

} // namespace
