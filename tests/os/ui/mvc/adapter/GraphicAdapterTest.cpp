/*
 * Operates a screen designer the way a user would, with clicks, menu choices, keys and drags, and
 * checks the selection, the item models and the connectors that result. The fixture loads a small
 * design into a view in build mode; the view's controller supplies the graphic adapter, and the
 * adapter supplies the editor that holds the selection. Menu choices and keys act on that
 * selection, and what they make or delete shows up both among the children of the view's model and
 * among the children known to the view manager, so the tests look at both. Time is driven by a
 * test clock, which settle() moves on where a result needs frames to pass.
 */
#include "os/ui/mvc/adapter/GraphicAdapter.h"

#include "os/kernel/data/IXmlAware.h"
#include "os/kernel/event/ActionEvent.h"
#include "os/kernel/event/SelectionEvent.h"
#include "os/ui/Surface.h"
#include "os/ui/UiTestSupport.h"
#include "os/ui/graphic/GraphicEditor.h"
#include "os/ui/graphic/editor/Connector.h"
#include "os/ui/graphic/editor/ConnectorMetamodel.h"
#include "os/ui/mvc/ItemFactory.h"
#include "os/ui/mvc/ViewManager.h"
#include "os/ui/mvc/controller/IContentController.h"
#include "os/ui/mvc/model/IMetamodel.h"
#include "os/ui/mvc/view/Content.h"
#include "os/ui/mvc/view/View.h"
#include "os/ui/window/Notice.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/Dictionary.h"
#include "rt/core/Function.h"
#include "rt/core/PlainObject.h"
#include "rt/log/LogCapture.h"
#include "rt/loop/Loop.h"
#include "rt/loop/TestClock.h"
#include "tk/core/LayoutManager.h"
#include "tk/display/StageRoot.h"
#include "tk/events/ContextMenuEvent.h"
#include "tk/events/DragEvent.h"
#include "tk/events/KeyboardEvent.h"
#include "tk/input/ContextMenu.h"
#include "tk/input/ContextMenuItem.h"
#include "tk/input/DragManager.h"
#include "tk/input/Keyboard.h"
#include "tk/lists/List.h"

namespace {

using os::ui::graphic::GraphicEditor;
using os::ui::graphic::editor::IConnector;
using os::ui::mvc::adapter::GraphicAdapter;
using os::ui::mvc::model::IMetamodel;
using os::ui::mvc::view::Content;
using os::ui::mvc::view::View;

// Both items are 60 by 20. Item a covers 20 to 80 by 40 to 60, which puts its centre at 50, 50,
// and b covers 200 to 260 by 120 to 140. Positions used and expected in the tests follow from
// these numbers, so a change here has to be carried through to them.
const QString DESIGN = QStringLiteral("<view name=\"d\" layout=\"basic\"><items>"
                                      "<label class=\"label\" type=\"label\" name=\"a\" x=\"20\" y=\"40\" "
                                      "width=\"60\" height=\"20\"/>"
                                      "<label class=\"label\" type=\"label\" name=\"b\" x=\"200\" y=\"120\" "
                                      "width=\"60\" height=\"20\"/>"
                                      "</items></view>");

// A 360 x 400 screen in build mode whose two items "a" and "b" live in its
// graphic editor.
struct DesignerTest : uitest::UiTest {
    rt::TestClock clock;
    tk::StageRootPtr stage = rt::make<tk::StageRoot>();
    std::shared_ptr<View> view = rt::make<View>();
    QStringList journal;

