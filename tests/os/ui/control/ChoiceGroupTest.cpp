// The check-box and radio-button groups: the selection in tick order, the
// "selection" events their rows raise, and the header.

#include "os/kernel/event/SelectionEvent.h"
#include "os/ui/UiTestSupport.h"
#include "os/ui/control/CheckBox.h"
#include "os/ui/control/CheckBoxGroup.h"
#include "os/ui/control/CheckBoxGroupController.h"
#include "os/ui/control/Header.h"
#include "os/ui/control/RadioButton.h"
#include "os/ui/control/RadioButtonGroup.h"
#include "os/ui/layout/FlowLayout.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/PlainObject.h"
#include "rt/loop/TestClock.h"
#include "tk/core/LayoutManager.h"
#include "tk/core/Stage.h"
#include "tk/display/StageRoot.h"
#include "tk/lists/DataGroup.h"
#include "tk/text/Label.h"

namespace {

using namespace os::ui::control;
using os::kernel::event::SelectionEvent;

// Each test fills a group through group(), then compares heard, one string per event the group
// raised, with the labels of the selection. The stage is tall enough to show all rows, so they can
// be pressed.
struct ChoiceGroupTest : uitest::UiTest {
    rt::TestClock clock;
    tk::Stage stage{QSizeF(360, 640), 1};
    QStringList heard;

