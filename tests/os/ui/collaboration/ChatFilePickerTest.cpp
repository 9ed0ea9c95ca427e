// The chat's file picker on a temporary storage: the chat folder's entries
// before those of "/notify", the chat's media types, select-all regardless
// of the rows' ticks, listing afresh on every activation, and openFilesView
// closing the picker before it calls back (its back button calling nothing).

#include "os/kernel/event/ActionEvent.h"
#include "os/ui/Surface.h"
#include "os/ui/UiTestSupport.h"
#include "os/ui/application/ApplicationModel.h"
#include "os/ui/collaboration/file/controller/FileManager.h"
#include "os/ui/collaboration/file/view/FileListItemRenderer.h"
#include "os/ui/collaboration/file/view/FileListView.h"
#include "os/ui/collaboration/file/vo/FileSelectionVO.h"
#include "os/ui/control/LinkButton.h"
#include "os/ui/mvc/ApplicationController.h"
#include "os/ui/mvc/Navigator.h"
#include "os/ui/mvc/ViewManager.h"
#include "rt/core/PlainObject.h"
#include "rt/loop/TestClock.h"
#include "rt/storage/ApplicationStorage.h"
#include "tk/QStringPrinter.h"
#include "tk/RenderTestSupport.h"
#include "tk/controls/CheckBox.h"
#include "tk/core/LayoutManager.h"
#include "tk/core/Stage.h"
#include "tk/display/StageRoot.h"
#include "tk/lists/DataGroup.h"
#include "tk/lists/List.h"
#include "tk/navigators/View.h"
#include "tk/text/Fonts.h"
#include "tk/text/Label.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using os::ui::collaboration::file::controller::FileManager;
using os::ui::collaboration::file::view::FileListItemRenderer;
using os::ui::collaboration::file::view::FileListView;
using os::ui::collaboration::file::vo::FileSelectionVO;

namespace {

// Opens the picker through FileManager::openFilesView() on a real navigator and works it with
// mouse events. The files lie in a temporary storage under vesk/demo, the folder that follows from
// the controller's name and the principal's name.
struct ChatFilePickerTest : uitest::UiTest {
    rt::TestClock clock;
    QTemporaryDir storage;
    std::shared_ptr<os::ui::mvc::ApplicationController> controller;
    tk::StageRootPtr stage = rt::make<tk::StageRoot>();
    std::shared_ptr<os::ui::mvc::Navigator> navigator = rt::make<os::ui::mvc::Navigator>();

    void SetUp() override
    {
        UiTest::SetUp();
        // Set before anything is saved or listed, so that the files land in the temporary folder.
        rt::ApplicationStorage::setDirectory(storage.path());
        controller = rt::make<os::ui::mvc::ApplicationController>(
            rt::Value::null(), rt::toValue(rt::make<os::ui::application::ApplicationModel>()));
        controller->setName(QStringLiteral("vesk"));
        controller->setPrincipal(rt::toValue(rt::PlainObject::create({{QStringLiteral("name"), rt::Value("demo")}})));
        stage->setStageSize(360, 640);
        navigator->setWidth(360);
        navigator->setHeight(640);
        stage->addChild(navigator);
        // openFilesView() receives no navigator, so the view is registered with the controller and
        // then made its target; the picker is pushed there.
        controller->setView(rt::Value(QStringLiteral("application")), rt::toValue(navigator));
        controller->setTarget(rt::Value(QStringLiteral("application")));
    }
    void TearDown() override
    {
        controller.reset();
        rt::ApplicationStorage::reset();
        UiTest::TearDown();
    }
    // Only the length and the name count: the type is derived from the name, so the content is
    // mere filler.
    static void save(const QString& path, int size) { FileManager::saveFile(path, QByteArray(size, 'x')); }
    // Lays out, lets one frame pass and lays out again, so that changes made by the frame's own
    // handlers are in place before a test looks at positions or rows.
    void frame()
    {
        tk::LayoutManager::getInstance().validateNow();
        clock.advance(rt::Loop::FRAME_INTERVAL);
        tk::LayoutManager::getInstance().validateNow();
    }
    // Opens a new picker and returns it, or null if the navigator shows something else. Rows
    // handed to the callback collect in chosen, across several openings in one test.
    std::shared_ptr<FileListView> picker()
    {
        FileManager::openFilesView([this](const rt::ArrayListPtr& rows) {
            // Read inside the callback, since afterwards it would be too late to tell whether the
            // picker had closed before or after the call.
            closedFirst = !navigator->selectedView().as<FileListView>();
            chosen.push_back(rows);
        });
        frame();
        return navigator->selectedView().as<FileListView>();
    }
    // Accepts a null list and returns no names for it.
    static QStringList names(const rt::ArrayListPtr& rows)
    {
        QStringList out;
        for (int i = 0; rows && i < rows->length(); ++i)
            out << rows->getItemAt(i).as<FileSelectionVO>()->file()->name();
        return out;
    }
    // Finds a row by its file name among the renderers the list currently holds. Renderers without
    // an item are passed over, and null means no such row.
    static std::shared_ptr<FileListItemRenderer> renderer(const FileListView& view, const QString& name)
    {
        const auto group = view.list()->dataGroup();
        for (int i = 0; group && i < group->numElements(); ++i)
            if (const auto r = std::dynamic_pointer_cast<FileListItemRenderer>(group->getElementAt(i));
                r && r->item() && r->item()->file()->name() == name)
                return r;
        return nullptr;
    }
    // Presses and releases at the object's centre in stage coordinates, so the hit test decides
    // who receives it, then runs a frame to let the result settle.
    void tap(const tk::DisplayObject& object)
    {
        const QPointF centre = object.localToGlobal(QPointF(object.width() / 2, object.height() / 2));
        stage->mouseDown(centre.x(), centre.y());
        stage->mouseUp(centre.x(), centre.y());
        frame();
    }

