// The flat theme's mobile row: a finger high at the authored density, and a
// tap tells the list which item was chosen.

#include "os/mobile/template/flat/BaseMobileItemRenderer.h"

#include "os/kernel/event/ActionEvent.h"
#include "os/mobile/MobileClasses.h"
#include "os/ui/UiTestSupport.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"
#include "tk/controls/Button.h"
#include "tk/core/LayoutManager.h"
#include "tk/display/StageRoot.h"
#include "tk/events/MouseEvent.h"
#include "tk/lists/DataGroup.h"
#include "tk/lists/List.h"

namespace {

using os::mobile::template_::flat::BaseMobileItemRenderer;

// Adds the mobile classes to what the base fixture prepares. The list test looks the renderer up
// by name in the class registry, and that lookup has nothing to find unless the registration has
// run.
struct BaseMobileItemRendererTest : uitest::UiTest {
    void SetUp() override
    {
        UiTest::SetUp();
        os::mobile::registerMobileClasses();
    }
};

TEST_F(BaseMobileItemRendererTest, MinimumHeightByDensity)
{
    // Height grows with density from 44 at 160: 640 / 160 * 44 = 176, 240 / 160 * 44 = 66 and 120
    // / 160 * 44 = 33. A density is not interpolated: 213 would give about 58.6 by that rule yet
    // yields 44, and so does 0, an unknown density.
    const struct {
        double dpi;
        double height;
    } table[] = {{640, 176}, {480, 132}, {320, 88}, {240, 66}, {120, 33}, {160, 44}, {213, 44}, {0, 44}};
    for (const auto& row : table)
        EXPECT_EQ(BaseMobileItemRenderer::minimumHeightFor(row.dpi), row.height) << row.dpi;
}

TEST_F(BaseMobileItemRendererTest, RowsOfAListAreAFingerHighAndATapIsTheirItemClick)
{
    const auto stage = rt::make<tk::StageRoot>();
    stage->setStageSize(360, 640);
    const auto list = rt::make<tk::List>();
    list->setWidth(360);
    list->setHeight(400);
    // Named as a layout names it: the registration is what the test checks too.
    list->setItemRenderer(
        rt::ClassRegistry::instance().get(QStringLiteral("os.mobile.template.flat.BaseMobileItemRenderer")).value());
    const auto items = rt::make<rt::ArrayList>();
    for (const char* name : {"早间新闻", "交通台"})
        items->addItem(rt::PlainObject::create({{QStringLiteral("name"), QString::fromUtf8(name)}}));
    list->setDataProvider(items);
    stage->addChild(list);
    QList<rt::Value> clicked;
    // The listener keeps the data of each event rather than counting events, so the test can tell
    // which item was chosen. The assertion inside it leaves only the lambda, not the test.
    list->addEventListener(BaseMobileItemRenderer::ITEM_CLICK, rt::Listener::function([&](const rt::EventPtr& e) {
                               const auto action = std::dynamic_pointer_cast<os::kernel::event::ActionEvent>(e);
                               ASSERT_TRUE(action);
                               clicked << action->data();
                           }));
    // Layout is run by hand because no frame passes in this test; the rows and their heights are
    // read straight afterwards.
    tk::LayoutManager::getInstance().validateNow();

    // Each entry pairs an item index with its row, so rows[1].second is the row of the second
    // item.
    const auto rows = list->dataGroup()->activeRenderers();
    ASSERT_EQ(rows.size(), 2u);
    for (const auto& [index, row] : rows) {
        ASSERT_TRUE(std::dynamic_pointer_cast<BaseMobileItemRenderer>(row)) << index;
        EXPECT_EQ(row->height(), 44) << index;
    }
    // The click goes to the row, while the listener sits on the list: the row itself has to turn
    // it into an item click. The second row is used so that a renderer which reported the first
    // item regardless would be caught.
    rows[1].second->dispatchEvent(rt::makeEvent<tk::MouseEvent>(tk::MouseEvent::CLICK));
    ASSERT_EQ(clicked.size(), 1);
    // Pointers are compared, so the event must carry the very object held by the list's data, not
    // an equal one.
    EXPECT_EQ(clicked.front().objectPtr(), items->getItemAt(1).objectPtr());

    // A row on its own has no list to tell; a tap on it is harmless.
    const auto alone = rt::make<BaseMobileItemRenderer>();
    alone->setData(items->getItemAt(0));
    alone->dispatchEvent(rt::makeEvent<tk::MouseEvent>(tk::MouseEvent::CLICK));
    // The count stays at the one tap made on the listed row.
    EXPECT_EQ(clicked.size(), 1);
}

// A row of its own kind with an inner button that raises a more specific
// event on the list, as the ticket rows do.
class RowWithButton : public BaseMobileItemRenderer {
public:
    // The base constructor has finished before this body runs, so a click listener it adds stands
    // ahead of this one. That order is what puts the row's item click before the refund event.
    RowWithButton()
    {
        button->setLabel(QStringLiteral("退票"));
        addElement(button);
        addEventListener(tk::MouseEvent::CLICK, rt::Listener::function([this](const rt::EventPtr& e) {
                             // A click on the button bubbles up with the button as its target. A
                             // click elsewhere in the row has another target and raises no refund
                             // event.
                             if (e->target() != button)
                                 return;
                             // The cast gives null when the row has no owner or the owner cannot
                             // dispatch, and then the click raises nothing here.
                             if (auto* list = dynamic_cast<rt::EventDispatcher*>(owner()))
                                 list->dispatchEvent(rt::makeEvent<os::kernel::event::ActionEvent>(
                                     QStringLiteral("refundClick"), data()));
                         }));
    }
    // Created by the member initializer, before the constructor body that labels it and adds it to
    // the row.
    std::shared_ptr<tk::Button> button = rt::make<tk::Button>();
};

TEST_F(BaseMobileItemRendererTest, AClickOnAnInnerButtonIsTheRowsItemClickFirstThenItsOwnEvent)
{
    const auto list = rt::make<tk::List>();
    QStringList heard;
    // Both event types write into one list, so their relative order can be checked and not just
    // their arrival.
    for (const QString& type : {BaseMobileItemRenderer::ITEM_CLICK, QStringLiteral("refundClick")})
        list->addEventListener(type, rt::Listener::function([&heard](const rt::EventPtr& e) {
                                   const auto action = std::dynamic_pointer_cast<os::kernel::event::ActionEvent>(e);
                                   heard << e->type() + u':' + action->data().get("ticket").toString();
                               }));
    // No stage or layout is involved: the owner and the data, which a list would otherwise give
    // its row, are set by hand before the click.
    const auto row = std::make_shared<RowWithButton>();
    row->setOwner(list);
    row->setData(rt::Value(rt::PlainObject::create({{QStringLiteral("ticket"), 7}})));
    // Dispatched on the button alone, so the row learns of it only through bubbling.
    row->button->dispatchEvent(rt::makeEvent<tk::MouseEvent>(tk::MouseEvent::CLICK));
    EXPECT_EQ(heard, (QStringList{"itemClick:7", "refundClick:7"}));
}

} // namespace
