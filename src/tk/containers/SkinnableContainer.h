#pragma once

#include "tk/containers/Group.h"
#include "tk/skins/SkinnableComponent.h"

namespace tk {

// A skinnable component with elements: they live in the skin's
// "contentGroup" part (kept here until the skin provides one) and are laid
// out by the container's layout, which is handed to that group.
class SkinnableContainer : public SkinnableComponent {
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

protected:
    void partAdded(const QString& partName, const rt::ObjectPtr& instance) override;
    void partRemoved(const QString& partName, const rt::ObjectPtr& instance) override;

private:
    GroupPtr m_contentGroup;
    LayoutBasePtr m_layout;
    // Elements while there is no content group.
    std::vector<IVisualElementPtr> m_pending;
};

} // namespace tk
