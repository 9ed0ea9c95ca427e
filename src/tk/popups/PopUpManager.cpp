/*
 * Keeps a list of the pop-ups on show, in stacking order, and holds the display list in step with
 * it. Showing one adds an optional modal layer and then the pop-up to the parent's stage or root,
 * and records an entry that watches for its removal. Both ways out, removePopUp() and a removal
 * made elsewhere, pass through dropEntry(). Entries hold weak pointers, so the manager keeps no
 * pop-up alive, and lookups have to allow for dead ones. Every change of the stack ends in
 * stackChanged(), so that skins can follow who is on top.
 */
#include "tk/popups/PopUpManager.h"

#include "rt/core/Class.h"
#include "tk/core/ComponentFactory.h"
#include "tk/display/StageRoot.h"
#include "tk/events/ComponentEvent.h"
#include "tk/graphics/Graphics.h"
#include "tk/skins/SkinnableComponent.h"
#include "tk/styles/StyleManager.h"

#include <algorithm>
#include <cmath>

namespace tk {

namespace {

// The layer under a modal pop-up: it covers the stage (a percent size on the
// stage), takes the pointer and is tinted by the modal styles.
class ModalLayer : public UIComponent {
    RT_OBJECT
public:
    static constexpr std::uint32_t DEFAULT_COLOR = 0xDDDDDD;
    static constexpr double DEFAULT_TRANSPARENCY = 0.5;

    ModalLayer()
    {
        setName(QStringLiteral("modalWindow"));
        setPercentWidth(100);
        setPercentHeight(100);
    }

