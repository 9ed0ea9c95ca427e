// The channel carousel: the first selection a frame after the list, swipes
// without wrap-around, what the rows show around the selection, a new list,
// the current channel by identity and the two looks.

#include "qiv/vesk/radio/view/RadioChannelControl.h"

#include "RadioTestSupport.h"
#include "qiv/vesk/radio/view/RadioChannelLinesGroup.h"
#include "rt/events/PropertyChangeEvent.h"
#include "tk/QStringPrinter.h"
#include "tk/graphics/SolidColorStroke.h"
#include "tk/lists/DataGroup.h"
#include "tk/primitives/Line.h"
#include "tk/text/Label.h"

using namespace radiotest;
using qiv::vesk::radio::view::RadioChannelLinesGroup;

namespace {

// Each test works on `control` and compares `events`, one list in which the listeners of make()
// record three kinds of event in the order they arrive. That shared list is what lets a test check
// the order between the control's events and those of its inner list.
struct RadioChannelControlTest : veskest::VeskTest {
    std::shared_ptr<RadioChannelControl> control;
    QStringList events;

    void SetUp() override
    {
        VeskTest::SetUp();
        control = make();
    }
    // Puts a new control on the application and returns it without storing it, so the caller must
    // assign the result to `control`. Until then `control` is still the old one, which is taken
    // off the application here.
    std::shared_ptr<RadioChannelControl> make()
    {
        if (control)
            application->removeElement(control);
        // Cleared after the old control is removed, so nothing recorded up to that point counts
        // for the new one.
        events.clear();
        auto made = rt::make<RadioChannelControl>();
        application->addElement(made);
        made->addEventListener(
            RadioChannelControl::CURRENT_CHANNEL_CHANGE, rt::Listener::function([this](const rt::EventPtr& e) {
                events << QStringLiteral("change ") +
                              nameOf(std::static_pointer_cast<os::kernel::event::ActionEvent>(e)->data());
            }));
        made->addEventListener(
            rt::PropertyChangeEvent::PROPERTY_CHANGE, rt::Listener::function([this](const rt::EventPtr& e) {
                const QString name = std::static_pointer_cast<rt::PropertyChangeEvent>(e)->property.toString();
                // Other property changes are left out, so the expected lists hold only what
                // concerns the channel.
                if (name == "currentChannel")
                    events << QStringLiteral("property ") + name;
            }));
        // This event is listened for on the inner list, not on the control, and its data is the
        // index the layout has arrived at.
        made->channelList()->addEventListener(
            RadioChannelControl::LAYOUT_INDEX_CHANGED, rt::Listener::function([this](const rt::EventPtr& e) {
                events << QStringLiteral("layout ") +
                              std::static_pointer_cast<os::kernel::event::ActionEvent>(e)->data().toString();
            }));
        frame();
        return made;
    }
    // Frames until the carousel has moved and committed.
    void settleCarousel()
    {
        for (int i = 0; i < 3; ++i)
            frame();
        // The whole animation time passes in one jump. The frames before it let a waiting
        // selection start its move, and the frames after it let the layout finish and report its
        // index.
        clock.advance(static_cast<int>(tk::CarouselLayout::DEFAULT_DURATION));
        for (int i = 0; i < 3; ++i)
            frame();
    }
    QString current() const { return nameOf(control->currentChannel()); }
};

TEST_F(RadioChannelControlTest, TheSecondChannelBecomesCurrentAFrameAfterTheList)
{
    control->setDataProvider(channels(5));
    swipe(*control, -1);
    EXPECT_EQ(current(), "-") << "not while the list is assigned, nor by a swipe before the first selection";
    EXPECT_EQ(events, QStringList{});
    settleCarousel();
    EXPECT_EQ(control->carouselLayout()->selectedIndex(), 1);
    EXPECT_EQ(current(), "频道1");
    // The order matters: the control's own change event comes first, then the property change, and
    // the layout reports its index last, once the move is over.
    EXPECT_EQ(events, (QStringList{"change 频道1", "property currentChannel", "layout 1"}));
    // Row 1 is in front and has the waves, its neighbours 0 and 2 are shown, and rows 3 and 4 are
    // hidden.
    EXPECT_EQ(rowMarks(*control), "sws--");
    const auto row =
        std::dynamic_pointer_cast<RadioChannelItemRenderer>(control->channelList()->dataGroup()->getElementAt(1));
    EXPECT_EQ(row->channelLabel()->text(), "频道1");
    EXPECT_EQ(row->programLabel()->text(), "节目1");
    EXPECT_EQ(row->linesGroup()->numElements(), RadioChannelLinesGroup::LINES);
    EXPECT_EQ(row->getStyle(QStringLiteral("fontSize")).toNumber(), 20);
    EXPECT_EQ(row->getStyle(QStringLiteral("fontWeight")).toString(), "bold");
}

TEST_F(RadioChannelControlTest, SwipesMoveOneChannelWithoutWrappingAround)
{
    using Swipes = std::vector<std::pair<double, double>>;
    // An x offset of -1 moves to the next channel and 1 to the previous one. A swipe past either
    // end, or a vertical one, must leave the index, the channel and the log as they were.
    const struct {
        const char* name;
        Swipes before; // from index 1, settled, unheard
        Swipes swipes;
        int index;
        QStringList events;
        const char* rows;
    } cases[] = {
        {"right", {}, {{1, 0}}, 0, {"change 频道0", "property currentChannel", "layout 0"}, "ws---"},
        {"right at 0", {{1, 0}}, {{1, 0}}, 0, {}, "ws---"},
        {"left, left",
         {},
         {{-1, 0}, {-1, 0}},
         3,
         {"change 频道2", "property currentChannel", "change 频道3", "property currentChannel", "layout 3"},
         "--sws"},
        {"left at the last", {{-1, 0}, {-1, 0}, {-1, 0}}, {{-1, 0}}, 4, {}, "---sw"},
        {"vertical", {}, {{0, 1}, {0, -1}}, 1, {}, "sws--"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new control per case makes each one start from index 1, wherever the case before it
        // ended.
        control = make();
        control->setDataProvider(channels(5));
        settleCarousel();
        for (const auto& [x, y] : c.before)
            swipe(*control, x, y);
        // Without settling first, the layout event of the preparing swipes could arrive after the
        // clear and be counted for the swipes under test.
        settleCarousel();
        events.clear();
        // No frame runs between these swipes. In "left, left" each one still changes the channel
        // at once, 1 to 2 and 2 to 3, while the layout reports just the final index 3.
        for (const auto& [x, y] : c.swipes)
            swipe(*control, x, y);
        settleCarousel();
        EXPECT_EQ(control->carouselLayout()->selectedIndex(), c.index);
        EXPECT_EQ(current(), QStringLiteral("频道%1").arg(c.index));
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(rowMarks(*control), c.rows);
    }
}

TEST_F(RadioChannelControlTest, ANewListBringsTheSecondChannelBackAFrameLater)
{
    control->setDataProvider(channels(5));
    settleCarousel();
    swipe(*control, -1);
    swipe(*control, -1);
    settleCarousel();
    ASSERT_EQ(current(), "频道3");
    events.clear();
    control->setDataProvider(channels(4, QStringLiteral("新频道")));
    // Assigning a list does not touch the current channel by itself. The old record stays current
    // until the following frames select from the new list, so readers may briefly see a channel
    // that the new list does not hold.
    EXPECT_EQ(current(), "频道3");
    settleCarousel();
    EXPECT_EQ(control->carouselLayout()->selectedIndex(), 1);
    EXPECT_EQ(current(), "新频道1");
    EXPECT_EQ(events, (QStringList{"change 新频道1", "property currentChannel", "layout 1"}));
    EXPECT_EQ(rowMarks(*control), "sws-");

    events.clear();
    // The comparison goes by object identity. The getter and item 1 of the list give the same
    // record, so neither assignment is announced.
    control->setCurrentChannel(control->currentChannel());
    control->setCurrentChannel(control->dataProvider()->getItemAt(1));
    EXPECT_EQ(events, QStringList{}) << "the current record assigned again";
    // Another record with the same fields is another channel.
    control->setCurrentChannel(channels(2, QStringLiteral("新频道"))->getItemAt(1));
    // No frame runs after the assignment, so these two events are sent from within the setter, and
    // no layout event is among them.
    EXPECT_EQ(events, (QStringList{"change 新频道1", "property currentChannel"}));
}

TEST_F(RadioChannelControlTest, FewerThanTwoChannels)
{
    control->setDataProvider(channels(1));
    settleCarousel();
    // Index 1 does not exist in a list of one, so the selection falls back to 0. The single row
    // then has the waves and no neighbours, and swipes either way have nowhere to go.
    EXPECT_EQ(control->carouselLayout()->selectedIndex(), 0);
    EXPECT_EQ(current(), "频道0");
    EXPECT_EQ(rowMarks(*control), "w");
    swipe(*control, -1);
    swipe(*control, 1);
    settleCarousel();
    EXPECT_EQ(current(), "频道0");

    control = make();
    control->setDataProvider(channels(0));
    settleCarousel();
    // An empty list leaves nothing selected: the index is -1, the current channel is nullish, and
    // no event is sent, since there was no channel before either.
    EXPECT_EQ(control->carouselLayout()->selectedIndex(), -1);
    EXPECT_EQ(current(), "-");
    EXPECT_EQ(events, QStringList{});
}

TEST_F(RadioChannelControlTest, TheTwoLooksDifferInTheTextColour)
{
    control->setDataProvider(channels(3));
    settleCarousel();
    // The same row object is read before and after the state change, so the colour has to reach a
    // row that already exists.
    const auto row =
        std::dynamic_pointer_cast<RadioChannelItemRenderer>(control->channelList()->dataGroup()->getElementAt(1));
    EXPECT_EQ(control->currentState(), RadioChannelControl::BLUE_STATE);
    EXPECT_EQ(control->channelList()->styleName().toString(), RadioChannelControl::BLUE_STYLE);
    EXPECT_EQ(row->channelLabel()->getStyle(QStringLiteral("color")).toNumber(), RadioChannelControl::BLUE_TEXT);
    control->setCurrentState(RadioChannelControl::COLORFUL_STATE);
    // The new look needs a frame before the style name and the label's colour are read.
    frame();
    EXPECT_EQ(control->channelList()->styleName().toString(), RadioChannelControl::COLORFUL_STYLE);
    EXPECT_EQ(row->channelLabel()->getStyle(QStringLiteral("color")).toNumber(), RadioChannelControl::COLORFUL_TEXT);
    const auto lines = row->linesGroup();
    // This is the line colour in the colourful state. A colour set directly must show in the
    // stroke at once, without a frame in between.
    EXPECT_EQ(lines->linecolor(), 0x91713Eu);
    lines->setLinecolor(0x123456);
    EXPECT_EQ(lines->stroke()->color(), 0x123456u);
}

} // namespace
