/*
 * Assembles a view's skin from parts that are made when a state first needs them and put on or
 * taken off as states change. A state change runs showState, which arranges the main column and
 * then, through showLayers, the layers around it. That asks for a property commit, where the host
 * view's content, layouts and skins reach the parts. The redraw then lets the skin helper apply
 * styles and insets and passes the action bar's styles on.
 */
#include "os/ui/skin/ViewSkin.h"

#include "os/ui/mvc/view/ActionBar.h"
#include "os/ui/mvc/view/Display.h"
#include "os/ui/mvc/view/SkinnableDisplay.h"
#include "os/ui/mvc/view/View.h"
#include "rt/core/Class.h"
#include "tk/events/ComponentEvent.h"
#include "tk/graphics/Graphics.h"
#include "tk/graphics/SolidColorStroke.h"
#include "tk/layouts/VerticalLayout.h"
#include "tk/primitives/Rect.h"
#include "tk/states/State.h"

#include <cmath>

namespace os::ui::skin {

RT_DEFINE_CLASS(ViewSkin, "os.ui.skin::ViewSkin", b)
{
    b.base<tk::Skin>()
        .property("background", &ViewSkin::background)
        .property("decorator", &ViewSkin::decorator)
        .property("layerGroup", &ViewSkin::layerGroup)
        .property("mainGroup", &ViewSkin::mainGroup)
        .property("actionBar", &ViewSkin::actionBar)
        .property("headGroup", &ViewSkin::headGroup)
        .property("containerGroup", &ViewSkin::containerGroup)
        .property("contentGroup", &ViewSkin::contentGroup)
        .property("homeGroup", &ViewSkin::homeGroup)
        .property("footGroup", &ViewSkin::footGroup)
        .property("coverGroup", &ViewSkin::coverGroup)
        .property("editorGroup", &ViewSkin::editorGroup)
        .property("editorBackground", &ViewSkin::editorBackground)
        .property("editorBorderStroke", &ViewSkin::editorBorderStroke);
}

namespace {
const QString MINIMIZED = QStringLiteral("minimized");

void fill(tk::UIComponent& c)
{
    c.setLeft(0);
    c.setRight(0);
    c.setTop(0);
    c.setBottom(0);
}

// Returns the Display as a plain group pointer, so that it can serve directly as the maker
// function for parts held as tk::Group.
tk::GroupPtr display()
{
    auto group = rt::make<mvc::view::Display>();
    return group;
}
} // namespace

// Only "minimized", "content", "build" and "disabled" are told apart in the code below; the other
// four names show the same parts.
ViewSkin::ViewSkin() : ViewSkin({"normal", "disabled", "configure", "build", "minimized", "content", "view", "page"}) {}

ViewSkin::ViewSkin(std::initializer_list<const char*> states)
{
    std::vector<tk::StatePtr> list;
    for (const char* name : states)
        list.push_back(rt::make<tk::State>(QString::fromLatin1(name)));
    setStates(std::move(list));
    // The blurred backdrop, when the view asks for one, follows each update.
    addEventListener(tk::ComponentEvent::UPDATE_COMPLETE, rt::Listener::bound(this, [this](const rt::EventPtr& event) {
                         skinnable()->updateCompleteHandler(event);
                     }));
}

ViewSkin::~ViewSkin() = default;

void ViewSkin::createChildren()
{
    tk::Skin::createChildren();
    m_decorator = rt::make<tk::Rect>();
    m_decorator->setId(QStringLiteral("decorator"));
    addElement(m_decorator);
    m_background = rt::make<tk::Rect>();
    m_background->setId(QStringLiteral("background"));
    addElement(m_background);

    makePart<tk::Group>(m_mainGroup, "mainGroup", [] {
        auto group = rt::make<tk::Group>();
        auto column = rt::make<tk::VerticalLayout>();
        // Without a gap the action bar, head, body and foot touch one another, and "justify" gives
        // them the column's full width.
        column->setGap(0);
        column->setHorizontalAlign(QStringLiteral("justify"));
        group->setLayout(column);
        return group;
    });
    addElement(m_mainGroup);
    makePart<mvc::view::ActionBar>(m_actionBar, "actionBar", [] { return rt::make<mvc::view::ActionBar>(); });
    m_mainGroup->addElement(m_actionBar);
    // stateChanged does nothing to the parts while the main group is missing, so the state the
    // skin is already in gets its parts here.
    showState();
    m_partsMade = true;
}

std::shared_ptr<tk::SkinnableContainer> ViewSkin::makeArea()
{
    return rt::make<mvc::view::SkinnableDisplay>();
}

void ViewSkin::makeContainer()
{
    makePart<tk::Group>(m_containerGroup, "containerGroup", [this] {
        auto group = rt::make<tk::Group>();
        // The body takes the height the bars leave over. The minimum of 0 lets it become smaller
        // than its content instead of pushing the foot out of the view.
        group->setPercentHeight(100);
        group->setPercentWidth(100);
        group->setMinHeight(0);
        group->setMinWidth(0);
        // The nested parts are made inside the container's maker, and makePart has filled the
        // member by the time it returns, as the next line relies on.
        makePart<tk::Group>(m_contentGroup, "contentGroup", [] { return rt::make<tk::Group>(); });
        fill(*m_contentGroup);
        m_contentGroup->setMinWidth(0);
        m_contentGroup->setMinHeight(0);
        group->addElement(m_contentGroup);
        // Over the body; it takes the pointer only where it shows something.
        makePart<tk::Group>(m_homeGroup, "homeGroup", display);
        fill(*m_homeGroup);
        m_homeGroup->setMouseEnabled(false);
        group->addElement(m_homeGroup);
        return group;
    });
}

// Brings one part on or off its parent and leaves it alone when it is already right, so it can be
// called on each state change. A new part goes directly behind the last of its predecessors in the
// order that is on the parent. With the action bar at 0 and the container at 1, the head goes in
// at 1 and the container moves to 2.
void ViewSkin::place(tk::Group& parent, const tk::UIComponentPtr& part, bool shown,
                     std::initializer_list<tk::UIComponentPtr> order)
{
    if (!part)
        return;
    const bool inside = part->parent() == &parent;
    if (!shown) {
        if (inside)
            parent.removeElement(part);
        return;
    }
    if (inside)
        return;
    int index = 0;
    for (const tk::UIComponentPtr& before : order) {
        if (before == part)
            break;
        // Parts not yet made, or not on this parent at the moment, are passed over. With no
        // predecessor present the index stays 0.
        if (before && before->parent() == &parent)
            index = parent.getElementIndex(before) + 1;
    }
    parent.addElementAt(part, index);
}

void ViewSkin::showLayers()
{
    const QString state = currentState();
    const bool minimized = state == MINIMIZED;
    const bool build = state == QStringLiteral("build");
    // The minimised view shows no layers, so a view that starts out minimised does not make them
    // until it leaves that state.
    if (!minimized) {
        makePart<tk::Group>(m_layerGroup, "layerGroup", display);
        makePart<tk::Group>(m_coverGroup, "coverGroup", [] {
            auto group = display();
            // Over the main area: it takes the pointer only where it shows something.
            group->setMouseEnabled(false);
            return group;
        });
    }
    if (build) {
        makePart<tk::Group>(m_editorGroup, "editorGroup", [] {
            auto group = display();
            group->setMouseEnabled(false);
            return group;
        });
        makePart<tk::Rect>(m_editorBackground, "editorBackground", [this] {
            auto rect = rt::make<tk::Rect>();
            // The stroke is kept in a member of its own so that it can be reached through the
            // editorBorderStroke property, and it exists only once the editor background does.
            m_editorBorderStroke = rt::make<tk::SolidColorStroke>(0x3399FE, 1, 1);
            rect->setStroke(m_editorBorderStroke);
            rect->setMouseEnabled(false);
            return rect;
        });
    }
    // The list copies the pointers, so it has to be built after the parts are made. A null entry
    // in a part's own slot would not match the part, and place would run on and put it behind
    // later ones.
    const std::initializer_list<tk::UIComponentPtr> order = {
        m_decorator, m_background, m_layerGroup, m_mainGroup, m_coverGroup, m_editorGroup, m_editorBackground};
    place(*this, m_layerGroup, !minimized, order);
    place(*this, m_coverGroup, !minimized, order);
    place(*this, m_editorGroup, build, order);
    place(*this, m_editorBackground, build, order);
    setAlpha(state == QStringLiteral("disabled") ? 0.5 : 1);
}

// Decides what the main column holds: the action bar alone when minimised, the action bar and body
// in "content", and head and foot around the body in the other states.
void ViewSkin::showState()
{
    const QString state = currentState();
    const bool minimized = state == MINIMIZED;
    const bool content = state == QStringLiteral("content");
    if (!minimized)
        makeContainer();
    if (!minimized && !content) {
        makePart<tk::SkinnableContainer>(m_headGroup, "headGroup", makeArea);
        makePart<tk::SkinnableContainer>(m_footGroup, "footGroup", makeArea);
    }
    const std::initializer_list<tk::UIComponentPtr> order = {m_actionBar, m_headGroup, m_containerGroup, m_footGroup};
    place(*m_mainGroup, m_headGroup, !minimized && !content, order);
    place(*m_mainGroup, m_containerGroup, !minimized, order);
    place(*m_mainGroup, m_footGroup, !minimized && !content, order);
    showLayers();
    // New parts take the view's content at the next commit.
    invalidateProperties();
}

// Passes the view's settings to a head or foot area, writing only what differs, so that a commit
// without changes does not rebuild the area's skin or children.
void ViewSkin::showArea(tk::SkinnableContainer& area, const std::vector<tk::IVisualElementPtr>& content,
                        const tk::LayoutBasePtr& layout, const rt::Value& skin)
{
    if (!area.getStyle(QStringLiteral("skinClass")).strictEquals(skin))
        area.setStyle(QStringLiteral("skinClass"), skin);
    if (area.layout() != layout)
        area.setLayout(layout);
    if (area.content() != content)
        area.setContent(content);
}

void ViewSkin::commitProperties()
{
    tk::Skin::commitProperties();
    const auto* view = dynamic_cast<mvc::view::View*>(hostComponent());
    // Without a View as host there is nothing to read, and the parts keep what they have.
    if (!view)
        return;
    if (m_headGroup)
        showArea(*m_headGroup, view->headContent(), view->headLayout(), view->headSkin());
    if (m_footGroup)
        showArea(*m_footGroup, view->footContent(), view->footLayout(), view->footSkin());
    // The pairs hold pointers to the view's lists, so no list is copied just to be compared. A
    // group is null here as long as no state has needed it.
    for (const auto& [group, content] :
         {std::pair{m_homeGroup.get(), &view->homeContent()}, std::pair{m_layerGroup.get(), &view->layerContent()},
          std::pair{m_coverGroup.get(), &view->coverContent()}})
        if (group && !content->empty() && group->content() != *content)
            group->setContent(*content);
}

void ViewSkin::stateChanged(const QString& oldState, const QString& newState, bool recursive)
{
    tk::Skin::stateChanged(oldState, newState, recursive);
    // The state can change before createChildren has run; the parts are then arranged at its end.
    if (m_mainGroup)
        showState();
    invalidateDisplayList();
}

// Hands the view's styles on to its action bar, some under another name:
// "actionBarBackgroundColor" arrives as "backgroundColor". Except for "lineVisible", a style the
// view does not set is not written, so the bar keeps its own value.
void ViewSkin::forwardActionBarStyles()
{
    if (!m_actionBar)
        return;
    auto& bar = *m_actionBar;
    // Written on each call, and an unset style converts to false, so the line shows only when the
    // view asks for it.
    bar.setStyle(QStringLiteral("lineVisible"), getStyle(QStringLiteral("lineVisible")).toBoolean());
    const auto number = [this, &bar](const char* from, const char* to) {
        const rt::Value value = getStyle(QString::fromLatin1(from));
        if (value.isNumber() && !std::isnan(value.toNumber()))
            bar.setStyle(QString::fromLatin1(to), value);
    };
    number("lineWeight", "lineWeight");
    number("lineColor", "lineColor");
    number("statusBarHeight", "statusBarHeight");
    number("titleColor", "titleColor");
    number("titleFontSize", "titleFontSize");
    number("actionBarBackgroundColor", "backgroundColor");
    number("actionBarBackgroundAlpha", "backgroundAlpha");
    const rt::Value image = getStyle(QStringLiteral("actionBarBackgroundImage"));
    // An image need not be a string, so null, undefined and the empty string are ruled out one by
    // one and any other value is passed on.
    if (!image.isNull() && !image.isUndefined() && !(image.isString() && image.stringValue().isEmpty()))
        bar.setStyle(QStringLiteral("backgroundImage"), image);
    const rt::Value mode = getStyle(QStringLiteral("actionBarBackgroundImageFillMode"));
    if (mode.isString() && !mode.stringValue().isEmpty())
        bar.setStyle(QStringLiteral("backgroundImageFillMode"), mode);
    number("actionBarCornerRadius", "cornerRadius");
}

void ViewSkin::updateDisplayList(double width, double height)
{
    graphics().clear();
    mvc::view::Skinnable& helper = *skinnable();
    helper.updateStyles();
    helper.updateDecorator(m_decorator.get());
    helper.updateBackground(m_background.get());
    // The main group and the editor parts get the same insets, which keeps the editor area over
    // the main area. The editor pointers are null until "build" has been entered.
    helper.updateContent({m_mainGroup.get(), m_editorGroup.get(), m_editorBackground.get()});
    // Minimised, the layer and cover groups are off the skin and may not have been made yet.
    if (currentState() != MINIMIZED)
        helper.updateContent({m_layerGroup.get(), m_coverGroup.get()});
    forwardActionBarStyles();
    tk::Skin::updateDisplayList(width, height);
}

} // namespace os::ui::skin
