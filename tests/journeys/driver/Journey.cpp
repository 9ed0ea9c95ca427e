/*
 * Drives the app's stage like a user and records each step of a journey as a numbered picture. A
 * step runs its actions, lets the stage settle, saves the picture, rewrites the report and, if
 * pinned, compares the picture with its golden. Targets are looked up afresh on the live stage for
 * each action, and input goes through Qt's window and widgets. Time in the app moves only when
 * frame() advances the test clock, while turnLoop() lets Qt's events through; run() and the waits
 * alternate the two. Every failure ends in fail(), which throws with the journey and step named.
 */
#include "Journey.h"

#include "StageSearch.h"
#include "rt/loop/Loop.h"
#include "rt/loop/TestClock.h"
#include "tk/RenderTestSupport.h"
#include "tk/controls/Image.h"
#include "tk/controls/TextArea.h"
#include "tk/controls/TextInput.h"
#include "tk/core/Stage.h"
#include "tk/display/StageRoot.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace journeys {

namespace {

// Moves of a swipe, one frame apart: well within the stage's swipe time.
constexpr int SWIPE_MOVES = 8;
// Pixels whose channels differ by more than this count as different; at most
// GOLDEN_FRACTION of them may (text antialiasing differs between machines).
constexpr int GOLDEN_CHANNEL_TOLERANCE = 48;
constexpr double GOLDEN_FRACTION = 0.01;

// Pads to two digits, so that picture files sort in step order: 4 gives "04", 12 gives "12". From
// 100 on the number simply grows longer.
QString number(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// The key a character is typed with: printable ASCII has a key of its own
// (Qt's key codes are the upper-case characters); anything else comes only
// as text, as an input method delivers it.
int keyOf(QChar c)
{
    // 'a' becomes 'A', 0x41, which is Qt::Key_A. A space, 0x20, lies just outside the range and
    // goes as text with an unknown key, as does a Chinese character.
    const char16_t upper = c.toUpper().unicode();
    return upper > 0x20 && upper < 0x7F ? static_cast<int>(upper) : static_cast<int>(Qt::Key_unknown);
}

// Red where the images differ beyond the tolerance, the golden faded elsewhere.
QImage differenceImage(const QImage& actual, const QImage& golden)
{
    const QImage a = actual.convertToFormat(QImage::Format_ARGB32);
    const QImage e = golden.convertToFormat(QImage::Format_ARGB32);
    // Takes the actual picture's size and reads the golden at the same points, so both must be
    // equally large; compareWithGolden checks that before it calls this.
    QImage out(a.size(), QImage::Format_ARGB32);
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor pa = QColor::fromRgba(a.pixel(x, y));
            const QColor pe = QColor::fromRgba(e.pixel(x, y));
            const bool differs = !tkrender::near(pa, pe, GOLDEN_CHANNEL_TOLERANCE);
            // Squeezes the golden into light grays so that red stands out: black becomes 200 and
            // white 200 + 255 / 5 = 251.
            const int gray = 200 + qGray(pe.rgb()) / 5;
            out.setPixel(x, y, differs ? qRgb(255, 0, 0) : qRgb(gray, gray, gray));
        }
    return out;
}

// The message of a miss: what was looked for and what is there instead.
QString missing(const StageSearch& search, const Target& target)
{
    // Uses the very search that missed, so the list shows the stage as it was when the target was
    // not found.
    return QStringLiteral("no %1 on the stage; it shows:\n  %2")
        .arg(target.describe(), search.describe().join(QStringLiteral("\n  ")));
}

} // namespace

// The environment variable moves the output only, and an empty value counts as unset. The goldens'
// folder is fixed when the tests are built.
Journey::Options Journey::defaultOptions()
{
    Options options;
    const QString output = qEnvironmentVariable("VESK_JOURNEYS_DIR");
    options.output = output.isEmpty() ? QStringLiteral(VESK_JOURNEYS_OUTPUT_DIR) : output;
    options.goldens = QStringLiteral(VESK_JOURNEYS_GOLDEN_DIR);
    return options;
}

Journey::Journey(QString name, tk::Stage& stage, rt::TestClock& clock, Options options)
    : m_name(std::move(name)),
      m_stage(stage),
      m_clock(clock),
      m_options(std::move(options)),
      m_current(QStringLiteral("at the start"))
{
    // Pictures of an earlier run, whose numbers may differ, would mislead.
    QDir(folder()).removeRecursively();
    QDir().mkpath(folder());
}

