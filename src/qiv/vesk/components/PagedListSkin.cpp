/*
 * Draws the page dots and the band behind them, and scrolls the gallery when a dot is pressed. The
 * current page is not stored but worked out from the data group's scroll position, so redrawing
 * after an update is enough to keep the dots right. A press sets a target that a frame listener
 * approaches step by step, while a touch on the scroller cancels this movement and reports the
 * page reached when it ends.
 */
#include "qiv/vesk/components/PagedListSkin.h"

#include "os/kernel/event/ActionEvent.h"
#include "os/ui/util/DpiUtil.h"
#include "qiv/vesk/components/ImageGallery.h"
#include "qiv/vesk/components/PagedListScrollerSkin.h"
#include "rt/core/Class.h"
#include "tk/core/Stage.h"
#include "tk/events/ComponentEvent.h"
#include "tk/events/MouseEvent.h"
#include "tk/events/TouchInteractionEvent.h"
#include "tk/graphics/Graphics.h"
#include "tk/lists/DataGroup.h"
#include "tk/lists/Scroller.h"
#include "tk/primitives/Rect.h"
#include "tk/skins/SkinnableComponent.h"
#include "tk/styles/StyleManager.h"

namespace qiv::vesk::components {

RT_DEFINE_CLASS(PagedListSkin, "qiv.vesk.components::PagedListSkin", b)
{
    b.base<tk::ListSkin>()
        .property("indicatorSize", &PagedListSkin::indicatorSize)
        .property("horizontal", &PagedListSkin::horizontal)
        .property("currentPage", &PagedListSkin::currentPage);
}

namespace {
const QString HORIZONTAL_POLICY = QStringLiteral("horizontalScrollPolicy");
const QString VERTICAL_POLICY = QStringLiteral("verticalScrollPolicy");

// Falls back when the style does not name a colour, so the drawing code gets a usable value in
// either case.
std::uint32_t colorStyle(const tk::UIComponent& c, const QString& name, std::uint32_t fallback)
{
    const std::uint32_t color = tk::StyleManager::getColorName(c.getStyle(name));
    return color == tk::StyleManager::NOT_A_COLOR ? fallback : color;
}
} // namespace

PagedListSkin::PagedListSkin() : m_indicatorSize(indicatorSizeFor(os::ui::util::DpiUtil::applicationDPI())) {}

PagedListSkin::~PagedListSkin()
{
    // The frame callback captures this object and must not outlive it.
    stopShortcut();
}

// Matches the two densities exactly; any other value, such as 160 or 480, gives 16.
int PagedListSkin::indicatorSizeFor(double dpi)
{
    if (dpi == 320)
        return 32;
    if (dpi == 240)
        return 24;
    return 16;
}

// Across needs the horizontal policy "on" and the vertical one not "on"; with both "on" the pages
// run down.
bool PagedListSkin::isHorizontal(const tk::UIComponent& component)
{
    return component.getStyle(HORIZONTAL_POLICY).toString() == QStringLiteral("on") &&
           component.getStyle(VERTICAL_POLICY).toString() != QStringLiteral("on");
}

void PagedListSkin::createChildren()
{
    // The base call comes first because the background, scroller and data group used below are its
    // parts.
    tk::ListSkin::createChildren();
    // The band is drawn in the skin's own graphics instead.
    background()->setVisible(false);
    scroller()->setStyle(QStringLiteral("skinClass"), PagedListScrollerSkin::staticClass().value());

    m_indicator = rt::make<tk::UIComponent>();
    m_indicator->setId(QStringLiteral("pageIndicator"));
    // Kept out of the layout because drawIndicator sizes and places it by hand.
    m_indicator->setIncludeInLayout(false);
    m_indicator->addEventListener(tk::MouseEvent::MOUSE_DOWN,
                                  rt::Listener(this, &PagedListSkin::indicatorMouseDownHandler));
    addElement(m_indicator);

    // Rows added or removed and scrolling reach the dots through the data group's updates.
    dataGroup()->addEventListener(tk::ComponentEvent::UPDATE_COMPLETE,
                                  rt::Listener(this, &PagedListSkin::dataGroupUpdateCompleteHandler));
    scroller()->addEventListener(tk::TouchInteractionEvent::TOUCH_INTERACTION_START,
                                 rt::Listener(this, &PagedListSkin::touchInteractionStartHandler));
    scroller()->addEventListener(tk::TouchInteractionEvent::TOUCH_INTERACTION_END,
                                 rt::Listener(this, &PagedListSkin::touchInteractionEndHandler));
    // The direction is cached here and refreshed in styleChanged, since drawing and scrolling both
    // depend on it.
    m_horizontal = isHorizontal(*this);
}

void PagedListSkin::styleChanged(const QString& styleProp)
{
    tk::ListSkin::styleChanged(styleProp);
    // An empty name or "styleName" can mean that any style changed, so the policies are read again
    // then too.
    if (styleProp.isEmpty() || styleProp == QStringLiteral("styleName") || styleProp == HORIZONTAL_POLICY ||
        styleProp == VERTICAL_POLICY) {
        m_horizontal = isHorizontal(*this);
        invalidateDisplayList();
    }
}

void PagedListSkin::updateDisplayList(double width, double height)
{
    tk::ListSkin::updateDisplayList(width, height);
    tk::Graphics& g = graphics();
    // Without clearing, each pass would paint another translucent band over the last and darken
    // it.
    g.clear();
    g.beginFill(colorStyle(*this, QStringLiteral("selectionBackgroundColor"), DEFAULT_SELECTION_BACKGROUND_COLOR),
                BAND_ALPHA);
    g.drawRect(0, height - BAND_HEIGHT, width, BAND_HEIGHT);
    g.endFill();
    drawIndicator(itemCount(), width, height);
}

// Gives each page a square cell of the indicator size with a dot in its middle. For size 16 the
// third dot is centred at 2 * 16 + 8 = 40 with radius 4. The current page's dot is opaque, the
// others are faint black.
void PagedListSkin::drawIndicator(int count, double width, double height)
{
    if (!m_indicator)
        return;
    const double size = m_indicatorSize;
    const int current = currentPage();
    const std::uint32_t selection = colorStyle(*this, QStringLiteral("selectionColor"), DEFAULT_SELECTION_COLOR);
    tk::Graphics& g = m_indicator->graphics();
    g.clear();
    for (int i = 0; i < count; ++i) {
        const double along = i * size + size / 2;
        const double across = size / 2;
        g.beginFill(i == current ? selection : 0x000000, i == current ? 1 : 0.25);
        if (m_horizontal)
            g.drawCircle(along, across, size / 4);
        else
            g.drawCircle(across, along, size / 4);
        g.endFill();
    }
    const double length = count * size;
    if (m_horizontal) {
        m_indicator->setActualSize(length, size);
        // Centres the row: three dots of 16 in a width of 320 start at (320 - 48) / 2 = 136.
        m_indicator->move(std::floor((width - length) / 2), std::floor(height - BAND_HEIGHT));
    } else {
        m_indicator->setActualSize(size, length);
        // The column keeps half a cell free at the right edge: size 16 puts it 24 from the edge, 8
        // of which stay empty.
        m_indicator->move(std::floor(width - 1.5 * size), std::floor((height - length) / 2));
    }
}

int PagedListSkin::itemCount() const
{
    return dataGroup() ? dataGroup()->numElements() : 0;
}

double PagedListSkin::viewportSize() const
{
    const auto group = dataGroup();
    if (!group)
        return 0;
    return m_horizontal ? group->width() : group->height();
}

double PagedListSkin::scrollPosition() const
{
    const auto group = dataGroup();
    if (!group)
        return 0;
    return m_horizontal ? group->horizontalScrollPosition() : group->verticalScrollPosition();
}

void PagedListSkin::setScrollPosition(double position)
{
    if (const auto group = dataGroup()) {
        if (m_horizontal)
            group->setHorizontalScrollPosition(position);
        else
            group->setVerticalScrollPosition(position);
    }
}

// Rounds to the nearest page. With a viewport of 320, position 470 is page 1 and 480, halfway, is
// already page 2. Before layout the size is 0, and page 0 is returned instead of dividing by it.
int PagedListSkin::currentPage() const
{
    const double size = viewportSize();
    return size > 0 ? static_cast<int>(std::floor(scrollPosition() / size + 0.5)) : 0;
}

// Touch events from another scroller, such as one inside a page, must not move this gallery's
// state. The link is weak, so a source that is gone compares as null.
bool PagedListSkin::fromOwnScroller(const rt::Event& event) const
{
    const auto* interaction = dynamic_cast<const tk::TouchInteractionEvent*>(&event);
    return interaction && interaction->relatedObject.lock() == scroller();
}

void PagedListSkin::touchInteractionStartHandler(const rt::EventPtr& event)
{
    if (!fromOwnScroller(*event))
        return;
    // Blocks new dot presses and ends a running movement, so that the finger alone moves the
    // pages.
    m_shortcutSuspended = true;
    stopShortcut();
}

void PagedListSkin::touchInteractionEndHandler(const rt::EventPtr& event)
{
    if (!fromOwnScroller(*event))
        return;
    invalidateDisplayList();
    m_shortcutSuspended = false;
    // The host gets the page computed from the position where the touch interaction left the list.
    if (auto* host = hostComponent())
        host->dispatchEvent(
            rt::make<os::kernel::event::ActionEvent>(ImageGallery::SCROLLER_INDEX_CHANGED, rt::Value(currentPage())));
}

void PagedListSkin::dataGroupUpdateCompleteHandler(const rt::EventPtr&)
{
    invalidateDisplayList();
}

void PagedListSkin::indicatorMouseDownHandler(const std::shared_ptr<tk::MouseEvent>& event)
{
    // Comes before the checks, so it applies to ignored presses as well.
    event->preventDefault();
    const int count = itemCount();
    // Leaving on an empty list also keeps the clamp below valid, as its upper bound would be -1.
    if (m_shortcutSuspended || count == 0)
        return;
    // The dot under the press (the nearest one at the row's ends).
    const double along = m_horizontal ? event->localX : event->localY;
    // With dots of 16, a press at 37 gives page 2; with five dots, one at 90 gives 5 and is
    // clamped to 4.
    const int page = std::clamp(static_cast<int>(std::floor(along / m_indicatorSize)), 0, count - 1);
    // A scroller animation still running would pull against the shortcut's own steps.
    if (const auto part = scroller())
        part->stopAnimation();
    m_shortcutTarget = page * viewportSize();
    // While a movement runs, a new press changes just the target; a second listener would double
    // the speed.
    if (m_frameHandle == 0 && scrollPosition() != m_shortcutTarget)
        m_frameHandle = rt::Loop::addFrameListener(this, [this] { shortcutFrame(); });
}

void PagedListSkin::shortcutFrame()
{
    const double position = scrollPosition();
    const double distance = m_shortcutTarget - position;
    // Within one step it lands exactly on the target; full steps alone could overshoot and swing
    // back and forth around it.
    if (std::abs(distance) <= SHORTCUT_STEP) {
        setScrollPosition(m_shortcutTarget);
        stopShortcut();
        return;
    }
    // Moves by a fixed step per frame, so distant pages take longer to reach.
    setScrollPosition(position + (distance > 0 ? SHORTCUT_STEP : -SHORTCUT_STEP));
}

void PagedListSkin::stopShortcut()
{
    // Handle 0 means no listener is installed, so a repeated call does nothing and the next press
    // can start anew.
    if (m_frameHandle != 0) {
        rt::Loop::removeFrameListener(m_frameHandle);
        m_frameHandle = 0;
    }
}

} // namespace qiv::vesk::components
