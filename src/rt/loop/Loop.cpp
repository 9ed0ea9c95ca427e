/*
 * Keeps three kinds of work in one shared state: deferred calls, timed calls ordered by due time,
 * and frame listeners. In real time Qt drives them: a queued invocation runs one turn of deferred
 * calls, a single-shot timer wakes for the earliest timed call, and a repeating timer ticks the
 * frames. In virtual time these are idle and advanceVirtualTime() steps from event to event
 * instead. Handlers run through runGuarded(), so an escaping error does not stop the rest. The
 * public Loop functions only forward to this state.
 */
#include "rt/loop/Loop.h"

#include "rt/core/OwnerRef.h"
#include "rt/log/Log.h"
#include "rt/loop/Clock.h"
#include "rt/loop/Guarded.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <deque>
#include <limits>
#include <map>
#include <memory>
#include <vector>

namespace rt {

namespace {

const Logger& logger()
{
    static const Logger l = Log::getLogger(QStringLiteral("Loop"));
    return l;
}

struct Deferred {
    Loop::Task task;
    OwnerRef owner;
};

struct FrameListener {
    Loop::Handle handle;
    Loop::Task callback;
    OwnerRef owner;
    // Set on removal so that a tick still walking its snapshot skips it.
    bool removed = false;
};
using FrameList = std::vector<std::shared_ptr<FrameListener>>;

// Stands for "nothing waiting" when advanceVirtualTime() takes the minimum of the next times.
constexpr std::int64_t NEVER = std::numeric_limits<std::int64_t>::max();
// Deferred calls that keep deferring themselves would make runPending spin
// forever; past this many turns it gives up and says so.
constexpr int MAX_PENDING_TURNS = 100000;

// The loop's state: one per process. It is never destroyed, so that objects
// released during static destruction (a timer cancelling its call) still find
// it; what it holds is reachable until exit.
class LoopState {
public:
    static LoopState& instance()
    {
        static LoopState* const state = new LoopState;
        return *state;
    }

    std::int64_t now() const { return m_virtual ? m_virtualNow : m_realClock.elapsed(); }

    // --- Deferred calls
    void callLater(Loop::Task task, const Object* owner)
    {
        if (!task)
            return;
        m_deferred.push_back({std::move(task), OwnerRef(owner)});
        postDrain();
    }

    // One turn: the calls that were waiting when it began.
    int runTurn()
    {
        int ran = 0;
        // The count is fixed at the start, so calls queued by a handler wait for the next turn.
        // The empty test covers a handler that drains the queue itself through runPending(): with
        // three waiting, the first may already have run the other two.
        for (std::size_t n = m_deferred.size(); n > 0 && !m_deferred.empty(); --n) {
            // Taken off the queue before it runs, because the task may append to the queue or
            // drain it.
            Deferred call = std::move(m_deferred.front());
            m_deferred.pop_front();
            // A call whose owner can no longer be locked is dropped and not counted; the guard is
            // held while the task runs.
            if (const OwnerRef::Guard guard = call.owner.lock()) {
                runGuarded("a deferred call", call.task);
                ++ran;
            }
        }
        return ran;
    }

    int runPending()
    {
        int ran = 0;
        for (int turn = 0; !m_deferred.empty(); ++turn) {
            if (turn == MAX_PENDING_TURNS) {
                logger().warn(QStringLiteral("Deferred calls still waiting after {0} turns."), MAX_PENDING_TURNS);
                break;
            }
            ran += runTurn();
        }
        return ran;
    }

    // --- Timed calls
    Loop::Handle scheduleAt(std::int64_t due, Loop::Task task)
    {
        if (!task)
            return 0;
        // At time 100 a due time of 90 becomes 101. A task that reschedules itself for "now"
        // therefore cannot keep runDueTimed() or advanceVirtualTime() busy at one instant.
        due = std::max(due, now() + 1);
        const Loop::Handle handle = ++m_lastHandle;
        // The handle is the second part of the key, so calls due at the same time run in the order
        // they were scheduled.
        m_timed.emplace(Key{due, handle}, std::move(task));
        m_dueOf.insert(handle, due);
        // Only a new earliest call needs the wake-up moved.
        if (m_timed.begin()->first.second == handle)
            armWake();
        return handle;
    }

