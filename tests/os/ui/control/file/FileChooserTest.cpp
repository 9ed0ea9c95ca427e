// The file chooser on a temporary storage: rows with their types and
// previews, ticking by tap (not on the more button), select-all, the total
// over ticked pictures and recordings, listing afresh on every activation,
// and openFilesView closing the chooser before it calls back.

#include "os/kernel/event/ActionEvent.h"
#include "os/ui/Surface.h"
#include "os/ui/UiTestSupport.h"
#include "os/ui/application/ApplicationModel.h"
#include "os/ui/control/LinkButton.h"
#include "os/ui/control/file/controller/FileManager.h"
#include "os/ui/control/file/view/FileListItemRenderer.h"
#include "os/ui/control/file/view/FileListView.h"
#include "os/ui/control/file/vo/FileSelectionVO.h"
#include "os/ui/mvc/ApplicationController.h"
#include "os/ui/mvc/Navigator.h"
#include "os/ui/mvc/ViewManager.h"
#include "os/ui/template/flat/MoreButton.h"
#include "os/ui/util/DpiUtil.h"
#include "rt/loop/TestClock.h"
#include "rt/storage/ApplicationStorage.h"
#include "tk/RenderTestSupport.h"
#include "tk/controls/CheckBox.h"
#include "tk/core/LayoutManager.h"
#include "tk/core/Stage.h"
#include "tk/display/StageRoot.h"
#include "tk/lists/DataGroup.h"
#include "tk/lists/List.h"
#include "tk/navigators/View.h"
#include "tk/primitives/BitmapImage.h"
#include "tk/text/Fonts.h"
#include "tk/text/Label.h"

#include <QBuffer>
#include <QDate>
#include <QRegularExpression>
#include <QTemporaryDir>

using os::ui::control::file::controller::FileManager;
using os::ui::control::file::view::FileListItemRenderer;
using os::ui::control::file::view::FileListView;
using os::ui::control::file::vo::FileSelectionVO;

namespace {

// Works a file chooser through mouse input and checks its rows, its total and the collection it
// hands back. SetUp points the application storage at a temporary directory, builds a controller
// and a navigator, and writes the entries that the tests look up by name. chooser() opens a view
// through the view manager, row() finds the data object for a name and renderer() the line that
// shows it, and tap() presses and releases on the stage and then runs a frame. Data and line are
// looked up separately because a tick has to reach both. The last test uses its own stage and
// compares a rendered picture.
void validate()
{
    tk::LayoutManager::getInstance().validateNow();
}

// A small picture padded to `size` bytes (readers stop at the end of the PNG).
QByteArray pictureOf(int size)
{
    QImage picture(8, 8, QImage::Format_ARGB32);
    picture.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    // The zero bytes bring the length to exactly size, as long as the PNG is not longer than that.
    // The row's size label can then be foretold while the picture still decodes.
    bytes.append(QByteArray(size - bytes.size(), '\0'));
    return bytes;
}

// The temporary directory belongs to the fixture, so each test starts with fresh files and the
// folder is deleted with the fixture.
struct FileChooserTest : uitest::UiTest {
    rt::TestClock clock;
    QTemporaryDir storage;
    std::shared_ptr<os::ui::mvc::ApplicationController> controller;
    tk::StageRootPtr stage = rt::make<tk::StageRoot>();
    std::shared_ptr<os::ui::mvc::Navigator> navigator = rt::make<os::ui::mvc::Navigator>();

