// Handle roles, descriptions and the three shared handle sets.

#include "os/ui/graphic/editor/HandleDefinitions.h"

#include "os/ui/UiTestSupport.h"
#include "os/ui/graphic/editor/HandleRoles.h"

namespace {

using os::ui::graphic::editor::HandleDefinitions;
using os::ui::graphic::editor::HandleDescription;
using os::ui::graphic::editor::HandleRoles;

using HandleDefinitionsTest = uitest::UiTest;

// The side flags combine: 1 is up, 2 down, 4 left and 8 right, so 5 is up and left, and 10 is down
// and right. With 16 for rotate and 32 for move, 48 answers to both of these and is still no
// resize.
TEST_F(HandleDefinitionsTest, RolePredicatesAskForEveryBitOfTheirFlag)
{
    struct Case {
        std::uint32_t role;
        bool up, down, left, right, rotate, move, resize;
    };
    const Case cases[] = {
        {5, true, false, true, false, false, false, true},    {9, true, false, false, true, false, false, true},
        {16, false, false, false, false, true, false, false}, {48, false, false, false, false, true, true, false},
        {0, false, false, false, false, false, false, false}, {10, false, true, false, true, false, false, true},
    };
    for (const Case& c : cases) {
        // The trace adds the role to each failure message, since the expectations below are the
        // same lines for all cases.
        SCOPED_TRACE(c.role);
        EXPECT_EQ(HandleRoles::isResizeUp(c.role), c.up);
        EXPECT_EQ(HandleRoles::isResizeDown(c.role), c.down);
        EXPECT_EQ(HandleRoles::isResizeLeft(c.role), c.left);
        EXPECT_EQ(HandleRoles::isResizeRight(c.role), c.right);
        EXPECT_EQ(HandleRoles::isRotate(c.role), c.rotate);
        EXPECT_EQ(HandleRoles::isMove(c.role), c.move);
        EXPECT_EQ(HandleRoles::isResize(c.role), c.resize);
    }
}

TEST_F(HandleDefinitionsTest, TheThreeSetsInOrderWithTheirPlaces)
{
    // While it collects the roles, the helper also checks that no shared description carries a
    // handle factory or a constraint of its own.
    const auto roles = [](const HandleDefinitions::Set& set) {
        std::vector<std::uint32_t> made;
        for (const auto& description : set) {
            EXPECT_FALSE(description->handleFactory());
            EXPECT_FALSE(description->constraint());
            made.push_back(description->role());
        }
        return made;
    };
    using Roles = std::vector<std::uint32_t>;
    // The eight resize roles run clockwise from the top left corner (5 is up and left) to the left
    // side (4), and the rotate handle comes last. Other tests rely on this order when they take a
    // handle by its position in the list.
    EXPECT_EQ(roles(HandleDefinitions::DEFAULT_DEFINITION()), Roles({5, 1, 9, 8, 10, 2, 6, 4, 16}));
    EXPECT_EQ(roles(HandleDefinitions::NO_ROTATE_DEFINITION()), Roles({5, 1, 9, 8, 10, 2, 6, 4}));
    EXPECT_EQ(roles(HandleDefinitions::DEFAULT_PLUS_MOVE_DEFINITION()), Roles({32, 5, 1, 9, 8, 10, 2, 6, 4, 16}));
    // The addresses are compared, not the contents, so a set rebuilt on each call would fail here.
    EXPECT_EQ(&HandleDefinitions::NO_ROTATE_DEFINITION(), &HandleDefinitions::NO_ROTATE_DEFINITION())
        << "made once, shared";

    // An unrotated object at (10, 20) of 200 x 100: the handle's centre in its frame, moved by its place.
    const auto centre = [](const HandleDescription& d) { return d.pointIn(200, 100) + QPointF(10, 20); };
    // Index 2 is role 9, the top right corner: (200, 0) in the object's frame, plus (10, 20).
    EXPECT_EQ(centre(*HandleDefinitions::DEFAULT_DEFINITION()[2]), QPointF(210, 20));
    // The rotate handle stands 20 to the right of the right side's middle: 10 + 200 + 20 = 230 and
    // 20 + 50 = 70.
    EXPECT_EQ(centre(*HandleDefinitions::DEFAULT_DEFINITION()[8]), QPointF(230, 70));
    // The move handle comes first in this set and sits in the object's middle: 10 + 100 and 20 +
    // 50.
    EXPECT_EQ(centre(*HandleDefinitions::DEFAULT_PLUS_MOVE_DEFINITION()[0]), QPointF(110, 70));
}

TEST_F(HandleDefinitionsTest, ANewRoleIsAnnounced)
{
    const auto description = rt::make<HandleDescription>(HandleRoles::MOVE, QPointF(50, 50), QPointF());
    uitest::EventLog log(*description, {"propertyChange"});
    // Setting the role it already has must stay silent. The log is to hold one entry, from the
    // change to ROTATE that follows.
    description->setRole(HandleRoles::MOVE);
    description->setRole(HandleRoles::ROTATE);
    EXPECT_EQ(log.lines, QStringList({"propertyChange:role"}));
}

} // namespace
