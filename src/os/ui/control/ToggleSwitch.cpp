/*
 * Draws the switch from three stacked shapes whose look follows one flag. The constructor builds
 * the shapes once and keeps their fill and stroke objects, which showState() later recolours in
 * place. A click goes through setSelected() like a write from code, so both take the same path to
 * showState(), and the click adds its own event afterwards.
 */
#include "os/ui/control/ToggleSwitch.h"

#include "rt/core/Class.h"
#include "tk/events/MouseEvent.h"
#include "tk/graphics/SolidColor.h"
#include "tk/graphics/SolidColorStroke.h"
#include "tk/primitives/Ellipse.h"
#include "tk/primitives/Rect.h"
#include "tk/states/State.h"

namespace os::ui::control {

RT_DEFINE_CLASS(ToggleSwitch, "os.ui.control::ToggleSwitch", b)
{
    b.base<tk::Group>()
        .property("selected", &ToggleSwitch::selected, &ToggleSwitch::setSelected)
        .property("background", &ToggleSwitch::background)
        .property("ellipse", &ToggleSwitch::ellipse);
}

namespace {
// Used for the inside and for the knob, which keeps this colour in both states; only its outline
// changes.
constexpr std::uint32_t INSIDE_COLOR = 0xFFFFFF;
constexpr double INSET = 2;

// Ties all four edges to the parent, so the shape grows with the switch.
void fill(tk::UIComponent& element, double inset)
{
    element.setLeft(inset);
    element.setRight(inset);
    element.setTop(inset);
    element.setBottom(inset);
}
} // namespace

ToggleSwitch::ToggleSwitch()
    : m_background(rt::make<tk::Rect>()),
      m_inside(rt::make<tk::Rect>()),
      m_ellipse(rt::make<tk::Ellipse>()),
      m_trackFill(rt::make<tk::SolidColor>(OFF_COLOR)),
      m_trackStroke(rt::make<tk::SolidColorStroke>(OFF_COLOR, 1)),
      m_knobStroke(rt::make<tk::SolidColorStroke>(OFF_COLOR, 1))
{
    setStates({rt::make<tk::State>(QStringLiteral("normal")), rt::make<tk::State>(QStringLiteral("selected"))});
    setMinWidth(MIN_WIDTH);
    setMinHeight(MIN_HEIGHT);
    // The shapes take no mouse input themselves, so a click on one of them counts as a click on
    // the switch.
    setMouseChildren(false);
    // Half of 32 is 16, which rounds the track's ends fully at the minimum height. The inside gets
    // 14, so its curve keeps the distance of 2 from the track's edge.
    const double round = MIN_HEIGHT / 2;
    m_background->setRadiusX(round);
    m_background->setRadiusY(round);
    m_background->setFill(m_trackFill);
    m_background->setStroke(m_trackStroke);
    fill(*m_background, 0);
    // Elements are stacked in the order they are added: track 0, inside 1, knob 2. showState()
    // puts the inside back right after the track, so it never covers the knob.
    addElement(m_background);
    m_inside->setRadiusX(round - INSET);
    m_inside->setRadiusY(round - INSET);
    m_inside->setFill(rt::make<tk::SolidColor>(INSIDE_COLOR));
    fill(*m_inside, INSET);
    addElement(m_inside);
    m_ellipse->setWidth(MIN_HEIGHT);
    m_ellipse->setTop(0);
    m_ellipse->setBottom(0);
    m_ellipse->setFill(rt::make<tk::SolidColor>(INSIDE_COLOR));
    m_ellipse->setStroke(m_knobStroke);
    addElement(m_ellipse);
    addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &ToggleSwitch::clickHandler));
    // The flag has not changed, but this first call is what pins the knob to the left and sets the
    // state "normal".
    showState();
}

ToggleSwitch::~ToggleSwitch() = default;

std::shared_ptr<tk::Rect> ToggleSwitch::inside() const
{
    // The member holds the rect even while it is taken out, so its parent tells whether it is
    // shown.
    return m_inside->parent() == this ? m_inside : nullptr;
}

void ToggleSwitch::setSelected(bool selected)
{
    if (assign(m_selected, selected, QStringLiteral("selected")))
        showState();
}

void ToggleSwitch::showState()
{
    const std::uint32_t color = m_selected ? ON_COLOR : OFF_COLOR;
    m_trackFill->setColor(color);
    m_trackStroke->setColor(color);
    m_knobStroke->setColor(color);
    // The white inside stands just above the track, only while off.
    if (m_selected && m_inside->parent() == this)
        removeElement(m_inside);
    else if (!m_selected && m_inside->parent() != this)
        addElementAt(m_inside, getElementIndex(m_background) + 1);
    // The old edge is released before the new one is set, so the knob is never tied to both sides
    // at once.
    if (m_selected) {
        m_ellipse->setLeft(rt::Value());
        m_ellipse->setRight(0);
    } else {
        m_ellipse->setRight(rt::Value());
        m_ellipse->setLeft(0);
    }
    setCurrentState(m_selected ? QStringLiteral("selected") : QStringLiteral("normal"));
}

void ToggleSwitch::clickHandler(const rt::EventPtr& /*event*/)
{
    // Written before the event goes out, so a "change" listener already reads the new value.
    setSelected(!m_selected);
    dispatchIfListened(rt::Event::CHANGE);
}

} // namespace os::ui::control