    void SetUp() override
    {
        UiTest::SetUp();
        // Has to come before the saveFile calls below, which write under this directory.
        rt::ApplicationStorage::setDirectory(storage.path());
        controller = rt::make<os::ui::mvc::ApplicationController>(
            rt::Value::null(), rt::toValue(rt::make<os::ui::application::ApplicationModel>()));
        // Name and domain are the first two parts of the stored paths: a chooser asked for
        // "/media" lists "vesk/d/share/media". Changing either one here means changing the paths
        // below.
        controller->setName(QStringLiteral("vesk"));
        controller->setDomain(QStringLiteral("d"));
        stage->setStageSize(360, 640);
        navigator->setWidth(360);
        navigator->setHeight(640);
        stage->addChild(navigator);
        // The view is registered under the same key that setTarget uses next, which makes the
        // navigator the place where choosers open.
        controller->setView(rt::Value(QStringLiteral("application")), rt::toValue(navigator));
        controller->setTarget(rt::Value(QStringLiteral("application")));
        // The signed-out user's folder "/media": a picture, a recording, a video and a sub-folder.
        FileManager::saveFile(QStringLiteral("vesk/d/share/media/x.jpg"), pictureOf(1500));
        FileManager::saveFile(QStringLiteral("vesk/d/share/media/a.wav"), QByteArray(2400, 'w'));
        FileManager::saveFile(QStringLiteral("vesk/d/share/media/b.mp4"), QByteArray(9000, 'v'));
        // Only creates the sub-folder. The file inside gets no row of its own, so the listing has
        // 4 rows, not 5.
        FileManager::saveFile(QStringLiteral("vesk/d/share/media/sub/inner.jpg"), "i");
    }
    // Undoes SetUp in reverse: the controller goes first, then the storage directory, and the base
    // class last.
    void TearDown() override
    {
        controller.reset();
        rt::ApplicationStorage::reset();
        UiTest::TearDown();
    }
    // The second pass lays out whatever the clock's step changed, so that positions are settled
    // before the next tap is aimed.
    void frame()
    {
        validate();
        clock.advance(rt::Loop::FRAME_INTERVAL);
        validate();
    }
    // A chooser on the folders, pushed onto the navigator and shown.
    std::shared_ptr<FileListView> chooser(const QStringList& folders)
    {
        auto view = rt::make<FileListView>();
        view->setFilePath(rt::Value(rt::Array::fromStrings(folders)));
        // Opened through the view manager, as the application would, so the navigator pushes and
        // activates the view.
        os::ui::Surface::viewManager()->open(rt::toValue(view), rt::Value(os::ui::mvc::ViewManager::APPLICATION));
        frame();
        return view;
    }
    // Takes the first row with this file name, or null when there is none. Rows are replaced when
    // the folder is listed again, so tests look them up anew and do not keep the pointer.
    static std::shared_ptr<FileSelectionVO> row(const FileListView& view, const QString& name)
    {
        for (int i = 0; i < view.fileList()->length(); ++i)
            if (const auto r = view.fileList()->getItemAt(i).as<FileSelectionVO>(); r->file()->name() == name)
                return r;
        return nullptr;
    }
    // Searches the lines by the item they show, not by index. Null when the list has no data group
    // yet or no line shows the file; elements of another class and lines without an item are
    // passed over.
    static std::shared_ptr<FileListItemRenderer> renderer(const FileListView& view, const QString& name)
    {
        const auto group = view.list()->dataGroup();
        for (int i = 0; group && i < group->numElements(); ++i)
            if (const auto r = std::dynamic_pointer_cast<FileListItemRenderer>(group->getElementAt(i));
                r && r->item() && r->item()->file()->name() == name)
                return r;
        return nullptr;
    }
    // Aims at the object's centre in stage coordinates, so the press lands on whatever lies on top
    // there. Tapping a row hits the middle of the line, away from the more button.
    void tap(const tk::DisplayObject& object)
    {
        const QPointF centre = object.localToGlobal(QPointF(object.width() / 2, object.height() / 2));
        stage->mouseDown(centre.x(), centre.y());
        stage->mouseUp(centre.x(), centre.y());
        frame();
    }
    // Sorted, so comparisons do not depend on the listing order; a null collection gives an empty
    // list.
    static QStringList names(const rt::ArrayListPtr& rows)
    {
        QStringList out;
        for (int i = 0; rows && i < rows->length(); ++i)
            out << rows->getItemAt(i).as<FileSelectionVO>()->file()->name();
        out.sort();
        return out;
    }
};

TEST_F(FileChooserTest, RowsAreTypedWithTheirPreviewsDatesAndSizes)
{
    const auto view = chooser({QStringLiteral("/media"), QStringLiteral("/missing")});
    EXPECT_EQ(view->fileList()->length(), 4) << "a missing folder adds nothing";
    // The size label is the byte count divided by 1000 with one decimal: 1500 bytes give "1.5K"
    // and 9000 give "9.0K". A folder counts as 0. Only pictures and recordings have a preview
    // source; the video and the folder have null.
    const struct {
        const char* name;
        const char* type;
        rt::Value source;
        const char* sizeLabel;
    } cases[] = {
        {"x.jpg", "image", rt::Value(row(*view, "x.jpg")->file()->url()), "1.5K"},
        {"a.wav", "voice", rt::Value(FileSelectionVO::VOICE_ICON), "2.4K"},
        {"b.mp4", "video", rt::Value::null(), "9.0K"},
        {"sub", "file", rt::Value::null(), "0.0K"},
    };
    // The files were written moments ago in SetUp, so their date is today's.
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = row(*view, QString::fromLatin1(c.name));
        ASSERT_TRUE(r);
        EXPECT_EQ(r->type(), QString::fromLatin1(c.type));
        // A strict comparison keeps null apart from undefined and from an empty string.
        EXPECT_TRUE(r->source().strictEquals(c.source)) << r->source().toString().toStdString();
        EXPECT_EQ(r->sizeLabel(), QString::fromLatin1(c.sizeLabel));
        EXPECT_FALSE(r->selected());
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$")).match(r->date()).hasMatch());
        EXPECT_EQ(r->date(), today);
        // The line is checked along with the row: its preview must show the same source as the
        // data.
        const auto line = renderer(*view, QString::fromLatin1(c.name));
        ASSERT_TRUE(line);
        EXPECT_GE(line->height(), os::ui::util::DpiUtil::getListItemMinHeight());
        EXPECT_EQ(line->minHeight(), 44);
        EXPECT_TRUE(line->preview()->source().strictEquals(c.source));
    }
    // Differs from "0.0K", which appears once something has been ticked and unticked again.
    EXPECT_EQ(view->totalSize(), QString()) << "empty until the first tick";
    const auto video = row(*view, "b.mp4");
    // Acts on the file itself, with no confirmation and no frame in between.
    video->deleteFile();
    EXPECT_FALSE(video->file()->exists()) << "deleted at once";
    EXPECT_EQ(view->actionButtonStyle(), QStringLiteral("ClearSpaceView_removeBtn_style"));
    EXPECT_EQ(view->selectionMode(), QStringLiteral("multiple"));
}