    void cancel(Loop::Handle handle)
    {
        // A handle that is unknown, already run or already cancelled is ignored. The wake timer is
        // left armed; at worst it fires with nothing due and is set again.
        const auto it = m_dueOf.constFind(handle);
        if (it == m_dueOf.cend())
            return;
        m_timed.erase(Key{*it, handle});
        m_dueOf.erase(it);
    }

    bool isScheduled(Loop::Handle handle) const { return m_dueOf.contains(handle); }

    // --- Frame tick
    Loop::Handle addFrameListener(Loop::Task callback, const Object* owner)
    {
        if (!callback)
            return 0;
        const Loop::Handle handle = ++m_lastHandle;
        // During a tick this goes into a copy of the list, so the new listener is first called at
        // the next tick.
        writableFrames().push_back(
            std::make_shared<FrameListener>(FrameListener{handle, std::move(callback), OwnerRef(owner)}));
        if (m_frames->size() == 1)
            startFrames();
        return handle;
    }

    void removeFrameListener(Loop::Handle handle)
    {
        const auto it =
            std::find_if(m_frames->begin(), m_frames->end(), [handle](const auto& f) { return f->handle == handle; });
        if (it != m_frames->end())
            dropFrameListener(it->get());
    }

    bool hasFrameListeners() const
    {
        // A listener whose owner has died stays in the list until the next tick drops it, so the
        // list's size alone would not do.
        return std::any_of(m_frames->begin(), m_frames->end(),
                           [](const auto& f) { return !f->removed && f->owner.isAlive(); });
    }

    void runFrame()
    {
        // Holding the list makes writableFrames() copy it before any change, so handlers can add
        // and remove listeners without disturbing this walk. It also keeps a listener alive while
        // its own callback removes it.
        const std::shared_ptr<FrameList> snapshot = m_frames;
        for (const auto& f : *snapshot) {
            if (f->removed)
                continue;
            if (const OwnerRef::Guard guard = f->owner.lock())
                runGuarded("the frame tick", f->callback);
            else
                dropFrameListener(f.get());
        }
    }

    // --- Virtual time
    void enterVirtualTime(std::int64_t start)
    {
        // Keeps each call's remaining wait: with the real clock at 5000 and a start of 0, a call
        // due at 5200 becomes due at 200.
        rebase(start - m_realClock.elapsed());
        m_virtual = true;
        m_virtualNow = start;
        if (m_qt) {
            m_qt->wake->stop();
            m_qt->frames->stop();
        }
        m_nextFrame = start + Loop::FRAME_INTERVAL;
    }

    void leaveVirtualTime()
    {
        rebase(m_realClock.elapsed() - m_virtualNow);
        // Must be cleared before the calls below: armWake() and postDrain() return at once in
        // virtual time, and startFrames() would not start the timer.
        m_virtual = false;
        armWake();
        if (!m_frames->empty())
            startFrames();
        postDrain();
    }

    void advanceVirtualTime(std::int64_t ms)
    {
        const std::int64_t end = m_virtualNow + std::max<std::int64_t>(ms, 0);
        // Calls already waiting run at the current time, before it moves.
        runPending();
        for (;;) {
            const std::int64_t nextTimed = m_timed.empty() ? NEVER : m_timed.begin()->first.first;
            const std::int64_t nextFrame = m_frames->empty() ? NEVER : m_nextFrame;
            const std::int64_t next = std::min(nextTimed, nextFrame);
            if (next > end)
                break;
            moveVirtualTimeTo(next);
            // On a tie the timed call goes first; the frame time is unchanged, so the frame
            // follows in a later round at the same instant.
            if (nextTimed <= nextFrame) {
                runFirstTimed();
            } else {
                // Advanced before the listeners run. If they empty the list and add a new
                // listener, startFrames() sets this time afresh, and adding the interval
                // afterwards would skip a frame.
                m_nextFrame += Loop::FRAME_INTERVAL;
                runFrame();
            }
            // Deferred calls queued by this event run before time moves on to the next one.
            runPending();
        }
        moveVirtualTimeTo(end);
    }

private:
    using Key = std::pair<std::int64_t, Loop::Handle>;