    void SetUp() override
    {
        UiTest::SetUp();
        stage->setStageSize(360, 640);
        show(view, uitest::xml(DESIGN));
        // Attached after show(), so the journal starts empty and holds just the selection changes
        // a test causes. Each line is the word "selection" and the context of the event.
        adapter().addEventListener(GraphicEditor::SELECTION, rt::Listener::function([this](const rt::EventPtr& e) {
                                       const auto selection =
                                           std::static_pointer_cast<os::kernel::event::SelectionEvent>(e);
                                       journal << QStringLiteral("selection ") + selection->context().toString();
                                   }));
    }
    // Maps the type names used in the designs to class names. "engine" is registered like the
    // others but leads to a dictionary, which is no component; the tests use it for a type that
    // can be looked up and still must not become an item.
    static std::shared_ptr<os::ui::mvc::ItemFactory> itemFactory()
    {
        auto factory = rt::make<os::ui::mvc::ItemFactory>();
        const auto kinds = rt::make<rt::Dictionary>();
        kinds->set(rt::Value(QStringLiteral("label")), rt::Value(QStringLiteral("os.ui.mvc.view.Content")));
        kinds->set(rt::Value(QStringLiteral("engine")), rt::Value(QStringLiteral("rt.core.Dictionary")));
        kinds->set(rt::Value(QStringLiteral("connector")), rt::Value(QStringLiteral("os.ui.graphic.editor.Connector")));
        factory->setTypes(rt::Value(kinds));
        return factory;
    }
    // A view in build mode on the stage, showing the design.
    void show(const std::shared_ptr<View>& shown, const rt::XmlPtr& design)
    {
        // The model, the item factory and build mode are all in place before the view joins the
        // stage, and the frames run by settle() then bring the items up. The reload test passes a
        // second view through the same steps.
        shown->setActionBarMode(View::NONE);
        shown->setWidth(360);
        shown->setHeight(400);
        shown->metamodel().as<os::kernel::data::IXmlAware>()->setXML(design);
        std::dynamic_pointer_cast<os::ui::mvc::controller::IContentController>(shown->controller())
            ->setItemFactory(rt::toValue(itemFactory()));
        shown->controller()->setGraphical(true);
        shown->setBuildable(true);
        shown->setMode(QStringLiteral("build"));
        stage->addChild(shown);
        settle();
    }
    // Three frame intervals of the test clock; no real time passes.
    void settle() { clock.advance(rt::Loop::FRAME_INTERVAL * 3); }
    // Dereferences the controller's adapter unchecked, so it needs a view whose controller was
    // made graphical, as show() does. editor() builds on it and has the same precondition.
    GraphicAdapter& adapter() const { return *view->controller()->graphicAdapter(); }
    GraphicEditor& editor() const { return *adapter().graphicEditor(); }
    std::shared_ptr<os::ui::mvc::controller::IContentController> content() const
    {
        return std::dynamic_pointer_cast<os::ui::mvc::controller::IContentController>(view->controller());
    }
    // Looks the item up afresh by name on each call. The result is null when the view has no such
    // child or when the child is not a Content, so the tests also use it to ask whether an item
    // exists.
    std::shared_ptr<Content> item(const QString& name) const
    {
        return std::dynamic_pointer_cast<Content>(os::ui::Surface::viewManager()->getChild(rt::Value(view), name));
    }
    // Filters the view's children and keeps their order. The connecting test counts on that when
    // it takes index 1 for the connector made second.
    std::vector<std::shared_ptr<IConnector>> connectors() const
    {
        std::vector<std::shared_ptr<IConnector>> found;
        for (const auto& child : os::ui::Surface::viewManager()->getChildren(rt::Value(view)))
            if (const auto connector = std::dynamic_pointer_cast<IConnector>(child))
                found.push_back(connector);
        return found;
    }
    static rt::Value modelOf(const std::shared_ptr<Content>& c) { return c->metamodel(); }
    // Clicks the centre of the component wherever it lies on the stage. For item a the local point
    // 30, 10 becomes 50, 50.
    void clickOn(const std::shared_ptr<tk::UIComponent>& c)
    {
        const QPointF at = c->localToGlobal(QPointF(c->width() / 2, c->height() / 2));
        stage->mouseDown(at.x(), at.y());
        stage->mouseUp(at.x(), at.y());
    }
    // The point 300, 350 is inside the 360 by 400 view and outside both items of the design.
    void clickOnEmptyContainer()
    {
        stage->mouseDown(300, 350);
        stage->mouseUp(300, 350);
    }
    // The toasts shown over the stage, oldest first.
    QStringList toasts() const
    {
        QStringList shown;
        // Searches depth first, because a notice may sit at any level below the stage. A notice is
        // not searched further once found. The lambda calls itself and therefore needs the named
        // std::function type.
        const std::function<void(const tk::DisplayObjectContainer&)> walk = [&](const tk::DisplayObjectContainer& c) {
            for (int i = 0; i < c.numChildren(); ++i) {
                const auto child = c.getChildAt(i);
                if (const auto notice = std::dynamic_pointer_cast<os::ui::window::Notice>(child))
                    shown << notice->message();
                else if (const auto inner = std::dynamic_pointer_cast<tk::DisplayObjectContainer>(child))
                    walk(*inner);
            }
        };
        walk(*stage);
        return shown;
    }
    // The captions of the menu's entries left visible when it opens.
    QStringList menuShows() const
    {
        // A view without a menu gives the text "no menu", which keeps that case apart from a menu
        // whose entries are all hidden and which gives an empty list.
        const auto menu = std::dynamic_pointer_cast<tk::ContextMenu>(view->contextMenu());
        if (!menu)
            return {QStringLiteral("no menu")};
        // Sends the event of an opening menu first, so the visible flags read below are the ones
        // set for the present selection and copies.
        menu->dispatchEvent(rt::makeEvent<tk::ContextMenuEvent>(tk::ContextMenuEvent::MENU_SELECT));
        QStringList shown;
        for (const auto& entry : menu->customItems())
            if (entry->visible)
                shown << entry->caption;
        return shown;
    }
    // Triggers the entry directly, without opening the menu and without looking at its visible
    // flag. The view must have a menu; a caption that matches no entry does nothing.
    void choose(const QString& caption) const
    {
        const auto menu = std::dynamic_pointer_cast<tk::ContextMenu>(view->contextMenu());
        for (const auto& entry : menu->customItems())
            if (entry->caption == caption)
                entry->dispatchEvent(rt::makeEvent<tk::ContextMenuEvent>(tk::ContextMenuEvent::MENU_ITEM_SELECT));
    }
};

TEST_F(DesignerTest, ClicksSelectItemsAndTheEmptyContainerClearsTheSelection)
{
    ASSERT_TRUE(item("a") && item("b"));
    EXPECT_TRUE(editor().editable());
    EXPECT_EQ(item("a")->y(), 40);

    clickOn(item("a"));
    EXPECT_TRUE(editor().selectedModel().strictEquals(modelOf(item("a"))));
    clickOn(item("b"));
    EXPECT_TRUE(editor().selectedModel().strictEquals(modelOf(item("b"))));
    EXPECT_EQ(editor().selectedModels()->length(), 1);
    // Shift adds an item, and takes it out again while another stays selected.
    for (int round = 0; round < 2; ++round) {
        // 50, 50 is the centre of item a, while b is the item selected before. The first round
        // adds a and the second takes it out again.
        stage->mouseDown(50, 50, tk::StageRoot::Shift);
        stage->mouseUp(50, 50, tk::StageRoot::Shift);
    }
    EXPECT_TRUE(editor().selectedModel().strictEquals(modelOf(item("b"))));
    clickOnEmptyContainer();
    // Clicking b while a was selected is reported as one addition, with no line for the removal of
    // a. The third and fourth lines belong to the two clicks with Shift.
    EXPECT_EQ(journal,
              (QStringList{"selection addedToSelection", "selection addedToSelection", "selection addedToSelection",
                           "selection removedFromSelection", "selection selectionCleared"}));
    EXPECT_EQ(editor().selectedModels()->length(), 0);
}

TEST_F(DesignerTest, TheMenuShowsWhatCanActOnTheSelectionAndTheCopies)
{
    EXPECT_EQ(menuShows(), QStringList{}) << "nothing selected, nothing copied";
    clickOn(item("a"));
    EXPECT_EQ(menuShows(), (QStringList{"连接", "设置属性", "复制控件", "删除控件"}));
    choose(GraphicAdapter::COPY);
    EXPECT_EQ(menuShows(), QStringList{"粘帖控件"}) << "the copy cleared the selection";

    const auto line = adapter().addConnector(nullptr, item("a"), item("b"));
    ASSERT_TRUE(line);
    // Selected through its model, since a connector is a thin line and clickOn() would depend on
    // where its centre falls.
    editor().addSelection(line->metamodel());
    EXPECT_EQ(menuShows(), (QStringList{"设置属性", "复制控件", "粘帖控件", "删除控件"}))
        << "no connecting from a connector";

    QStringList edits;
    // Compares the event's data with the connector's model by identity, so "edit:line" proves that
    // the listener got the selected model itself and not an equal copy.
    adapter().addEventListener(os::kernel::event::ActionEvent::ACTION,
                               rt::Listener::function([&](const rt::EventPtr& e) {
                                   const auto action = std::static_pointer_cast<os::kernel::event::ActionEvent>(e);
                                   edits << action->context().toString() + QStringLiteral(":") +
                                                (action->data().strictEquals(line->metamodel()) ? "line" : "?");
                               }));
    choose(GraphicAdapter::EDIT);
    EXPECT_EQ(edits, QStringList{"edit:line"});
}

TEST_F(DesignerTest, ConnectingJoinsTwoItemsOnceInEachDirection)
{
    // The target is picked by a function because the pick has to come after the menu choice; a
    // click made earlier would just change the selection. Clearing first gives each round the same
    // start, as the round before may have left this round's source selected as its target.
    const auto connect = [this](const std::shared_ptr<Content>& from, const std::function<void()>& pickTarget) {
        editor().clearSelection();
        clickOn(from);
        choose(GraphicAdapter::CONNECT);
        pickTarget();
    };
    connect(item("a"), [this] { clickOn(item("b")); });
    ASSERT_EQ(connectors().size(), 1u);
    EXPECT_EQ(connectors()[0]->source(), item("a"));
    EXPECT_EQ(connectors()[0]->target(), item("b"));
    EXPECT_TRUE(editor().selectedModel().strictEquals(modelOf(item("b")))) << "the target is selected";
    // The connector's model stores its ends by item name, which is what lets a saved design find
    // them again.
    const auto description = connectors()[0]->metamodel().as<os::ui::graphic::editor::ConnectorMetamodel>();
    EXPECT_EQ(description->source() + QStringLiteral(">") + description->target(), "a>b");
    EXPECT_TRUE(connectors()[0]->home().strictEquals(rt::Value(view)));
    // An index of 0 or more means that the connector's model is among the children of the view's
    // model, and so part of what the view describes.
    EXPECT_GE(view->metamodel().as<IMetamodel>()->children()->getItemIndex(connectors()[0]->metamodel()), 0);

    connect(item("a"), [this] { clickOn(item("b")); });
    EXPECT_EQ(connectors().size(), 1u);
    EXPECT_EQ(toasts(), QStringList{"连接已存在！"});

    // The opposite direction counts as a connection of its own: b to a is made although a to b
    // exists.
    connect(item("b"), [this] { clickOn(item("a")); });
    ASSERT_EQ(connectors().size(), 2u);
    EXPECT_EQ(connectors()[1]->source(), item("b"));

    connect(item("a"), [this] { clickOnEmptyContainer(); });
    EXPECT_EQ(connectors().size(), 2u);
    EXPECT_EQ(toasts(), (QStringList{"连接已存在！", "请选择连接目标！"}));

    // A later selection is passed on again.
    journal.clear();
    clickOn(item("a"));
    EXPECT_EQ(journal, QStringList{"selection addedToSelection"});
}

TEST_F(DesignerTest, APasteMakesASelectedCopyOneHeightLowerWithItsOwnIdentity)
{
    const auto source = item("a");
    const auto sourceModel = source->metamodel().as<IMetamodel>();
    sourceModel->setUid(QStringLiteral("uid-a"));
    sourceModel->setId(QStringLiteral("first"));
    clickOn(source);
    choose(GraphicAdapter::COPY);
    // The copy keeps the source's x of 20 and moves down by the item's height, from 40 to 60. Name
    // and id get the suffix "_1", and the uid is a new one, since two items sharing it could not
    // be told apart.
    choose(GraphicAdapter::PASTE);
    auto copyModel = editor().selectedModel().as<IMetamodel>();
    ASSERT_TRUE(copyModel);
    EXPECT_FALSE(copyModel.get() == sourceModel.get());
    EXPECT_EQ(copyModel->y(), 60);
    EXPECT_EQ(copyModel->x(), 20);
    EXPECT_EQ(copyModel->type(), "label");
    EXPECT_EQ(copyModel->name(), "a_1");
    EXPECT_EQ(copyModel->id(), "first_1");
    EXPECT_FALSE(copyModel->uid().isEmpty());
    EXPECT_NE(copyModel->uid(), "uid-a");
    EXPECT_EQ(sourceModel->y(), 40) << "the source stays";
    EXPECT_EQ(sourceModel->name(), "a");
    ASSERT_TRUE(item("a_1"));
    // The model has its position at once, while the component on screen takes it over after some
    // frames.
    settle();
    EXPECT_EQ(item("a_1")->y(), 60);

    // Key events go to the focused object, so the view needs the focus before the shortcuts can
    // reach it.
    stage->setFocus(view);
    stage->keyUp(tk::Keyboard::V, 'v', tk::StageRoot::Control);
    copyModel = editor().selectedModel().as<IMetamodel>();
    ASSERT_TRUE(copyModel);
    // The offset counts from the copied source and does not add up over pastes, so y is 60 again
    // and not 80. The name moves on to "a_2" because "a_1" is taken.
    EXPECT_EQ(copyModel->y(), 60) << "the same source, the same offset";
    EXPECT_EQ(copyModel->name(), "a_2");
    EXPECT_EQ(view->metamodel().as<IMetamodel>()->children()->length(), 4);

    stage->keyUp(tk::Keyboard::DELETE, 0, tk::StageRoot::Control);
    EXPECT_TRUE(item("a_2")) << "Ctrl+Delete does nothing";
    // The last paste is still selected, so this removes a_2 and leaves a, b and a_1, three
    // children in all.
    stage->keyUp(tk::Keyboard::DELETE, 0);
    EXPECT_FALSE(item("a_2"));
    EXPECT_EQ(view->metamodel().as<IMetamodel>()->children()->length(), 3);
    EXPECT_EQ(editor().selectedModels()->length(), 0);
}

TEST_F(DesignerTest, ADropFromAPaletteMakesAFreshItemAtThePointer)
{
    // The palette offers kinds by name; the resolver turns one into its description.
    auto palette = rt::make<tk::List>();
    auto kinds = rt::make<rt::ArrayList>();
    for (const char* kind : {"label", "engine"})
        kinds->addItem(rt::PlainObject::create({{QStringLiteral("label"), QString::fromLatin1(kind)}}));
    palette->setDataProvider(kinds);
    palette->setDragEnabled(true);
    // Starts at 420, below the 400 high view, so presses on the palette do not touch the designer.
    palette->move(0, 420);
    palette->setWidth(100);
    palette->setHeight(100);
    stage->addChild(palette);
    QStringList resolved;
    adapter().setDragDropResolver(rt::toValue(rt::Function::of([&](const rt::ValueList& args) {
        const QString kind = args.at(0).get(QStringLiteral("label")).toString();
        resolved << kind;
        return rt::Value(uitest::xml(QStringLiteral("<item class=\"%1\"/>").arg(kind)));
    })));
    settle();
    // The first move of 10 starts the list's drag, the second carries it over the view, and the
    // release drops it there. The rows at 430 and 470 belong to "label" and "engine".
    const auto drop = [this](double rowY, double x, double y) {
        stage->mouseDown(50, rowY);
        stage->mouseMove(60, rowY, true);
        stage->mouseMove(x, y, true);
        stage->mouseUp(x, y);
        settle();
    };
    rt::LogCapture log(rt::LogLevel::Warn);
    drop(430, 150, 250);
    // Fetched once and read again after the second drop, so both counts are taken from the same
    // list of children.
    const rt::IListPtr children = view->metamodel().as<IMetamodel>()->children();
    ASSERT_EQ(children->length(), 3);
    // Index 2 is the place after a and b, where a newly added item goes.
    const auto made = children->getItemAt(2).as<IMetamodel>();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->x(), 150);
    EXPECT_EQ(made->y(), 250);
    EXPECT_FALSE(tk::DragManager::isDragging());