Journey::~Journey() = default;

QString Journey::folder() const
{
    return m_options.output + u'/' + m_name;
}

// m_current is set by take() and between() before their actions run, so a failure inside them
// names the right place.
QString Journey::where() const
{
    return QStringLiteral("journey \"%1\", %2").arg(m_name, m_current);
}

// Never returns. find() and centerOf() end with this call instead of a return value, and the
// callers use what they looked up without a further check.
void Journey::fail(const QString& message) const
{
    throw Failure((where() + QStringLiteral(": ") + message).toStdString());
}

// --- Steps

void Journey::step(const QString& name, const std::function<void()>& actions, Pin pin)
{
    Step next;
    next.name = name;
    next.pin = pin;
    // The step is recorded before the comparison, so a picture that differs is still on disk and
    // in the report.
    const Step& taken = take(next, actions);
    // Loads the saved file again, so what is compared is the same PNG that the failure message
    // points to.
    if (pin == Pin::Golden)
        compareWithGolden(taken, QImage(taken.picture));
}

// Runs and records like step() but compares nothing. A failure in the actions still fails the
// journey, so pending does not mean that errors are forgiven.
void Journey::pending(const QString& name, const QString& reason, const std::function<void()>& actions)
{
    Step next;
    next.name = name;
    next.pending = true;
    next.reason = reason;
    const Step& taken = take(next, actions);
    QTextStream(stdout) << "[ PENDING  ] " << m_name << ' ' << number(taken.number) << '-' << name << ": " << reason
                        << '\n';
}

// The order matters: the number and m_current must be set before the actions, for messages and
// file names, and the step is stored only after its picture was saved. If an action throws, the
// step is missing from the report.
const Journey::Step& Journey::take(Step next, const std::function<void()>& actions)
{
    next.number = static_cast<int>(m_steps.size()) + 1;
    m_current = QStringLiteral("step %1 \"%2\"").arg(number(next.number), next.name);
    if (actions)
        actions();
    // Lets running animations and late changes come to rest before the picture.
    run(m_options.settleMs);
    takePicture(next);
    m_steps.push_back(next);
    // The whole report is written anew after each step, so it is complete up to the last finished
    // step even if the next one fails.
    writeReport();
    return m_steps.back();
}

// Runs actions that are no step: no number, no picture, no report line. Only failures show them,
// for example as: quitting after step 04 "home-signed-in". The actions are called without a check,
// so they must not be empty.
void Journey::between(const QString& what, const std::function<void()>& actions)
{
    const QString after =
        m_steps.empty()
            ? QStringLiteral("before the first step")
            : QStringLiteral("after step %1 \"%2\"").arg(number(m_steps.back().number), m_steps.back().name);
    m_current = what + u' ' + after;
    actions();
}

// Gives the first step of that name, or null if there is none. The pointer leads into m_steps and
// not to a copy.
const Journey::Step* Journey::stepNamed(const QString& name) const
{
    for (const Step& step : m_steps)
        if (step.name == name)
            return &step;
    return nullptr;
}

QStringList Journey::pendingSteps() const
{
    QStringList names;
    for (const Step& step : m_steps)
        if (step.pending)
            names << step.name;
    return names;
}

QImage Journey::picture() const
{
    return m_stage.renderToImage();
}

void Journey::takePicture(Step& step)
{
    // The number and the name must be set by now: step 4 "home-signed-in" is saved as
    // "04-home-signed-in.png".
    step.picture = folder() + u'/' + number(step.number) + u'-' + step.name + QStringLiteral(".png");
    if (!picture().save(step.picture, "PNG"))
        fail(QStringLiteral("cannot write the picture %1").arg(step.picture));
}

