/*
 * Extends the toolkit bar in three places: its skin, its button look and the content group. The
 * default skin is set as a style before the base handles a change of resources. Style changes that
 * touch the button look reach the base while that style briefly holds the first word of the style
 * name. Each commit works out anew whether the content group takes up room and whether it is seen.
 */
#include "os/ui/mvc/view/ActionBar.h"

#include "os/ui/skin/ActionBarSkin.h"
#include "rt/core/Class.h"
#include "tk/containers/Group.h"

namespace os::ui::mvc::view {

RT_DEFINE_CLASS(ActionBar, "os.ui.mvc.view::ActionBar", b)
{
    b.base<tk::ActionBar>()
        .property("icon", &ActionBar::icon, &ActionBar::setIcon)
        .method("postConstruct", &ActionBar::postConstruct)
        .method("preDestroy", &ActionBar::preDestroy);
}

namespace {
const QString CONTENT_GROUP = QStringLiteral("contentGroup");
const QString DEFAULT_BUTTON_APPEARANCE = QStringLiteral("defaultButtonAppearance");
const QString SKIN_CLASS = QStringLiteral("skinClass");

// The first word of a text style name: the part before its first blank,
// unless the name begins with one; the empty text for a style name that is
// no text.
QString firstWord(const rt::Value& styleName)
{
    if (!styleName.isString())
        return QString();
    const QString& name = styleName.stringValue();
    const qsizetype blank = name.indexOf(u' ');
    // "dark wide" has its blank at 4 and gives "dark"; "dark" (-1) and " dark" (0) come back
    // whole.
    return blank > 0 ? name.left(blank) : name;
}

bool anyElement(const std::vector<tk::IVisualElementPtr>& elements, bool (*test)(const tk::IVisualElement&))
{
    for (const auto& element : elements)
        if (element && test(*element))
            return true;
    return false;
}
} // namespace

ActionBar::ActionBar()
{
    declareSkinPart(CONTENT_GROUP);
}

ActionBar::~ActionBar() = default;

void ActionBar::setIcon(const rt::Value& icon)
{
    assign(m_icon, icon, QStringLiteral("icon"), {}, tk::Equality::Strict);
}

rt::Value ActionBar::defaultSkinClass() const
{
    return skin::ActionBarSkin::staticClass().value();
}

void ActionBar::postConstruct()
{
    // After the first run the style holds the default itself, so later runs leave it alone.
    if (getStyle(SKIN_CLASS).isNullish())
        setStyle(SKIN_CLASS, defaultSkinClass());
}

void ActionBar::resourcesChanged()
{
    postConstruct();
    tk::ActionBar::resourcesChanged();
}

void ActionBar::styleChanged(const QString& styleProp)
{
    if (!styleProp.isEmpty() && styleProp != QStringLiteral("styleName") && styleProp != DEFAULT_BUTTON_APPEARANCE) {
        tk::ActionBar::styleChanged(styleProp);
        return;
    }
    if (m_styleChanging)
        return;
    const QString word = firstWord(styleName());
    const rt::Value noted = getStyle(DEFAULT_BUTTON_APPEARANCE);
    // A value that came from a declaration is given back by clearing the bar's own.
    const bool ownValue = instanceStyles().contains(DEFAULT_BUTTON_APPEARANCE);
    // With the style name "dark wide" and "plain" noted, the base sees "dark" and the style then
    // returns to "plain"; with "dark" noted nothing is swapped.
    const bool differ = !noted.strictEquals(rt::Value(word));
    if (differ) {
        // Runs this handling once more (the two now agree), before the guard is up.
        setStyle(DEFAULT_BUTTON_APPEARANCE, word);
        // Without the guard, putting the noted value back would differ from the word again and
        // start another swap, without end.
        m_styleChanging = true;
    }
    tk::ActionBar::styleChanged(styleProp);
    if (differ) {
        // Swallowed by the raised guard.
        if (ownValue)
            setStyle(DEFAULT_BUTTON_APPEARANCE, noted);
        else
            clearStyle(DEFAULT_BUTTON_APPEARANCE);
        m_styleChanging = false;
    }
}

void ActionBar::commitProperties()
{
    validateContentGroup();
    tk::ActionBar::commitProperties();
}

void ActionBar::partAdded(const QString& partName, const rt::ObjectPtr& instance)
{
    tk::ActionBar::partAdded(partName, instance);
    // A newly added group does not reflect the contents yet, so a commit is requested to set its
    // two flags.
    if (partName == CONTENT_GROUP)
        invalidateProperties();
}

void ActionBar::validateContentGroup()
{
    const auto group = partAs<tk::UIComponent>(CONTENT_GROUP);
    if (!group)
        return;
    const auto inLayout = [](const tk::IVisualElement& e) { return e.includeInLayout(); };
    const auto visible = [](const tk::IVisualElement& e) {
        const tk::DisplayObject* object = e.displayObject();
        return object && object->visible();
    };
    bool included = false;
    bool shown = false;
    // The two flags are gathered apart: a single hidden element that stays in layout gives
    // included true and shown false, so the group keeps its room unseen. Three empty contents give
    // false for both.
    for (const auto* content : {&titleContent(), &navigationContent(), &actionContent()}) {
        included = included || anyElement(*content, inLayout);
        shown = shown || anyElement(*content, visible);
    }
    group->setIncludeInLayout(included);
    group->setVisible(shown);
}

} // namespace os::ui::mvc::view
