/*
 * Drives a complete stage and checks what comes out of it: recorded canvas commands, rendered
 * pixels, and events heard by listeners. The painting and image tests need no window. The
 * StageWindow tests send Qt events to the stage's widget, where window pixels divided by the
 * stage's scale give stage coordinates. Capabilities and the life-cycle notifier are shared by the
 * whole process, so the tests that touch them override them for a scope or reset them at the end.
 */
#include "tk/core/Stage.h"

#include "rt/core/Error.h"
#include "rt/core/Singletons.h"
#include "rt/log/LogCapture.h"
#include "rt/system/Capabilities.h"
#include "rt/system/Lifecycle.h"
#include "tk/QStringPrinter.h"
#include "tk/RenderTestSupport.h"
#include "tk/containers/Group.h"
#include "tk/core/StageWidget.h"
#include "tk/events/KeyboardEvent.h"
#include "tk/events/MouseEvent.h"
#include "tk/events/TransformGestureEvent.h"
#include "tk/graphics/Graphics.h"
#include "tk/graphics/SolidColor.h"
#include "tk/input/Keyboard.h"
#include "tk/primitives/Rect.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPointingDevice>
#include <QTemporaryDir>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <stdexcept>

namespace tkrender {
namespace {

// A sprite with one filled square of `size` drawn on its surface.
tk::DisplayObjectPtr square(double size, std::uint32_t color)
{
    auto d = rt::make<tk::DisplayObjectContainer>();
    d->graphics().beginFill(color);
    d->graphics().drawRect(0, 0, size, size);
    return d;
}

// Paints into a canvas that keeps text lines instead of pixels. A save depth of zero afterwards
// shows that each saved state was restored.
QStringList recordStage(tk::Stage& stage)
{
    tk::RecordingCanvas canvas;
    stage.paint(canvas);
    EXPECT_EQ(canvas.saveDepth(), 0);
    return canvas.lines();
}

TEST(StagePainting, PaintsParentsBeforeChildrenWithTransformsAndAlpha)
{
    tk::Stage stage(QSizeF(200, 200), 1);
    auto a = square(10, 0xFF0000);
    a->setX(10);
    a->setY(20);
    a->setAlpha(0.5);
    auto b = square(5, 0x00FF00);
    b->setScaleX(2);
    b->setScaleY(2);
    b->setX(3);
    // square() returns a base pointer, but the object it makes is a container, so this cast holds.
    std::static_pointer_cast<tk::DisplayObjectContainer>(a)->addChild(b);
    auto hidden = square(5, 0x0000FF);
    hidden->setVisible(false);
    auto turned = square(4, 0x000000);
    turned->setRotation(90);
    turned->setX(100);
    stage.root()->addChild(a);
    stage.root()->addChild(hidden);
    stage.root()->addChild(turned);
    // Transforms and alpha add up on the way down. The green square has scale 2 and offset 3,0
    // inside a parent at 10,20, which gives 13,20, and it takes over the parent's alpha of 0.5.
    // The hidden square leaves no line. A turn by 90 degrees has cosine 0 and sine 1, hence the
    // matrix 0 1 -1 0.
    EXPECT_EQ(recordStage(stage), QStringList({
                                      "rect 0,0 10x10 fill=solid #ff0000 a=1 stroke=none alpha=0.5 at=10,20",
                                      "rect 0,0 5x5 fill=solid #00ff00 a=1 stroke=none alpha=0.5 m=[2 0 0 2 13 20]",
                                      "rect 0,0 4x4 fill=solid #000000 a=1 stroke=none m=[0 1 -1 0 100 0]",
                                  }));
    // Painting also settles the request that adding the children had raised.
    EXPECT_FALSE(stage.root()->paintPending());
}

TEST(StagePainting, ScrollRectsClipAndShiftTheirContentAndSkipWhatLiesOutside)
{
    tk::Stage stage(QSizeF(200, 200), 1);
    auto viewport = rt::make<tk::DisplayObjectContainer>();
    viewport->setX(5);
    // The visible part of the content starts at y 10, so the content is drawn 10 higher, at 5,-10,
    // while the clip stays at the viewport's own place, 5,0.
    viewport->setScrollRect(QRectF(0, 10, 50, 50));
    auto top = square(20, 0xFF0000);
    auto below = square(20, 0x00FF00);
    // The viewport shows content from y 10 to 60, so a square at 100 is outside and must not be
    // painted at all.
    below->setY(100);
    viewport->addChild(top);
    viewport->addChild(below);
    stage.root()->addChild(viewport);
    EXPECT_EQ(recordStage(stage),
              QStringList({"rect 0,0 20x20 fill=solid #ff0000 a=1 stroke=none at=5,-10 clip=5,0 50x50"}));
    // A group that clips and scrolls does the same through its scroll position.
    auto group = rt::make<tk::Group>();
    group->setWidth(40);
    group->setHeight(40);
    group->setClipAndEnableScrolling(true);
    auto rect = rt::make<tk::Rect>();
    rect->setWidth(40);
    rect->setHeight(100);
    rect->setFill(rt::make<tk::SolidColor>(0x123456));
    group->addElement(rect);
    stage.root()->removeChildren();
    stage.root()->addChild(group);
    // Settles the sizes before scrolling. With content 100 high in a group 40 high, the position
    // 30 used next lies within the 60 there is to scroll.
    tk::LayoutManager::getInstance().validateNow();
    group->setVerticalScrollPosition(30);
    EXPECT_EQ(recordStage(stage),
              QStringList({"rect 0,0 40x100 fill=solid #123456 a=1 stroke=none at=0,-30 clip=0,0 40x40"}));
}

TEST(StagePainting, RotationOutOfThePlaneIsAPerspectiveTransform)
{
    tk::Stage stage(QSizeF(100, 100), 1);
    auto card = square(60, 0x000000);
    card->setX(20);
    card->setY(20);
    // The point 30,30 is the middle of the 60 wide square. With the square at x 20, it turns about
    // the vertical line at x 50 on the stage.
    card->setTransformX(30);
    card->setTransformY(30);
    card->setRotationY(60);
    stage.root()->addChild(card);
    tk::RecordingCanvas canvas;
    stage.paint(canvas);
    ASSERT_EQ(canvas.commands().size(), 1u);
    EXPECT_EQ(canvas.commands()[0].transform.type(), QTransform::TxProject);
    // Turned about its vertical centre line: narrower, and the near edge is taller than the far one.
    const QImage image = stage.renderToImage();
    // Counts the dark pixels of a column, that is the height of the black square there against the
    // light background.
    const auto columnHeight = [&image](int x) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            n += pixel(image, x, y).red() < 128 ? 1 : 0;
        return n;
    };
    // Lying flat, the square would cover x 20 to 80. A turn by 60 degrees halves its width, as the
    // cosine is 0.5, so it covers roughly 35 to 65 and column 22 is empty. Column 50 is on the
    // axis and keeps the full height of 60. Columns 40 and 60 are equally far from the axis, so
    // just the perspective can make them differ.
    EXPECT_EQ(columnHeight(22), 0);
    EXPECT_EQ(columnHeight(50), 60);
    EXPECT_NE(columnHeight(40), columnHeight(60));
}

TEST(StageImage, RendersTheSettledStageAtItsScale)
{
    tk::Stage stage(QSizeF(40, 30), 2);
    auto rect = rt::make<tk::Rect>();
    rect->setWidth(10);
    rect->setHeight(10);
    rect->setX(10);
    rect->setFill(rt::make<tk::SolidColor>(0xFF0000));
    stage.root()->addChild(rect); // not validated yet: rendering settles the layout first
    const QImage image = stage.renderToImage();
    EXPECT_EQ(image.size(), QSize(80, 60));
    EXPECT_EQ(image.devicePixelRatio(), 2);
    // Pixels are image pixels at scale 2: 30,10 is 15,5 on the stage, inside the rectangle from x
    // 10 to 20, and 5,5 is 2.5,2.5, to the left of it.
    EXPECT_TRUE(near(pixel(image, 30, 10), Qt::red));
    EXPECT_TRUE(near(pixel(image, 5, 5), Qt::white)); // the stage's background

    QTemporaryDir dir;
    const QString path = dir.filePath("shot.png");
    ASSERT_TRUE(stage.screenshot(path));
    const QImage loaded(path);
    EXPECT_EQ(loaded.size(), QSize(80, 60));
    EXPECT_TRUE(near(pixel(loaded, 30, 10), Qt::red));
    // The directory does not exist, so saving must report failure through the return value.
    EXPECT_FALSE(stage.screenshot(dir.filePath("missing/dir/shot.png")));
}

TEST(StageImage, TheDefaultIsAPhoneAtTheRuntimeDensity)
{
    rt::Capabilities::Record record = rt::Capabilities::machine();
    record.screenDPI = 240;
    // Must be in place before the stage is built, because the default scale comes from the
    // density. The override ends with this test.
    const rt::Capabilities::Override density(record);
    tk::Stage stage;
    EXPECT_EQ(stage.size(), QSizeF(360, 640));
    EXPECT_EQ(stage.scale(), 1.5);
    // 360 by 640 at scale 1.5 gives 540 by 960 pixels.
    EXPECT_EQ(stage.renderToImage().size(), QSize(540, 960));
}

// Skips instead of failing when the test program runs without a QApplication, since widgets cannot
// exist without one. A skip in SetUp() also keeps the test body from running.
class StageWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
            GTEST_SKIP() << "the stage's window needs a QApplication";
    }
};

