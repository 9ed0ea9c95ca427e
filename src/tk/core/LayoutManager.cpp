#include "tk/core/LayoutManager.h"

#include "rt/log/Log.h"
#include "tk/core/UIComponent.h"
#include "tk/events/ComponentEvent.h"

namespace tk {

// Components waiting for one kind of pass, binned by their depth in the
// display list. Entries are weak: a component that dies while queued is
// skipped. Bins keep their storage between passes, so a steady stream of
// frames allocates nothing.
class LayoutManager::Queue {
public:
    void add(UIComponent* component)
    {
        const auto size = static_cast<std::size_t>(component->depthInTree());
        if (size >= m_bins.size())
            m_bins.resize(size + 1);
        m_bins[size].items.push_back(component->weak_from_this());
        ++m_count;
    }

    bool empty() const { return m_count == 0; }

    // The shallowest (parents first) or deepest (children first) component.
    std::shared_ptr<UIComponent> takeSmallest()
    {
        for (Bin& bin : m_bins)
            if (auto c = take(bin))
                return c;
        return nullptr;
    }
    std::shared_ptr<UIComponent> takeLargest()
    {
        for (auto bin = m_bins.rbegin(); bin != m_bins.rend(); ++bin)
            if (auto c = take(*bin))
                return c;
        return nullptr;
    }

private:
    struct Bin {
        std::vector<std::weak_ptr<rt::Object>> items;
        std::size_t head = 0;
    };

    std::shared_ptr<UIComponent> take(Bin& bin)
    {
        while (bin.head < bin.items.size()) {
            const auto object = bin.items[bin.head++].lock();
            --m_count;
            if (bin.head == bin.items.size()) {
                bin.items.clear();
                bin.head = 0;
            }
            if (object)
                return std::static_pointer_cast<UIComponent>(object);
        }
        return nullptr;
    }

