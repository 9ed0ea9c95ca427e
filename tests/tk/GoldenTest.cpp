// Small screenshots compared with golden images: a skinned component in two
// states, Chinese text, the icon glyphs, a sign-in form whose text fields
// are native editors laid over the stage, and a tabbed application with its
// tab bar. Everything else about drawing is
// asserted through the recording canvas.

#include "rt/collections/ArrayList.h"
#include "rt/core/Function.h"
#include "rt/core/PlainObject.h"
#include "rt/loop/Loop.h"
#include "rt/loop/TestClock.h"
#include "tk/RenderTestSupport.h"
#include "tk/containers/Group.h"
#include "tk/containers/HGroup.h"
#include "tk/containers/VGroup.h"
#include "tk/controls/Button.h"
#include "tk/controls/CheckBox.h"
#include "tk/controls/TextInput.h"
#include "tk/core/Stage.h"
#include "tk/graphics/SolidColor.h"
#include "tk/graphics/SolidColorStroke.h"
#include "tk/grids/DataGrid.h"
#include "tk/grids/GridColumn.h"
#include "tk/navigators/TabbedViewNavigatorApplication.h"
#include "tk/navigators/View.h"
#include "tk/navigators/ViewNavigator.h"
#include "tk/primitives/Rect.h"
#include "tk/skins/Skin.h"
#include "tk/skins/SkinnableComponent.h"
#include "tk/states/SetProperty.h"
#include "tk/states/SetStyle.h"
#include "tk/states/State.h"
#include "tk/text/Fonts.h"
#include "tk/text/Label.h"

#include <gtest/gtest.h>