void Journey::compareWithGolden(const Step& step, const QImage& image)
{
    // The golden's name leaves out the step's number, so adding a step before it does not
    // invalidate it. Two pinned steps of one journey with the same name would share one golden.
    const QString golden = m_options.goldens + u'/' + m_name + u'/' + step.name + QStringLiteral(".png");
    // Only the value "1" does this. The golden is replaced and nothing is compared, so such a run
    // cannot fail on a difference.
    if (qEnvironmentVariable("VESK_UPDATE_GOLDENS") == QLatin1String("1")) {
        QDir().mkpath(QFileInfo(golden).path());
        if (!image.save(golden, "PNG"))
            fail(QStringLiteral("cannot write the golden %1").arg(golden));
        return;
    }
    const QImage expected(golden);
    // A QImage is null both when the file is missing and when it cannot be read as an image.
    if (expected.isNull())
        fail(QStringLiteral("no golden %1 (VESK_UPDATE_GOLDENS=1 makes it from %2)").arg(golden, step.picture));
    // Must come before the comparison, which goes pixel by pixel and has no meaning for different
    // sizes.
    if (expected.size() != image.size())
        fail(QStringLiteral("the picture is %1x%2, the golden %3 %4x%5")
                 .arg(image.width())
                 .arg(image.height())
                 .arg(golden)
                 .arg(expected.width())
                 .arg(expected.height()));
    const tkrender::GoldenDiff diff = tkrender::compareImages(image, expected, GOLDEN_CHANNEL_TOLERANCE);
    // A picture of 100000 pixels passes with 1000 differing ones and fails with 1001, however
    // large the single differences are.
    if (static_cast<double>(diff.differing) / diff.total <= GOLDEN_FRACTION)
        return;
    const QString difference = folder() + u'/' + number(step.number) + u'-' + step.name + QStringLiteral(".diff.png");
    differenceImage(image, expected).save(difference, "PNG");
    fail(QStringLiteral("%1 of %2 pixels differ from the golden %3 (max channel delta %4); picture %5, difference %6")
             .arg(diff.differing)
             .arg(diff.total)
             .arg(golden)
             .arg(diff.maxDelta)
             .arg(step.picture, difference));
}

void Journey::writeReport() const
{
    QFile file(folder() + QStringLiteral("/steps.txt"));
    // A report that cannot be opened is left out and does not fail the journey.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    QTextStream out(&file);
    for (const Step& step : m_steps) {
        out << number(step.number) << ' ' << step.name << ": ";
        if (step.pending)
            out << "pending: " << step.reason;
        else
            out << (step.pin == Pin::Golden ? "golden" : "picture");
        out << '\n';
    }
}

// --- Finding

tk::DisplayObject& Journey::find(const Target& target)
{
    // Searches the stage as it is now. The search ends with this call, but the returned object
    // belongs to the stage, so keep the reference no longer than the object stays there.
    const StageSearch search(*m_stage.root());
    if (const StageSearch::Seen* seen = search.find(target))
        return *seen->object;
    fail(missing(search, target));
}

// The same search as find() without the failure, so that the waits can ask again and again.
bool Journey::isShown(const Target& target) const
{
    return StageSearch(*m_stage.root()).find(target) != nullptr;
}

// --- Input

QWidget* Journey::window() const
{
    return m_stage.window();
}

// Gives the middle of the target in stage coordinates, but only if a press there would really
// reach it. That is what makes a covered or deaf control fail the journey instead of being tapped
// through.
QPointF Journey::centerOf(const Target& target, const char* action)
{
    const StageSearch search(*m_stage.root());
    const StageSearch::Seen* seen = search.find(target);
    if (!seen)
        fail(missing(search, target));
    const QPointF point = seen->area.center();
    tk::DisplayObject* hit = m_stage.root()->findMouseTarget(point);
    tk::DisplayObject& aimed = *seen->object;
    // The press reaches the component, something inside it, or an ancestor
    // that takes its children's input (a button's label is the button's).
    if (hit && (hit == &aimed || hit->isDescendantOf(&aimed) || (aimed.isDescendantOf(hit) && !hit->mouseChildren())))
        return point;
    const QString at = QStringLiteral("(%1, %2)").arg(point.x(), 0, 'f', 0).arg(point.y(), 0, 'f', 0);
    const QString found = StageSearch::describe(aimed, seen->area);
    // Tells two cases apart. If nothing or only an ancestor answers, the component itself does not
    // take the press; otherwise something unrelated lies on top of it.
    if (!hit || aimed.isDescendantOf(hit))
        fail(QStringLiteral("%1 %2: %3 does not answer its hit test at %4; the press reaches %5 instead")
                 .arg(QString::fromLatin1(action), target.describe(), found, at,
                      hit ? StageSearch::describe(*hit, hit->getBounds(hit->stage())) : QStringLiteral("nothing")));
    fail(QStringLiteral("%1 %2: %3 is covered at %4 by %5")
             .arg(QString::fromLatin1(action), target.describe(), found, at,
                  StageSearch::describe(*hit, hit->getBounds(hit->stage()))));
}