TEST_F(FileChooserTest, TappingARowTicksItAndTheTotalCountsPicturesAndRecordingsOnly)
{
    const auto view = chooser({QStringLiteral("/media")});
    QStringList heard;
    // The listener sits on the list, not on a line, so the event has to come up from the tapped
    // line. Its data is the row and its context the new ticked state.
    view->list()->addEventListener(FileListItemRenderer::SELECTED, rt::Listener::function([&](const rt::EventPtr& e) {
                                       const auto action = std::static_pointer_cast<os::kernel::event::ActionEvent>(e);
                                       heard << action->data().as<FileSelectionVO>()->file()->name() + u' ' +
                                                    action->context().toString();
                                   }));
    tap(*renderer(*view, "x.jpg"));
    EXPECT_TRUE(row(*view, "x.jpg")->selected());
    EXPECT_TRUE(renderer(*view, "x.jpg")->cbSelected()->selected());
    EXPECT_EQ(view->totalSize(), QStringLiteral("1.5K"));
    tap(*renderer(*view, "b.mp4"));
    EXPECT_TRUE(row(*view, "b.mp4")->selected());
    // With the video's 9000 bytes the total would be 10.5K.
    EXPECT_EQ(view->totalSize(), QStringLiteral("1.5K")) << "a video does not count";
    // The button lies inside the row, so the row has to tell this tap from one on itself.
    tap(*renderer(*view, "a.wav")->moreButton());
    EXPECT_FALSE(row(*view, "a.wav")->selected()) << "the more button ticks nothing";
    EXPECT_EQ(view->totalSize(), QStringLiteral("1.5K"));
    tap(*renderer(*view, "a.wav")->cbSelected());
    EXPECT_TRUE(row(*view, "a.wav")->selected()) << "the box is part of the row";
    // 1500 + 2400 = 3900 bytes; the ticked video still adds nothing.
    EXPECT_EQ(view->totalSize(), QStringLiteral("3.9K"));
    tap(*renderer(*view, "x.jpg"));
    EXPECT_FALSE(row(*view, "x.jpg")->selected());
    // Unticking takes the picture's 1500 bytes off again and leaves the recording's 2400.
    EXPECT_EQ(view->totalSize(), QStringLiteral("2.4K"));
    // One entry per change, in the order of the taps. The tap on the more button left none.
    EXPECT_EQ(heard, (QStringList{"x.jpg true", "b.mp4 true", "a.wav true", "x.jpg false"}));

    std::vector<rt::ArrayListPtr> chosen;
    view->addEventListener(
        FileListView::FILES_SELECTED, rt::Listener::function([&](const rt::EventPtr& e) {
            chosen.push_back(std::static_pointer_cast<os::kernel::event::ActionEvent>(e)->data().as<rt::ArrayList>());
        }));
    // At this point the recording and the video are ticked and the picture is not.
    tap(*view->actionBtn());
    ASSERT_EQ(chosen.size(), 1u);
    // The video is handed over although the total leaves it out: the total's filter does not apply
    // to the selection.
    EXPECT_EQ(names(chosen[0]), (QStringList{"a.wav", "b.mp4"}));
    EXPECT_NE(chosen[0], view->fileList()) << "a new collection";
    // Closing is left to the listener; openFilesView does it for its callers.
    EXPECT_EQ(navigator->selectedView().as<FileListView>(), view) << "the chooser does not close itself";
}