    // The tint is read from the styles while drawing, so a style change has to ask for a new
    // drawing.
    void styleChanged(const QString& styleProp) override
    {
        UIComponent::styleChanged(styleProp);
        invalidateDisplayList();
    }

protected:
    void updateDisplayList(double width, double height) override
    {
        UIComponent::updateDisplayList(width, height);
        std::uint32_t color = StyleManager::getColorName(getStyle(QStringLiteral("modalTransparencyColor")));
        // A style that yields no colour falls back to the default, and so does a transparency that
        // is not a number.
        if (color == StyleManager::NOT_A_COLOR)
            color = DEFAULT_COLOR;
        const rt::Value transparency = getStyle(QStringLiteral("modalTransparency"));
        graphics().clear();
        graphics().beginFill(color, transparency.isNumber() ? transparency.toNumber() : DEFAULT_TRANSPARENCY);
        graphics().drawRect(0, 0, width, height);
        graphics().endFill();
    }
};

// Picks the container pop-ups go into: the stage, or for a parent on no stage its root. The result
// is null when that root cannot hold children.
DisplayObjectContainer* layerFor(DisplayObject& parent)
{
    if (StageRoot* stage = parent.stage())
        return stage;
    return dynamic_cast<DisplayObjectContainer*>(parent.root());
}

} // namespace

RT_DEFINE_CLASS(ModalLayer, "tk.popups::ModalLayer", b)
{
    b.base<UIComponent>();
}

// What is known of one pop-up. The raw key is only compared, never dereferenced; the listener is
// kept so that dropEntry() can take off the very one that was added.
struct PopUpManager::Entry {
    std::weak_ptr<UIComponent> popUp;
    const UIComponent* key = nullptr;
    std::weak_ptr<UIComponent> modalLayer;
    std::weak_ptr<DisplayObjectContainer> layer;
    rt::Listener removedListener;
};

PopUpManager& PopUpManager::getInstance()
{
    static PopUpManager instance;
    return instance;
}

PopUpManager::PopUpManager() = default;

PopUpManager::~PopUpManager() = default;

// An expired entry never matches, since a new component may have been allocated at the address of
// a dead one.
PopUpManager::Entry* PopUpManager::find(const UIComponent* popUp) const
{
    for (const auto& e : m_entries)
        if (e->key == popUp && !e->popUp.expired())
            return e.get();
    return nullptr;
}

void PopUpManager::prune()
{
    std::erase_if(m_entries, [](const auto& e) {
        const auto popUp = e->popUp.lock();
        return !popUp || !popUp->parent();
    });
}

void PopUpManager::forget(const UIComponent* popUp)
{
    std::erase_if(m_entries, [popUp](const auto& e) { return e->key == popUp; });
}

void PopUpManager::addPopUp(const UIComponentPtr& popUp, const DisplayObjectPtr& parent, bool modal,
                            const rt::Value& moduleFactory)
{
    if (!popUp || !parent)
        throw rt::ArgumentError(QStringLiteral("A pop-up needs a component and a parent."));
    // Entries whose pop-up has died or has no parent go first. Otherwise such a leftover would be
    // found below and sent to bringToFront(), which returns without showing it.
    prune();
    if (find(popUp.get())) {
        bringToFront(popUp);
        return;
    }
    DisplayObjectContainer* layer = layerFor(*parent);
    // A pop-up cannot be its own layer or be opened from something inside itself: it would end up
    // within its own subtree.
    if (!layer || layer == popUp.get() || parent->isDescendantOf(popUp.get()))
        throw rt::ArgumentError(QStringLiteral("The pop-up parent has no container to show pop-ups in."));
    if (!moduleFactory.isNullish())
        popUp->setModuleFactory(moduleFactory);
    popUp->setOwner(parent);
    popUp->setIsPopUp(true);

    auto entry = std::make_unique<Entry>();
    entry->popUp = popUp;
    entry->key = popUp.get();
    entry->layer = layer->self<DisplayObjectContainer>();
    if (modal) {
        auto modalLayer = rt::make<ModalLayer>();
        modalLayer->setOwner(popUp);
        if (auto* stage = dynamic_cast<StageRoot*>(layer))
            modalLayer->setActualSize(stage->stageWidth(), stage->stageHeight());
        // Added before the pop-up, so that it lies directly beneath it.
        layer->addChild(modalLayer);
        entry->modalLayer = modalLayer;
    }
    // The entry is in the list before the pop-up joins the layer, so a skin state worked out
    // during addChild() already finds it shown.
    m_entries.push_back(std::move(entry));
    layer->addChild(popUp);
    // Taken off its layer some other way, the pop-up takes its modal layer along.
    const UIComponent* key = popUp.get();
    // The target check passes only the pop-up's own removal, not that of something inside it. The
    // raw key is captured, as a shared pointer would let the pop-up's own listener keep it alive.
    m_entries.back()->removedListener = rt::Listener::bound(popUp.get(), [this, key](const rt::EventPtr& e) {
        if (e->targetObject() == key && find(key))
            dropEntry(key);
    });
    popUp->addEventListener(ComponentEvent::REMOVED, m_entries.back()->removedListener);
    // What had the keyboard beneath the modal layer loses it.
    if (modal)
        if (StageRoot* stage = popUp->stage())
            stage->setFocus(popUp);
    stackChanged();
}

UIComponentPtr PopUpManager::createPopUp(const DisplayObjectPtr& parent, const rt::Value& componentClass, bool modal,
                                         const rt::Value& moduleFactory)
{
    const UIComponentPtr popUp = ComponentFactory::create(componentClass);
    if (popUp)
        addPopUp(popUp, parent, modal, moduleFactory);
    return popUp;
}

// Puts the middle of the pop-up on the middle of an area and rounds to whole units: a 301 wide
// pop-up on an 800 wide stage gets x = 249.5, rounded to 250. The area is the owner's box, or the
// stage (else the parent) when the owner gives none. An owner that is itself the pop-up's parent
// is passed over.
void PopUpManager::centerPopUp(const UIComponentPtr& popUp)
{
    if (!popUp)
        return;
    popUp->validateNow();
    QRectF area;
    const rt::Object* owner = popUp->owner();
    if (const auto* ownerObject = dynamic_cast<const DisplayObject*>(owner);
        ownerObject && ownerObject != popUp->parent()) {
        // The owner's own box: what it holds may lie beyond it (a pager's
        // further pages, scrolled content), and a pop-up centred on that
        // would leave the screen.
        const QRectF box(0, 0, ownerObject->width(), ownerObject->height());
        // An owner without width or height of its own is measured by its content instead; both
        // ways give stage coordinates.
        area = box.isEmpty() ? ownerObject->getBounds(ownerObject->stage())
                             : ownerObject->concatenatedTransform().mapRect(box);
    }
    if (area.isEmpty()) {
        if (const StageRoot* stage = popUp->stage())
            area = QRectF(0, 0, stage->stageWidth(), stage->stageHeight());
        else if (const DisplayObject* parent = popUp->parent())
            area = QRectF(0, 0, parent->width(), parent->height());
    }
    // The pop-up's parent is the stage (or the root), so stage space is its parent's space.
    popUp->move(std::round(area.x() + (area.width() - popUp->width()) / 2),
                std::round(area.y() + (area.height() - popUp->height()) / 2));
}

void PopUpManager::removePopUp(const UIComponentPtr& popUp)
{
    if (!popUp || !find(popUp.get()))
        return;
    // The entry and its listener go first, so the removal below does not come back through the
    // REMOVED listener.
    dropEntry(popUp.get());
    if (const auto parent = popUp->parentPtr())
        parent->removeChild(popUp);
}

// The pop-up must have an entry: the result of find() is used unchecked, and both callers test for
// it beforehand.
void PopUpManager::dropEntry(const UIComponent* popUp)
{
    const Entry* entry = find(popUp);
    // Taken out of the entry now, because forget() destroys it. The strong pointers also keep both
    // components alive to the end.
    const auto modalLayer = entry->modalLayer.lock();
    const auto shown = entry->popUp.lock();
    if (shown)
        shown->removeEventListener(ComponentEvent::REMOVED, entry->removedListener);
    forget(popUp);
    if (modalLayer && modalLayer->parentPtr())
        modalLayer->parentPtr()->removeChild(modalLayer);
    if (shown)
        shown->setIsPopUp(false);
    stackChanged();
}

void PopUpManager::bringToFront(const UIComponentPtr& popUp)
{
    Entry* entry = popUp ? find(popUp.get()) : nullptr;
    const auto layer = entry ? entry->layer.lock() : nullptr;
    if (!layer || popUp->parent() != layer.get())
        return;
    // Modal layer first, pop-up second keeps the pair together: children A, M, P, B become A, P,
    // B, M and then A, B, M, P.
    if (const auto modalLayer = entry->modalLayer.lock(); modalLayer && modalLayer->parent() == layer.get())
        layer->setChildIndex(modalLayer, layer->numChildren() - 1);
    layer->setChildIndex(popUp, layer->numChildren() - 1);
    // The entry moves to the end: the list keeps the stacking order.
    const auto it = std::find_if(m_entries.begin(), m_entries.end(), [&](const auto& e) { return e.get() == entry; });
    // Shifts the later entries down by one and puts this one last: P, Q, R becomes Q, R, P.
    std::rotate(it, it + 1, m_entries.end());
    stackChanged();
}

bool PopUpManager::isShown(const UIComponent* popUp) const
{
    return find(popUp) != nullptr;
}

std::vector<UIComponentPtr> PopUpManager::popUps() const
{
    std::vector<UIComponentPtr> list;
    for (const auto& e : m_entries)
        if (auto popUp = e->popUp.lock(); popUp && popUp->parent())
            list.push_back(std::move(popUp));
    return list;
}

// Walks from the top down; the first live, parented entry on the same layer decides. Pop-ups on
// other layers do not count.
bool PopUpManager::isTopPopUp(const UIComponent* popUp) const
{
    const Entry* entry = find(popUp);
    if (!entry)
        return false;
    const auto layer = entry->layer.lock();
    for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it) {
        const auto other = (*it)->popUp.lock();
        if (other && other->parent() && (*it)->layer.lock() == layer)
            return other.get() == popUp;
    }
    return false;
}

DisplayObjectPtr PopUpManager::modalLayerOf(const UIComponent* popUp) const
{
    const Entry* entry = find(popUp);
    return entry ? entry->modalLayer.lock() : nullptr;
}

void PopUpManager::stackChanged()
{
    for (const auto& popUp : popUps())
        if (auto* skinnable = dynamic_cast<SkinnableComponent*>(popUp.get()))
            skinnable->invalidateSkinState();
}

} // namespace tk
