/*
 * Turns Qt events on the stage's window into calls on the display list root, and paints the root's
 * content into the window. Positions are divided by the stage scale on the way in, and painting is
 * multiplied by it on the way out. Calls that can reach listeners go through guarded, so an
 * exception ends that one event. Values that a guarded call has to hand back are locals set inside
 * the lambda, and their initial value is what counts when the call throws.
 */
#include "tk/core/StageWidget.h"

#include "rt/loop/Guarded.h"
#include "rt/system/Lifecycle.h"
#include "tk/core/Stage.h"
#include "tk/display/SoftKeyboardArea.h"
#include "tk/events/KeyboardEvent.h"
#include "tk/events/MouseEvent.h"
#include "tk/events/TransformGestureEvent.h"
#include "tk/graphics/PainterCanvas.h"
#include "tk/input/ContextMenu.h"
#include "tk/input/Keyboard.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cmath>

namespace tk {

namespace {
constexpr double ZOOM_STEP_PER_NOTCH = 1.1;

// Input and painting from the window are entry points of the loop: an error
// that a handler throws stops here, and the next event is routed as usual.
template <class Route>
void guarded(const QString& eventType, Route&& route)
{
    rt::runGuarded("the stage", eventType, std::forward<Route>(route));
}
// Qt's application state is the host's foreground report. One connection
// serves the process however many stage windows it opens.
void relayApplicationState()
{
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    static const char* const relayed = "vesk.applicationStateRelayed";
    // The mark sits on the application object, so a second widget finds it and adds no connection.
    // Without a GUI application there is no state to relay.
    if (!app || app->property(relayed).toBool())
        return;
    app->setProperty(relayed, true);
    QObject::connect(app, &QGuiApplication::applicationStateChanged, app, [](Qt::ApplicationState state) {
        guarded(QStringLiteral("applicationStateChanged"),
                [state] { rt::Lifecycle::setForeground(state == Qt::ApplicationActive); });
    });
}
} // namespace

StageWidget::StageWidget(Stage& stage) : m_stage(stage)
{
    relayApplicationState();
    // The platform's soft keyboard, in stage units (none on desktops).
    if (QInputMethod* input = QGuiApplication::inputMethod()) {
        QObject::connect(input, &QInputMethod::keyboardRectangleChanged, this, [this, input] {
            guarded(QStringLiteral("keyboardRectangleChanged"), [this, input] {
                const QRectF global = input->keyboardRectangle();
                const QRectF local =
                    global.isEmpty() ? QRectF() : QRectF(mapFromGlobal(global.topLeft().toPoint()), global.size());
                const double scale = m_stage.scale();
                SoftKeyboardArea::set(*m_stage.root(), QRectF(local.x() / scale, local.y() / scale,
                                                              local.width() / scale, local.height() / scale));
            });
        });
    }
    setMouseTracking(true); // moves without a button drive roll over and out
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer clears the background with this attribute, so paintEvent has to fill the whole
    // rectangle before it draws.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setWindowTitle(QStringLiteral("Vesk+"));
}

StageWidget::~StageWidget() = default;

int StageWidget::modifiersOf(Qt::KeyboardModifiers modifiers)
{
    // Shift with Control gives both bits; Qt modifiers without a bit here, such as Meta, are
    // dropped.
    int bits = StageRoot::NoModifier;
    if (modifiers & Qt::ShiftModifier)
        bits |= StageRoot::Shift;
    if (modifiers & Qt::ControlModifier)
        bits |= StageRoot::Control;
    if (modifiers & Qt::AltModifier)
        bits |= StageRoot::Alt;
    return bits;
}

QPointF StageWidget::toStage(const QPointF& widgetPoint) const
{
    return widgetPoint / m_stage.scale();
}

void StageWidget::paintEvent(QPaintEvent*)
{
    // Layout runs before the painter opens. If it throws, the widget is still painted with the
    // sizes reached so far.
    guarded(QStringLiteral("paint"), [] { Stage::settleLayout(); });
    QPainter painter(this);
    painter.fillRect(rect(), m_stage.backgroundColor());
    painter.scale(m_stage.scale(), m_stage.scale());
    PainterCanvas canvas(painter, QRectF(rect()));
    m_stage.paint(canvas);
}

void StageWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A widget of 720 x 1280 pixels at scale 2 makes a stage of 360 x 640 units.
    guarded(QStringLiteral("resize"),
            [this] { m_stage.root()->setStageSize(width() / m_stage.scale(), height() / m_stage.scale()); });
}

void StageWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        // The secondary click opens the context menu of what lies under it.
        const QPointF p = toStage(event->position());
        // Stays false when the menu code throws, and the press then goes on to Qt's own handling
        // below.
        bool opened = false;
        guarded(QStringLiteral("contextMenu"), [&] { opened = ContextMenu::openAt(*m_stage.root(), p.x(), p.y()); });
        if (opened)
            return;
    }
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    const QPointF p = toStage(event->position());
    guarded(MouseEvent::MOUSE_DOWN, [&] { m_stage.root()->mouseDown(p.x(), p.y(), modifiersOf(event->modifiers())); });
}

void StageWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click: the root tells double clicks itself.
    mousePressEvent(event);
}

void StageWidget::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF p = toStage(event->position());
    guarded(MouseEvent::MOUSE_MOVE, [&] {
        // buttons() holds what is down during the move; button() is NoButton for move events.
        m_stage.root()->mouseMove(p.x(), p.y(), event->buttons() & Qt::LeftButton, modifiersOf(event->modifiers()));
    });
}

void StageWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // Releases are filtered by button like presses, so the root sees mouseUp for the left button
    // alone.
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    const QPointF p = toStage(event->position());
    guarded(MouseEvent::MOUSE_UP, [&] { m_stage.root()->mouseUp(p.x(), p.y(), modifiersOf(event->modifiers())); });
}

void StageWidget::wheelEvent(QWheelEvent* event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        // The wheel with Control zooms, a tenth per notch, as a pinch would.
        const double notches = event->angleDelta().y() / 120.0;
        if (notches == 0)
            return;
        // Steps multiply: two notches give 1.1 x 1.1 = 1.21, and two notches back return to the
        // first size. Fractions of a notch from fine wheels work too.
        const double factor = std::pow(ZOOM_STEP_PER_NOTCH, notches);
        const QPointF p = toStage(event->position());
        guarded(TransformGestureEvent::GESTURE_ZOOM,
                [&] { m_stage.root()->zoomGesture(p.x(), p.y(), factor, factor); });
        return;
    }
    // One notch (120 eighths of a degree) scrolls three lines, as the platform counts.
    const int delta = event->angleDelta().y() / 40;
    // A full notch gives 120 / 40 = 3. Integer division turns angles below 40 into 0, and then no
    // event is sent.
    if (delta == 0)
        return;
    const QPointF p = toStage(event->position());
    guarded(MouseEvent::MOUSE_WHEEL,
            [&] { m_stage.root()->mouseWheel(p.x(), p.y(), delta, modifiersOf(event->modifiers())); });
}

bool StageWidget::event(QEvent* event)
{
    if (event->type() != QEvent::NativeGesture)
        return QWidget::event(event);
    const auto* gesture = static_cast<QNativeGestureEvent*>(event);
    if (gesture->gestureType() != Qt::ZoomNativeGesture)
        return QWidget::event(event);
    // A touchpad pinch reports each step as the change of its magnification.
    const double factor = 1 + gesture->value();
    const QPointF p = toStage(gesture->position());
    // A step of 0.05 gives a factor of 1.05. A step of -1 or less would give a zero or negative
    // scale, so it is accepted without a zoom.
    if (factor > 0)
        guarded(TransformGestureEvent::GESTURE_ZOOM,
                [&] { m_stage.root()->zoomGesture(p.x(), p.y(), factor, factor); });
    event->accept();
    return true;
}

void StageWidget::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    guarded(MouseEvent::ROLL_OUT, [this] { m_stage.root()->mouseLeave(); });
}

namespace {
std::uint32_t charCodeOf(const QKeyEvent& event)
{
    // Keys that produce no text, such as arrows, report 0; otherwise the first UTF-16 unit of the
    // text counts.
    const QString text = event.text();
    return text.isEmpty() ? 0u : text.at(0).unicode();
}
} // namespace

bool StageWidget::routeKey(StageRoot& root, const QKeyEvent& event)
{
    const std::uint32_t keyCode = Keyboard::fromQtKey(event.key());
    const int modifiers = modifiersOf(event.modifiers());
    // The event's type picks the call, so presses and releases share one route, and so do overlays
    // that forward their keys.
    return event.type() == QEvent::KeyRelease ? root.keyUp(keyCode, charCodeOf(event), modifiers)
                                              : root.keyDown(keyCode, charCodeOf(event), modifiers);
}

void StageWidget::keyPressEvent(QKeyEvent* event)
{
    guarded(KeyboardEvent::KEY_DOWN, [&] { routeKey(*m_stage.root(), *event); });
}

void StageWidget::keyReleaseEvent(QKeyEvent* event)
{
    // Qt sends a release with each automatic repeat of a held key. Skipping those leaves one keyUp
    // for the real release, while repeated presses still arrive as keyDown.
    if (event->isAutoRepeat())
        return;
    guarded(KeyboardEvent::KEY_UP, [&] { routeKey(*m_stage.root(), *event); });
}

bool StageWidget::focusNextPrevChild(bool)
{
    // Tab belongs to the display list, not to Qt's focus chain.
    return false;
}

void StageWidget::closeEvent(QCloseEvent* event)
{
    // Starts true, so a listener that throws cannot keep the window from closing; just a completed
    // notice that answers false does.
    bool proceed = true;
    guarded(rt::Lifecycle::EXITING, [&] { proceed = rt::Lifecycle::notifyExiting(); });
    if (proceed)
        event->accept();
    else
        event->ignore();
}

} // namespace tk
