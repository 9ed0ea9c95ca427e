// The flat theme's style sheet, packaged as "app:/theme/flat.css": every
// rule names a known component or style name and every skin it gives is a
// registered skin class; loaded, it gives the toolkit's components their
// flat skins and the views their line colour.

#include "os/ui/UiTestSupport.h"
#include "os/ui/skin/flat/DataGridSkinInnerClass0.h"
#include "rt/core/Class.h"
#include "rt/loop/TestClock.h"
#include "rt/system/ApplicationInfo.h"
#include "tk/core/LayoutManager.h"
#include "tk/core/Stage.h"
#include "tk/skins/Skin.h"
#include "tk/skins/SkinnableComponent.h"
#include "tk/styles/CSSStyleDeclaration.h"
#include "tk/styles/StyleManager.h"
#include "tk/styles/StyleSheet.h"

#include <QFile>

namespace {

// The address the style manager knows the sheet by, for loading, looking up and unloading. rules()
// reads the same sheet through its Qt resource path, so a move has to change both.
const QString SHEET = QStringLiteral("app:/theme/flat.css");

// One test reads the sheet as parsed rules, without loading it; the other loads it into the style
// manager and looks at what real components get.
struct FlatThemeSheetTest : uitest::UiTest {
    void SetUp() override
    {
        uitest::UiTest::SetUp();
        // Reset before and after each test, so that no application info passes from one test to
        // another.
        rt::ApplicationInfo::reset();
    }
    void TearDown() override
    {
        // The style manager is a singleton, so a sheet left loaded would go on skinning components
        // in later tests. This also runs when the sheet was never loaded or has already been
        // unloaded by the test.
        tk::StyleManager::getInstance().unloadStyleDeclarations(SHEET);
        rt::ApplicationInfo::reset();
        uitest::UiTest::TearDown();
    }
    // Gives an empty list when the resource cannot be opened. The caller must assert that it is
    // not empty, or its loop would pass without checking a single rule.
    static std::vector<tk::StyleSheet::Rule> rules()
    {
        QFile file(QStringLiteral(":/app/theme/flat.css"));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return tk::StyleSheet::parse(QString::fromUtf8(file.readAll()));
    }
    rt::TestClock clock;
};

TEST_F(FlatThemeSheetTest, EveryRuleNamesAKnownComponentAndEverySkinIsARegisteredSkin)
{
    const auto all = rules();
    ASSERT_FALSE(all.empty()) << "the sheet is packaged and has rules";
    const rt::Class& skinClass = tk::Skin::staticClass();
    const rt::Class& hostClass = tk::SkinnableComponent::staticClass();
    for (const auto& rule : all) {
        // Stays null for style names such as `.view` and for `global`, which name no component;
        // the host check further down is then skipped.
        const rt::Class* component = nullptr;
        if (!rule.selector.startsWith(u'.') && rule.selector != u"global") {
            component = rt::ClassRegistry::instance().find(rule.selector);
            EXPECT_TRUE(component) << "unknown component " << rule.selector.toStdString();
        }
        for (const auto& [name, value] : rule.declarations) {
            if (name != u"skinClass")
                continue;
            const rt::Class* skin = rt::ClassRegistry::instance().find(value.toString());
            // An ASSERT, because the skin is dereferenced next: an unknown skin ends the test,
            // while an unknown component above is noted and the loop goes on.
            ASSERT_TRUE(skin) << rule.selector.toStdString() << ": unknown skin " << value.toString().toStdString();
            EXPECT_TRUE(skin->isSubclassOf(skinClass)) << value.toString().toStdString();
            if (component)
                EXPECT_TRUE(component->isSubclassOf(hostClass)) << rule.selector.toStdString() << " takes no skin";
        }
    }
}

TEST_F(FlatThemeSheetTest, LoadedItGivesTheComponentsTheirFlatSkinsAndTheViewsTheirLineColour)
{
    tk::StyleManager& styles = tk::StyleManager::getInstance();
    styles.loadStyleDeclarations(SHEET);
    // The clock moves on before the sheet is looked up, so that work which loading left on the
    // clock has run.
    clock.advance(1);
    ASSERT_TRUE(styles.styleSheets().contains(SHEET));
    const tk::CSSStyleDeclaration* view = styles.getStyleDeclaration(QStringLiteral(".view"));
    ASSERT_TRUE(view);
    EXPECT_EQ(tk::StyleManager::getColorName(view->getStyle(QStringLiteral("lineColor"))), 0xDDDDDDu);
    const tk::CSSStyleDeclaration* dataGrid = styles.getStyleDeclaration(QStringLiteral("tk.grids::DataGrid"));
    ASSERT_TRUE(dataGrid);
    // The value is converted by the grid skin's own function, so this checks the colours as the
    // skin reads them. Their order counts: white comes first.
    EXPECT_EQ(os::ui::skin::flat::DataGridSkinInnerClass0::rowColors(
                  dataGrid->getStyle(QStringLiteral("alternatingRowColors"))),
              (std::vector<std::uint32_t>{0xFFFFFF, 0xF7F7F7}))
        << "the sheet's two row colours";

    tk::Stage stage(QSizeF(360, 640), 1);
    // Several components share one skin, and toolkit and app classes are listed separately, so a
    // rule missing for either shows up. LinkButton and MoreButton take a skin from os.ui.skin,
    // outside the flat package.
    const struct {
        const char* component;
        const char* skin;
    } cases[] = {
        {"tk.controls::TextInput", "os.ui.skin.flat::TextInputSkin"},
        {"tk.controls::TextArea", "os.ui.skin.flat::TextAreaSkin"},
        {"os.ui.control::TextArea", "os.ui.skin.flat::TextAreaSkin"},
        {"tk.popups::Callout", "os.ui.skin.flat::CalloutSkin"},
        {"tk.controls::Button", "os.ui.skin.flat::ButtonSkin"},
        {"os.ui.control::Button", "os.ui.skin.flat::ButtonSkin"},
        {"os.ui.control::LinkButton", "os.ui.skin::LinkButtonSkin"},
        {"os.ui.template.flat::MoreButton", "os.ui.skin::LinkButtonSkin"},
        {"os.ui.template.flat::HighlightButton", "os.ui.skin.flat::ButtonSkin"},
        {"tk.controls::CheckBox", "os.ui.skin.flat::CheckBoxSkin"},
        {"os.ui.control::CheckBox", "os.ui.skin.flat::CheckBoxSkin"},
        {"tk.controls::RadioButton", "os.ui.skin.flat::RadioButtonSkin"},
        {"os.ui.control::RadioButton", "os.ui.skin.flat::RadioButtonSkin"},
        {"tk.lists::List", "os.ui.skin.flat::ListSkin"},
        {"tk.grids::DataGrid", "os.ui.skin.flat::DataGridSkin"},
        {"tk.controls::DropDownList", "os.ui.skin.flat::DropDownListSkin"},
        {"tk.controls::ComboBox", "os.ui.skin.flat::ComboBoxSkin"},
        {"tk.controls::VideoPlayer", "os.ui.skin.flat::VideoPlayerSkin"},
    };
    for (const auto& c : cases) {
        // Made by name through the class registry, as the sheet's selectors are looked up, so the
        // test needs none of the components' headers.
        const rt::Class* cls = rt::ClassRegistry::instance().find(QString::fromLatin1(c.component));
        ASSERT_TRUE(cls) << c.component;
        const auto host = std::dynamic_pointer_cast<tk::SkinnableComponent>(cls->newInstance());
        ASSERT_TRUE(host) << c.component;
        stage.root()->addChild(host);
        // The skin is read only after the host is on the stage and validated, the same path a
        // component takes in use.
        tk::LayoutManager::getInstance().validateNow();
        ASSERT_TRUE(host->skin()) << c.component;
        EXPECT_EQ(host->skin()->qualifiedClassName(), QString::fromLatin1(c.skin)) << c.component;
        stage.root()->removeChild(host);
    }

    // Unloaded, the toolkit's own skins come back.
    styles.unloadStyleDeclarations(SHEET);
    // A new component, not one from the loop, so no skin from the time the sheet was loaded can
    // still be attached.
    auto input = std::dynamic_pointer_cast<tk::SkinnableComponent>(
        rt::ClassRegistry::instance().find(QStringLiteral("tk.controls::TextInput"))->newInstance());
    stage.root()->addChild(input);
    tk::LayoutManager::getInstance().validateNow();
    ASSERT_TRUE(input->skin());
    // Only the flat skin is ruled out; which default the toolkit picks is left open.
    EXPECT_NE(input->skin()->qualifiedClassName(), QStringLiteral("os.ui.skin.flat::TextInputSkin"));
    stage.root()->removeChild(input);
}

} // namespace
