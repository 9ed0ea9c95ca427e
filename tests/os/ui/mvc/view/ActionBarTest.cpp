// The framework's action bar: its content group, the style rule that lends
// the toolkit bar the first word of the style name, its icon and its skin.

#include "os/ui/mvc/view/ActionBar.h"

#include "os/ui/UiTestSupport.h"
#include "os/ui/skin/ActionBarSkin.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"
#include "tk/core/LayoutManager.h"
#include "tk/display/StageRoot.h"
#include "tk/text/Label.h"

using os::ui::mvc::view::ActionBar;

namespace {

// Notes the "defaultButtonAppearance" it reads at every style change it hears.
class ProbeSkin : public os::ui::skin::ActionBarSkin {
    RT_OBJECT
public:
    // An entry reads "property=value", where the value is what getStyle returns while the notice
    // is being handled. A value that is lent only for a moment is therefore still caught, although
    // a later getStyle no longer shows it.
    QStringList seen;
    void styleChanged(const QString& styleProp) override
    {
        ActionBarSkin::styleChanged(styleProp);
        // Both notices go into one list, so a test can check their order as well as the value in
        // force at each of them.
        if (styleProp == QStringLiteral("defaultButtonAppearance") || styleProp == QStringLiteral("styleName"))
            seen << styleProp + u'=' + getStyle(QStringLiteral("defaultButtonAppearance")).toString();
    }
};

} // namespace

RT_DEFINE_CLASS(ProbeSkin, "os.ui.test::ActionBarProbeSkin", b)
{
    b.base<os::ui::skin::ActionBarSkin>();
}

