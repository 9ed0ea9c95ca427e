#pragma once

#include "tk/containers/Group.h"
#include "tk/core/IDeferredContentOwner.h"
#include "tk/skins/SkinnableComponent.h"

namespace tk {

// A skinnable component with elements: they live in the skin's
// "contentGroup" part (kept here until the skin provides one) and are laid
// out by the container's layout, which is handed to that group.
//
// The content is made on demand: under the creation policy "none" the
// elements wait here, even once the skin has its content group, until
// createDeferredContent() places them; under any other policy they go into
// the first content group the skin provides.
class SkinnableContainer : public SkinnableComponent, public IDeferredContentOwner {
    RT_OBJECT
public:
    SkinnableContainer();
    ~SkinnableContainer() override;

    // The skin's content group (null before the skin attached it).
    const GroupPtr& contentGroup() const { return m_contentGroup; }

    int numElements() const;
    IVisualElementPtr getElementAt(int index) const;
    int getElementIndex(const IVisualElementPtr& element) const;
    IVisualElementPtr addElement(const IVisualElementPtr& element);
    IVisualElementPtr addElementAt(const IVisualElementPtr& element, int index);
    IVisualElementPtr removeElement(const IVisualElementPtr& element);
    IVisualElementPtr removeElementAt(int index);
    void removeAllElements();
    void setElementIndex(const IVisualElementPtr& element, int index);
    // Replaces the elements.
    void setContent(const std::vector<IVisualElementPtr>& elements);
    std::vector<IVisualElementPtr> content() const;

    const LayoutBasePtr& layout() const { return m_layout; }
    void setLayout(const LayoutBasePtr& layout);

    // --- IDeferredContentOwner
    QString creationPolicy() const override { return UIComponent::creationPolicy(); }
    void setCreationPolicy(const QString& policy) override { UIComponent::setCreationPolicy(policy); }
    void createDeferredContent() override;
    bool deferredContentCreated() const override { return m_contentCreated; }

protected:
    void partAdded(const QString& partName, const rt::ObjectPtr& instance) override;
    void partRemoved(const QString& partName, const rt::ObjectPtr& instance) override;

private:
    // The content group once the content is placed in it, else null.
    Group* placedGroup() const { return m_contentCreated ? m_contentGroup.get() : nullptr; }
    void placeContent();

    GroupPtr m_contentGroup;
    LayoutBasePtr m_layout;
    // Elements while they are not placed in a content group.
    std::vector<IVisualElementPtr> m_pending;
    // createDeferredContent() was called (the content goes into the next group).
    bool m_contentRequested = false;
    // The elements have been placed in a content group once.
    bool m_contentCreated = false;
};

} // namespace tk
