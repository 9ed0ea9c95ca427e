/*
 * Runs one screen whose title, navigation and action areas can appear in two places: the
 * navigator's bar, fed by the public getters in NAVIGATOR mode, or the view's own actionBar part,
 * filled by validateActionBar. Both draw on the same get methods, which build default controls and
 * layouts when none were written. Changes to the bar set a flag and ask for a properties pass;
 * commitProperties then fills the bar, applies profile and skin state, and ends with the
 * controller's pass. Some properties are kept by the controller or its rotation adapter and
 * reached through rows of the shared forwarding table.
 */
#include "os/ui/mvc/view/View.h"

#include "os/kernel/event/ActionEvent.h"
#include "os/kernel/event/ChangeEvent.h"
#include "os/kernel/util/SystemUtils.h"
#include "os/ui/Surface.h"
#include "os/ui/control/Icon.h"
#include "os/ui/control/LinkButton.h"
#include "os/ui/mvc/ApplicationController.h"
#include "os/ui/mvc/INavigator.h"
#include "os/ui/mvc/Theme.h"
#include "os/ui/mvc/ViewManager.h"
#include "os/ui/mvc/adapter/RotationAdapter.h"
#include "os/ui/mvc/controller/ViewController.h"
#include "os/ui/mvc/view/ActionBar.h"
#include "os/ui/mvc/view/Style.h"
#include "os/ui/navigation/INavigation.h"
#include "os/ui/skin/ViewSkin.h"
#include "rt/core/Class.h"
#include "tk/containers/Group.h"
#include "tk/events/MouseEvent.h"
#include "tk/layouts/HorizontalLayout.h"
#include "tk/navigators/ViewNavigator.h"
#include "tk/skins/SkinnableContainerSkin.h"
#include "tk/text/Label.h"