namespace {

void validate()
{
    // Runs the pending passes at once, so a test can look at sizes, skins and flags straight after
    // a change.
    tk::LayoutManager::getInstance().validateNow();
}

struct ActionBarTest : uitest::UiTest {
    tk::StageRootPtr stage = rt::make<tk::StageRoot>();
    // Made but not yet on the stage: a test can still choose the skin class before the first pass
    // builds a skin.
    std::shared_ptr<ActionBar> bar = rt::make<ActionBar>();
    void SetUp() override
    {
        UiTest::SetUp();
        stage->setStageSize(360, 640);
    }
    // Looked up by part name at each call instead of being stored, since the part belongs to the
    // skin and a bar without one has nothing to return.
    tk::UIComponentPtr contentGroup() const { return bar->partAs<tk::UIComponent>(QStringLiteral("contentGroup")); }
};

// The two flags are set independently, because the content group derives its own two flags from
// them separately.
std::shared_ptr<tk::Label> element(bool visible, bool inLayout)
{
    auto label = rt::make<tk::Label>();
    label->setText(QStringLiteral("x"));
    label->setVisible(visible);
    label->setIncludeInLayout(inLayout);
    return label;
}

TEST_F(ActionBarTest, ContentGroupShowsWhileAPartHasSomethingToShow)
{
    stage->addChild(bar);
    validate();
    EXPECT_TRUE(std::dynamic_pointer_cast<os::ui::skin::ActionBarSkin>(bar->skin())) << "its own default skin";
    EXPECT_EQ(bar->getStyle("skinClass").toString(), os::ui::skin::ActionBarSkin::staticClass().toString());
    ASSERT_TRUE(contentGroup());
    EXPECT_EQ(bar->percentWidth(), 100);

    struct Case {
        const char* what;
        std::vector<tk::IVisualElementPtr> title, navigation, action;
        // Expected flags of the content group. One element in layout is enough for inLayout and
        // one visible element is enough for visible: two invisible elements that are in layout
        // give true and false.
        bool inLayout, visible;
    };
    const std::vector<Case> cases = {
        {"nothing", {}, {}, {}, false, false},
        {"one navigation element", {}, {element(true, true)}, {}, true, true},
        {"only invisible elements", {element(false, true)}, {}, {element(false, true)}, true, false},
        {"visible but out of layout", {}, {}, {element(true, false)}, false, true},
    };
    for (const Case& c : cases) {
        // The three parts are written in every case, so content from the previous case cannot keep
        // the group shown.
        bar->setTitleContent(c.title);
        bar->setNavigationContent(c.navigation);
        bar->setActionContent(c.action);
        validate();
        EXPECT_EQ(contentGroup()->includeInLayout(), c.inLayout) << c.what;
        EXPECT_EQ(contentGroup()->visible(), c.visible) << c.what;
        EXPECT_GT(bar->height(), 0) << "the bar keeps its size: " << c.what;
    }

    // An element that turns visible after the pass shows at the next one only.
    const auto late = element(false, true);
    bar->setActionContent({late});
    validate();
    late->setVisible(true);
    // No pass has run since the element was switched on, so the group still has the result of the
    // last one.
    EXPECT_FALSE(contentGroup()->visible());
    // Asks for the pass that works out the flags again; the element's own change is not relied on
    // to do so.
    bar->invalidateProperties();
    validate();
    EXPECT_TRUE(contentGroup()->visible());
}

TEST_F(ActionBarTest, StyleRuleLendsTheFirstWordOfTheStyleName)
{
    // Set before the bar joins the stage, so the skin built in the first pass is the probe; the
    // cast below depends on it.
    bar->setStyle("skinClass", ProbeSkin::staticClass().value());
    stage->addChild(bar);
    validate();
    const auto skin = std::dynamic_pointer_cast<ProbeSkin>(bar->skin());
    ASSERT_TRUE(skin);

    struct Case {
        rt::Value styleName;
        // What the bar should show for the duration of the notice: "a b" is cut at its space and
        // lends "a", " lead" begins with the space and is lent whole, and an object as style name
        // lends an empty text.
        QString lent;
    };
    const std::vector<Case> cases = {
        {QStringLiteral("a b"), QStringLiteral("a")},
        {QStringLiteral(" lead"), QStringLiteral(" lead")},
        {rt::Value(rt::PlainObject::create()), QString()},
    };
    bar->setStyle("defaultButtonAppearance", QStringLiteral("old"));
    for (const Case& c : cases) {
        // Emptied for each case, so that the search and the last entry below speak of this style
        // name alone.
        skin->seen.clear();
        bar->setStyleName(c.styleName);
        EXPECT_TRUE(skin->seen.contains(QStringLiteral("defaultButtonAppearance=") + c.lent))
            << skin->seen.join(", ").toStdString();
        // The order matters: the first notice carries the lent word, and by the time "styleName"
        // arrives "old" must be back.
        EXPECT_EQ(skin->seen.last(), QStringLiteral("styleName=old")) << "afterwards the style's own value";
        EXPECT_EQ(bar->getStyle("defaultButtonAppearance").toString(), QStringLiteral("old"));
    }

    // A value from no own style is given back by clearing the lent one.
    bar->clearStyle("defaultButtonAppearance");
    // Would lend "x", but with no own value to put back the key must vanish from the instance
    // styles instead of staying there with a leftover.
    bar->setStyleName(QStringLiteral("x y"));
    EXPECT_FALSE(bar->instanceStyles().contains(QStringLiteral("defaultButtonAppearance")));

    // Another style goes straight to the toolkit bar.
    skin->seen.clear();
    bar->setStyle("color", 0xFF0000);
    // The probe notes two properties only, so an entry here would mean that the colour change had
    // also set off the lending.
    EXPECT_TRUE(skin->seen.isEmpty());
}

TEST_F(ActionBarTest, SameValuesAnnounceNothing)
{
    uitest::EventLog log(*bar, {"propertyChange"});
    const rt::Value icon(rt::PlainObject::create({{"text", QStringLiteral("\uF011")}}));
    bar->setIcon(icon);
    bar->setIcon(icon);
    const std::vector<tk::IVisualElementPtr> content = {element(true, true)};
    bar->setTitleContent(content);
    bar->setTitleContent(content);
    // Four writes leave two lines: the second write of the same icon and of the same elements is
    // silent.
    EXPECT_EQ(log.lines, (QStringList{"propertyChange:icon", "propertyChange:titleContent"}));
    EXPECT_TRUE(bar->icon().strictEquals(icon));
}

} // namespace
