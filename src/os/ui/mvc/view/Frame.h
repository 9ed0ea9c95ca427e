#pragma once

#include "os/ui/mvc/view/IFrame.h"
#include "os/ui/mvc/view/Page.h"

namespace os::ui::mvc {
class Navigator;
}

namespace os::ui::mvc::view {

// A page that holds an inner Navigator and is itself a navigator: views
// opened into a frame are stacked in its navigator, so one part of a screen
// changes its view, with its own history, while the rest stays. The view
// manager treats a frame like any navigator target.
//
// - `viewNavigator` is made at construction, lives as long as the frame and
//   is its only displayed element, filling the content area. The frame
//   re-dispatches its "dataProviderChange" and "viewChangeComplete".
// - `content` is the frame's own array of views, not its elements: at child
//   creation (once, before the skin) each becomes an entry of the
//   navigator's list, with the frame as target, the view's label and icon
//   and its data, context and home; the navigator then opens the first.
//   Content set later is stored and announced, and makes no entries.
// - The whole navigator contract, `firstView`, `firstViewData`, the
//   creation policy ("creationPolicy") and `actionBarMode` are the
//   navigator's; the frame keeps no mode, so every rule of View that reads
//   the mode reads the navigator's, and setting it leaves the frame's bar
//   as it is. A new `dataProvider` is heard twice: from the navigator and
//   from the frame.
// - The bar is shared: `icon`, `title` and the six bar parts are handled as
//   a View does and then handed to the navigator, and the frame's
//   "actionBar" part is the navigator's bar (the navigator's skin has none).
//   A frame that becomes collapsible hands its navigation content (the
//   collapse and, when closeable, the close control); one that becomes
//   closeable hands its action content. No close control is handed on its
//   own: the navigator's bar shows it only with the collapse control.
// - The controller is a FrameController (`frameController`).
class Frame : public Page, public virtual IFrame {
    RT_OBJECT
public:
    Frame();
    ~Frame() override;

    const std::shared_ptr<Navigator>& viewNavigator() const { return m_navigator; }
    std::shared_ptr<controller::IFrameController> frameController() const override;
    void setFrameController(const std::shared_ptr<controller::IFrameController>& controller) override;
    // FrameSkin.
    rt::Value defaultSkinClass() const override;

    const std::vector<tk::IVisualElementPtr>& content() const { return m_content; }
    void setContent(const std::vector<tk::IVisualElementPtr>& content);

    rt::Value firstView() const;
    void setFirstView(const rt::Value& view);
    rt::Value firstViewData() const;
    void setFirstViewData(const rt::Value& data);
    // The navigator's creation policy (registered as "creationPolicy").
    QString navigatorCreationPolicy() const;
    void setNavigatorCreationPolicy(const QString& policy);

    // --- The navigator contract, forwarded
    QString actionBarMode() const override;
    void setActionBarMode(const QString& mode) override;
    rt::Value dataProvider() const override;
    // Nothing for the list the navigator holds; else the navigator takes it
    // and the frame announces "dataProviderChange" too.
    void setDataProvider(const rt::Value& dataProvider) override;
    int selectedIndex() const override;
    void setSelectedIndex(int index) override;
    rt::Value selectedView() const override;
    void setSelectedView(const rt::Value& view) override;
    rt::Value selectedItem() const override;
    void setSelectedItem(const rt::Value& item) override;
    int numViews() const override;
    rt::Value views() const override;
    int getViewIndex(const rt::Value& view) const override;
    bool containsView(const rt::Value& view) const override;
    void pushView(const rt::Value& viewClass, const rt::Value& data = {}, const rt::Value& context = {},
                  const rt::Value& transition = {}) override;
    void replaceView(const rt::Value& viewClass, const rt::Value& data = {}, const rt::Value& context = {},
                     const rt::Value& transition = {}) override;
    void popView(const rt::Value& transition = {}) override;
    void popAll(const rt::Value& transition = {}) override;
    void popToFirstView(const rt::Value& transition = {}) override;
    rt::Value openView(const rt::Value& view, const rt::Value& data = {}, const rt::Value& context = {},
                       const rt::Value& transition = {}, const rt::Value& home = {}) override;
    rt::Value setView(const rt::Value& view, const rt::Value& data = {}, const rt::Value& context = {},
                      const rt::Value& transition = {}, const rt::Value& home = {}) override;
    void closeView(const rt::Value& view = {}, const rt::Value& transition = {}) override;
    void closeToFirstView(const rt::Value& transition = {}) override;
    void closeOthers(const rt::Value& view = {}, const rt::Value& transition = {}) override;
    void closeAll(const rt::Value& transition = {}) override;

    // --- Shared with the navigator
    void setIcon(const rt::Value& icon) override;
    void setTitle(const QString& title) override;
    void setTitleContent(const std::vector<tk::IVisualElementPtr>& content) override;
    void setTitleLayout(const tk::LayoutBasePtr& layout) override;
    void setNavigationContent(const std::vector<tk::IVisualElementPtr>& content) override;
    void setNavigationLayout(const tk::LayoutBasePtr& layout) override;
    void setActionContent(const std::vector<tk::IVisualElementPtr>& content) override;
    void setActionLayout(const tk::LayoutBasePtr& layout) override;
    void setCollapsible(bool collapsible) override;
    void setCloseable(bool closeable) override;

protected:
    // A new FrameController with the frame as its view.
    controller::IControllerPtr createController() override;
    void createChildren() override;
    void partAdded(const QString& partName, const rt::ObjectPtr& instance) override;
    void partRemoved(const QString& partName, const rt::ObjectPtr& instance) override;

private:
    void redispatch(const rt::EventPtr& event);

    std::shared_ptr<Navigator> m_navigator;
    std::vector<tk::IVisualElementPtr> m_content;
    bool m_contentListed = false;
};

using FramePtr = std::shared_ptr<Frame>;

} // namespace os::ui::mvc::view
