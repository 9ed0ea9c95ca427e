#include "os/ui/container/Panel.h"

#include "os/ui/control/LinkButton.h"
#include "os/ui/skin/PanelSkin.h"
#include "os/ui/window/WindowTestSupport.h"
#include "tk/skins/SkinnableContainerSkin.h"
#include "tk/text/Label.h"

namespace {

using os::ui::container::Panel;
using os::ui::skin::PanelSkin;

struct PanelTest : uitest::PopUpTest {
    std::shared_ptr<Panel> panel = rt::make<Panel>();

    void SetUp() override
    {
        uitest::PopUpTest::SetUp();
        panel->setTitle("Panel");
        panel->setWidth(300);
        panel->addElement(box(300, 100));
        application->addElement(panel);
        frame();
    }
    const PanelSkin& skin() const { return dynamic_cast<const PanelSkin&>(*panel->skin()); }
    static tk::UIComponentPtr box(double width, double height)
    {
        auto c = rt::make<tk::UIComponent>();
        c->setWidth(width);
        c->setHeight(height);
        return c;
    }
};

TEST_F(PanelTest, MinimizedWinsOverCollapsedOverTheBaseState)
{
    struct Case {
        bool minimized;
        bool collapsed;
        const char* state;
        double height;
    };
    for (const Case& c : std::vector<Case>{{false, false, "normal", 133},
                                           {false, true, "collapsed", 32},
                                           {true, false, "minimized", 32},
                                           {true, true, "minimized", 32}}) {
        SCOPED_TRACE(c.state);
        panel->setMinimized(c.minimized);
        panel->setCollapsed(c.collapsed);
        frame();
        EXPECT_EQ(panel->skin()->currentState(), c.state);
        EXPECT_EQ(panel->height(), c.height);
        EXPECT_EQ(skin().contentGroup()->visible(), !c.minimized && !c.collapsed);
        EXPECT_EQ(skin().titleDisplay()->visible(), !c.minimized);
    }
    panel->setMinimized(false);
    panel->setCollapsed(false);
    panel->setEnabled(false);
    frame();
    EXPECT_EQ(panel->skin()->currentState(), "disabled");
}

TEST_F(PanelTest, ATitleBarTapTogglesCollapsedAnIconTapMinimizedOnly)
{
    panel->setIcon(rt::Value(box(20, 20)));
    frame();
    QStringList heard;
    const auto record = rt::Listener::function([&](const rt::EventPtr& e) {
        heard << QStringLiteral("%1 collapsed=%2 minimized=%3")
                     .arg(e->type())
                     .arg(panel->collapsed())
                     .arg(panel->minimized());
    });
    panel->addEventListener(Panel::TITLE_BAR_CLICK, record);
    panel->addEventListener(Panel::ICON_CLICK, record);
    // The flags are the skin's business: the panel toggles either way.
    ASSERT_FALSE(panel->collapsible());
    ASSERT_FALSE(panel->minimizable());

    const auto& title = *skin().titleDisplay();
    tap(title);
    EXPECT_EQ(heard, QStringList{"titleBarClick collapsed=1 minimized=0"});
    heard.clear();
    tap(*skin().iconButton());
    EXPECT_EQ(heard, QStringList{"iconClick collapsed=1 minimized=1"}) << "the title bar holding it sees nothing";
    heard.clear();
    tap(*skin().iconButton());
    EXPECT_EQ(heard, QStringList{"iconClick collapsed=1 minimized=0"});
    frame();
    EXPECT_EQ(panel->skin()->currentState(), "collapsed");
}

TEST_F(PanelTest, LabelIsTheTitle)
{
    uitest::EventLog events(*panel, {"propertyChange"});
    panel->setLabel("Renamed");
    EXPECT_EQ(panel->title(), "Renamed");
    panel->setLabel("Renamed");
    panel->setTitle("Again");
    EXPECT_EQ(panel->label(), "Again");
    frame();
    EXPECT_EQ(skin().titleDisplay()->text(), "Again");
    EXPECT_EQ(events.lines, (QStringList{"propertyChange:title", "propertyChange:label", "propertyChange:title"}));
}

TEST_F(PanelTest, TheTitleStartsAfterTheIconPlusTheIndent)
{
    struct Case {
        bool icon;
        double indent;
        double left;
    };
    for (const Case& c : std::vector<Case>{{false, 0, 8}, {true, 0, 40}, {true, 12, 52}, {false, 5, 13}}) {
        SCOPED_TRACE(c.left);
        panel->setIcon(c.icon ? rt::Value(box(20, 20)) : rt::Value());
        panel->setStyle("titleBarIndent", c.indent);
        frame();
        EXPECT_EQ(skin().titleDisplay()->x(), c.left);
        EXPECT_EQ(skin().iconButton()->visible(), c.icon);
    }
}

TEST_F(PanelTest, APanelWithoutThoseSkinPartsStopsListeningToTheOldOnes)
{
    const tk::GroupPtr oldTitleBar = skin().titleBarGroup();
    panel->setStyle("skinClass", tk::SkinnableContainerSkin::staticClass().value());
    frame();
    oldTitleBar->dispatchEvent(rt::makeEvent<tk::MouseEvent>(tk::MouseEvent::CLICK));
    EXPECT_FALSE(panel->collapsed()) << "the listener went with the part";
    panel->setCollapsed(true);
    EXPECT_TRUE(panel->collapsed()) << "the flags still change by code";
}

} // namespace