TEST_F(StageWindow, InputReachesTheRootInStageCoordinates)
{
    tk::Stage stage(QSizeF(100, 100), 2);
    QWidget* window = stage.window();
    // 100 stage units at scale 2 make 200 window pixels.
    EXPECT_EQ(window->size(), QSize(200, 200));
    auto target = square(50, 0xFF0000);
    target->setX(10);
    stage.root()->addChild(target);

    std::vector<QString> seen;
    // One listener on the root serves mouse and keyboard events, and the cast decides how an event
    // is written down. Mouse events that start at the target get here by bubbling.
    const auto listen = [&](const QString& type) {
        stage.root()->addEventListener(
            type, rt::Listener::function([&seen](const rt::EventPtr& e) {
                if (auto m = std::dynamic_pointer_cast<tk::MouseEvent>(e))
                    seen.push_back(QStringLiteral("%1 %2,%3 shift=%4")
                                       .arg(m->type())
                                       .arg(m->stageX)
                                       .arg(m->stageY)
                                       .arg(m->shiftKey));
                else if (auto k = std::dynamic_pointer_cast<tk::KeyboardEvent>(e))
                    seen.push_back(QStringLiteral("%1 %2 ctrl=%3").arg(k->type()).arg(k->keyCode).arg(k->ctrlKey));
            }));
    };
    for (const QString& type : {tk::MouseEvent::MOUSE_DOWN, tk::MouseEvent::MOUSE_UP, tk::MouseEvent::CLICK,
                                tk::KeyboardEvent::KEY_DOWN, tk::KeyboardEvent::KEY_UP})
        listen(type);
    bool targetClicked = false;
    target->addEventListener(tk::MouseEvent::CLICK,
                             rt::Listener::function([&](const rt::EventPtr&) { targetClicked = true; }));

    // Window point 40,60 is 20,30 on the stage, which lies in the target, as that covers x 10 to
    // 60 and y 0 to 50.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(40, 60), QPointF(40, 60), Qt::LeftButton, Qt::LeftButton,
                      Qt::ShiftModifier);
    // Shift is held for the press but not for the release, to show that modifiers are taken from
    // the event at hand.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(40, 60), QPointF(40, 60), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("v"));
    QKeyEvent keyUp(QEvent::KeyRelease, Qt::Key_V, Qt::ControlModifier, QStringLiteral("v"));
    QCoreApplication::sendEvent(window, &press);
    QCoreApplication::sendEvent(window, &release);
    QCoreApplication::sendEvent(window, &key);
    QCoreApplication::sendEvent(window, &keyUp);
    // No click was sent: the stage makes one from a press and a release on the same target, and
    // reports it after mouseUp.
    EXPECT_EQ(seen, (std::vector<QString>{"mouseDown 20,30 shift=1", "mouseUp 20,30 shift=0", "click 20,30 shift=0",
                                          "keyDown 86 ctrl=1", "keyUp 86 ctrl=1"}));
    EXPECT_TRUE(targetClicked);

    // Qt holds back resize events for a hidden widget, so the window is shown before it is
    // resized.
    window->show();
    window->resize(300, 100); // the stage follows the window
    // 300 by 100 window pixels at scale 2 are 150 by 50 on the stage.
    EXPECT_EQ(stage.size(), QSizeF(150, 50));
}

