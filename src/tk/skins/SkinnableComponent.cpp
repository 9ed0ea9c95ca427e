/*
 * Gives a component its look through a separate skin and keeps the two in step. attachSkin makes
 * the skin, adds it as a child and reports its parts through partAdded; detachSkin takes all this
 * back. Changes of style or state only set flags, which commitProperties settles, the skin before
 * its state, so that the state goes to the new skin. Parts have to be declared before the skin is
 * attached, because the searches walk the declared list; m_parts holds those found so far.
 */
#include "tk/skins/SkinnableComponent.h"

#include "rt/core/Class.h"
#include "tk/core/ComponentFactory.h"
#include "tk/skins/Skin.h"
#include "tk/styles/StyleManager.h"

namespace tk {

RT_DEFINE_CLASS(SkinnableComponent, "tk.skins::SkinnableComponent", b)
{
    b.base<UIComponent>().property("skin", &SkinnableComponent::skin);
}

SkinnableComponent::SkinnableComponent() = default;

SkinnableComponent::~SkinnableComponent() = default;

// The first declaration of a name wins, its required flag included; repeating it changes nothing.
void SkinnableComponent::declareSkinPart(const QString& name, bool required)
{
    for (const auto& p : m_partInfo)
        if (p.name == name)
            return;
    m_partInfo.push_back({name, required});
}

QString SkinnableComponent::getCurrentSkinState() const
{
    return enabled() ? QStringLiteral("normal") : QStringLiteral("disabled");
}

// The flag merges several changes before a commit into one. Whatever getCurrentSkinState depends
// on has to call this when it changes, as setEnabled does.
void SkinnableComponent::invalidateSkinState()
{
    if (m_skinStateChanged)
        return;
    m_skinStateChanged = true;
    invalidateProperties();
}

void SkinnableComponent::setEnabled(bool enabled)
{
    if (this->enabled() == enabled)
        return;
    UIComponent::setEnabled(enabled);
    invalidateSkinState();
}

void SkinnableComponent::styleChanged(const QString& styleProp)
{
    UIComponent::styleChanged(styleProp);
    // An empty name and "styleName" count too, as either can bring another skinClass.
    // validateSkinChange compares the sources, so a change that leaves the class alone does not
    // rebuild the skin.
    if (styleProp.isEmpty() || styleProp == QStringLiteral("skinClass") || styleProp == QStringLiteral("styleName")) {
        m_skinChanged = true;
        invalidateProperties();
    }
}

// The instance is not entered in m_parts, so clearSkinParts does not report its removal; the
// caller keeps it and hands it to removeDynamicPartInstance.
rt::ObjectPtr SkinnableComponent::createDynamicPartInstance(const QString& name, const rt::Value& factory)
{
    const rt::ObjectPtr instance = ComponentFactory::create(factory);
    if (instance)
        partAdded(name, instance);
    return instance;
}

void SkinnableComponent::removeDynamicPartInstance(const QString& name, const rt::ObjectPtr& instance)
{
    if (instance)
        partRemoved(name, instance);
}

rt::Value SkinnableComponent::skinClassValue() const
{
    const rt::Value style = getStyle(QStringLiteral("skinClass"));
    return style.isNullish() ? StyleManager::getInstance().defaultSkinClass(getClass()) : style;
}

UIComponentPtr SkinnableComponent::createSkin(const rt::Value& skinClass) const
{
    return ComponentFactory::create(skinClass);
}

void SkinnableComponent::createChildren()
{
    UIComponent::createChildren();
    validateSkinChange();
}

// Keeps the present skin while its source is strictly equal to the new one. If the last attempt
// made no skin, the same source is tried again.
void SkinnableComponent::validateSkinChange()
{
    m_skinChanged = false;
    const rt::Value source = skinClassValue();
    if (m_skin && source.strictEquals(m_skinSource))
        return;
    if (m_skin)
        detachSkin();
    m_skinSource = source;
    attachSkin();
}

// Host, owner and style name are set before the skin is added, so it can already reach its host's
// styles then. The parts are searched for only after that.
void SkinnableComponent::attachSkin()
{
    m_skin = createSkin(m_skinSource);
    // Makes the next commit pass false with the skin's first state; later state changes pass true.
    m_skinStateGiven = false;
    if (!m_skin)
        return;
    if (auto* skin = dynamic_cast<Skin*>(m_skin.get()))
        skin->setHostComponent(this);
    m_skin->setOwner(self());
    // The skin resolves its styles through its host.
    m_skin->setStyleName(toValue());
    // Index 0 puts the skin beneath the component's other children.
    addChildAt(m_skin, 0);
    findSkinParts();
    invalidateSkinState();
    invalidateSize();
    invalidateDisplayList();
}

void SkinnableComponent::detachSkin()
{
    if (!m_skin)
        return;
    // Goes first, while the skin and its children are still in place, so partRemoved can work on
    // whole parts.
    clearSkinParts();
    // The local pointer keeps the skin alive to the end of the method, while m_skin is already
    // null when removeChild runs.
    const UIComponentPtr skin = std::move(m_skin);
    m_skin.reset();
    if (skin->parent() == this)
        removeChild(skin);
    skin->setStyleName(rt::Value());
    skin->setOwner(nullptr);
    if (auto* s = dynamic_cast<Skin*>(skin.get()))
        s->setHostComponent(nullptr);
}

rt::ObjectPtr SkinnableComponent::findSkinPart(const QString& name) const
{
    if (!m_skin)
        return nullptr;
    if (const auto* skin = dynamic_cast<const Skin*>(m_skin.get()))
        return skin->findPart(name);
    return m_skin->findById(name);
}

// A part is entered in m_parts before partAdded is called, so a search started from that call
// skips it and does not report it twice.
void SkinnableComponent::findSkinParts()
{
    for (const auto& info : m_partInfo) {
        if (m_parts.contains(info.name))
            continue;
        if (rt::ObjectPtr instance = findSkinPart(info.name)) {
            m_parts.insert(info.name, instance);
            partAdded(info.name, instance);
        } else if (info.required) {
            throw rt::Error(QStringLiteral("Required skin part %1 cannot be found.").arg(info.name));
        }
    }
}

// Unlike findSkinParts it does not throw for a required part that is absent, since it runs
// whenever a state makes an item and the part may not be in that one.
void SkinnableComponent::findMissingSkinParts()
{
    for (const auto& info : m_partInfo) {
        if (m_parts.contains(info.name))
            continue;
        if (rt::ObjectPtr instance = findSkinPart(info.name)) {
            m_parts.insert(info.name, instance);
            partAdded(info.name, instance);
        }
    }
}

void SkinnableComponent::forgetSkinParts(const DisplayObject* removed)
{
    for (const auto& info : m_partInfo) {
        // This copy keeps the part alive through partRemoved after its entry is gone. Parts that
        // are not display objects fail the cast below and stay until clearSkinParts.
        const rt::ObjectPtr instance = m_parts.value(info.name);
        const auto* object = dynamic_cast<const DisplayObject*>(instance.get());
        if (object && object->isDescendantOf(removed)) {
            m_parts.remove(info.name);
            partRemoved(info.name, instance);
        }
    }
}

// Reports the parts in the order they were declared, taking each out of the map before its
// partRemoved call.
void SkinnableComponent::clearSkinParts()
{
    for (const auto& info : m_partInfo) {
        const rt::ObjectPtr instance = m_parts.take(info.name);
        if (instance)
            partRemoved(info.name, instance);
    }
    m_parts.clear();
}

void SkinnableComponent::commitProperties()
{
    UIComponent::commitProperties();
    if (m_skinChanged)
        validateSkinChange();
    if (m_skinStateChanged) {
        // Cleared before the state is applied, so that a further invalidation from within
        // setCurrentState is kept for the next commit.
        m_skinStateChanged = false;
        if (m_skin) {
            const QString state = getCurrentSkinState();
            // A skin without that state keeps the one it shows.
            if (!state.isEmpty() && m_skin->hasState(state)) {
                // A new skin takes its first state as it stands.
                m_skin->setCurrentState(state, m_skinStateGiven);
                m_skinStateGiven = true;
            }
        }
    }
}

// The skin's size replaces the component's own measurement; without a skin the base result stands.
void SkinnableComponent::measure()
{
    UIComponent::measure();
    if (!m_skin)
        return;
    setMeasuredWidth(m_skin->getPreferredBoundsWidth());
    setMeasuredHeight(m_skin->getPreferredBoundsHeight());
    setMeasuredMinWidth(m_skin->getMinBoundsWidth());
    setMeasuredMinHeight(m_skin->getMinBoundsHeight());
}

void SkinnableComponent::updateDisplayList(double width, double height)
{
    UIComponent::updateDisplayList(width, height);
    if (!m_skin)
        return;
    m_skin->setLayoutBoundsSize(width, height);
    m_skin->setLayoutBoundsPosition(0, 0);
}

} // namespace tk
