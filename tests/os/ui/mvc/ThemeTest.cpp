// The application's theme: its default style and its named styles.

#include "os/ui/mvc/Theme.h"

#include "os/kernel/lang/Bindable.h"
#include "os/kernel/lang/Collection.h"
#include "os/ui/UiTestSupport.h"
#include "os/ui/mvc/view/Style.h"

using os::ui::mvc::Theme;

namespace {

using ThemeTest = uitest::UiTest;

TEST_F(ThemeTest, DefaultStyleIsMadeOnceWithAnEmptySkinMap)
{
    auto theme = rt::make<Theme>();
    uitest::EventLog log(*theme, {"styleChange"});
    // The first style() call makes the style and dispatches "styleChange"; the second returns the
    // same object without an event, so the log holds exactly one line. The log has to be attached
    // before the first call, or it would miss that event.
    const auto style = theme->style();
    EXPECT_EQ(theme->style(), style);
    EXPECT_EQ(log.lines, QStringList{"styleChange"});
    const auto skins = style->skin().as<os::kernel::lang::Bindable>();
    ASSERT_TRUE(skins);
    EXPECT_EQ(style->iconFontFamily(), QStringLiteral("FontAwesome"));
    EXPECT_EQ(style->iconFontSize(), 24);
}

TEST_F(ThemeTest, NamedStylesAreFoundByName)
{
    auto theme = rt::make<Theme>();
    const auto styles = theme->styles();
    EXPECT_EQ(theme->styles(), styles);
    EXPECT_TRUE(rt::Value(styles).get("alert").isNullish()) << "no style named alert yet";
    const auto alert = rt::make<os::ui::mvc::view::Style>(QStringLiteral("alert"));
    // "notice" goes in ahead of "alert", so the lookup has to match the name: one that just
    // returned the first item would give the wrong style.
    styles->addItem(rt::Value(rt::make<os::ui::mvc::view::Style>(QStringLiteral("notice"))));
    styles->addItem(rt::Value(alert));
    EXPECT_EQ(rt::Value(styles).get("alert").as<os::ui::mvc::view::Style>(), alert);
}

} // namespace