TEST_F(StageWindow, RepaintsOnTheLoopAfterAChange)
{
    tk::Stage stage(QSizeF(50, 50), 1);
    stage.show();
    // Lets the window handle its first events, so that the change below is made on a stage already
    // shown.
    QCoreApplication::processEvents();
    auto sprite = square(10, 0x00FF00);
    stage.root()->addChild(sprite);
    EXPECT_TRUE(stage.root()->paintPending());
    // Stops after 20 rounds, so a paint that never comes fails the check below instead of hanging
    // the test.
    for (int i = 0; i < 20 && stage.root()->paintPending(); ++i)
        QCoreApplication::processEvents();
    EXPECT_FALSE(stage.root()->paintPending());
    EXPECT_EQ(tk::StageWidget::modifiersOf(Qt::ShiftModifier | Qt::AltModifier),
              tk::StageRoot::Shift | tk::StageRoot::Alt);
}

TEST_F(StageWindow, AnErrorEscapingAnInputHandlerIsLoggedAndInputGoesOn)
{
    tk::Stage stage(QSizeF(100, 100), 1);
    QWidget* window = stage.window();
    stage.root()->addChild(square(100, 0xFF0000));
    const QPointF at(40, 60);
    QMouseEvent press(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent move(QEvent::MouseMove, at, at, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QWheelEvent wheel(at, at, QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_V, Qt::NoModifier, QStringLiteral("v"));
    QKeyEvent keyUp(QEvent::KeyRelease, Qt::Key_V, Qt::NoModifier, QStringLiteral("v"));
    // Pairs a Qt input with the event type it must produce on the root. The same type is expected
    // in the log line.
    const struct {
        QString type;
        QEvent* input;
    } entries[] = {
        {tk::MouseEvent::MOUSE_DOWN, &press}, {tk::MouseEvent::MOUSE_MOVE, &move},
        {tk::MouseEvent::MOUSE_UP, &release}, {tk::MouseEvent::MOUSE_WHEEL, &wheel},
        {tk::KeyboardEvent::KEY_DOWN, &key},  {tk::KeyboardEvent::KEY_UP, &keyUp},
    };
    // Covers the three kinds of thrown value: a runtime error, a standard exception, and something
    // that is neither. The last has no message to report, so it is logged as unknown.
    const struct {
        std::function<void()> raise;
        QString type;
        QString message;
    } errors[] = {
        {[] { throw rt::ArgumentError(QStringLiteral("Invalid data: {")); }, QStringLiteral("ArgumentError"),
         QStringLiteral("Invalid data: {")},
        {[] { throw std::logic_error("no icon"); }, QStringLiteral("std::logic_error"), QStringLiteral("no icon")},
        {[] { throw 1; }, QStringLiteral("unknown"), {}},
    };
    for (const auto& entry : entries) {
        for (const auto& error : errors) {
            int handled = 0;
            auto listener = rt::Listener::function([&](const rt::EventPtr&) {
                // Throws on the first event alone, so the second send can show that routing still
                // works.
                if (++handled == 1)
                    error.raise();
            });
            stage.root()->addEventListener(entry.type, listener);
            // A fresh capture for each pair, so the count of lines below belongs to this error
            // alone.
            rt::LogCapture log;
            // Qt does not support exceptions passing through its event delivery, so the widget has
            // to catch them itself.
            ASSERT_NO_THROW(QCoreApplication::sendEvent(window, entry.input)) << entry.type.toStdString();
            QCoreApplication::sendEvent(window, entry.input); // the next one is routed as usual
            // The listener refers to variables of this round of the loop, so it must be gone
            // before they are.
            stage.root()->removeEventListener(entry.type, listener);
            EXPECT_GE(handled, 2) << entry.type.toStdString();
            const QStringList lines = log.messages().filter(QStringLiteral("escaped"));
            // The first send logs the error and the second adds nothing, which leaves exactly one
            // line.
            ASSERT_EQ(lines.size(), 1) << entry.type.toStdString();
            EXPECT_TRUE(lines[0].contains(error.type) && lines[0].contains(error.message) &&
                        lines[0].contains(entry.type))
                << lines[0].toStdString();
        }
    }
}

TEST_F(StageWindow, ThePinchOfATouchpadAndTheWheelWithControlZoom)
{
    tk::Stage stage(QSizeF(100, 100), 2);
    QWidget* window = stage.window();
    auto target = square(100, 0xFF0000);
    stage.root()->addChild(target);
    QStringList heard;
    target->addEventListener(tk::TransformGestureEvent::GESTURE_ZOOM,
                             rt::Listener::function([&](const rt::EventPtr& e) {
                                 const auto zoom = std::static_pointer_cast<tk::TransformGestureEvent>(e);
                                 heard << QStringLiteral("%1 %2 at %3,%4")
                                              .arg(zoom->scaleX)
                                              .arg(zoom->scaleY)
                                              .arg(zoom->stageX)
                                              .arg(zoom->stageY);
                             }));
    int wheels = 0;
    target->addEventListener(tk::MouseEvent::MOUSE_WHEEL,
                             rt::Listener::function([&](const rt::EventPtr&) { ++wheels; }));
    const QPointF at(40, 60); // window pixels: 20,30 on the stage
    // One wheel step is 120 and zooms by 1.1. The event below carries two steps the other way,
    // which gives 1 / (1.1 * 1.1), or 1 / 1.21.
    QWheelEvent up(at, at, QPoint(), QPoint(0, 120), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QWheelEvent down(at, at, QPoint(), QPoint(0, -240), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    // A native zoom gesture carries a change rather than a factor, so 0.25 becomes a scale of
    // 1.25.
    QNativeGestureEvent pinch(Qt::ZoomNativeGesture, QPointingDevice::primaryPointingDevice(), 2, at, at, at, 0.25,
                              QPointF());
    QCoreApplication::sendEvent(window, &up);
    QCoreApplication::sendEvent(window, &down);
    QCoreApplication::sendEvent(window, &pinch);
    // The middle value goes through arg() just as in the listener, so both sides are rounded
    // alike. The single argument fills both %1 places.
    EXPECT_EQ(heard,
              (QStringList{"1.1 1.1 at 20,30", QStringLiteral("%1 %1 at 20,30").arg(1 / 1.21), "1.25 1.25 at 20,30"}));
    EXPECT_EQ(wheels, 0) << "a zooming wheel scrolls nothing";
}

TEST_F(StageWindow, ClosingTheWindowIsTheExitingNoticeWhichMayKeepItOpen)
{
    tk::Stage stage(QSizeF(50, 50), 1);
    stage.show();
    bool prevent = true;
    int notices = 0;
    // The notifier belongs to the process, not to this stage, so the listener stays on it until
    // the reset at the end.
    rt::Lifecycle::notifier()->addEventListener(rt::Lifecycle::EXITING,
                                                rt::Listener::function([&](const rt::EventPtr& event) {
                                                    ++notices;
                                                    if (prevent)
                                                        event->preventDefault();
                                                }));
    // A prevented exiting event makes the window refuse to close, and close() then returns false.
    EXPECT_FALSE(stage.window()->close());
    EXPECT_TRUE(stage.window()->isVisible());
    prevent = false;
    EXPECT_TRUE(stage.window()->close());
    // The refused attempt and the successful one gave one notice each.
    EXPECT_EQ(notices, 2);
    // Drops the listener along with the shared notifier; it refers to local variables that end
    // with this test.
    rt::Singletons::resetAll();
}

TEST_F(StageWindow, TheApplicationStateIsTheForegroundReport)
{
    tk::Stage stage(QSizeF(50, 50), 1);
    stage.show();
    QStringList heard;
    for (const QString& type : {rt::Lifecycle::DEACTIVATE, rt::Lifecycle::ACTIVATE})
        rt::Lifecycle::notifier()->addEventListener(
            type, rt::Listener::function([&](const rt::EventPtr& event) { heard << event->type(); }));
    // The fixture has already made sure that a QApplication exists, and that is a QGuiApplication,
    // so the pointer is not null.
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    // The signal is emitted by hand, so the state passed along is what counts and no real change
    // of focus is needed.
    for (const Qt::ApplicationState state :
         {Qt::ApplicationInactive, Qt::ApplicationHidden, Qt::ApplicationActive, Qt::ApplicationSuspended})
        emit app->applicationStateChanged(state);
    // Four states give three notices. Inactive leaves the foreground, hidden is still in the
    // background and adds nothing, active comes back, and suspended leaves again.
    EXPECT_EQ(heard, QStringList({"deactivate", "activate", "deactivate"}));
    // As above, the listeners refer to a local list and must not outlive it.
    rt::Singletons::resetAll();
}

} // namespace
} // namespace tkrender