    std::vector<Bin> m_bins;
    std::size_t m_count = 0;
};

LayoutManager& LayoutManager::getInstance()
{
    static LayoutManager instance;
    return instance;
}

LayoutManager::LayoutManager()
    : m_properties(std::make_unique<Queue>()),
      m_sizes(std::make_unique<Queue>()),
      m_displayLists(std::make_unique<Queue>()),
      m_updateComplete(std::make_unique<Queue>())
{
}

LayoutManager::~LayoutManager() = default;

void LayoutManager::invalidateProperties(UIComponent* component)
{
    m_properties->add(component);
    scheduleFrame();
}

void LayoutManager::invalidateSize(UIComponent* component)
{
    m_sizes->add(component);
    scheduleFrame();
}

void LayoutManager::invalidateDisplayList(UIComponent* component)
{
    m_displayLists->add(component);
    scheduleFrame();
}

bool LayoutManager::isInvalid() const
{
    return !m_properties->empty() || !m_sizes->empty() || !m_displayLists->empty();
}

void LayoutManager::callLater(const UIComponent* owner, std::function<void()> task)
{
    m_callLaters.push_back({rt::OwnerRef(owner), std::move(task)});
    scheduleFrame();
}

void LayoutManager::scheduleFrame()
{
    if (m_frameHandle == 0)
        m_frameHandle = rt::Loop::addFrameListener([this] { frame(); });
}

void LayoutManager::frame()
{
    validateNow();
    runCallLaters();
    if (!isInvalid() && m_callLaters.empty() && m_frameHandle != 0) {
        rt::Loop::removeFrameListener(m_frameHandle);
        m_frameHandle = 0;
    }
}

void LayoutManager::validateNow()
{
    if (m_validating)
        return;
    m_validating = true;
    m_lastPassCount = 0;
    bool settled = true;
    // Completion listeners may invalidate again; those passes run now too.
    int round = 0;
    for (; round < MAX_PASSES && (isInvalid() || !m_updateComplete->empty()); ++round) {
        settled = runPasses() && settled;
        finishValidation();
    }
    if (round == MAX_PASSES && isInvalid())
        settled = false;
    if (!settled) {
        // A layout that keeps invalidating itself shows a half-done frame:
        // a fault of the components involved, counted for tests to catch.
        ++m_unsettledCount;
        rt::Log::getLogger(QStringLiteral("tk.LayoutManager"))
            .error(QStringLiteral("Layout did not settle after {0} passes."), MAX_PASSES);
    }
    m_validating = false;
}

bool LayoutManager::runPasses()
{
    for (int pass = 0; pass < MAX_PASSES && isInvalid(); ++pass) {
        ++m_lastPassCount;
        while (auto c = m_properties->takeSmallest()) {
            if (c->invalidatePropertiesFlag()) {
                c->validateProperties();
                m_updateComplete->add(c.get());
            }
        }
        while (auto c = m_sizes->takeLargest()) {
            if (c->invalidateSizeFlag()) {
                c->validateSize();
                m_updateComplete->add(c.get());
            }
            // A measure that asked for a commit gets it before the parents measure.
            if (!m_properties->empty())
                break;
        }
        if (!m_properties->empty())
            continue;
        // The whole queue is laid out before anything is measured again: a
        // layout that changes the measures of its children (text wrapping at
        // the width given) costs one more pass for all of them, not one each.
        // A component whose size became invalid meanwhile waits for its
        // measure (queued again, so that the next pass gives it one).
        while (auto c = m_displayLists->takeSmallest()) {
            if (!c->invalidateDisplayListFlag())
                continue;
            if (c->invalidateSizeFlag()) {
                m_sizes->add(c.get());
                m_waitingForSize.push_back(c);
                continue;
            }
            c->validateDisplayList();
            m_updateComplete->add(c.get());
            if (!m_properties->empty())
                break;
        }
        for (const auto& c : m_waitingForSize)
            m_displayLists->add(c.get());
        m_waitingForSize.clear();
    }
    return !isInvalid();
}

void LayoutManager::finishValidation()
{
    // Children complete before their parents.
    while (auto c = m_updateComplete->takeLargest())
        completeUpdate(*c);
}

void LayoutManager::completeUpdate(UIComponent& c)
{
    if (!c.m_updateCompletePending)
        return;
    c.m_updateCompletePending = false;
    if (!c.m_initialized && c.m_processedDescriptors) {
        c.m_initialized = true;
        c.dispatchIfListened(ComponentEvent::CREATION_COMPLETE);
    }
    c.dispatchIfListened(ComponentEvent::UPDATE_COMPLETE);
}

namespace {
// Walks the components of a subtree, parents before children (or after).
template <class F>
void forEachComponent(DisplayObject* object, bool childrenFirst, F&& f)
{
    auto* component = dynamic_cast<UIComponent*>(object);
    if (component && !childrenFirst)
        f(component);
    if (auto* container = dynamic_cast<DisplayObjectContainer*>(object))
        for (int i = 0; i < container->numChildren(); ++i)
            forEachComponent(container->children()[i].get(), childrenFirst, f);
    if (component && childrenFirst)
        f(component);
}
} // namespace

void LayoutManager::validateClient(UIComponent* target, bool skipDisplayList)
{
    if (!target)
        return;
    const auto keepAlive = target->weak_from_this().lock();
    bool invalid = true;
    for (int pass = 0; pass < MAX_PASSES && invalid; ++pass) {
        invalid = false;
        forEachComponent(target, false, [](UIComponent* c) { c->validateProperties(); });
        forEachComponent(target, true, [](UIComponent* c) { c->validateSize(); });
        if (!skipDisplayList)
            forEachComponent(target, false, [](UIComponent* c) { c->validateDisplayList(); });
        forEachComponent(target, false, [&](UIComponent* c) {
            invalid = invalid || c->invalidatePropertiesFlag() || c->invalidateSizeFlag() ||
                      (!skipDisplayList && c->invalidateDisplayListFlag());
        });
    }
    if (skipDisplayList)
        return;
    forEachComponent(target, true, [](UIComponent* c) { completeUpdate(*c); });
}

void LayoutManager::runCallLaters()
{
    if (m_callLaters.empty())
        return;
    m_runningCallLaters.swap(m_callLaters);
    for (auto& d : m_runningCallLaters) {
        // A task without an owner always runs.
        if (d.owner.isAlive())
            d.task();
    }
    m_runningCallLaters.clear();
}

} // namespace tk
