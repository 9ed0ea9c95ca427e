#pragma once

#include "rt/core/WeakRef.h"
#include "tk/containers/Group.h"

namespace tk {

class SkinnableComponent;

// The look of a skinnable component: a group with view states whose
// children include the component's parts (found by their ids). Its styles
// are its host's (the host is its style name).
class Skin : public Group {
    RT_OBJECT
public:
    Skin();
    ~Skin() override;

    // The component this skin draws (weak; null while detached).
    SkinnableComponent* hostComponent() const;
    void setHostComponent(SkinnableComponent* host);

    // Parts that are not found by id among the children (non-visual objects,
    // or objects kept while off the display list).
    void registerPart(const QString& name, const rt::ObjectPtr& part);
    virtual rt::ObjectPtr findPart(const QString& name) const;

    void stateItemCreated(const DisplayObjectPtr& item) override;
    void stateItemDestroyed(const DisplayObjectPtr& item) override;

protected:
    // Redraws the skin's own surface: a rectangle in the "backgroundColor"
    // style (at "backgroundAlpha", opaque when unset), or nothing when no
    // colour is set.
    void drawBackground(double width, double height);

private:
    rt::WeakRef<SkinnableComponent> m_host;
    QHash<QString, std::weak_ptr<rt::Object>> m_registeredParts;
};

using SkinPtr = std::shared_ptr<Skin>;

} // namespace tk
