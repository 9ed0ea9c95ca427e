// Navigation as the user sees it: a navigation screen whose head bar holds
// four buttons with glyph and label, the second one selected; and a
// navigation list whose first entry shows its children one level in.

#include "os/ui/UiTestSupport.h"
#include "os/ui/control/Icon.h"
#include "os/ui/navigation/Navigation.h"
#include "os/ui/navigation/NavigationBar.h"
#include "os/ui/navigation/NavigationList.h"
#include "os/ui/navigation/NavigationView.h"
#include "rt/collections/ArrayList.h"
#include "tk/RenderTestSupport.h"
#include "tk/core/Stage.h"
#include "tk/text/Fonts.h"

namespace {

using os::ui::navigation::Navigation;
using os::ui::navigation::NavigationPtr;

using NavigationGolden = uitest::UiTest;

QString goldens()
{
    // The path is joined at compile time from the source directory macro and a literal, so the
    // images are found whatever the working directory is.
    return QStringLiteral(VESK_TESTS_SOURCE_DIR "/os/ui/golden");
}

// A glyph of 0, the default, leaves the entry without an icon; otherwise the glyph becomes the
// text of an icon in the icon font at size 18.
NavigationPtr entry(const char* label, char16_t glyph = 0)
{
    auto made = rt::make<Navigation>();
    made->setLabel(QString::fromUtf8(label));
    if (glyph) {
        auto icon = rt::make<os::ui::control::Icon>();
        icon->setText(QString(QChar(glyph)));
        icon->setFontFamily(tk::Fonts::ICON_FAMILY);
        icon->setFontSize(18);
        made->setIcon(rt::toValue(icon));
    }
    return made;
}

rt::IListPtr listOf(std::initializer_list<NavigationPtr> entries)
{
    const auto items = rt::Array::create();
    for (const auto& e : entries)
        items->push(rt::toValue(e));
    return rt::ArrayList::create(items);
}

TEST_F(NavigationGolden, ABarOfFourButtonsAtTheHeadOfANavigationScreen)
{
    // Checked first because text drawn in a substitute font would differ from the stored image and
    // hide the real reason for the failure.
    ASSERT_TRUE(tk::Fonts::hasFamily(tk::Fonts::SANS_FAMILY)) << "fonts-wqy-microhei is not installed";
    // The stored image belongs to this stage size, so changing it calls for a new image.
    tk::Stage stage(QSizeF(360, 120), 1);
    auto view = rt::make<os::ui::navigation::NavigationView>();
    const auto bar = view->navigationBar();
    bar->setDataProvider(
        listOf({entry("首页", 0xF015), entry("直播", 0xF03D), entry("广播", 0xF001), entry("我的", 0xF007)}));
    // The index counts from 0, so 1 selects 直播. It is set after the provider, when there is an
    // entry to select.
    bar->setSelectedIndex(1);
    stage.root()->addChild(view);
    tkrender::expectMatchesGoldenIn(goldens(), stage.renderToImage(), QStringLiteral("navigation_bar"));
}

TEST_F(NavigationGolden, AListWhoseFirstEntryShowsItsChildrenOneLevelIn)
{
    ASSERT_TRUE(tk::Fonts::hasFamily(tk::Fonts::SANS_FAMILY)) << "fonts-wqy-microhei is not installed";
    tk::Stage stage(QSizeF(240, 260), 1);
    auto list = rt::make<os::ui::navigation::NavigationList>();
    const auto news = entry("城市新闻");
    news->setBadge(rt::Value(2));
    // Children go into the entry's own collection, not into the list's provider, which therefore
    // has three items rather than five.
    news->children()->addItem(rt::toValue(entry("本地")));
    news->children()->addItem(rt::toValue(entry("国内")));
    list->setDataProvider(listOf({news, entry("直播"), entry("电子票")}));
    // Given as a number, since the list's item styles colour the title bars only in that form.
    list->setStyle(QStringLiteral("itemBackgroundColor"), 0xE8EEF7u);
    list->setWidth(240);
    list->setHeight(260);
    stage.root()->addChild(list);
    tkrender::expectMatchesGoldenIn(goldens(), stage.renderToImage(), QStringLiteral("navigation_list"));
}

} // namespace