    // The Qt side of the real-time driver, made once an application exists
    // and dropped with it.
    struct QtDriver {
        // Parent of both timers, so destroying the driver deletes them and disconnects their
        // handlers.
        QObject context;
        QTimer* wake;
        QTimer* frames;
    };

    LoopState() { m_realClock.start(); }

    QtDriver* qt()
    {
        if (m_qt)
            return m_qt.get();
        // The work stays queued. A later request that gets here once an application exists creates
        // the driver.
        if (!QCoreApplication::instance()) {
            static bool warned = false;
            if (!warned)
                logger().warn(QStringLiteral("No application object: timers and deferred calls wait for one."));
            warned = true;
            return nullptr;
        }
        m_qt = std::make_unique<QtDriver>();
        m_qt->wake = new QTimer(&m_qt->context);
        m_qt->wake->setSingleShot(true);
        m_qt->wake->setTimerType(Qt::PreciseTimer);
        QObject::connect(m_qt->wake, &QTimer::timeout, &m_qt->context, [this] { runDueTimed(); });
        m_qt->frames = new QTimer(&m_qt->context);
        m_qt->frames->setInterval(static_cast<int>(Loop::FRAME_INTERVAL));
        m_qt->frames->setTimerType(Qt::PreciseTimer);
        QObject::connect(m_qt->frames, &QTimer::timeout, &m_qt->context, [this] {
            runFrame();
            if (m_frames->empty())
                m_qt->frames->stop();
        });
        qAddPostRoutine(&LoopState::dropQt);
        return m_qt.get();
    }

    // Runs while the application object is destroyed: its timers go with it.
    static void dropQt()
    {
        LoopState& state = instance();
        state.m_qt.reset();
        // The posted drain dies with the context object. Left set, this flag would keep
        // postDrain() from ever posting again.
        state.m_drainPosted = false;
    }

    void postDrain()
    {
        if (m_virtual || m_drainPosted || m_deferred.empty())
            return;
        QtDriver* driver = qt();
        if (!driver)
            return;
        m_drainPosted = true;
        QMetaObject::invokeMethod(
            &driver->context,
            [this] {
                // Cleared before the turn, so that a task calling callLater() can post the next
                // drain. Each drain runs one turn only, which lets Qt handle other events between
                // turns.
                m_drainPosted = false;
                if (m_virtual)
                    return;
                runTurn();
                postDrain();
            },
            Qt::QueuedConnection);
    }

    void armWake()
    {
        if (m_virtual)
            return;
        // With no timed calls there is only a timer to stop, which is no reason to create a driver
        // or warn about a missing application.
        QtDriver* driver = m_timed.empty() ? m_qt.get() : qt();
        if (!driver)
            return;
        if (m_timed.empty()) {
            driver->wake->stop();
            return;
        }
        const std::int64_t delay = std::max<std::int64_t>(0, m_timed.begin()->first.first - now());
        // QTimer takes an int. A delay beyond INT_MAX milliseconds, about 24.8 days, wakes early,
        // finds nothing due and is armed again for the rest.
        driver->wake->start(static_cast<int>(std::min<std::int64_t>(delay, INT_MAX)));
    }

    void runFirstTimed()
    {
        // Needs a non-empty map. The entry leaves both containers before the task runs, so inside
        // it isScheduled() is false for its own handle and cancel() does nothing.
        const auto first = m_timed.begin();
        Loop::Task task = std::move(first->second);
        m_dueOf.remove(first->first.second);
        m_timed.erase(first);
        runGuarded("a timed call", task);
    }

    // Real time: every call that is due, then the wake-up for the next one.
    void runDueTimed()
    {
        // The wake timer is single-shot and has fired; without arming it on the way out, later
        // calls would not be woken for.
        struct Rearm {
            LoopState* state;
            ~Rearm() { state->armWake(); }
        } rearm{this};
        const std::int64_t t = now();
        // Tested each round, since a task may enter virtual time; the due times are then rebased
        // and no longer comparable with t.
        while (!m_virtual && !m_timed.empty() && m_timed.begin()->first.first <= t)
            runFirstTimed();
    }