    std::vector<rt::ArrayListPtr> chosen;
    bool closedFirst = false;
};

// Goes through a whole session: folder order, types and previews, the running total, and the
// select-all button, whose state is its own and does not follow the rows.
TEST_F(ChatFilePickerTest, ListsTheChatFolderThenNotifyByTheChatsMediaTypes)
{
    save(QStringLiteral("vesk/demo/notify/n.png"), 1000);
    {
        // Only "/notify": its entries alone.
        const auto view = picker();
        ASSERT_TRUE(view);
        EXPECT_EQ(names(view->fileList()), QStringList{"n.png"});
        // The back button closes this picker, so the next call of picker() opens a new one that
        // lists the files added below.
        tap(*view->btn());
    }
    save(QStringLiteral("vesk/demo/chat/a.wav"), 2400);
    save(QStringLiteral("vesk/demo/chat/c.3gp"), 5000);
    // Saving into "sub" creates the folder, which is listed as one entry; the file inside it does
    // not appear.
    save(QStringLiteral("vesk/demo/chat/sub/inner.jpg"), 10);
    const auto view = picker();
    ASSERT_TRUE(view);
    // The first three rows are sorted before comparing because the order within a folder is not
    // part of the promise; that they come before "n.png" is.
    QStringList chat = names(view->fileList()).mid(0, 3);
    chat.sort();
    EXPECT_EQ(chat, (QStringList{"a.wav", "c.3gp", "sub"})) << "the chat folder first, its folders included";
    EXPECT_EQ(names(view->fileList()).value(3), QStringLiteral("n.png"));
    // A preview source is present for voice and image rows and absent for videos and folders.
    const struct {
        const char* name;
        const char* type;
        bool preview;
    } cases[] = {{"a.wav", "voice", true}, {"c.3gp", "video", false}, {"sub", "file", false}, {"n.png", "image", true}};
    for (const auto& c : cases) {
        const auto line = renderer(*view, QString::fromLatin1(c.name));
        ASSERT_TRUE(line) << c.name;
        EXPECT_EQ(line->item()->type(), QString::fromLatin1(c.type)) << c.name;
        EXPECT_EQ(line->item()->source().toBoolean(), c.preview) << c.name;
    }
    EXPECT_EQ(view->actionLabel(), QStringLiteral("选择"));
    EXPECT_EQ(view->totalSize(), QString()) << "empty until the first tick";

    // Ticking only a video and a folder counts nothing.
    tap(*renderer(*view, "c.3gp"));
    tap(*renderer(*view, "sub"));
    // The 5000 bytes of the video are left out, and the total turns from empty to a formatted
    // zero.
    EXPECT_EQ(view->totalSize(), QStringLiteral("0.0K"));
    tap(*renderer(*view, "a.wav"));
    tap(*renderer(*view, "n.png"));
    // 2400 for the voice file and 1000 for the image make 3400, shown as "3.4K"; the video is
    // still ticked but adds nothing.
    EXPECT_EQ(view->totalSize(), QStringLiteral("3.4K"));

    // Every row ticked by hand: the button still reads "全选"; its taps tick all, then none.
    EXPECT_EQ(view->selectionBtn()->label(), QStringLiteral("全选"));
    // All rows are ticked already, so this tap changes the label to "取消" and leaves the total
    // alone. The next tap clears every row.
    tap(*view->selectionBtn());
    EXPECT_EQ(view->selectAll(), QStringLiteral("取消"));
    EXPECT_EQ(view->totalSize(), QStringLiteral("3.4K"));
    tap(*view->selectionBtn());
    EXPECT_EQ(view->selectionBtn()->label(), QStringLiteral("全选"));
    for (const char* name : {"a.wav", "c.3gp", "sub", "n.png"})
        EXPECT_FALSE(renderer(*view, name)->cbSelected()->selected()) << name;
    // Back to zero, not to the empty text shown before the first tick.
    EXPECT_EQ(view->totalSize(), QStringLiteral("0.0K"));
}

TEST_F(ChatFilePickerTest, AnotherActivationListsAfreshWithoutDuplicates)
{
    save(QStringLiteral("vesk/demo/chat/a.wav"), 200);
    const auto view = picker();
    ASSERT_TRUE(view);
    // Set on the row's data directly. Were the old rows kept, this tick would still be found after
    // the second activation.
    view->fileList()->getItemAt(0).as<FileSelectionVO>()->setSelected(true);
    save(QStringLiteral("vesk/demo/chat/b.jpg"), 200);
    // Repeats the event a view gets when it is shown again, with one more file on the disk by now.
    view->dispatchEvent(rt::makeEvent<rt::Event>(tk::View::VIEW_ACTIVATE));
    frame();
    QStringList listed = names(view->fileList());
    listed.sort();
    EXPECT_EQ(listed, (QStringList{"a.wav", "b.jpg"}));
    // The rows were built anew, so the earlier tick is gone.
    EXPECT_TRUE(names(view->selectedFiles()).isEmpty());
}

// Covers both ways out: the action button hands over the ticked rows after closing, and the back
// button closes without calling.
TEST_F(ChatFilePickerTest, ChoosingClosesThePickerBeforeTheCallbackAndBackCallsNothing)
{
    // Neither folder: an empty list, and an empty choice.
    auto view = picker();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->fileList()->length(), 0);
    tap(*view->actionBtn());
    ASSERT_EQ(chosen.size(), 1u);
    // Choosing nothing still calls back, with an empty list and not with null.
    ASSERT_TRUE(chosen[0]);
    EXPECT_EQ(chosen[0]->length(), 0);
    EXPECT_TRUE(closedFirst);

