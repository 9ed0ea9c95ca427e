#pragma once

#include "os/ui/mvc/view/ContentForwarding.h"
#include "os/ui/mvc/view/DisplayForwarding.h"
#include "os/ui/mvc/view/IView.h"
#include "os/ui/mvc/view/ItemForwarding.h"
#include "os/ui/mvc/view/RendererForwarding.h"
#include "tk/navigators/View.h"

namespace tk {
class Group;
class LayoutBase;
class LinearLayout;
} // namespace tk

namespace os::ui::control {
class Icon;
class LinkButton;
} // namespace os::ui::control

namespace os::ui::mvc::controller {
class IViewController;
} // namespace os::ui::mvc::controller

namespace os::ui::mvc::view {

class ActionBar;

// The base of every screen: a toolkit view that a navigator pushes or that
// the view manager opens into a container, driven by a ViewController made
// on first read (with the view as its view; the view owns it). It holds no
// value of the controller's: the rows marked V of the forwarding table go to
// the controller, its model, metamodel and adapters (`data` included, which
// a navigator writes and reads back), and the view re-dispatches the
// table's relays for V, "rotate" among them. Its own rows read by its own
// rules: `label` (the metamodel's, else the title written), `title` and
// `actionBarVisible` (by the mode, below), `layerUri` and `coverUri` (the
// view controller's; none while the controller is no view controller).
// The creation and destruction policies are the toolkit view's own.
//
// Whose bar shows the title and the controls is the `actionBarMode`: in
// "navigator" the navigator's bar (the seven bar reads give the view's
// values), in "none" no bar, and in "view" or empty the view's own
// `actionBar` skin part, which validateActionBar fills or empties at the
// first step of every commit pass. Title, navigation and action contents and
// their layouts are generated when none is written: the title content an
// icon of at most 32 by 32 and the title, the navigation content the
// collapse and close controls (built once), the layouts horizontal and
// vertically centred, with a padding of 5 when the part had content at their
// first read.
//
// The collapse control toggles `collapsed` (the skin's state "minimized");
// the close control hands a close to a "close" listener of the view, else to
// the view manager. The glyphs use the theme style's icon font.
class View : public tk::View,
             public DisplayForwarding,
             public ItemForwarding,
             public ContentForwarding,
             public RendererForwarding,
             public virtual IView {
    RT_OBJECT
public:
    static inline const QString VIEW = QStringLiteral("view");
    static inline const QString NAVIGATOR = QStringLiteral("navigator");
    static inline const QString NONE = QStringLiteral("none");
    static inline const QString MINIMIZED = QStringLiteral("minimized");
    // The glyphs of the default icon font.
    static constexpr char16_t COLLAPSE_GLYPH = 0xF068;
    static constexpr char16_t COLLAPSED_GLYPH = 0xF067;
    static constexpr char16_t CLOSE_GLYPH = 0xF011;
    static constexpr double ICON_SIZE = 32;
    static constexpr double LAYOUT_PADDING = 5;

    View();
    ~View() override;

    // --- Controller and forwarding
    std::shared_ptr<controller::IViewController> viewController() const override;
    void setViewController(const std::shared_ptr<controller::IViewController>& controller) override;
    tk::UIComponent& forwardingComponent() override { return *this; }
    Carriers carrier() const override { return carriers::V; }

    // The controller's label when not empty, else the title written to the view.
    QString label() const override;
    void setLabel(const QString& label) override;
    // The model's (ItemForwarding).
    rt::Value data() const override { return ItemForwarding::data(); }
    void setData(const rt::Value& data) override { ItemForwarding::setData(data); }
    // The toolkit view's own.
    QString creationPolicy() const override { return tk::UIComponent::creationPolicy(); }
    void setCreationPolicy(const QString& policy) override { tk::UIComponent::setCreationPolicy(policy); }
    QString destructionPolicy() const override { return tk::UIComponent::destructionPolicy(); }
    void setDestructionPolicy(const QString& policy) override { tk::UIComponent::setDestructionPolicy(policy); }
    // The rotation adapter's.
    bool rotatable() const override;
    void setRotatable(bool rotatable) override;
    QString rotateDirection() const;
    void setRotateDirection(const QString& direction);

    rt::Value layerUri() const;
    void setLayerUri(const rt::Value& uri);
    rt::Value coverUri() const;
    void setCoverUri(const rt::Value& uri);
    void invalidateLayerView();
    void validateLayerView();
    void invalidateCoverView();
    void validateCoverView();

    // --- The bar
    // Every rule of the view reads the mode through this getter (a frame answers its navigator's).
    QString actionBarMode() const override { return m_actionBarMode; }
    void setActionBarMode(const QString& mode) override;
    rt::Value icon() const override { return m_icon; }
    void setIcon(const rt::Value& icon) override;

    QString title() const override;
    void setTitle(const QString& title) override;
    std::vector<tk::IVisualElementPtr> titleContent() const override;
    void setTitleContent(const std::vector<tk::IVisualElementPtr>& content) override;
    tk::LayoutBasePtr titleLayout() const override;
    void setTitleLayout(const tk::LayoutBasePtr& layout) override;
    std::vector<tk::IVisualElementPtr> navigationContent() const override;
    void setNavigationContent(const std::vector<tk::IVisualElementPtr>& content) override;
    tk::LayoutBasePtr navigationLayout() const override;
    void setNavigationLayout(const tk::LayoutBasePtr& layout) override;
    std::vector<tk::IVisualElementPtr> actionContent() const override;
    void setActionContent(const std::vector<tk::IVisualElementPtr>& content) override;
    tk::LayoutBasePtr actionLayout() const override;
    void setActionLayout(const tk::LayoutBasePtr& layout) override;
    bool actionBarVisible() const override;
    void setActionBarVisible(bool visible) override;
    bool overlayControls() const override;

    // The view's values whatever the mode.
    QString getTitle() const;
    std::vector<tk::IVisualElementPtr> getTitleContent() const;
    tk::LayoutBasePtr getTitleLayout() const;
    std::vector<tk::IVisualElementPtr> getNavigationContent() const;
    tk::LayoutBasePtr getNavigationLayout() const;
    std::vector<tk::IVisualElementPtr> getActionContent() const;
    tk::LayoutBasePtr getActionLayout() const;
    bool getOverlayControls() const { return tk::View::overlayControls(); }
    bool isActionBarVisible() const { return tk::View::actionBarVisible(); }

    void invalidateActionBar();
    void validateActionBar();

    // --- Controls
    bool collapsible() const override { return m_collapsible; }
    void setCollapsible(bool collapsible) override;
    bool closeable() const override { return m_closeable; }
    void setCloseable(bool closeable) override;
    bool collapsed() const { return m_collapsed; }
    void setCollapsed(bool collapsed);
    rt::Value collapseIcon() const override;
    void setCollapseIcon(const rt::Value& icon) override;
    rt::Value collapsedIcon() const override;
    void setCollapsedIcon(const rt::Value& icon) override;
    rt::Value closeIcon() const override;
    void setCloseIcon(const rt::Value& icon) override;
    // The two controls (null until first needed).
    const std::shared_ptr<control::LinkButton>& collapseControl() const { return m_collapseControl; }
    const std::shared_ptr<control::LinkButton>& closeControl() const { return m_closeControl; }

    rt::Value openTransition() const override { return m_openTransition; }
    void setOpenTransition(const rt::Value& transition) override;
    rt::Value closeTransition() const override { return m_closeTransition; }
    void setCloseTransition(const rt::Value& transition) override;

    // --- Areas the skin shows
    std::vector<tk::IVisualElementPtr> headContent() const override { return m_headContent; }
    void setHeadContent(const std::vector<tk::IVisualElementPtr>& content) override;
    std::vector<tk::IVisualElementPtr> footContent() const override { return m_footContent; }
    void setFootContent(const std::vector<tk::IVisualElementPtr>& content) override;
    const std::vector<tk::IVisualElementPtr>& homeContent() const { return m_homeContent; }
    void setHomeContent(const std::vector<tk::IVisualElementPtr>& content);
    const std::vector<tk::IVisualElementPtr>& layerContent() const { return m_layerContent; }
    void setLayerContent(const std::vector<tk::IVisualElementPtr>& content);
    const std::vector<tk::IVisualElementPtr>& coverContent() const { return m_coverContent; }
    void setCoverContent(const std::vector<tk::IVisualElementPtr>& content);
    tk::LayoutBasePtr headLayout() const override;
    void setHeadLayout(const tk::LayoutBasePtr& layout) override;
    tk::LayoutBasePtr footLayout() const override;
    void setFootLayout(const tk::LayoutBasePtr& layout) override;
    rt::Value headSkin() const override;
    void setHeadSkin(const rt::Value& skin) override;
    rt::Value footSkin() const override;
    void setFootSkin(const rt::Value& skin) override;

    // The skin's parts: the skin attaches them, so the two writes of the
    // contract change nothing.
    rt::Value actionBar() const override;
    void setActionBar(const rt::Value& /*actionBar*/) override {}
    std::shared_ptr<tk::Group> mainGroup() const override;
    void setMainGroup(const std::shared_ptr<tk::Group>& /*group*/) override {}
    // The "actionBar" part as the framework's bar.
    std::shared_ptr<ActionBar> actionBarPart() const;
    std::shared_ptr<tk::Group> containerGroup() const;
    std::shared_ptr<tk::Group> editorGroup() const;

    // --- Opening and closing
    // Asks the view's navigator (an INavigator) to open the view; nothing without one.
    void open(const rt::Value& data = rt::Value::null(), const rt::Value& context = rt::Value::null(),
              const rt::Value& transition = rt::Value::null()) override;
    // Asks the view's navigator (an INavigator) to close the view, else the view manager.
    void close(const rt::Value& transition = rt::Value::null()) override;

    // --- Skin
    void invalidateSkin();
    virtual rt::Value defaultSkinClass() const;
    virtual void postConstruct();
    virtual void preDestroy() {}
    QString getCurrentSkinState() const override;

    virtual void collapseHandler(const rt::EventPtr& event);
    virtual void closeHandler(const rt::EventPtr& event);

protected:
    // A new ViewController with the view as its view.
    controller::IControllerPtr createController() override;
    void resourcesChanged() override;
    void commitProperties() override;
    void partAdded(const QString& partName, const rt::ObjectPtr& instance) override;
    // A generated layout's padding: 5 on each side when its part holds content at that moment.
    static void padFor(tk::LinearLayout& layout, const std::vector<tk::IVisualElementPtr>& content);
    // Stores an area's content and, on a change, tells the skin and announces "propertyChange".
    void setContentList(std::vector<tk::IVisualElementPtr>& field, const std::vector<tk::IVisualElementPtr>& value,
                        const QString& name);
    // The skin takes the areas up at its next commit.
    void areasChanged();

private:
    std::shared_ptr<control::Icon> makeGlyphIcon(char16_t glyph) const;
    std::shared_ptr<control::LinkButton> makeControl(const rt::Value& icon, void (View::*handler)(const rt::EventPtr&));
    tk::LayoutBasePtr makeLayout(const std::vector<tk::IVisualElementPtr>& content) const;
    void clearTitleCache();
    bool barShowsView() const;
    void creationCompleteHandler(const rt::EventPtr& event);

    QString m_actionBarMode;
    rt::Value m_icon = rt::Value::null();
    bool m_actionBarInvalid = true;
    mutable std::vector<tk::IVisualElementPtr> m_titleCache;
    mutable bool m_titleCached = false;
    mutable std::vector<tk::IVisualElementPtr> m_navigationCache;
    mutable bool m_navigationCached = false;
    bool m_collapsible = false;
    bool m_closeable = false;
    bool m_collapsed = false;
    mutable rt::Value m_collapseIcon = rt::Value::null();
    mutable rt::Value m_collapsedIcon = rt::Value::null();
    mutable rt::Value m_closeIcon = rt::Value::null();
    mutable std::shared_ptr<control::LinkButton> m_collapseControl;
    mutable std::shared_ptr<control::LinkButton> m_closeControl;
    rt::Value m_openTransition = rt::Value::null();
    rt::Value m_closeTransition = rt::Value::null();
    std::vector<tk::IVisualElementPtr> m_headContent;
    std::vector<tk::IVisualElementPtr> m_footContent;
    std::vector<tk::IVisualElementPtr> m_homeContent;
    std::vector<tk::IVisualElementPtr> m_layerContent;
    std::vector<tk::IVisualElementPtr> m_coverContent;
    mutable tk::LayoutBasePtr m_headLayout;
    mutable tk::LayoutBasePtr m_footLayout;
    mutable rt::Value m_headSkin = rt::Value::null();
    mutable rt::Value m_footSkin = rt::Value::null();
};

using ViewPtr = std::shared_ptr<View>;

} // namespace os::ui::mvc::view