namespace os::ui::mvc::view {

using controller::ViewController;
using kernel::event::ActionEvent;

namespace {
const QString SKIN_CLASS = QStringLiteral("skinClass");
const QString ICON = QStringLiteral("icon");

// The cast gives an empty pointer for a controller that is not an IViewController, so layerUri and
// coverUri have a holder only with a view controller.
rt::Value viewControllerHolder(const controller::IControllerPtr& c)
{
    return rt::toValue(std::dynamic_pointer_cast<controller::IViewController>(c));
}

// Picks the rotation adapter, not the controller, as the object that keeps rotatable and
// rotateDirection.
rt::Value rotationAdapterHolder(const controller::IControllerPtr& c)
{
    return c ? rt::toValue(c->rotationAdapter()) : rt::Value::null();
}

// A failed cast of a reference throws std::bad_cast, so rows using this may be read on a View
// only; viewRow marks them for carriers::V for that reason.
const View& viewOf(const Forwarding& component)
{
    return dynamic_cast<const View&>(component);
}

View& viewOf(Forwarding& component)
{
    return dynamic_cast<View&>(component);
}

ForwardedProperty viewRow(const char* name, ForwardedProperty::Holder holder, const char* type = "*")
{
    ForwardedProperty row;
    row.name = QString::fromLatin1(name);
    row.on = carriers::V;
    row.holder = holder;
    row.type = QString::fromLatin1(type);
    return row;
}

// A row read and written by the view's own rule (which announces its change itself).
ForwardedProperty ownRow(const char* name, ForwardedProperty::Read read, ForwardedProperty::Write write,
                         const char* type)
{
    // There is no holder here, because the read and write functions take its place.
    ForwardedProperty row = viewRow(name, nullptr, type);
    row.read = read;
    row.write = write;
    return row;
}

// The rows and the relay only screens have, added once, before the class
// is described or the first screen reads a row.
void addScreenRows()
{
    // A local static runs its initialiser once, even when threads race for it, so the class
    // description and the constructor can both call this without adding rows twice.
    static const bool added = [] {
        auto& table = ForwardingTable::instance();
        // A write accepts any IController, while a read finds only one that is also an
        // IViewController.
        ForwardedProperty slot = ownRow(
            "viewController", [](const Forwarding& c) { return rt::toValue(viewOf(c).viewController()); },
            [](Forwarding& c, const rt::Value& v) { viewOf(c).setController(v.as<controller::IController>()); }, "*");
        slot.announce = ForwardedProperty::Announce::Holder;
        table.add(slot);
        // A nullish value is written as an empty string and does not go through toString(); the
        // title row does the same.
        table.add(ownRow(
            "label", [](const Forwarding& c) { return rt::Value(viewOf(c).label()); },
            [](Forwarding& c, const rt::Value& v) { viewOf(c).setLabel(v.isNullish() ? QString() : v.toString()); },
            "String"));
        table.add(ownRow(
            "title", [](const Forwarding& c) { return rt::Value(viewOf(c).title()); },
            [](Forwarding& c, const rt::Value& v) { viewOf(c).setTitle(v.isNullish() ? QString() : v.toString()); },
            "String"));
        table.add(ownRow(
            "actionBarVisible", [](const Forwarding& c) { return rt::Value(viewOf(c).actionBarVisible()); },
            [](Forwarding& c, const rt::Value& v) { viewOf(c).setActionBarVisible(v.toBoolean()); }, "Boolean"));
        for (const char* name : {"layerUri", "coverUri"})
            table.add(viewRow(name, viewControllerHolder));
        table.add(viewRow("rotatable", rotationAdapterHolder, "Boolean"));
        ForwardedProperty direction = viewRow("rotateDirection", rotationAdapterHolder, "String");
        // The adapter calls this property "direction", while the view offers it as
        // "rotateDirection", so the row has to name both.
        direction.holderProperty = QStringLiteral("direction");
        table.add(direction);
        table.addRelay(QStringLiteral("rotate"), carriers::V);
        return true;
    }();
    (void)added;
}
} // namespace

RT_DEFINE_CLASS(View, "os.ui.mvc.view::View", b)
{
    addScreenRows();
    b.base<tk::View>().implements<IView>().implements<IItemRenderer>();
    ForwardingTable::instance().describe(b, carriers::V);
    b.property("actionBarMode", &View::actionBarMode, &View::setActionBarMode)
        .property("icon", &View::icon, &View::setIcon)
        .property("titleLayout", &View::titleLayout, &View::setTitleLayout)
        .property("navigationLayout", &View::navigationLayout, &View::setNavigationLayout)
        .property("actionLayout", &View::actionLayout, &View::setActionLayout)
        .property("overlayControls", &View::overlayControls, &View::setOverlayControls)
        .property("collapsible", &View::collapsible, &View::setCollapsible)
        .property("closeable", &View::closeable, &View::setCloseable)
        .property("collapsed", &View::collapsed, &View::setCollapsed)
        .property("collapseIcon", &View::collapseIcon, &View::setCollapseIcon)
        .property("collapsedIcon", &View::collapsedIcon, &View::setCollapsedIcon)
        .property("closeIcon", &View::closeIcon, &View::setCloseIcon)
        .property("openTransition", &View::openTransition, &View::setOpenTransition)
        .property("closeTransition", &View::closeTransition, &View::setCloseTransition)
        .property("headLayout", &View::headLayout, &View::setHeadLayout)
        .property("footLayout", &View::footLayout, &View::setFootLayout)
        .property("headSkin", &View::headSkin, &View::setHeadSkin)
        .property("footSkin", &View::footSkin, &View::setFootSkin)
        .property("creationPolicy", &View::creationPolicy, &View::setCreationPolicy)
        .property("destructionPolicy", &View::destructionPolicy, &View::setDestructionPolicy)
        .property("actionBar", &View::actionBar)
        .property("mainGroup", &View::mainGroup)
        .property("containerGroup", &View::containerGroup)
        .property("editorGroup", &View::editorGroup)
        .method("open", &View::open)
        .method("close", &View::close)
        .method("invalidateActionBar", &View::invalidateActionBar)
        .method("validateActionBar", &View::validateActionBar)
        .method("invalidateView", &View::invalidateView)
        .method("validateView", &View::validateView)
        .method("invalidateModel", &View::invalidateModel)
        .method("validateModel", &View::validateModel)
        .method("postConstruct", &View::postConstruct)
        .method("preDestroy", &View::preDestroy);
}

namespace {
IStylePtr themeStyle()
{
    // Null when there is no application. With an application, theme() is used without a check, so
    // a theme must exist by then.
    const auto application = ApplicationController::getInstance();
    return application ? application->theme()->style() : nullptr;
}

// The navigator that shows the view, when it is a framework navigator.
INavigator* frameworkNavigator(const tk::View& view)
{
    // Null both for a view without a navigator and for a plain toolkit navigator, so callers need
    // one test. The pointer is borrowed from the navigator's shared pointer and should be used at
    // once, not kept.
    return dynamic_cast<INavigator*>(view.navigator().get());
}
} // namespace

View::View()
{
    addScreenRows();
    addEventListener(QStringLiteral("creationComplete"), rt::Listener(this, &View::creationCompleteHandler));
    // The partAs calls and partAdded below use these same strings, so a part has to be renamed in
    // both places.
    for (const char* part : {"actionBar", "mainGroup", "containerGroup", "headGroup", "footGroup", "homeGroup",
                             "layerGroup", "coverGroup", "editorGroup"})
        declareSkinPart(QString::fromLatin1(part));
}

View::~View() = default;

// --- Controller and forwarding

controller::IControllerPtr View::createController()
{
    return rt::make<ViewController>(toValue());
}

std::shared_ptr<controller::IViewController> View::viewController() const
{
    // Null when the controller is of another kind, which is why the layer and cover methods test
    // the result before calling it.
    return std::dynamic_pointer_cast<controller::IViewController>(controller());
}

void View::setViewController(const std::shared_ptr<controller::IViewController>& controller)
{
    setController(controller);
}

QString View::label() const
{
    // The controller's label wins over the written title here, while getTitle() prefers the title.
    // With label "Orders" and title "Today", label() gives "Orders" and getTitle() gives "Today".
    // The base title is read directly because title() is empty outside NAVIGATOR mode.
    const QString own = controller()->label();
    return own.isEmpty() ? tk::View::title() : own;
}

void View::setLabel(const QString& label)
{
    // The old value is the one label() showed, which may be the written title, so both the
    // comparison and the event use what readers saw.
    const QString old = this->label();
    if (old == label)
        return;
    controller()->setLabel(label);
    // The cached title text may come from this label, so the cache has to go before the bar is
    // filled again.
    clearTitleCache();
    invalidateActionBar();
    dispatchPropertyChange(QStringLiteral("label"), old, label);
}

bool View::rotatable() const
{
    // The value lives on the rotation adapter, which the row's holder function finds; the view
    // keeps no copy in this method.
    return forwarded<bool>(QStringLiteral("rotatable"));
}

void View::setRotatable(bool rotatable)
{
    forward(QStringLiteral("rotatable"), rotatable);
}

QString View::rotateDirection() const
{
    return forwarded<QString>(QStringLiteral("rotateDirection"));
}

void View::setRotateDirection(const QString& direction)
{
    forward(QStringLiteral("rotateDirection"), direction);
}

rt::Value View::layerUri() const
{
    // Read from the view controller through the table row, as is coverUri.
    return readForwarded(QStringLiteral("layerUri"));
}

void View::setLayerUri(const rt::Value& uri)
{
    writeForwarded(QStringLiteral("layerUri"), uri);
}

rt::Value View::coverUri() const
{
    return readForwarded(QStringLiteral("coverUri"));
}

void View::setCoverUri(const rt::Value& uri)
{
    writeForwarded(QStringLiteral("coverUri"), uri);
}

void View::invalidateLayerView()
{
    if (const auto c = viewController())
        c->invalidateLayerView();
}

void View::validateLayerView()
{
    if (const auto c = viewController())
        c->validateLayerView();
}

void View::invalidateCoverView()
{
    if (const auto c = viewController())
        c->invalidateCoverView();
}

void View::validateCoverView()
{
    if (const auto c = viewController())
        c->validateCoverView();
}

// --- Who shows the bar

void View::setActionBarMode(const QString& mode)
{
    if (assign(m_actionBarMode, mode))
        invalidateActionBar();
}

void View::setIcon(const rt::Value& icon)
{
    if (!assign(m_icon, icon, ICON, {}, tk::Equality::Strict))
        return;
    // The cached title content holds an Icon built from the previous source.
    clearTitleCache();
    invalidateActionBar();
}

// Decides which bar gets the content. In any mode but NAVIGATOR the public getters below answer
// with empty or null, so the same elements are not offered to the navigator's bar and to the
// view's own bar together.
bool View::barShowsView() const
{
    return actionBarMode() == NAVIGATOR;
}

QString View::getTitle() const
{
    // Calls the controller for the fallback instead of label(), since label() would only come back
    // to the same empty title.
    const QString written = tk::View::title();
    return written.isEmpty() ? controller()->label() : written;
}

QString View::title() const
{
    return barShowsView() ? getTitle() : QString();
}

void View::setTitle(const QString& title)
{
    // Compared with the stored title, because title() is empty outside NAVIGATOR mode and would
    // make an unchanged text look new.
    const QString old = tk::View::title();
    if (old == title)
        return;
    tk::View::setTitle(title);
    clearTitleCache();
    invalidateActionBar();
}

// The flag is separate from the list because an empty list is a valid result, for a view with
// neither icon nor title text.
void View::clearTitleCache()
{
    m_titleCache.clear();
    m_titleCached = false;
}

std::vector<tk::IVisualElementPtr> View::getTitleContent() const
{
    // Written content replaces the default icon and label entirely; the two are not merged.
    if (const auto written = tk::View::titleContent(); !written.empty())
        return written;
    if (!m_titleCached) {
        m_titleCached = true;
        // The icon goes in before the label, so it stands ahead of the text in the horizontal
        // layout. An icon plus the title "Orders" gives two elements; an icon alone gives one.
        if (!m_icon.isNullish()) {
            auto icon = rt::make<control::Icon>();
            icon->setMaxWidth(ICON_SIZE);
            icon->setMaxHeight(ICON_SIZE);
            icon->setSource(m_icon);
            m_titleCache.push_back(icon);
        }
        if (const QString text = getTitle(); !text.isEmpty()) {
            auto label = rt::make<tk::Label>();
            label->setText(text);
            label->setMaxDisplayedLines(1);
            m_titleCache.push_back(label);
        }
    }
    // The same element objects are returned until clearTitleCache() runs, so repeated reads do not
    // create new controls.
    return m_titleCache;
}

std::vector<tk::IVisualElementPtr> View::getNavigationContent() const
{
    if (const auto written = tk::View::navigationContent(); !written.empty())
        return written;
    // Both flags are read at this first build and the result is kept, so collapsible and closeable
    // should be set before the content is first asked for.
    if (!m_navigationCached) {
        m_navigationCached = true;
        // The buttons call back into handlers that change the view, so building them needs a
        // non-const view even though this getter is const.
        auto* self = const_cast<View*>(this);
        if (m_collapsible) {
            // Kept as a member as well as in the list, so that validateActionBar can swap its icon
            // later.
            m_collapseControl = self->makeControl(collapseIcon(), &View::collapseHandler);
            m_navigationCache.push_back(m_collapseControl);
        }
        if (m_closeable) {
            m_closeControl = self->makeControl(closeIcon(), &View::closeHandler);
            m_navigationCache.push_back(m_closeControl);
        }
    }
    return m_navigationCache;
}

std::vector<tk::IVisualElementPtr> View::getActionContent() const
{
    // Screens write their own; the view puts nothing here.
    return tk::View::actionContent();
}

tk::LayoutBasePtr View::makeLayout(const std::vector<tk::IVisualElementPtr>& content) const
{
    auto layout = rt::make<tk::HorizontalLayout>();
    layout->setVerticalAlign(QStringLiteral("middle"));
    padFor(*layout, content);
    return layout;
}

void View::padFor(tk::LinearLayout& layout, const std::vector<tk::IVisualElementPtr>& content)
{
    // An empty area gets no padding and so takes up no room in the bar.
    const double padding = content.empty() ? 0 : LAYOUT_PADDING;
    layout.setPaddingLeft(padding);
    layout.setPaddingRight(padding);
    layout.setPaddingTop(padding);
    layout.setPaddingBottom(padding);
}

tk::LayoutBasePtr View::getTitleLayout() const
{
    // The default is stored through the base class on purpose: the view's own setTitleLayout would
    // call invalidateActionBar and ask for another pass while validateActionBar is still filling
    // the bar. The base getter is needed too, because titleLayout() calls this method in NAVIGATOR
    // mode and would recurse.
    if (!tk::View::titleLayout())
        const_cast<View*>(this)->tk::View::setTitleLayout(makeLayout(getTitleContent()));
    return tk::View::titleLayout();
}

tk::LayoutBasePtr View::getNavigationLayout() const
{
    // The padding follows the content at the time of this first read. A view that is neither
    // collapsible nor closeable, with no content of its own, gets a layout with zero padding.
    if (!tk::View::navigationLayout())
        const_cast<View*>(this)->tk::View::setNavigationLayout(makeLayout(getNavigationContent()));
    return tk::View::navigationLayout();
}

tk::LayoutBasePtr View::getActionLayout() const
{
    // There are no default actions, so the layout is padded only when the screen has written
    // action content.
    if (!tk::View::actionLayout())
        const_cast<View*>(this)->tk::View::setActionLayout(makeLayout(getActionContent()));
    return tk::View::actionLayout();
}

std::vector<tk::IVisualElementPtr> View::titleContent() const
{
    return barShowsView() ? getTitleContent() : std::vector<tk::IVisualElementPtr>();
}

std::vector<tk::IVisualElementPtr> View::navigationContent() const
{
    return barShowsView() ? getNavigationContent() : std::vector<tk::IVisualElementPtr>();
}

std::vector<tk::IVisualElementPtr> View::actionContent() const
{
    return barShowsView() ? getActionContent() : std::vector<tk::IVisualElementPtr>();
}

tk::LayoutBasePtr View::titleLayout() const
{
    return barShowsView() ? getTitleLayout() : nullptr;
}

tk::LayoutBasePtr View::navigationLayout() const
{
    return barShowsView() ? getNavigationLayout() : nullptr;
}

tk::LayoutBasePtr View::actionLayout() const
{
    return barShowsView() ? getActionLayout() : nullptr;
}

void View::setTitleContent(const std::vector<tk::IVisualElementPtr>& content)
{
    tk::View::setTitleContent(content);
    // Needed because the base setter knows nothing of the view's own bar, which is filled again
    // only when its flag is set.
    invalidateActionBar();
}

void View::setNavigationContent(const std::vector<tk::IVisualElementPtr>& content)
{
    tk::View::setNavigationContent(content);
    invalidateActionBar();
}

void View::setActionContent(const std::vector<tk::IVisualElementPtr>& content)
{
    tk::View::setActionContent(content);
    invalidateActionBar();
}

void View::setTitleLayout(const tk::LayoutBasePtr& layout)
{
    tk::View::setTitleLayout(layout);
    invalidateActionBar();
}

void View::setNavigationLayout(const tk::LayoutBasePtr& layout)
{
    tk::View::setNavigationLayout(layout);
    invalidateActionBar();
}

void View::setActionLayout(const tk::LayoutBasePtr& layout)
{
    tk::View::setActionLayout(layout);
    invalidateActionBar();
}

void View::setActionBarVisible(bool visible)
{
    // Compared with the written flag, not with actionBarVisible(). Under a navigator whose mode is
    // NONE that getter is false even if the flag is true, and a write of false would be dropped.
    if (isActionBarVisible() == visible)
        return;
    tk::View::setActionBarVisible(visible);
    invalidateActionBar();
}

bool View::actionBarVisible() const
{
    // It is the navigator's mode that counts here, not the view's. NONE or NAVIGATOR there gives
    // false whatever flag was written; without a framework navigator the flag alone decides.
    if (const INavigator* navigator = frameworkNavigator(*this)) {
        const QString mode = navigator->actionBarMode();
        if (mode == NONE || mode == NAVIGATOR)
            return false;
    }
    return isActionBarVisible();
}

bool View::overlayControls() const
{
    const auto navigator = this->navigator();
    if (barShowsView() || !navigator)
        return getOverlayControls();
    // What the navigator applies now (its skin state), which the view leaves as it is.
    const auto skin = navigator->skin();
    // The overlay is read from the ending of the state name: "portraitAndOverlay" gives true and
    // "portrait" gives false. A navigator without a skin also gives false.
    return skin && skin->currentState().endsWith(QStringLiteral("AndOverlay"));
}

// --- The own bar

void View::invalidateActionBar()
{
    // The flag is needed besides the properties pass, since commitProperties also runs for other
    // reasons and should not refill the bar each time.
    m_actionBarInvalid = true;
    invalidateProperties();
}

void View::validateActionBar()
{
    const auto bar = actionBarPart();
    // While the skin has no bar the flag stays set, so the request is not lost and is met once the
    // part exists.
    if (!bar || !m_actionBarInvalid)
        return;
    const rt::Value name = styleName();
    // The bar's style name derives from the view's: "dialog" gives "dialogActionBar", and a view
    // without a style name gives "actionBar".
    bar->setStyleName(name.isPresentString() ? rt::Value(name.stringValue() + QStringLiteral("ActionBar"))
                                             : rt::Value(QStringLiteral("actionBar")));
    if (const QString mode = actionBarMode(); !isActionBarVisible() || mode == NONE || mode == NAVIGATOR) {
        // Hiding is not enough. In NAVIGATOR mode the same elements go to the navigator's bar, and
        // a visual element can have only one parent, so this bar has to let go of its content and
        // layouts.
        bar->setVisible(false);
        bar->setIncludeInLayout(false);
        bar->setIcon(rt::Value::null());
        bar->setTitle(QString());
        bar->setTitleContent({});
        bar->setTitleLayout(nullptr);
        bar->setNavigationContent({});
        bar->setNavigationLayout(nullptr);
        bar->setActionContent({});
        bar->setActionLayout(nullptr);
    } else {
        bar->setVisible(true);
        bar->setIncludeInLayout(true);
        bar->setIcon(m_icon);
        // The get methods are used because the public getters are empty in each mode that reaches
        // this branch.
        bar->setTitle(getTitle());
        bar->setTitleContent(getTitleContent());
        bar->setTitleLayout(getTitleLayout());
        bar->setNavigationContent(getNavigationContent());
        bar->setNavigationLayout(getNavigationLayout());
        bar->setActionContent(getActionContent());
        bar->setActionLayout(getActionLayout());
        // Has to follow getNavigationContent(), which creates the button, and creates it with the
        // expanded icon even when the view is already collapsed.
        if (m_collapseControl)
            m_collapseControl->setStyle(ICON, m_collapsed ? collapsedIcon() : collapseIcon());
    }
    m_actionBarInvalid = false;
}

// --- Controls

void View::setCollapsible(bool collapsible)
{
    assign(m_collapsible, collapsible, QStringLiteral("collapsible"));
}

void View::setCloseable(bool closeable)
{
    assign(m_closeable, closeable, QStringLiteral("closeable"));
}

void View::setCollapsed(bool collapsed)
{
    if (assign(m_collapsed, collapsed, QStringLiteral("collapsed"))) {
        // Two things depend on the collapsed flag: the button's icon, set in validateActionBar,
        // and the skin state, which becomes MINIMIZED.
        invalidateActionBar();
        invalidateSkinState();
    }
}

std::shared_ptr<control::Icon> View::makeGlyphIcon(char16_t glyph) const
{
    auto icon = rt::make<control::Icon>();
    // The font is read once, when the icon is built. The callers keep the icon, so a later change
    // of the theme's icon font does not reach it by this path.
    const auto style = themeStyle();
    icon->setFontFamily(style ? style->iconFontFamily() : Style::DEFAULT_ICON_FONT_FAMILY);
    icon->setFontWeight(style ? style->iconFontWeight() : Style::DEFAULT_ICON_FONT_WEIGHT);
    icon->setFontSize(style ? style->iconFontSize() : Style::DEFAULT_ICON_FONT_SIZE);
    // A char16_t holds one UTF-16 unit, so a glyph must lie at or below U+FFFF.
    icon->setText(QString(QChar(glyph)));
    return icon;
}

rt::Value View::collapseIcon() const
{
    // Made on first read, so that the theme is asked only when an icon is needed. Writing null
    // brings the default glyph back at the next read.
    if (m_collapseIcon.isNullish())
        m_collapseIcon = rt::Value(makeGlyphIcon(COLLAPSE_GLYPH));
    return m_collapseIcon;
}

void View::setCollapseIcon(const rt::Value& icon)
{
    assign(m_collapseIcon, icon, QStringLiteral("collapseIcon"), {}, tk::Equality::Strict);
}

rt::Value View::collapsedIcon() const
{
    if (m_collapsedIcon.isNullish())
        m_collapsedIcon = rt::Value(makeGlyphIcon(COLLAPSED_GLYPH));
    return m_collapsedIcon;
}

void View::setCollapsedIcon(const rt::Value& icon)
{
    assign(m_collapsedIcon, icon, QStringLiteral("collapsedIcon"), {}, tk::Equality::Strict);
}

rt::Value View::closeIcon() const
{
    if (m_closeIcon.isNullish())
        m_closeIcon = rt::Value(makeGlyphIcon(CLOSE_GLYPH));
    return m_closeIcon;
}

void View::setCloseIcon(const rt::Value& icon)
{
    assign(m_closeIcon, icon, QStringLiteral("closeIcon"), {}, tk::Equality::Strict);
}

std::shared_ptr<control::LinkButton> View::makeControl(const rt::Value& icon,
                                                       void (View::*handler)(const rt::EventPtr&))
{
    auto control = rt::make<control::LinkButton>();
    // The icon is passed as a style, the same way validateActionBar later replaces it.
    control->setStyle(ICON, icon);
    // The listener is bound to this view, so a click on the button runs the view's handler.
    control->addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, handler));
    return control;
}

