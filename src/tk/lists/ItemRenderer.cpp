/*
 * Keeps a row's item, label and condition flags, and turns them into a view state and a painted
 * background. Setters and pointer handlers store the new value and invalidate; the next
 * commitProperties passes changed data to dataChanged() and picks the view state, and
 * updateDisplayList repaints. The label skips this cycle and goes straight to the label display.
 * The pressed flag changes through setDown alone, which keeps a release listener on the stage in
 * step with it.
 */
#include "tk/lists/ItemRenderer.h"

#include "rt/core/Class.h"
#include "tk/display/StageRoot.h"
#include "tk/events/MouseEvent.h"
#include "tk/events/TouchInteractionEvent.h"
#include "tk/graphics/Graphics.h"
#include "tk/styles/StyleManager.h"
#include "tk/text/Label.h"

namespace tk {

// `down` is registered with a getter alone, so the property table can read it but not write it;
// C++ callers use setDown().
RT_DEFINE_CLASS(ItemRenderer, "tk.lists::ItemRenderer", b)
{
    b.base<Group>()
        .implements<IItemRenderer>()
        .property("data", &ItemRenderer::data, &ItemRenderer::setData)
        .property("itemIndex", &ItemRenderer::itemIndex, &ItemRenderer::setItemIndex)
        .property("label", &ItemRenderer::label, &ItemRenderer::setLabel)
        .property("selected", &ItemRenderer::selected, &ItemRenderer::setSelected)
        .property("showsCaret", &ItemRenderer::showsCaret, &ItemRenderer::setShowsCaret)
        .property("dragging", &ItemRenderer::dragging, &ItemRenderer::setDragging)
        .property("hovered", &ItemRenderer::hovered, &ItemRenderer::setHovered)
        .property("down", &ItemRenderer::down)
        .property("autoDrawBackground", &ItemRenderer::autoDrawBackground, &ItemRenderer::setAutoDrawBackground);
}

namespace {
// Reads a style as a color; a value that getColorName cannot turn into one gives the fallback.
std::uint32_t colorStyle(const UIComponent& c, const QString& name, std::uint32_t fallback)
{
    const std::uint32_t color = StyleManager::getColorName(c.getStyle(name));
    return color == StyleManager::NOT_A_COLOR ? fallback : color;
}
} // namespace

ItemRenderer::ItemRenderer()
{
    addEventListener(MouseEvent::ROLL_OVER, rt::Listener(this, &ItemRenderer::rollOverHandler));
    addEventListener(MouseEvent::ROLL_OUT, rt::Listener(this, &ItemRenderer::rollOutHandler));
    addEventListener(MouseEvent::MOUSE_DOWN, rt::Listener(this, &ItemRenderer::mouseDownHandler));
    addEventListener(TouchInteractionEvent::TOUCH_INTERACTION_START,
                     rt::Listener(this, &ItemRenderer::touchInteractionStartHandler));
}

ItemRenderer::~ItemRenderer()
{
    // The stage can outlive the row and its listener is bound to `this`, so a row destroyed during
    // a press must take it off. The weak pointer covers a stage that is already gone.
    if (const auto stage = m_pressStage.lock())
        std::static_pointer_cast<StageRoot>(stage)->removeEventListener(
            MouseEvent::MOUSE_UP, rt::Listener(this, &ItemRenderer::stageMouseUpHandler));
}

void ItemRenderer::setData(const rt::Value& data)
{
    m_data = data;
    // Marked even when the value equals the old one; comparing is left to the caller, as in
    // List::updateRenderer. Several calls before a commit give one dataChanged(), for the last
    // value.
    m_dataChanged = true;
    invalidateProperties();
}

void ItemRenderer::setItemIndex(int index)
{
    assign(m_itemIndex, index, QStringLiteral("itemIndex"));
}

void ItemRenderer::setLabel(const QString& label)
{
    if (assign(m_label, label) && m_labelDisplay)
        m_labelDisplay->setText(label);
}

void ItemRenderer::setLabelDisplay(const std::shared_ptr<Label>& display)
{
    // A display that arrives after the label was set catches up here; later labels reach it from
    // setLabel.
    m_labelDisplay = display;
    if (m_labelDisplay)
        m_labelDisplay->setText(m_label);
}

// An unchanged value stops at assign, so giving a row the same flags again causes no commit or
// repaint.
#define TK_RENDERER_FLAG(Setter, member)                                                                               \
    void ItemRenderer::Setter(bool value)                                                                              \
    {                                                                                                                  \
        if (assign(member, value))                                                                                     \
            invalidateRendererState();                                                                                 \
    }

TK_RENDERER_FLAG(setSelected, m_selected)
TK_RENDERER_FLAG(setShowsCaret, m_showsCaret)
TK_RENDERER_FLAG(setDragging, m_dragging)
TK_RENDERER_FLAG(setHovered, m_hovered)
TK_RENDERER_FLAG(setAutoDrawBackground, m_autoDrawBackground)

#undef TK_RENDERER_FLAG

void ItemRenderer::setDown(bool down)
{
    // A repeated value stops here, so a second press adds no second stage listener.
    if (!assign(m_down, down))
        return;
    const rt::Listener release(this, &ItemRenderer::stageMouseUpHandler);
    // The earlier listener comes off the stage it was added to, which need not be the row's
    // present one.
    if (const auto old = m_pressStage.lock())
        std::static_pointer_cast<StageRoot>(old)->removeEventListener(MouseEvent::MOUSE_UP, release);
    m_pressStage.reset();
    if (down && stage()) {
        // The release is heard on the stage because the pointer may be outside the row by then.
        stage()->addEventListener(MouseEvent::MOUSE_UP, release);
        m_pressStage = stage()->weak_from_this();
    }
    invalidateRendererState();
}

// Both passes are needed: the commit picks the view state, and the display list paints the
// background from the same flags.
void ItemRenderer::invalidateRendererState()
{
    m_stateInvalid = true;
    invalidateProperties();
    invalidateDisplayList();
}

// A state the row does not declare is passed over for the next match. A selected row with the
// caret that declares just "normalAndShowCaret" and "selected" gets "normalAndShowCaret", since
// the caret states are tried first.
QString ItemRenderer::getCurrentRendererState() const
{
    const auto pick = [this](const char* name) { return hasState(QString::fromLatin1(name)); };
    if (m_down && pick("down"))
        return QStringLiteral("down");
    if (m_showsCaret) {
        if (m_selected && pick("selectedAndShowCaret"))
            return QStringLiteral("selectedAndShowCaret");
        if (m_hovered && pick("hoveredAndShowCaret"))
            return QStringLiteral("hoveredAndShowCaret");
        if (pick("normalAndShowCaret"))
            return QStringLiteral("normalAndShowCaret");
    }
    if (m_selected && pick("selected"))
        return QStringLiteral("selected");
    if (m_hovered && pick("hovered"))
        return QStringLiteral("hovered");
    if (pick("normal"))
        return QStringLiteral("normal");
    return {};
}

void ItemRenderer::commitProperties()
{
    Group::commitProperties();
    if (m_dataChanged) {
        // Cleared before the call, so a setData() made inside dataChanged() stays marked for
        // another commit.
        m_dataChanged = false;
        dataChanged();
    }
    if (m_stateInvalid) {
        m_stateInvalid = false;
        // A row that declares none of the states keeps the one it has.
        if (const QString state = getCurrentRendererState(); !state.isEmpty())
            setCurrentState(state);
    }
}

void ItemRenderer::updateDisplayList(double width, double height)
{
    Group::updateDisplayList(width, height);
    drawBackground(width, height);
}

void ItemRenderer::drawBackground(double width, double height)
{
    // Cleared before the early returns, so turning the background off or losing the last condition
    // also removes the old fill.
    graphics().clear();
    if (!m_autoDrawBackground)
        return;
    std::uint32_t color = StyleManager::NOT_A_COLOR;
    // Selection comes before the press here, the reverse of the view states: a selected row that
    // is pressed paints "selectionColor" even while its state is "down".
    if (m_selected)
        color = colorStyle(*this, QStringLiteral("selectionColor"), 0xA8C6EE);
    else if (m_down)
        color = colorStyle(*this, QStringLiteral("downColor"), 0xD8D8D8);
    else if (m_hovered)
        color = colorStyle(*this, QStringLiteral("rollOverColor"), 0xCEDBEF);
    if (color == StyleManager::NOT_A_COLOR)
        return;
    graphics().beginFill(color);
    graphics().drawRect(0, 0, width, height);
    graphics().endFill();
}

void ItemRenderer::rollOverHandler(const std::shared_ptr<MouseEvent>& /*event*/)
{
    setHovered(true);
}

void ItemRenderer::rollOutHandler(const std::shared_ptr<MouseEvent>& /*event*/)
{
    setHovered(false);
    // Coming back with the button still held shows the row as hovered, not pressed, until a new
    // press.
    setDown(false);
}

void ItemRenderer::mouseDownHandler(const std::shared_ptr<MouseEvent>& /*event*/)
{
    setDown(true);
}

void ItemRenderer::stageMouseUpHandler(const std::shared_ptr<MouseEvent>& /*event*/)
{
    setDown(false);
}

void ItemRenderer::touchInteractionStartHandler(const rt::EventPtr& /*event*/)
{
    setDown(false);
    setHovered(false);
}

} // namespace tk
