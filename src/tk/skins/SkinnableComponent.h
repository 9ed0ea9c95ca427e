#pragma once

#include "tk/core/UIComponent.h"

namespace tk {

// A component whose look is a separate skin object: the "skinClass" style
// (a class, a class name, or a factory function; else the theme's default
// for the component's class) names it. The skin is made in createChildren,
// replaced when the style changes, sized to the component, and searched for
// the component's declared parts by id. The skin's view state follows
// getCurrentSkinState() at each commit after invalidateSkinState().
class SkinnableComponent : public UIComponent {
    RT_OBJECT
public:
    struct SkinPartInfo {
        QString name;
        bool required = false;
    };

    SkinnableComponent();
    ~SkinnableComponent() override;

    const UIComponentPtr& skin() const { return m_skin; }

    const std::vector<SkinPartInfo>& skinParts() const { return m_partInfo; }
    // The part found on the skin under that name (null while absent).
    rt::ObjectPtr part(const QString& name) const { return m_parts.value(name); }
    template <class T>
    std::shared_ptr<T> partAs(const QString& name) const
    {
        return std::dynamic_pointer_cast<T>(part(name));
    }

    // The skin state for the component's present condition ("normal", or
    // "disabled" while not enabled); subclasses add their own.
    virtual QString getCurrentSkinState() const;
    // Asks for the skin state to be set again at the next commit.
    void invalidateSkinState();

    void setEnabled(bool enabled) override;
    void styleChanged(const QString& styleProp) override;

    // The skin made objects (state children): parts that were missing are looked up again.
    void findMissingSkinParts();
    // The skin dropped an object it had made: parts inside it are removed.
    void forgetSkinParts(const DisplayObject* removed);

    // Dynamic parts: a part the skin (or the component) gives as a factory
    // (a class, a class name or a factory function). Each call makes a new
    // instance, announced by partAdded under the part's name; the caller
    // keeps it. Removing one announces partRemoved.
    rt::ObjectPtr createDynamicPartInstance(const QString& name, const rt::Value& factory);
    void removeDynamicPartInstance(const QString& name, const rt::ObjectPtr& instance);

protected:
    // Declares a part (in the constructor of the component class).
    void declareSkinPart(const QString& name, bool required = false);
    virtual void partAdded(const QString& /*partName*/, const rt::ObjectPtr& /*instance*/) {}
    virtual void partRemoved(const QString& /*partName*/, const rt::ObjectPtr& /*instance*/) {}
    // Looks a part up on the skin (the skin's registered parts, then by id).
    virtual rt::ObjectPtr findSkinPart(const QString& name) const;

    // The skin the "skinClass" style (or the theme) names; null when none can be made.
    virtual UIComponentPtr createSkin(const rt::Value& skinClass) const;
    virtual void attachSkin();
    virtual void detachSkin();
    void findSkinParts();
    void clearSkinParts();
    // Replaces the skin when the skin class changed.
    void validateSkinChange();
    // The skin class in effect: the style, else the theme's default.
    rt::Value skinClassValue() const;

    void createChildren() override;
    void commitProperties() override;
    void measure() override;
    void updateDisplayList(double width, double height) override;

private:
    UIComponentPtr m_skin;
    rt::Value m_skinSource;
    bool m_skinChanged = false;
    bool m_skinStateChanged = false;
    // The skin shows a state the component gave it: later changes play their transitions.
    bool m_skinStateGiven = false;
    std::vector<SkinPartInfo> m_partInfo;
    QHash<QString, rt::ObjectPtr> m_parts;
};

using SkinnableComponentPtr = std::shared_ptr<SkinnableComponent>;

} // namespace tk