void View::collapseHandler(const rt::EventPtr& /*event*/)
{
    setCollapsed(!m_collapsed);
}

void View::closeHandler(const rt::EventPtr& /*event*/)
{
    if (hasEventListener(ViewManager::CLOSE)) {
        // The listener decides whether and how the view closes.
        dispatchEvent(rt::makeEvent<ActionEvent>(ViewManager::CLOSE, rt::Value::null(), rt::toValue(navigation())));
        return;
    }
    // Goes straight to the view manager, unlike close(), which asks a framework navigator first.
    Surface::viewManager()->close(toValue());
}

void View::setOpenTransition(const rt::Value& transition)
{
    assign(m_openTransition, transition, QStringLiteral("openTransition"), {}, tk::Equality::Strict);
}

void View::setCloseTransition(const rt::Value& transition)
{
    assign(m_closeTransition, transition, QStringLiteral("closeTransition"), {}, tk::Equality::Strict);
}

// --- Areas

void View::setContentList(std::vector<tk::IVisualElementPtr>& field, const std::vector<tk::IVisualElementPtr>& value,
                          const QString& name)
{
    // An equal list stops here, with neither a skin pass nor an event.
    if (!assign(field, value))
        return;
    areasChanged();
    // Both values are left undefined: the event says only which list changed, and a listener has
    // to read the list itself.
    dispatchPropertyChange(name, rt::Value(), rt::Value());
}

