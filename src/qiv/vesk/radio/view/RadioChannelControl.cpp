/*
 * Builds the channel carousel and turns its selection into a current channel. Data enters through
 * setDataProvider(), which fills the list and, a moment later, picks a first index on the carousel
 * layout. Swipes move that same layout index and touch nothing else. The layout answers with a
 * change event, which sets the list's selection and the current channel, and then with a commit
 * event, which tells the rows through the list which index is now in front.
 */
#include "qiv/vesk/radio/view/RadioChannelControl.h"

#include "os/kernel/event/ActionEvent.h"
#include "qiv/vesk/radio/view/RadioChannelItemRenderer.h"
#include "rt/core/Class.h"
#include "rt/events/PropertyChangeEvent.h"
#include "tk/events/IndexChangeEvent.h"
#include "tk/events/TransformGestureEvent.h"
#include "tk/layouts/CarouselLayout.h"
#include "tk/lists/IItemRenderer.h"
#include "tk/lists/List.h"
#include "tk/states/SetProperty.h"
#include "tk/states/State.h"
#include "tk/styles/CSSStyleDeclaration.h"
#include "tk/styles/StyleManager.h"

#include <algorithm>

namespace qiv::vesk::radio::view {

using os::kernel::event::ActionEvent;

namespace {
// The two looks, declared once unless a style sheet has declared them.
void declareLook(const QString& styleName, std::uint32_t color)
{
    auto& styles = tk::StyleManager::getInstance();
    const QString selector = QLatin1Char('.') + styleName;
    if (!styles.getStyleDeclaration(selector))
        styles.getOrCreateStyleDeclaration(selector).setStyle(QStringLiteral("color"),
                                                              rt::Value(static_cast<double>(color)));
}

// The state's single override sets the list's `styleName`, so changing state swaps the look
// without touching the layout, the selection or the data.
std::shared_ptr<tk::State> look(const QString& state, const std::shared_ptr<tk::List>& list, const QString& styleName)
{
    return rt::make<tk::State>(state,
                               std::vector<tk::IOverridePtr>{rt::make<tk::SetProperty>(
                                   tk::OverrideTarget(list), QStringLiteral("styleName"), rt::Value(styleName))});
}
} // namespace

RadioChannelControl::RadioChannelControl()
    : m_channelList(rt::make<tk::List>()), m_carouselLayout(rt::make<tk::CarouselLayout>())
{
    setPercentWidth(100);
    setHorizontalAlign(QStringLiteral("center"));
    setPaddings(0, 0, 0, 20);

    declareLook(BLUE_STYLE, BLUE_TEXT);
    declareLook(COLORFUL_STYLE, COLORFUL_TEXT);

    m_channelList->setId(QStringLiteral("channelList"));
    m_channelList->setPercentWidth(100);
    m_channelList->setUseVirtualLayout(false);
    m_channelList->setLayout(m_carouselLayout);
    m_channelList->setItemRenderer(RadioChannelItemRenderer::staticClass().value());
    m_channelList->setStyle(QStringLiteral("verticalScrollPolicy"), QStringLiteral("off"));
    m_channelList->setStyle(QStringLiteral("horizontalScrollPolicy"), QStringLiteral("off"));
    m_channelList->setStyle(QStringLiteral("contentBackgroundAlpha"), 0.0);
    m_channelList->setStyle(QStringLiteral("borderVisible"), false);
    m_channelList->setStyleName(rt::Value(BLUE_STYLE));
    addElement(m_channelList);

    // Both states refer to the list, so it has to exist by now, and the states must be set before
    // one of them is named as current.
    setStates({look(BLUE_STATE, m_channelList, BLUE_STYLE), look(COLORFUL_STATE, m_channelList, COLORFUL_STYLE)});
    setCurrentState(BLUE_STATE, false);

    m_carouselLayout->addEventListener(tk::CarouselLayout::CHANGE,
                                       rt::Listener(this, &RadioChannelControl::carouselChangeHandler));
    m_carouselLayout->addEventListener(tk::CarouselLayout::COMMIT,
                                       rt::Listener(this, &RadioChannelControl::carouselCommitHandler));
    addEventListener(tk::TransformGestureEvent::GESTURE_SWIPE, rt::Listener(this, &RadioChannelControl::swipeHandler));
}

RadioChannelControl::~RadioChannelControl() = default;

int RadioChannelControl::channelCount() const
{
    // No provider counts as zero channels, so callers need no null test of their own.
    return m_dataProvider ? m_dataProvider->length() : 0;
}

void RadioChannelControl::setDataProvider(const rt::IListPtr& channels)
{
    // Lists are compared by pointer: passing the same list again keeps the present selection, even
    // if its contents have changed since.
    if (m_dataProvider == channels)
        return;
    // Taken before the member is overwritten, because the announcement below needs both values.
    const rt::Value old = rt::toValue(m_dataProvider);
    m_dataProvider = channels;
    m_channelList->setDataProvider(channels);
    dispatchPropertyChange(QStringLiteral("dataProvider"), old, rt::toValue(channels));
    if (!channels)
        return;
    // The new rows are laid out before the carousel chooses among them; a
    // choice of the old list's rows is dropped at once.
    m_carouselLayout->setSelectedIndex(-1);
    // The callback holds the control weakly, so waiting for it does not keep the control alive,
    // and it remembers its list. If list A is followed by list B before the callbacks run, A's
    // finds B in place and does nothing, and B's makes the selection.
    callLater([self = rt::WeakRef<RadioChannelControl>(this), channels] {
        const auto control = self.lock();
        if (!control || control->m_dataProvider != channels)
            return;
        // Counted when the callback runs, not when the list was set. Five channels give min(1, 4)
        // = 1, a single one gives min(1, 0) = 0, and an empty list selects nothing.
        const int count = control->channelCount();
        if (count > 0)
            control->m_carouselLayout->setSelectedIndex(std::min(FIRST_INDEX, count - 1));
    });
}

void RadioChannelControl::setCurrentChannel(const rt::Value& channel)
{
    if (m_currentChannel.strictEquals(channel))
        return;
    const rt::Value old = m_currentChannel;
    // Stored before either event goes out, so that a listener reading currentChannel() gets the
    // new record. RadioView starts playback inside the first event, and its player state handler
    // reads the channel back from here.
    m_currentChannel = channel;
    dispatchEvent(rt::makeEvent<ActionEvent>(CURRENT_CHANNEL_CHANGE, channel));
    dispatchPropertyChange(QStringLiteral("currentChannel"), old, channel);
}

void RadioChannelControl::swipeHandler(const rt::EventPtr& event)
{
    const auto swipe = std::dynamic_pointer_cast<tk::TransformGestureEvent>(event);
    if (!swipe || swipe->currentTargetObject() != this)
        return;
    const int index = m_carouselLayout->selectedIndex();
    if (index < 0)
        return; // the first selection is the list's to make
    // The ends are guarded separately: with five channels, a left swipe at index 4 fails 4 < 4 and
    // a right swipe at index 0 fails 0 > 0, so the selection stays. Any other offset, such as 0,
    // matches neither branch.
    if (swipe->offsetX == 1 && index > 0)
        m_carouselLayout->setSelectedIndex(index - 1);
    else if (swipe->offsetX == -1 && index < channelCount() - 1)
        m_carouselLayout->setSelectedIndex(index + 1);
}

void RadioChannelControl::carouselChangeHandler(const rt::EventPtr& event)
{
    const auto change = std::static_pointer_cast<tk::IndexChangeEvent>(event);
    // An index of -1 means no selection, the value setDataProvider() sets before it chooses. The
    // current channel is kept until a real index arrives.
    if (change->newIndex == -1)
        return;
    // The list must take the index first, since the next line reads the channel from the list's
    // own selection.
    m_channelList->setSelectedIndex(change->newIndex);
    setCurrentChannel(m_channelList->selectedItem());
}

void RadioChannelControl::carouselCommitHandler(const rt::EventPtr& event)
{
    const int index = std::static_pointer_cast<tk::IndexChangeEvent>(event)->newIndex;
    // Without a selected row the channel stays as the change handler left it, but the list still
    // raises its event.
    if (const auto row = std::dynamic_pointer_cast<tk::IItemRenderer>(m_carouselLayout->selectedElement()))
        setCurrentChannel(row->data());
    // Raised on the list and not on the control, because each row listens on its owner.
    m_channelList->dispatchEvent(rt::makeEvent<ActionEvent>(LAYOUT_INDEX_CHANGED, rt::Value(index)));
}

} // namespace qiv::vesk::radio::view
