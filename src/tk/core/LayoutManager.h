#pragma once

#include "rt/core/OwnerRef.h"
#include "rt/loop/Loop.h"

#include <functional>
#include <memory>
#include <vector>

namespace tk {

class UIComponent;

// Runs the components' deferred passes on the frame tick: commit properties
// (parents before children), measure (children before parents), update the
// display list (parents before children), repeated while a pass invalidates
// more, then "creationComplete" (children first) and "updateComplete" for the
// components that were validated. Components queue themselves once per pass
// kind through their invalidate calls; nothing runs inside those calls.
//
// Then the call-later tasks queued before the frame run.
class LayoutManager {
public:
    static LayoutManager& getInstance();

    void invalidateProperties(UIComponent* component);
    void invalidateSize(UIComponent* component);
    void invalidateDisplayList(UIComponent* component);

    // Runs everything pending now (tests flush the passes with this).
    void validateNow();
    // Runs the pending passes of one component and its descendants only.
    void validateClient(UIComponent* target, bool skipDisplayList = false);
    // True while any pass is queued.
    bool isInvalid() const;
    // True while a validation runs.
    bool isValidating() const { return m_validating; }

    // Runs `task` on the next frame, after that frame's validation; dropped
    // when the owner has died by then.
    void callLater(const UIComponent* owner, std::function<void()> task);

    // Passes to run before the layout manager gives up on a burst of
    // invalidations that keep invalidating (a layout that never settles).
    // Giving up is logged as an error and counted.
    static constexpr int MAX_PASSES = 100;
    // Passes (commit, measure, lay out) the last validation ran.
    int lastPassCount() const { return m_lastPassCount; }
    // Validations that gave up with work still queued, since the start.
    int unsettledCount() const { return m_unsettledCount; }

    LayoutManager(const LayoutManager&) = delete;
    LayoutManager& operator=(const LayoutManager&) = delete;

private:
    LayoutManager();
    ~LayoutManager();

    class Queue;

    void scheduleFrame();
    void frame();
    // False when the passes gave up with work still queued.
    bool runPasses();
    void finishValidation();
    // Dispatches "creationComplete" (the first time) and "updateComplete" to
    // a component whose validation left it pending.
    static void completeUpdate(UIComponent& component);
    void runCallLaters();

    std::unique_ptr<Queue> m_properties;
    std::unique_ptr<Queue> m_sizes;
    std::unique_ptr<Queue> m_displayLists;
    std::unique_ptr<Queue> m_updateComplete;

    struct Deferred {
        rt::OwnerRef owner;
        std::function<void()> task;
    };
    std::vector<Deferred> m_callLaters;
    std::vector<Deferred> m_runningCallLaters;

    std::vector<std::shared_ptr<UIComponent>> m_waitingForSize;

    rt::Loop::Handle m_frameHandle = 0;
    bool m_validating = false;
    int m_lastPassCount = 0;
    int m_unsettledCount = 0;
};

} // namespace tk