    save(QStringLiteral("vesk/demo/chat/a.wav"), 200);
    save(QStringLiteral("vesk/demo/chat/b.jpg"), 200);
    view = picker();
    ASSERT_TRUE(view);
    tap(*renderer(*view, "b.jpg"));
    tap(*view->actionBtn());
    ASSERT_EQ(chosen.size(), 2u);
    EXPECT_EQ(names(chosen[1]), QStringList{"b.jpg"});
    // The choice is separate from the list the view displays, so the receiver may keep it without
    // holding the view's own rows.
    EXPECT_NE(chosen[1], view->fileList()) << "a new list";

    view = picker();
    ASSERT_TRUE(view);
    tap(*view->btn());
    EXPECT_FALSE(navigator->selectedView().as<FileListView>()) << "the back button closes it";
    // The count is unchanged from the choice before, which shows that the callback did not run.
    EXPECT_EQ(chosen.size(), 2u) << "without a choice";
}

// Compares the picker with a stored picture. Whatever varies between runs or machines, namely the
// font and the date, is fixed or checked first.
TEST_F(ChatFilePickerTest, ThePickerLooksLikeThisWithTwoTickedRows)
{
    ASSERT_TRUE(tk::Fonts::hasFamily(tk::Fonts::SANS_FAMILY)) << "fonts-wqy-microhei is not installed";
    save(QStringLiteral("vesk/demo/chat/a.wav"), 2400);
    save(QStringLiteral("vesk/demo/chat/c.3gp"), 5000);
    save(QStringLiteral("vesk/demo/notify/n.png"), 1000);
    // A stage of its own, as this one can be rendered to an image. The fixture's tap() would send
    // its events to the other stage, so the taps are made by hand below.
    tk::Stage shown(QSizeF(360, 400), 1);
    auto view = rt::make<FileListView>();
    // openFilesView() is not used here, so the button's label and the activation that fills the
    // list are supplied directly.
    view->setActionLabel(QStringLiteral("选择"));
    shown.root()->addChild(view);
    view->setWidth(360);
    view->setHeight(400);
    view->dispatchEvent(rt::makeEvent<rt::Event>(tk::View::VIEW_ACTIVATE));
    frame();
    for (const char* name : {"a.wav", "n.png"}) {
        const auto line = renderer(*view, name);
        const QPointF centre = line->localToGlobal(QPointF(line->width() / 2, line->height() / 2));
        shown.root()->mouseDown(centre.x(), centre.y());
        shown.root()->mouseUp(centre.x(), centre.y());
    }
    frame();
    // Makes sure that both taps arrived before the picture is compared; a missed tick is easier to
    // understand here than as a difference in pixels.
    ASSERT_EQ(view->totalSize(), QStringLiteral("3.4K"));
    // The files were made today: the picture pins one date.
    for (const char* name : {"a.wav", "c.3gp", "n.png"}) {
        const auto line = renderer(*view, name);
        // Only the date is replaced: the size still comes from the row's item, so it remains part
        // of the picture.
        line->detailDisplay()->setText(QStringLiteral("2026-01-02  ") + line->item()->sizeLabel());
    }
    // The new texts have to be laid out before rendering.
    frame();
    tkrender::expectMatchesGoldenIn(QStringLiteral(VESK_TESTS_SOURCE_DIR "/os/ui/golden"), shown.renderToImage(),
                                    QStringLiteral("chat_file_picker"));
}

} // namespace