    void settle()
    {
        tk::LayoutManager::getInstance().validateNow();
        clock.runPending();
    }
    // Makes a new object on each call, so two items of the same name are still different items. To
    // put one item in two rows, pass the same value twice.
    static rt::Value named(const char* name)
    {
        return rt::Value(rt::PlainObject::create({{"label", QString::fromUtf8(name)}}));
    }
    // The group is laid out before the listener goes on, so its rows exist on return and events
    // from building it are not in heard.
    template <class Group>
    std::shared_ptr<Group> group(std::initializer_list<rt::Value> items)
    {
        auto g = rt::make<Group>();
        auto list = rt::ArrayList::create();
        for (const rt::Value& v : items)
            list->addItem(v);
        g->setDataProvider(list);
        stage.root()->addChild(g);
        settle();
        // "selection <row caption> [items]" per event on the group.
        g->addEventListener(SelectionEvent::SELECTION, rt::Listener::function([this](const rt::EventPtr& e) {
                                const auto event = std::static_pointer_cast<SelectionEvent>(e);
                                QStringList items;
                                for (int i = 0; i < event->selection()->length(); ++i)
                                    items << event->selection()->getItemAt(i).get("label").toString();
                                const auto* row = dynamic_cast<tk::Button*>(event->context().objectPtr());
                                // An empty selection leaves the space at the end: unticking A as
                                // the last item gives "A ". A context that is not a button gives
                                // an empty caption.
                                heard << (row ? row->label() : QString()) + u' ' + items.join(u',');
                            }));
        return g;
    }
    // Answers null when the element is not of the asked type, which the tests use to check the
    // kind of row made.
    template <class Row>
    static std::shared_ptr<Row> row(const ChoiceGroup& g, int index)
    {
        return std::dynamic_pointer_cast<Row>(g.dataGroup()->getElementAt(index));
    }
    static QStringList labels(const ChoiceGroup& g)
    {
        QStringList out;
        // Held: a range-for over the temporary's items would walk freed memory.
        const auto selected = g.selectedItems();
        for (const rt::Value& v : selected->items())
            out << v.get("label").toString();
        return out;
    }
};

TEST_F(ChoiceGroupTest, TicksBuildTheSelectionInTheirOrderOneEventEach)
{
    const rt::Value a = named("A"), b = named("B"), c = named("C");
    const auto boxes = group<CheckBoxGroup>({a, b, c});
    EXPECT_TRUE(std::dynamic_pointer_cast<CheckBoxGroupController>(boxes->controller()));
    EXPECT_TRUE(boxes->allowMultipleSelection());
    const auto rowA = row<CheckBox>(*boxes, 0), rowB = row<CheckBox>(*boxes, 1);
    ASSERT_TRUE(rowA && rowB);
    EXPECT_EQ(rowB->label(), QStringLiteral("B")) << "an item's label field is its caption";

    // Traced: B on gives "B B", A on gives "A B,A", the second write of A gives nothing, and B off
    // gives "B A". The items stand in the order of ticking, not of the rows.
    rowB->setSelected(true);
    rowA->setSelected(true);
    rowA->setSelected(true);
    rowB->setSelected(false);
    EXPECT_EQ(labels(*boxes), QStringList{"A"});
    EXPECT_EQ(heard, (QStringList{"B B", "A B,A", "B A"})) << "writing the state held raises nothing";
    EXPECT_EQ(boxes->selectedIndex(), -1) << "the list's own selection stays apart";

    // A tap toggles through the same setter.
    heard.clear();
    // A point 4 in from the row's left edge and halfway down, turned into the stage coordinates
    // that the mouse calls take.
    const QPointF centre = rowB->localToGlobal(QPointF(4, rowB->height() / 2));
    stage.root()->mouseDown(centre.x(), centre.y());
    stage.root()->mouseUp(centre.x(), centre.y());
    settle();
    // B was unticked before, so ticking it again puts it behind A.
    EXPECT_EQ(heard, QStringList{"B A,B"});
    // The qualified call skips any override and reads the state kept by the toolkit's own check
    // box.
    EXPECT_TRUE(rowB->tk::CheckBox::selected()) << "the look follows";

    // Writing the items replaces the selection only: no "selection" on the group, ticks kept.
    heard.clear();
    // Counts events on the selection object itself, while heard listens on the group; the two must
    // be told apart here.
    int announced = 0;
    boxes->selection()->addEventListener(SelectionEvent::SELECTION,
                                         rt::Listener::function([&](const rt::EventPtr&) { ++announced; }));
    // C's row was never ticked and A's still is, so after this write the ticks and the selected
    // items disagree.
    boxes->setSelectedItems(rt::Vector::create(QStringLiteral("*"), {c}));
    EXPECT_EQ(labels(*boxes), QStringList{"C"});
    EXPECT_TRUE(heard.isEmpty());
    EXPECT_GT(announced, 0) << "the selection tells of itself";
    EXPECT_TRUE(rowA->selected());
}

TEST_F(ChoiceGroupTest, OneItemInTwoRowsIsSelectedOnce)
{
    const rt::Value a = named("A");
    // Both rows hold the very same object, so the selection can't tell which of them ticked it.
    const auto boxes = group<CheckBoxGroup>({a, a});
    const auto first = row<CheckBox>(*boxes, 0), second = row<CheckBox>(*boxes, 1);
    first->setSelected(true);
    second->setSelected(true);
    EXPECT_EQ(labels(*boxes), QStringList{"A"});
    // Unticking either row takes the shared item out, even with the other one still on.
    first->setSelected(false);
    EXPECT_TRUE(labels(*boxes).isEmpty()) << "though the other row stays ticked";
    EXPECT_TRUE(second->selected());
}

TEST_F(ChoiceGroupTest, RadioButtonsClearTheOneThatWasOnFirst)
{
    const auto radios = group<RadioButtonGroup>({named("A"), named("B")});
    EXPECT_FALSE(radios->allowMultipleSelection());
    const auto first = row<RadioButton>(*radios, 0), second = row<RadioButton>(*radios, 1);
    ASSERT_TRUE(first && second);
    // Turns the first button on as the starting state; its event is cleared so that only the
    // presses are compared.
    first->setSelected(true);
    heard.clear();
    const auto press = [&](tk::UIComponent& r) {
        const QPointF centre = r.localToGlobal(QPointF(4, r.height() / 2));
        stage.root()->mouseDown(centre.x(), centre.y());
        stage.root()->mouseUp(centre.x(), centre.y());
        settle();
    };
    press(*second);
    // The old button goes off before the new one comes on, so listeners see an empty selection in
    // between: "A " first, then "B B".
    EXPECT_EQ(heard, (QStringList{"A ", "B B"}));
    EXPECT_FALSE(first->selected());
    press(*second);
    EXPECT_EQ(heard.size(), 2) << "a radio button that is on stays on";
    EXPECT_EQ(labels(*radios), QStringList{"B"});
}

TEST_F(ChoiceGroupTest, GroupsFlowAcrossTheirParentWithoutBorder)
{
    // Plain strings instead of records, to show the caption of an item without a label field.
    const auto boxes = group<CheckBoxGroup>({rt::Value(QStringLiteral("x")), rt::Value(QStringLiteral("y"))});
    EXPECT_EQ(boxes->percentWidth(), 100);
    EXPECT_EQ(boxes->minHeight(), 32);
    EXPECT_TRUE(std::dynamic_pointer_cast<os::ui::layout::FlowLayout>(boxes->layout()));
    EXPECT_FALSE(boxes->getStyle("borderVisible").toBoolean());
    EXPECT_FALSE(boxes->getStyle("decoratorVisible").toBoolean());
    EXPECT_EQ(row<CheckBox>(*boxes, 1)->label(), QStringLiteral("y")) << "a text item is its own caption";
    // A value set on the group wins over the false it starts with.
    boxes->setStyle("borderVisible", true);
    EXPECT_TRUE(boxes->getStyle("borderVisible").toBoolean()) << "a default only";
}

TEST_F(ChoiceGroupTest, AHeaderShowsItsLabelInEitherState)
{
    auto header = rt::make<Header>();
    header->setLabel(QStringLiteral("上报"));
    stage.root()->addChild(header);
    settle();
    EXPECT_EQ(header->currentState(), QStringLiteral("input"));
    EXPECT_EQ(header->output()->text(), QStringLiteral("上报"));
    // The label was set in the "input" state and is not written again, so the text must survive
    // the change of state.
    header->setCurrentState(QStringLiteral("output"));
    settle();
    EXPECT_EQ(header->output()->text(), QStringLiteral("上报"));
    EXPECT_TRUE(header->output()->visible());
}

} // namespace