void View::areasChanged()
{
    // The request goes to the skin, not to the view's own pass. A view without a skin has nothing
    // to refresh yet.
    if (const auto s = skin())
        s->invalidateProperties();
}

void View::setHeadContent(const std::vector<tk::IVisualElementPtr>& content)
{
    setContentList(m_headContent, content, QStringLiteral("headContent"));
}

void View::setFootContent(const std::vector<tk::IVisualElementPtr>& content)
{
    setContentList(m_footContent, content, QStringLiteral("footContent"));
}

void View::setHomeContent(const std::vector<tk::IVisualElementPtr>& content)
{
    setContentList(m_homeContent, content, QStringLiteral("homeContent"));
}

void View::setLayerContent(const std::vector<tk::IVisualElementPtr>& content)
{
    setContentList(m_layerContent, content, QStringLiteral("layerContent"));
}

void View::setCoverContent(const std::vector<tk::IVisualElementPtr>& content)
{
    setContentList(m_coverContent, content, QStringLiteral("coverContent"));
}

tk::LayoutBasePtr View::headLayout() const
{
    // The default layout is padded according to the head content present at this first read.
    if (!m_headLayout)
        m_headLayout = makeLayout(m_headContent);
    return m_headLayout;
}

void View::setHeadLayout(const tk::LayoutBasePtr& layout)
{
    if (assign(m_headLayout, layout, QStringLiteral("headLayout")))
        areasChanged();
}

