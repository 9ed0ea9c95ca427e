/*
 * Draws a chat bubble's ground from two rounded bands and an arrow picture at one side. The
 * direction is only stored when set; draw() turns it into a state, and stateChanged() does the
 * actual placing of picture and bands. Body and highlight share the same edges, so the highlight
 * covers the body exactly.
 */
#include "os/ui/control/MessageBackground.h"

#include "rt/core/Class.h"
#include "tk/events/ComponentEvent.h"
#include "tk/graphics/SolidColor.h"
#include "tk/primitives/BitmapImage.h"
#include "tk/primitives/Rect.h"
#include "tk/states/State.h"

#include <QPainter>
#include <QPainterPath>

namespace os::ui::control {

RT_DEFINE_CLASS(MessageBackground, "os.ui.control::MessageBackground", b)
{
    b.base<tk::Group>()
        .property("direction", &MessageBackground::direction, &MessageBackground::setDirection)
        .property("backgroundColor", &MessageBackground::backgroundColor, &MessageBackground::setBackgroundColor)
        .property("rect", &MessageBackground::rect)
        .property("rectBg", &MessageBackground::rectBg)
        .method("draw", &MessageBackground::draw);
}

namespace {
constexpr double RADIUS = 6;
constexpr int CORNER_HEIGHT = 14;

// An arrow CORNER_BAND wide whose tip points left (or right, mirrored).
QImage cornerPicture(bool left)
{
    const int width = static_cast<int>(MessageBackground::CORNER_BAND);
    QImage image(width, CORNER_HEIGHT, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it must be cleared before the arrow is painted.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath arrow;
    // For the left picture the corners are (10, 0), (0, 7) and (10, 14); the right one swaps 0 and
    // 10.
    arrow.moveTo(left ? width : 0, 0);
    arrow.lineTo(left ? 0 : width, CORNER_HEIGHT / 2.0);
    arrow.lineTo(left ? width : 0, CORNER_HEIGHT);
    arrow.closeSubpath();
    painter.fillPath(arrow, QColor(0xFF, 0xFF, 0xFF));
    return image;
}

// Pins top and bottom so the band follows the group's height. Left and right are left to
// stateChanged(), as they depend on the side.
std::shared_ptr<tk::Rect> bandRect(std::uint32_t color, double alpha)
{
    auto rect = rt::make<tk::Rect>();
    rect->setTop(0);
    rect->setBottom(0);
    rect->setRadiusX(RADIUS);
    rect->setRadiusY(RADIUS);
    rect->setFill(rt::make<tk::SolidColor>(color, alpha));
    return rect;
}
} // namespace

MessageBackground::MessageBackground()
    : m_corner(rt::make<tk::BitmapImage>()), m_rect(bandRect(0xFFFFFF, 1)), m_rectBg(bandRect(0x000000, 0.15))
{
    m_corner->setTop(CORNER_TOP);
    m_rectBg->setVisible(false);
    // The order of adding is the drawing order: body, highlight over it, then the corner picture.
    addElement(m_rect);
    addElement(m_rectBg);
    addElement(m_corner);
    setStates({rt::make<tk::State>(LEFT_STATE), rt::make<tk::State>(RIGHT_STATE)});
    setCurrentState(LEFT_STATE, false);
    // Applies the left arrangement during construction, so picture and edges are set before the
    // first draw().
    stateChanged(QString(), LEFT_STATE, false);
    addEventListener(tk::ComponentEvent::CREATION_COMPLETE,
                     rt::Listener(this, &MessageBackground::creationCompleteHandler));
}

MessageBackground::~MessageBackground() = default;

const QImage& MessageBackground::leftConner()
{
    // Painted on the first call and then shared by all bubbles.
    static const QImage picture = cornerPicture(true);
    return picture;
}

const QImage& MessageBackground::rightConner()
{
    static const QImage picture = cornerPicture(false);
    return picture;
}

void MessageBackground::setDirection(const QString& direction)
{
    m_direction = direction;
}

void MessageBackground::setBackgroundColor(std::uint32_t color)
{
    m_backgroundColor = color;
    // Recolours the existing fill in place. If the body was given another kind of fill, just the
    // value is stored.
    if (const auto fill = std::dynamic_pointer_cast<tk::SolidColor>(m_rect->fill()))
        fill->setColor(color);
}

void MessageBackground::draw()
{
    setCurrentState(m_direction == QStringLiteral("left") ? LEFT_STATE : RIGHT_STATE);
}

void MessageBackground::stateChanged(const QString& oldState, const QString& newState, bool recursive)
{
    tk::Group::stateChanged(oldState, newState, recursive);
    // Any state other than RIGHT_STATE, also an empty name, counts as left.
    const bool left = newState != RIGHT_STATE;
    m_corner->setImage(left ? leftConner() : rightConner());
    // The picture is pinned to one edge and the other constraint is cleared with an empty value;
    // otherwise a change of side would leave both edges set.
    m_corner->setLeft(left ? rt::Value(0) : rt::Value());
    m_corner->setRight(left ? rt::Value() : rt::Value(0));
    for (const auto& band : {m_rect, m_rectBg}) {
        // In a group 200 wide the bands cover 10 to 200 in the left state and 0 to 190 in the
        // right one.
        band->setLeft(left ? CORNER_BAND : 0);
        band->setRight(left ? 0 : CORNER_BAND);
    }
}

void MessageBackground::creationCompleteHandler(const rt::EventPtr& /*event*/)
{
    // Picks up a direction that was assigned after construction.
    draw();
}

} // namespace os::ui::control
