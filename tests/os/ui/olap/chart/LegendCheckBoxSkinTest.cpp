// The legend check box's skin in its eight states.

#include "os/ui/olap/chart/LegendCheckBoxSkin.h"

#include "os/ui/UiTestSupport.h"
#include "rt/loop/TestClock.h"
#include "tk/RenderTestSupport.h"
#include "tk/containers/Group.h"
#include "tk/display/StageRoot.h"
#include "tk/graphics/GradientEntry.h"
#include "tk/graphics/LinearGradient.h"
#include "tk/primitives/Path.h"
#include "tk/states/State.h"

#include <gtest/gtest.h>

namespace {

using os::ui::olap::chart::LegendCheckBoxSkin;

// The test puts the row on the stage and skinAt adds each skin to it, so the eight skins can be
// compared with one image at the end.
struct LegendCheckBoxSkinTest : uitest::UiTest {
    rt::TestClock clock;
    tk::StageRootPtr stage = rt::make<tk::StageRoot>();
    std::shared_ptr<tk::Group> row = rt::make<tk::Group>();

    // Columns are 24 pixels apart from x = 8, so i = 2 stands at 56 and i = 7 at 176. The layout
    // runs once before the state is set, so the change is applied to a skin already laid out, and
    // once more so the caller sees the result.
    std::shared_ptr<LegendCheckBoxSkin> skinAt(int i, const QString& state)
    {
        auto skin = rt::make<LegendCheckBoxSkin>();
        skin->setLeft(8 + i * 24);
        skin->setTop(12);
        row->addElement(skin);
        tk::LayoutManager::getInstance().validateNow();
        skin->setCurrentState(state, false);
        tk::LayoutManager::getInstance().validateNow();
        return skin;
    }
};

TEST_F(LegendCheckBoxSkinTest, EightStatesShowTheirLayersMarkAndAlpha)
{
    stage->setStageSize(200, 24);
    row->setWidth(200);
    row->setHeight(24);
    stage->addChild(row);
    struct Case {
        const char* state;
        QStringList groups;
        // Number of pressed layers expected; a non-zero value also selects the gradient check
        // below.
        int pressed;
        bool check;
        double alpha;
    };
    const QString sel = QStringLiteral("selectedStates");
    const QString over = QStringLiteral("overStates");
    const QString down = QStringLiteral("downStates");
    const QString off = QStringLiteral("disabledStates");
    const Case cases[] = {
        {"up", {}, 0, false, 1},
        {"over", {over}, 0, false, 1},
        {"down", {down}, 4, false, 1},
        {"disabled", {off}, 0, false, 0.5},
        {"upAndSelected", {sel}, 0, true, 1},
        {"overAndSelected", {sel, over}, 0, true, 1},
        {"downAndSelected", {sel, down}, 4, true, 1},
        {"disabledAndSelected", {sel, off}, 0, true, 0.5},
    };
    int i = 0;
    for (const Case& c : cases) {
        const QString name = QString::fromLatin1(c.state);
        const auto skin = skinAt(i++, name);
        QStringList groups = skin->stateByName(name)->stateGroups();
        // Both lists are sorted because only membership in the groups matters, not the order in
        // which the skin names them.
        groups.sort();
        QStringList expected = c.groups;
        expected.sort();
        EXPECT_EQ(groups, expected) << c.state;
        EXPECT_EQ(skin->pressedLayersShown(), c.pressed) << c.state;
        EXPECT_EQ(skin->check()->visible(), c.check) << c.state;
        EXPECT_DOUBLE_EQ(skin->alpha(), c.alpha) << c.state;
        const auto& stops = skin->boxFill()->entries();
        // This has to stop the test on failure, since the stops are read by index from 0 to 3
        // below.
        ASSERT_EQ(stops.size(), 4u);
        // The two down states use translucent stops, from 0 up to 0.85; in the other six each stop
        // is opaque.
        if (c.pressed) {
            EXPECT_EQ(stops[0]->color(), 0xFFFFFFu);
            EXPECT_EQ(stops[1]->color(), 0xFFFFFFu);
            const double alphas[] = {0, 0.57, 0.6375, 0.85};
            for (int s = 0; s < 4; ++s)
                EXPECT_DOUBLE_EQ(stops[static_cast<std::size_t>(s)]->alpha(), alphas[s]) << c.state << " stop " << s;
        } else {
            for (const auto& stop : stops)
                EXPECT_DOUBLE_EQ(stop->alpha(), 1) << c.state;
        }
        // The recording shows the mark's fill only where it is shown.
        const bool drawsMark = tkrender::record(*skin).join(u'\n').contains(QStringLiteral("#262626"));
        EXPECT_EQ(drawsMark, c.check) << c.state;
    }
    // Back up from a down state, the stops are those of the up state again.
    const auto skin = skinAt(8, QStringLiteral("down"));
    // This ninth skin stands at 8 + 8 * 24 = 200, just past the row's width, and serves only this
    // check. Its first stop has alpha 0 while down, so reading 1 shows that the state's override
    // was undone.
    skin->setCurrentState(QStringLiteral("up"), false);
    EXPECT_DOUBLE_EQ(skin->boxFill()->entries()[0]->alpha(), 1);
    // Taken out before painting, so the image compared holds just the eight skins of the table.
    row->removeElement(skin);
    tkrender::expectMatchesGoldenIn(QStringLiteral(VESK_TESTS_SOURCE_DIR "/os/ui/golden"),
                                    tkrender::paintToImage(*row, QSizeF(200, 24), 2, Qt::white),
                                    QStringLiteral("legend_check_box_states"));
}

} // namespace