tk::LayoutBasePtr View::footLayout() const
{
    if (!m_footLayout)
        m_footLayout = makeLayout(m_footContent);
    return m_footLayout;
}

void View::setFootLayout(const tk::LayoutBasePtr& layout)
{
    if (assign(m_footLayout, layout, QStringLiteral("footLayout")))
        areasChanged();
}

rt::Value View::headSkin() const
{
    // The default is a class value, not a skin instance, so whoever uses it has to create the
    // skin.
    if (m_headSkin.isNullish())
        m_headSkin = tk::SkinnableContainerSkin::staticClass().value();
    return m_headSkin;
}

void View::setHeadSkin(const rt::Value& skin)
{
    if (assign(m_headSkin, skin, QStringLiteral("headSkin"), {}, tk::Equality::Strict))
        areasChanged();
}

rt::Value View::footSkin() const
{
    if (m_footSkin.isNullish())
        m_footSkin = tk::SkinnableContainerSkin::staticClass().value();
    return m_footSkin;
}

void View::setFootSkin(const rt::Value& skin)
{
    if (assign(m_footSkin, skin, QStringLiteral("footSkin"), {}, tk::Equality::Strict))
        areasChanged();
}

rt::Value View::actionBar() const
{
    return rt::toValue(actionBarPart());
}

