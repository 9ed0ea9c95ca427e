// What the graphic editor can select, move, resize and rotate: the layout
// record and the metamodels through it.

#include "os/ui/UiTestSupport.h"
#include "os/ui/graphic/editor/IRotatableHandleable.h"
#include "os/ui/layout/Constraint.h"
#include "os/ui/mvc/model/ContentMetamodel.h"

#include <cmath>

namespace {

using os::ui::graphic::editor::IHandleable;
using os::ui::graphic::editor::IMoveable;
using os::ui::graphic::editor::IResizeable;
using os::ui::graphic::editor::IRotatableHandleable;

using EditableContractsTest = uitest::UiTest;

// Both kinds of value are built with their default constructors, so what is checked is their plain
// starting state.
TEST_F(EditableContractsTest, RecordsAndMetamodelsAreRotatableHandleablesThatAnnounceTheirMoves)
{
    const auto record = rt::make<os::ui::layout::Constraint>();
    const rt::Value value = rt::toValue(record);
    EXPECT_TRUE(value.is<IRotatableHandleable>());
    EXPECT_TRUE(value.is<IHandleable>());
    EXPECT_TRUE(value.is<IMoveable>());
    EXPECT_TRUE(value.is<IResizeable>());
    EXPECT_TRUE(rt::toValue(rt::make<os::ui::mvc::model::ContentMetamodel>()).is<IRotatableHandleable>());

    IRotatableHandleable& editable = *record;
    // The unset rotation is NaN rather than 0. NaN equals nothing, not even itself, so an equality
    // check could not pass and std::isnan is needed.
    EXPECT_TRUE(std::isnan(editable.rotation())) << "not rotated";
    // The log and the setter both go through the interface reference, so the announcement is shown
    // to belong to the contract a caller of the editor sees, not just to the concrete record.
    uitest::EventLog log(editable, {"propertyChange"});
    editable.setX(3);
    EXPECT_EQ(log.lines, QStringList({"propertyChange:x"}));
}

} // namespace