TEST_F(FileChooserTest, SelectAllTicksEveryRowThenNone)
{
    const auto view = chooser({QStringLiteral("/media")});
    // One row is ticked beforehand. If select-all merely flipped the rows, this one would end up
    // unticked.
    tap(*renderer(*view, "b.mp4"));
    tap(*view->selectionBtn());
    // The text names what the next tap will do, so it turns as soon as all rows are ticked.
    EXPECT_EQ(view->selectAll(), QStringLiteral("取消"));
    EXPECT_EQ(view->selectionBtn()->label(), QStringLiteral("取消"));
    for (const char* name : {"x.jpg", "a.wav", "b.mp4", "sub"}) {
        EXPECT_TRUE(row(*view, name)->selected()) << name;
        EXPECT_TRUE(renderer(*view, name)->cbSelected()->selected()) << name;
    }
    // All four rows are ticked, yet only the picture and the recording count.
    EXPECT_EQ(view->totalSize(), QStringLiteral("3.9K"));
    tap(*view->selectionBtn());
    EXPECT_EQ(view->selectAll(), QStringLiteral("全选"));
    for (const char* name : {"x.jpg", "a.wav", "b.mp4", "sub"})
        EXPECT_FALSE(renderer(*view, name)->cbSelected()->selected()) << name;
    // Not the empty text of a fresh chooser: the total has been worked out and is zero.
    EXPECT_EQ(view->totalSize(), QStringLiteral("0.0K"));
}

TEST_F(FileChooserTest, EveryActivationListsTheFoldersAfresh)
{
    const auto view = chooser({QStringLiteral("/media")});
    ASSERT_EQ(view->fileList()->length(), 4);
    // Set on the data object directly, to leave a mark that a fresh listing must lose.
    row(*view, "x.jpg")->setSelected(true);
    // Sent by hand to stand for returning to the view; the first activation came when the chooser
    // was opened.
    view->dispatchEvent(rt::makeEvent<rt::Event>(tk::View::VIEW_ACTIVATE));
    frame();
    EXPECT_EQ(view->fileList()->length(), 4) << "no row twice";
    EXPECT_EQ(names(view->fileList()), (QStringList{"a.wav", "b.mp4", "sub", "x.jpg"}));
    // The new listing makes new row objects, so the earlier tick is gone.
    EXPECT_FALSE(row(*view, "x.jpg")->selected());
    FileManager::saveFile(QStringLiteral("vesk/d/share/media/new.png"), "n");
    view->dispatchEvent(rt::makeEvent<rt::Event>(tk::View::VIEW_ACTIVATE));
    // Read without a frame, so the listing has to be finished when the event returns.
    EXPECT_EQ(view->fileList()->length(), 5);
}