    drop(470, 150, 300);
    EXPECT_EQ(children->length(), 3) << "a kind that is no component makes nothing";
    EXPECT_TRUE(log.contains(QStringLiteral("names no class that can be made here")));
    // Compares the first call alone, so the test does not depend on how often the resolver is
    // asked during the drags.
    EXPECT_EQ(resolved.mid(0, 1), QStringList{"label"});
}

TEST_F(DesignerTest, APasteOrDropOfAnUnregisteredOrNonComponentTypeMakesNothing)
{
    rt::LogCapture log(rt::LogLevel::Warn);
    // Changes the type in the model after the item was built. The component on screen stays and
    // can still be clicked and copied, but the paste has to make its item from a type that leads
    // to no component.
    item("a")->metamodel().as<IMetamodel>()->setType(QStringLiteral("engine"));
    clickOn(item("a"));
    choose(GraphicAdapter::COPY);
    choose(GraphicAdapter::PASTE);
    EXPECT_EQ(view->metamodel().as<IMetamodel>()->children()->length(), 2);
    EXPECT_TRUE(log.contains(QStringLiteral("nothing")));
}

TEST_F(DesignerTest, LeavingBuildModeTakesTheMenuKeysAndDropsAwayAndKeepsTheItems)
{
    clickOn(item("a"));
    view->setMode(QString());
    EXPECT_FALSE(view->contextMenu());
    EXPECT_FALSE(editor().editable());
    // Outside build mode there is no list of selected models at all, whereas a cleared selection
    // in build mode is a list of length 0.
    EXPECT_FALSE(editor().selectedModels());
    for (const QString& type : {tk::DragEvent::DRAG_ENTER, tk::DragEvent::DRAG_DROP, tk::KeyboardEvent::KEY_UP})
        EXPECT_FALSE(view->hasEventListener(type)) << type.toStdString();
    EXPECT_TRUE(item("a") && item("b"));
    EXPECT_EQ(item("a")->y(), 40);

    view->setMode(QStringLiteral("build"));
    EXPECT_TRUE(view->contextMenu()) << "a new menu each time";
    EXPECT_TRUE(editor().editable());
}

TEST_F(DesignerTest, ASavedConnectorIsRebuiltBetweenItsItems)
{
    ASSERT_TRUE(adapter().addConnector(nullptr, item("a"), item("b")));
    const rt::XmlPtr saved = view->metamodel().as<os::kernel::data::IXmlAware>()->getXML();
    // The old view leaves the stage first, so the reloaded one stands there alone. The saved
    // description is then all it has to rebuild the connector from.
    stage->removeChild(view);

    auto reloaded = rt::make<View>();
    show(reloaded, saved);
    QStringList joined;
    for (const auto& child : os::ui::Surface::viewManager()->getChildren(rt::Value(reloaded)))
        if (const auto connector = std::dynamic_pointer_cast<IConnector>(child)) {
            // The ends are given as interfaces, so they are cast across to display objects to read
            // their names. An end that was not found shows as "?" and fails the comparison below.
            const auto* from = dynamic_cast<const tk::DisplayObject*>(connector->source().get());
            const auto* to = dynamic_cast<const tk::DisplayObject*>(connector->target().get());
            joined << (from ? from->name() : "?") + QStringLiteral(">") + (to ? to->name() : "?");
        }
    EXPECT_EQ(joined, QStringList{"a>b"});
}

} // namespace
