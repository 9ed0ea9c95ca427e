#pragma once

#include "rt/loop/Loop.h"
#include "tk/skins/ListSkin.h"

namespace tk {
class MouseEvent;
class UIComponent;
} // namespace tk

namespace qiv::vesk::components {

// The gallery's look: the list skin's scroller (skinned by
// PagedListScrollerSkin) and data group over a band along the bottom,
// BAND_HEIGHT high, in the host's "selectionBackgroundColor" at alpha 0.5,
// drawn in the skin's own graphics beneath the items (the base background
// is not shown). Above them lies the page indicator: one dot per item, of
// radius indicatorSize / 4 on indicatorSize centres, the current page's in
// the host's "selectionColor", the others black at alpha 0.25; centred in
// the band when horizontal, down the right edge when vertical. The current
// page is the scroll position over the viewport size, rounded half up.
//
// Horizontal when the host's "horizontalScrollPolicy" is "on" and its
// "verticalScrollPolicy" is not.
//
// At the end of each touch interaction on the scroller it dispatches
// "scrollerIndexChanged" (an ActionEvent with the page) on the host. A press
// on the indicator (the dot shortcut) scrolls, SHORTCUT_STEP units a frame,
// exactly to the start of the pressed dot's page, either way, and reports
// nothing; it is ignored while a touch interaction runs, and a touch
// interaction stops it.
//
// Lifetime: the host owns the skin; the indicator is its child; its frame
// listener goes with it.
class PagedListSkin : public tk::ListSkin {
    RT_OBJECT
public:
    static constexpr double BAND_HEIGHT = 20;
    static constexpr double BAND_ALPHA = 0.5;
    static constexpr double SHORTCUT_STEP = 20;
    // Used when the theme sets no selection colours.
    static constexpr std::uint32_t DEFAULT_SELECTION_COLOR = 0xE8380D;
    static constexpr std::uint32_t DEFAULT_SELECTION_BACKGROUND_COLOR = 0xFFFFFF;

    PagedListSkin();
    ~PagedListSkin() override;

    // The side of a dot's cell for a density class: 320: 32, 240: 24, else 16.
    static int indicatorSizeFor(double dpi);
    // The scroll policy styles of a component make it page across.
    static bool isHorizontal(const tk::UIComponent& component);

    int indicatorSize() const { return m_indicatorSize; }
    bool horizontal() const { return m_horizontal; }
    bool shortcutSuspended() const { return m_shortcutSuspended; }
    const std::shared_ptr<tk::UIComponent>& pageIndicator() const { return m_indicator; }
    // The page shown now (0 without a viewport size).
    int currentPage() const;
    // True while the dot shortcut scrolls.
    bool shortcutRunning() const { return m_frameHandle != 0; }

    void styleChanged(const QString& styleProp) override;

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;

private:
    void touchInteractionStartHandler(const rt::EventPtr& event);
    void touchInteractionEndHandler(const rt::EventPtr& event);
    void dataGroupUpdateCompleteHandler(const rt::EventPtr& event);
    void indicatorMouseDownHandler(const std::shared_ptr<tk::MouseEvent>& event);
    // Is an interaction event one of this skin's scroller?
    bool fromOwnScroller(const rt::Event& event) const;
    double scrollPosition() const;
    void setScrollPosition(double position);
    double viewportSize() const;
    int itemCount() const;
    void shortcutFrame();
    void stopShortcut();
    void drawIndicator(int count, double width, double height);

    std::shared_ptr<tk::UIComponent> m_indicator;
    int m_indicatorSize;
    bool m_horizontal = true;
    bool m_shortcutSuspended = false;
    rt::Loop::Handle m_frameHandle = 0;
    double m_shortcutTarget = 0;
};

} // namespace qiv::vesk::components