    void rebase(std::int64_t offset)
    {
        // Map keys cannot be changed in place, so the map is rebuilt. m_dueOf gets the same shift,
        // or cancel() would look for keys that no longer exist.
        std::map<Key, Loop::Task> moved;
        for (auto& [key, task] : m_timed) {
            moved.emplace(Key{key.first + offset, key.second}, std::move(task));
            m_dueOf.insert(key.second, key.first + offset);
        }
        m_timed = std::move(moved);
    }

    void moveVirtualTimeTo(std::int64_t t)
    {
        // A handler that advances time itself may already have passed t; time does not go back.
        if (t <= m_virtualNow)
            return;
        Clock::advance(t - m_virtualNow);
        m_virtualNow = t;
    }

    FrameList& writableFrames()
    {
        // A second reference means a tick is walking this list. The copy shares the listener
        // objects, so a removed flag set later is still seen by that tick.
        if (m_frames.use_count() > 1)
            m_frames = std::make_shared<FrameList>(*m_frames);
        return *m_frames;
    }

    void dropFrameListener(FrameListener* listener)
    {
        listener->removed = true;
        // This may destroy the listener, so from here on its pointer is only compared.
        std::erase_if(writableFrames(), [listener](const auto& f) { return f.get() == listener; });
        if (m_frames->empty() && m_qt)
            m_qt->frames->stop();
    }

    void startFrames()
    {
        if (m_virtual) {
            m_nextFrame = m_virtualNow + Loop::FRAME_INTERVAL;
            return;
        }
        if (QtDriver* driver = qt())
            driver->frames->start();
    }

    bool m_virtual = false;
    std::int64_t m_virtualNow = 0;
    QElapsedTimer m_realClock;
    std::unique_ptr<QtDriver> m_qt;

    std::deque<Deferred> m_deferred;
    bool m_drainPosted = false;

    std::map<Key, Loop::Task> m_timed;
    // Due time by handle, the other half of the m_timed key; both must change together.
    QHash<Loop::Handle, std::int64_t> m_dueOf;
    // Shared by timed calls and frame listeners and raised before use, which leaves 0 to mean that
    // nothing was registered.
    Loop::Handle m_lastHandle = 0;

    std::shared_ptr<FrameList> m_frames = std::make_shared<FrameList>();
    // Read only in virtual time; in real time the Qt timer sets the pace.
    std::int64_t m_nextFrame = 0;
};

LoopState& state()
{
    return LoopState::instance();
}

} // namespace

void Loop::callLater(Task task)
{
    state().callLater(std::move(task), nullptr);
}

void Loop::callLater(const Object* owner, Task task)
{
    state().callLater(std::move(task), owner);
}

std::int64_t Loop::now()
{
    return state().now();
}

Loop::Handle Loop::scheduleAt(std::int64_t due, Task task)
{
    return state().scheduleAt(due, std::move(task));
}

void Loop::cancel(Handle handle)
{
    state().cancel(handle);
}

bool Loop::isScheduled(Handle handle)
{
    return state().isScheduled(handle);
}

Loop::Handle Loop::addFrameListener(Task callback)
{
    return state().addFrameListener(std::move(callback), nullptr);
}

Loop::Handle Loop::addFrameListener(const Object* owner, Task callback)
{
    return state().addFrameListener(std::move(callback), owner);
}

void Loop::removeFrameListener(Handle handle)
{
    state().removeFrameListener(handle);
}

bool Loop::hasFrameListeners()
{
    return state().hasFrameListeners();
}

void Loop::enterVirtualTime(std::int64_t start)
{
    state().enterVirtualTime(start);
}

void Loop::leaveVirtualTime()
{
    state().leaveVirtualTime();
}

void Loop::advanceVirtualTime(std::int64_t ms)
{
    state().advanceVirtualTime(ms);
}

// Also usable in real time: a drain already posted then finds the queue empty and does nothing.
int Loop::runPendingCalls()
{
    return state().runPending();
}

} // namespace rt