std::shared_ptr<ActionBar> View::actionBarPart() const
{
    return partAs<ActionBar>(QStringLiteral("actionBar"));
}

std::shared_ptr<tk::Group> View::mainGroup() const
{
    return partAs<tk::Group>(QStringLiteral("mainGroup"));
}

std::shared_ptr<tk::Group> View::containerGroup() const
{
    return partAs<tk::Group>(QStringLiteral("containerGroup"));
}

std::shared_ptr<tk::Group> View::editorGroup() const
{
    return partAs<tk::Group>(QStringLiteral("editorGroup"));
}

// --- Opening and closing

void View::open(const rt::Value& data, const rt::Value& context, const rt::Value& transition)
{
    // Without a framework navigator nothing happens, as there is no fallback like the one in
    // close().
    if (INavigator* navigator = frameworkNavigator(*this))
        navigator->openView(toValue(), data, context, transition);
}

void View::close(const rt::Value& transition)
{
    if (INavigator* navigator = frameworkNavigator(*this)) {
        // The navigator is asked first, so that a view it shows is removed by it and not by the
        // view manager.
        navigator->closeView(toValue(), transition);
        return;
    }
    Surface::viewManager()->close(toValue(), transition);
}

// --- Skin and passes

rt::Value View::defaultSkinClass() const
{
    return skin::ViewSkin::staticClass().value();
}