TEST_F(FileChooserTest, OpenFilesViewClosesTheChooserBeforeItCallsBack)
{
    // No folders: an empty list, select-all still turns, the chosen collection is empty.
    std::vector<rt::ArrayListPtr> chosen;
    // Set inside the callback, because afterwards it could no longer be told whether the chooser
    // closed before or after the call.
    bool closedFirst = false;
    FileManager::openFilesView(rt::Value::null(), [&](const rt::ArrayListPtr& rows) {
        // The cast gives null when the navigator's current view is not a chooser, which means it
        // is already closed.
        closedFirst = !navigator->selectedView().as<FileListView>();
        chosen.push_back(rows);
    });
    // Opening takes effect over a frame; only then is the chooser the selected view.
    frame();
    const auto view = navigator->selectedView().as<FileListView>();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->actionLabel(), QStringLiteral("选择"));
    EXPECT_EQ(view->actionBtn()->label(), QStringLiteral("选择"));
    EXPECT_EQ(view->fileList()->length(), 0);
    // There are no rows to tick, but the button's text still has to change and the total to be
    // worked out.
    tap(*view->selectionBtn());
    EXPECT_EQ(view->selectAll(), QStringLiteral("取消"));
    EXPECT_EQ(view->totalSize(), QStringLiteral("0.0K"));
    tap(*view->actionBtn());
    ASSERT_EQ(chosen.size(), 1u);
    // An empty selection comes back as an empty collection, not as null, so a callback can read
    // its length.
    ASSERT_TRUE(chosen[0]);
    EXPECT_EQ(chosen[0]->length(), 0);
    EXPECT_TRUE(closedFirst);

    // With a folder, the ticked rows come back.
    FileManager::openFilesView(rt::Value(rt::Array::fromStrings({QStringLiteral("/media")})),
                               [&](const rt::ArrayListPtr& rows) { chosen.push_back(rows); });
    frame();
    const auto second = navigator->selectedView().as<FileListView>();
    ASSERT_TRUE(second);
    tap(*renderer(*second, "x.jpg"));
    tap(*second->actionBtn());
    // Exactly one more than before: the first chooser's callback must not run again for the second
    // one.
    ASSERT_EQ(chosen.size(), 2u);
    EXPECT_EQ(names(chosen[1]), QStringList{"x.jpg"});
    EXPECT_FALSE(navigator->selectedView().as<FileListView>());
}

TEST_F(FileChooserTest, TheChooserLooksLikeThisWithTwoTickedRows)
{
    // The picture contains text, so with another font the comparison would fail for reasons that
    // have nothing to do with the chooser.
    ASSERT_TRUE(tk::Fonts::hasFamily(tk::Fonts::SANS_FAMILY)) << "fonts-wqy-microhei is not installed";
    // Separate from the fixture's stage and navigator, so the picture holds the chooser alone at a
    // fixed size.
    tk::Stage shown(QSizeF(360, 400), 1);
    auto view = rt::make<FileListView>();
    view->setActionLabel(QStringLiteral("选择"));
    view->setFilePath(rt::Value(rt::Array::fromStrings({QStringLiteral("/media")})));
    shown.root()->addChild(view);
    view->setWidth(360);
    view->setHeight(400);
    // No navigator shows this view, so the activation that fills the list is sent by hand.
    view->dispatchEvent(rt::makeEvent<rt::Event>(tk::View::VIEW_ACTIVATE));
    frame();
    // Ticked by taps, as a user ticks them.
    for (const char* name : {"x.jpg", "a.wav"}) {
        // tap() sends its mouse events to the fixture's stage, so the same press and release is
        // repeated here on the root of this one.
        const auto line = renderer(*view, name);
        const QPointF centre = line->localToGlobal(QPointF(line->width() / 2, line->height() / 2));
        shown.root()->mouseDown(centre.x(), centre.y());
        shown.root()->mouseUp(centre.x(), centre.y());
    }
    frame();
    // Stops before the picture is compared if the taps did not tick both rows, which gives a
    // clearer failure than differing pixels.
    ASSERT_EQ(view->totalSize(), QStringLiteral("3.9K"));
    // The files were made today: the picture pins one date.
    for (const char* name : {"x.jpg", "a.wav", "b.mp4", "sub"}) {
        const auto line = renderer(*view, name);
        // Replaces only the text on the line; the size still comes from the row. It is done after
        // the last change to the rows, so that no update writes the real date back before
        // rendering.
        line->detailDisplay()->setText(QStringLiteral("2026-01-02  ") + line->item()->sizeLabel());
    }
    // Lays out the replaced texts before the picture is taken.
    frame();
    // The macro has to be a string literal, since it is joined with the rest of the path at
    // compile time.
    tkrender::expectMatchesGoldenIn(QStringLiteral(VESK_TESTS_SOURCE_DIR "/os/ui/golden"), shown.renderToImage(),
                                    QStringLiteral("file_chooser"));
}

} // namespace