void Journey::mouse(int type, const QPointF& stagePoint)
{
    // As the window system delivers it: to the window, which hands it to the
    // widget under the point (a native editor too) and gives that the focus.
    QWindow* handle = window()->windowHandle();
    // Stage coordinates become window pixels: at a scale of 2, the point (100, 50) is pressed at
    // (200, 100).
    const QPoint point = (stagePoint * m_stage.scale()).toPoint();
    switch (type) {
    case QEvent::MouseButtonPress:
        QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, point);
        break;
    case QEvent::MouseMove:
        QTest::mouseMove(handle, point);
        break;
    default:
        QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, point);
        break;
    }
}

// The point is fixed before the press, so the release comes at the same place even if the press
// moves the target. The frame between lets the app see the button held down, and the two after it
// let it react.
void Journey::tap(const Target& target)
{
    const QPointF point = centerOf(target, "tapping");
    mouse(QEvent::MouseButtonPress, point);
    frame();
    mouse(QEvent::MouseButtonRelease, point);
    run(2 * rt::Loop::FRAME_INTERVAL);
}

void Journey::longPress(const Target& target)
{
    const QPointF point = centerOf(target, "pressing");
    mouse(QEvent::MouseButtonPress, point);
    // Keeps the button down while frames and events go on, so that whatever waits for a long press
    // comes due before the release.
    run(LONG_PRESS_MS);
    mouse(QEvent::MouseButtonRelease, point);
    run(2 * rt::Loop::FRAME_INTERVAL);
}

// The direction is the finger's. The path covers 60 percent of the area around its center: on a
// stage 480 wide, Left goes from 240 + 144 = 384 to 240 - 144 = 96. Unlike tap(), it does not
// check what lies under the points.
void Journey::swipe(Direction direction, const std::optional<Target>& target)
{
    QRectF area(0, 0, m_stage.root()->stageWidth(), m_stage.root()->stageHeight());
    if (target) {
        const StageSearch search(*m_stage.root());
        const StageSearch::Seen* seen = search.find(*target);
        if (!seen)
            fail(missing(search, *target));
        area = seen->area;
    }
    const QPointF center = area.center();
    const double dx = area.width() * 0.3;
    const double dy = area.height() * 0.3;
    QPointF from = center;
    QPointF to = center;
    switch (direction) {
    case Direction::Left:
        from.rx() += dx;
        to.rx() -= dx;
        break;
    case Direction::Right:
        from.rx() -= dx;
        to.rx() += dx;
        break;
    case Direction::Up:
        from.ry() += dy;
        to.ry() -= dy;
        break;
    case Direction::Down:
        from.ry() -= dy;
        to.ry() += dy;
        break;
    }
    mouse(QEvent::MouseButtonPress, from);
    // Eight equal moves, each after a frame; in the example above each is 36 pixels. The last one,
    // with i equal to 8, lands exactly on the end point, so the release adds no jump.
    for (int i = 1; i <= SWIPE_MOVES; ++i) {
        frame();
        mouse(QEvent::MouseMove, from + (to - from) * i / SWIPE_MOVES);
    }
    mouse(QEvent::MouseButtonRelease, to);
    run(2 * rt::Loop::FRAME_INTERVAL);
}

QWidget* Journey::keyboardFor(QWidget* editor) const
{
    // The keys go where the keyboard is: the field's native editor once a tap focused it.
    QWidget* keyboard = QApplication::focusWidget();
    // Focus counts only in the journey's own window. If it is elsewhere or nowhere, the keys go to
    // the field's editor, or to the window when no editor was given.
    if (keyboard && (keyboard == window() || window()->isAncestorOf(keyboard)))
        return keyboard;
    return editor ? editor : window();
}

void Journey::type(const Target& field, const QString& text)
{
    tap(field);
    // Looked up again after the tap, since the tap may have changed the stage.
    auto* input = dynamic_cast<tk::TextInput*>(&find(field));
    auto* area = input ? nullptr : dynamic_cast<tk::TextArea*>(&find(field));
    if (!input && !area)
        fail(QStringLiteral("typing into %1: it is no text field").arg(field.describe()));
    QWidget* keyboard =
        keyboardFor(input ? static_cast<QWidget*>(input->editor()) : static_cast<QWidget*>(area->editor()));
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Click, keyboard, static_cast<Qt::Key>(keyOf(c)), QString(c), Qt::NoModifier);
        // Delivers each key's events before the next key, without moving the test clock; app time
        // passes only after the whole text.
        turnLoop();
    }
    run(2 * rt::Loop::FRAME_INTERVAL);
    const QString held = input ? input->text() : area->text();
    // Compares only the end, because the field may have held text before: "x" followed by "demo"
    // gives "xdemo" and passes. A field that drops or changes a character fails. The message shows
    // asterisks in place of a password.
    if (!held.endsWith(text))
        fail(QStringLiteral("typed \"%1\" into %2, which holds \"%3\"")
                 .arg(input && input->displayAsPassword() ? QString(text.size(), u'*') : text, field.describe(),
                      input ? input->displayText() : held));
}

