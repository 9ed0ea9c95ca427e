#pragma once

#include "Target.h"

#include <QImage>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

class QWidget;

namespace rt {
class TestClock;
}
namespace tk {
class DisplayObject;
class Stage;
class TextInput;
} // namespace tk

namespace journeys {

// Drives what a stage shows as a user would, step by step, and keeps a
// picture of every step.
//
// Input goes in as the window system's mouse and key events on the stage's
// window (Qt's test input), which hands them to the widget under the point
// and gives it the focus (the native editor of a text field included), so
// hit-testing, focus and gestures run as in the program. Before a tap the driver checks that the point it aims
// at reaches the component it found; a tap that would land elsewhere fails.
//
// Time: the stage runs on the test clock, which the driver moves one frame
// per turn of the event loop while it waits, so animations and timers run
// while the development server answers in real time.
//
// A step is a name and the actions that lead to its screen; its picture goes
// to `<output>/<journey>/NN-<name>.png` (NN its number in this run) and, for
// a pinned step, is compared with `<goldens>/<journey>/<name>.png`. A pending
// step is one whose screen is not built yet: its picture is kept, its reason
// reported, and it is never compared. Every failure throws Failure, whose
// text names the journey, the step and what the stage showed instead.
//
// The stage and the clock belong to the caller and outlive the journey.
class Journey {
public:
    struct Failure : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    enum class Pin { Artifact, Golden };
    enum class Direction { Left, Right, Up, Down };

    struct Step {
        int number = 0;
        QString name;
        Pin pin = Pin::Artifact;
        bool pending = false;
        QString reason;
        QString picture;
    };

    struct Options {
        // Where the pictures go (a folder per journey); VESK_JOURNEYS_DIR, else the build's default.
        QString output;
        QString goldens;
        // How long a wait may take, in real milliseconds.
        int waitLimitMs = 60000;
        // The least virtual time a step's screen gets to settle before its picture.
        int settleMs = 800;
        // The longest a turn of the loop waits for something to arrive, in
        // real milliseconds (0: it only runs what is there, as a benchmark wants).
        int turnWakeMs = 4;
    };

    // How long a press is held for a long press, in virtual milliseconds.
    static constexpr int LONG_PRESS_MS = 1200;

    Journey(QString name, tk::Stage& stage, rt::TestClock& clock, Options options);
    ~Journey();
    Journey(const Journey&) = delete;
    Journey& operator=(const Journey&) = delete;

    static Options defaultOptions();

    const QString& name() const { return m_name; }
    QString folder() const;

    // --- Steps
    // Runs the actions, then takes the step's picture (compared with its golden when pinned).
    void step(const QString& name, const std::function<void()>& actions, Pin pin = Pin::Artifact);
    // A step whose screen is not built yet: its actions run, its picture is
    // kept, and the reason is reported.
    void pending(const QString& name, const QString& reason, const std::function<void()>& actions = {});
    // Actions that lead to no picture (quitting, stopping the server), named
    // for the messages of their failures.
    void between(const QString& what, const std::function<void()>& actions);
    const std::vector<Step>& steps() const { return m_steps; }
    // The step of that name (numbers change when steps are added).
    const Step* stepNamed(const QString& name) const;
    QStringList pendingSteps() const;

    // --- Finding
    // The component as the user sees it; a miss fails with what is there.
    tk::DisplayObject& find(const Target& target);
    bool isShown(const Target& target) const;

    // --- Input
    void tap(const Target& target);
    void longPress(const Target& target);
    // A finger moving across `target` (the whole stage without one) towards `direction`.
    void swipe(Direction direction, const std::optional<Target>& target = std::nullopt);
    // Taps the field, then types the text key by key into what has the keyboard
    // (the field's native editor); fails unless the field then ends with it.
    void type(const Target& field, const QString& text);
    // Taps the field and empties it as a user does: select all, delete.
    void clear(const Target& field);
    // The device's back key.
    void back();

    // --- Time
    // Runs the loop until the condition holds; fails naming it after the limit.
    void waitFor(const QString& condition, const std::function<bool()>& done);
    void waitForShown(const Target& target);
    void waitForGone(const Target& target);
    // Waits until no picture on the stage is still loading.
    void waitForPictures();
    // Runs `ms` of virtual time, a frame at a time, with the loop turning.
    void run(int ms);

    // What the stage shows now.
    QImage picture() const;

    [[noreturn]] void fail(const QString& message) const;

private:
    void frame();
    void turnLoop();
    QPointF centerOf(const Target& target, const char* action);
    void mouse(int type, const QPointF& stagePoint);
    QWidget* window() const;
    QWidget* keyboardFor(QWidget* editor) const;
    QString where() const;
    // Runs the step's actions, lets its screen settle and keeps its picture.
    const Step& take(Step next, const std::function<void()>& actions);
    void takePicture(Step& step);
    void compareWithGolden(const Step& step, const QImage& image);
    void writeReport() const;

    QString m_name;
    tk::Stage& m_stage;
    rt::TestClock& m_clock;
    Options m_options;
    std::vector<Step> m_steps;
    // The step under way, or what runs between steps, for the messages.
    QString m_current;
};

} // namespace journeys