void View::postConstruct()
{
    // A skinClass that is already set, for instance by a style declaration, is kept; the default
    // only fills the gap.
    if (getStyle(SKIN_CLASS).isNullish())
        setStyle(SKIN_CLASS, defaultSkinClass());
}

void View::resourcesChanged()
{
    // Comes before the base call so that a skinClass is in place when the toolkit handles the new
    // resources.
    postConstruct();
    tk::View::resourcesChanged();
}

void View::invalidateSkin()
{
    invalidateSkinState();
    if (const auto s = skin()) {
        s->invalidateSize();
        s->invalidateDisplayList();
    }
}

QString View::getCurrentSkinState() const
{
    // Being collapsed outranks the mode: in mode "edit" the state is "edit", but MINIMIZED while
    // collapsed. An empty mode gives "normal".
    if (m_collapsed)
        return MINIMIZED;
    const QString mode = this->mode();
    return mode.isEmpty() ? QStringLiteral("normal") : mode;
}

void View::creationCompleteHandler(const rt::EventPtr& /*event*/)
{
    invalidateSkin();
}

void View::partAdded(const QString& partName, const rt::ObjectPtr& instance)
{
    tk::View::partAdded(partName, instance);
    // A new skin brings an empty bar, while the flag may have been cleared for the previous one,
    // so the bar must be marked again.
    if (partName == QStringLiteral("actionBar"))
        invalidateActionBar();
}

void View::commitProperties()
{
    // The order counts: the bar is filled before the base class commits, and the skin state is set
    // before the controller's pass, which comes last.
    validateActionBar();
    tk::View::commitProperties();
    // An empty profile fits everywhere. A mismatch only hides the view; this method does not show
    // it again when the profile matches later.
    if (const QString profile = this->profile();
        !profile.isEmpty() && !kernel::util::SystemUtils::matchProfile(profile)) {
        setVisible(false);
        setIncludeInLayout(false);
    }
    if (const auto s = skin()) {
        const QString state = getCurrentSkinState();
        // A state the skin does not declare is skipped, so the skin keeps its present one. This
        // lets a mode be used with skins that have no look for it.
        if (s->hasState(state))
            s->setCurrentState(state);
    }
    controller()->commitProperties();
}

} // namespace os::ui::mvc::view