// Works as a user would, by selecting all and deleting. It takes a TextInput only; a TextArea,
// which type() accepts, fails here.
void Journey::clear(const Target& field)
{
    tap(field);
    auto* input = dynamic_cast<tk::TextInput*>(&find(field));
    if (!input)
        fail(QStringLiteral("clearing %1: it is no text field").arg(field.describe()));
    QWidget* keyboard = keyboardFor(input->editor());
    QTest::keyClick(keyboard, Qt::Key_A, Qt::ControlModifier);
    // Lets the selection take effect before the deletion that relies on it.
    turnLoop();
    QTest::keyClick(keyboard, Qt::Key_Backspace);
    run(2 * rt::Loop::FRAME_INTERVAL);
    if (!input->text().isEmpty())
        fail(QStringLiteral("cleared %1, which still holds \"%2\"").arg(field.describe(), input->displayText()));
}

void Journey::back()
{
    // With no field given, the key goes to the focused widget of this window or to the window
    // itself. What the app makes of it is for the caller to check.
    QTest::keyClick(keyboardFor(nullptr), Qt::Key_Back);
    run(2 * rt::Loop::FRAME_INTERVAL);
}

// --- Time

void Journey::frame()
{
    // Moves app time by one frame and does nothing for Qt's own events; those need turnLoop().
    m_clock.advance(rt::Loop::FRAME_INTERVAL);
}

void Journey::turnLoop()
{
    // Without a wake time it handles only what is already waiting and returns at once.
    if (m_options.turnWakeMs <= 0) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        return;
    }
    // Wakes the loop if nothing else does: replies, paints and sockets come
    // as they come, and the wait never sleeps longer than this.
    QTimer wake;
    wake.setSingleShot(true);
    wake.start(m_options.turnWakeMs);
    QEventLoop().processEvents(QEventLoop::WaitForMoreEvents);
}

void Journey::run(int ms)
{
    // Rounds up to whole frames: if a frame took 40 ms, a run of 100 ms would make three, 120 ms
    // in all. Zero makes none.
    for (int elapsed = 0; elapsed < ms; elapsed += rt::Loop::FRAME_INTERVAL) {
        turnLoop();
        frame();
    }
}

// The condition is tested first, so one that already holds costs no frame. The limit counts real
// time, not test time, since replies from the server arrive in real time while the test clock
// moves as fast as the loop turns.
void Journey::waitFor(const QString& condition, const std::function<bool()>& done)
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (!done()) {
        if (elapsed.elapsed() > m_options.waitLimitMs)
            fail(QStringLiteral("waited %1 s for %2; the stage shows:\n  %3")
                     .arg(m_options.waitLimitMs / 1000)
                     .arg(condition, StageSearch(*m_stage.root()).describe().join(QStringLiteral("\n  "))));
        turnLoop();
        frame();
    }
}

void Journey::waitForShown(const Target& target)
{
    waitFor(target.describe() + QStringLiteral(" to show"), [&] { return isShown(target); });
}

// Passes at once if the target was never there, so it proves a disappearance only after the target
// was seen.
void Journey::waitForGone(const Target& target)
{
    waitFor(target.describe() + QStringLiteral(" to go"), [&] { return !isShown(target); });
}

// Only the status "loading" holds it up. An image that failed does not, and a stage without images
// passes at once, so wait for the page itself first.
void Journey::waitForPictures()
{
    waitFor(QStringLiteral("the pictures on the stage to load"), [&] {
        const StageSearch search(*m_stage.root());
        for (const StageSearch::Seen& seen : search.seen())
            if (const auto* image = dynamic_cast<const tk::Image*>(seen.object);
                image && image->status() == QLatin1String("loading"))
                return false;
        return true;
    });
}

} // namespace journeys