namespace tkrender {
namespace {

// A skin of a background rectangle and a label; the "selected" state fills
// the rectangle blue and turns the text white.
class BadgeSkin : public tk::Skin {
public:
    // Builds the whole skin once; entering "selected" later changes properties of these objects
    // instead of making new ones. The text is absent here because Badge supplies it in partAdded.
    BadgeSkin()
    {
        // Made first and kept by pointer, because the rectangle and the "selected" override must
        // share this one object: the override recolours the fill itself, and the rectangle shows
        // it.
        m_fill = rt::make<tk::SolidColor>(0xECEAEB);
        auto background = rt::make<tk::Rect>();
        background->setId("background");
        background->setLeft(0);
        background->setRight(0);
        background->setTop(0);
        background->setBottom(0);
        background->setRadiusX(8);
        background->setFill(m_fill);
        background->setStroke(rt::make<tk::SolidColorStroke>(0x999999, 1));
        auto label = rt::make<tk::Label>();
        // This id ties three places together: the part that Badge declares, the name tested in
        // partAdded and the target of the SetStyle override below. Rename it in all of them or in
        // none.
        label->setId("labelDisplay");
        label->setHorizontalCenter(0);
        label->setVerticalCenter(0);
        // The order is the stacking order: the rectangle goes in before the label, or it would
        // cover the text.
        addElement(background);
        addElement(label);
        // The names must equal the strings that Badge::getCurrentSkinState returns. "normal" has
        // no overrides, so it shows the values set above: fill 0xECEAEB and the label's own
        // colour.
        setStates({rt::make<tk::State>("normal"),
                   rt::make<tk::State>("selected",
                                       std::vector<tk::IOverridePtr>{
                                           rt::make<tk::SetProperty>(tk::OverrideTarget(m_fill), "color", 0x3399FE),
                                           rt::make<tk::SetStyle>("labelDisplay", "color", 0xFFFFFF),
                                       })});
    }

private:
    tk::SolidColorPtr m_fill;
};

class Badge : public tk::SkinnableComponent {
public:
    // The text is only stored here, since this constructor makes no label to receive it; partAdded
    // passes it on once the skin's label is attached.
    Badge(QString text, bool selected) : m_text(std::move(text)), m_selected(selected)
    {
        declareSkinPart("labelDisplay", true);
        setWidth(110);
        setHeight(36);
    }
    QString getCurrentSkinState() const override
    {
        // m_selected is set by the constructor and not changed afterwards, so a badge keeps one
        // state for life and the class needs no call to refresh it.
        return m_selected ? QStringLiteral("selected") : QStringLiteral("normal");
    }

protected:
    tk::UIComponentPtr createSkin(const rt::Value&) const override { return rt::make<BadgeSkin>(); }
    // The cast below is unchecked and relies on BadgeSkin giving the id "labelDisplay" to a
    // tk::Label; a skin with another type under that id would break it.
    void partAdded(const QString& name, const rt::ObjectPtr& instance) override
    {
        if (name == "labelDisplay")
            std::static_pointer_cast<tk::Label>(instance)->setText(m_text);
    }

private:
    QString m_text;
    bool m_selected;
};

class Golden : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite, so the font families are registered by the
    // time a test names or checks one.
    static void SetUpTestSuite() { tk::Fonts::registerFonts(); }
};

TEST_F(Golden, SkinnedComponentInTwoStates)
{
    // Two badges of 110 after a left margin of 6 reach 226 of the 240 units, which leaves 14 for
    // the gap and the right margin. In height, 6 + 36 + 6 fills the 48.
    tk::Stage stage(QSizeF(240, 48), 2);
    auto row = rt::make<tk::HGroup>();
    // Set on the row, not on each badge, so that the labels inside both skins inherit the same
    // font.
    row->setStyle("fontFamily", tk::Fonts::TEST_FAMILY);
    row->setStyle("fontSize", 14);
    row->setX(6);
    row->setY(6);
    row->addElement(rt::make<Badge>("Normal", false));
    row->addElement(rt::make<Badge>("Selected", true));
    stage.root()->addChild(row);
    expectMatchesGolden(stage.renderToImage(), "skinned_states");
}

// A data grid of three columns over six rows, the third row selected.
TEST_F(Golden, DataGridWithSelectedRow)
{
    tk::Stage stage(QSizeF(300, 200), 1);
    auto columns = rt::make<rt::ArrayList>();
    // Each name is also the key under which the row objects below store that column's value, so
    // the two sets of strings must stay equal.
    for (const QString& name : {QStringLiteral("频道"), QStringLiteral("城市"), QStringLiteral("收听")})
        columns->addItem(rt::Value(std::static_pointer_cast<rt::Object>(rt::make<tk::GridColumn>(name))));
    auto rows = rt::make<rt::ArrayList>();
    for (int i = 0; i < 6; ++i) {
        auto item = rt::make<rt::PlainObject>();
        // The rows run from "FM 90" to "FM 95", with the city alternating by parity and the number
        // rising from 100 to 600, so that a misplaced row or cell shows in the image.
        item->set(QStringLiteral("频道"), QStringLiteral("FM %1").arg(90 + i));
        item->set(QStringLiteral("城市"), i % 2 ? QStringLiteral("南城") : QStringLiteral("北城"));
        item->set(QStringLiteral("收听"), 100 * (i + 1));
        rows->addItem(rt::Value(std::static_pointer_cast<rt::Object>(item)));
    }
    auto grid = rt::make<tk::DataGrid>();
    grid->setStyle("fontFamily", tk::Fonts::TEST_FAMILY);
    grid->setStyle("fontSize", 14);
    grid->setWidth(300);
    grid->setHeight(200);
    grid->setColumns(columns);
    grid->setDataProvider(rows);
    // The index counts from zero and is set once the rows are in place: 2 selects the row "FM 92",
    // 北城, 300.
    grid->setSelectedIndex(2);
    stage.root()->addChild(grid);
    // With the default limits, 1% of these 300 x 200 pixels may differ by more than 48 in a
    // channel: 600 such pixels pass, 601 fail.
    expectMatchesGolden(stage.renderToImage(), "data_grid");
}

TEST_F(Golden, ChineseText)
{
    // Ends the test at once, so a machine without the font reports the package to install and not
    // a puzzling pixel difference. The label itself sets no family and draws in the default one.
    ASSERT_TRUE(tk::Fonts::hasFamily(tk::Fonts::SANS_FAMILY)) << "fonts-wqy-microhei is not installed";
    tk::Stage stage(QSizeF(220, 34), 1);
    auto label = rt::make<tk::Label>();
    label->setText(QStringLiteral("服务器连接失败，是否重连？"));
    label->setStyle("fontSize", 16);
    label->setStyle("color", 0x333333);
    label->setX(6);
    label->setY(8);
    stage.root()->addChild(label);
    expectMatchesGolden(stage.renderToImage(), "cjk_text");
}

TEST_F(Golden, IconGlyphs)
{
    ASSERT_TRUE(tk::Fonts::hasFamily(tk::Fonts::ICON_FAMILY)) << "fonts-font-awesome is not installed";
    tk::Stage stage(QSizeF(110, 36), 2);
    auto label = rt::make<tk::Label>();
    // Minus, plus and power, as the view's collapse, expand and close controls draw them.
    label->setText(QStringLiteral("\uF068  \uF067  \uF011"));
    // The code points lie in Unicode's private use area, where a glyph has meaning only within its
    // own font, so the family must be set explicitly.
    label->setStyle("fontFamily", tk::Fonts::ICON_FAMILY);
    label->setStyle("fontSize", 24);
    label->setX(8);
    label->setY(4);
    stage.root()->addChild(label);
    expectMatchesGolden(stage.renderToImage(), "icon_glyphs");
}

TEST_F(Golden, FormWithNativeTextFields)
{
    tk::Stage stage(QSizeF(240, 250), 1);
    auto form = rt::make<tk::VGroup>();
    form->setGap(8);
    form->setPaddings(10, 10, 10, 10);
    form->setStyle("fontSize", 14);
    const auto field = [&](const QString& text, const QString& prompt, bool password) {
        auto input = rt::make<tk::TextInput>();
        input->setPercentWidth(100);
        input->setText(text);
        input->setPrompt(prompt);
        input->setDisplayAsPassword(password);
        form->addElement(input);
    };
    // Three cases in one image: text that hides its prompt, an empty field that shows it, and a
    // password that must appear masked.
    field(QStringLiteral("主持人 Anna"), QStringLiteral("用户名"), false);
    field(QString(), QStringLiteral("请输入手机号"), false);
    field(QStringLiteral("secret"), QStringLiteral("密码"), true);
    // The first pass adds 记住密码 unticked, the second 自动登录 ticked, so both looks of the box are
    // covered.
    for (const bool selected : {false, true}) {
        auto box = rt::make<tk::CheckBox>();
        box->setLabel(selected ? QStringLiteral("自动登录") : QStringLiteral("记住密码"));
        box->setSelected(selected);
        form->addElement(box);
    }
    auto button = rt::make<tk::Button>();
    button->setLabel(QStringLiteral("登录"));
    form->addElement(button);
    // The form takes the stage's 240 units; its paddings of 10 on either side leave 220 for the
    // fields at 100 percent.
    form->setPercentWidth(100);
    stage.root()->addChild(form);
    expectMatchesGolden(stage.renderToImage(), "native_form");
}

TEST_F(Golden, TabbedApplicationWithTwoTabs)
{
    ASSERT_TRUE(tk::Fonts::hasFamily(tk::Fonts::SANS_FAMILY)) << "fonts-wqy-microhei is not installed";
    // Declared before the stage and so destroyed after it: the clock is in place while the stage
    // and the application are built, run and torn down.
    rt::TestClock clock;
    tk::Stage stage(QSizeF(240, 320), 1);
    auto application = rt::make<tk::TabbedViewNavigatorApplication>();
    application->setPercentWidth(100);
    application->setPercentHeight(100);
    application->setStyle("fontSize", 15);
    std::vector<tk::ViewNavigatorBasePtr> tabs;
    for (const auto& [label, color] :
         {std::pair{QStringLiteral("新闻"), 0xF39C12u}, {QStringLiteral("电台"), 0x2E86DEu}}) {
        auto navigator = rt::make<tk::ViewNavigator>();
        navigator->setLabel(label);
        // The colour is captured by copy because the factory may run after the loop, when the list
        // that `color` refers to is gone. Each call makes a new view.
        navigator->pushView(rt::Value(rt::Function::of([color](const rt::ValueList&) -> rt::Value {
            auto view = rt::make<tk::View>();
            auto fill = rt::make<tk::Rect>();
            fill->setPercentWidth(100);
            fill->setPercentHeight(100);
            fill->setFill(rt::make<tk::SolidColor>(color));
            view->addElement(fill);
            return rt::Value(view);
        })));
        // The order fixes the indices: 0 is 新闻, filled with 0xF39C12, and 1 is 电台, filled with
        // 0x2E86DE, which the selection below relies on.
        tabs.push_back(navigator);
    }
    application->setNavigators(tabs);
    stage.root()->addChild(application);
    // Gives frame-driven work started by adding the application its turn before the image is
    // taken, without waiting in real time. The change of tab below needs the same.
    clock.advance(2 * rt::Loop::FRAME_INTERVAL);
    // A mismatch here does not end the test: even a fatal assertion inside the helper returns only
    // from the helper, so the second tab is still compared.
    expectMatchesGolden(stage.renderToImage(), "tabbed_first_tab");
    application->setSelectedIndex(1);
    clock.advance(2 * rt::Loop::FRAME_INTERVAL);
    expectMatchesGolden(stage.renderToImage(), "tabbed_second_tab");
}

} // namespace
} // namespace tkrender
