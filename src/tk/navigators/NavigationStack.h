#pragma once

#include "tk/navigators/ViewDescriptor.h"

#include <vector>

namespace tk {

// The entries of a view navigator, bottom first; the last one is the view
// shown. Navigators change it through the stack operations; subclasses that
// reorder entries (bring one to the top, cut one out) work on source().
class NavigationStack : public rt::Object {
    RT_OBJECT
public:
    int length() const { return static_cast<int>(m_source.size()); }
    bool empty() const { return m_source.empty(); }
    std::vector<ViewDescriptorPtr>& source() { return m_source; }
    const std::vector<ViewDescriptorPtr>& source() const { return m_source; }
    // The top entry, or null.
    ViewDescriptorPtr topView() const { return m_source.empty() ? nullptr : m_source.back(); }
    ViewDescriptorPtr getViewAt(int index) const;
    bool contains(const ViewDescriptorPtr& entry) const;
    int indexOf(const ViewDescriptorPtr& entry) const;

    ViewDescriptorPtr pushView(const rt::Value& viewClass, const rt::Value& data = {}, const rt::Value& context = {});
    // The removed entry, or null for an empty stack.
    ViewDescriptorPtr popView();
    // Keeps the bottom entry only.
    void popToFirstView();
    void clear() { m_source.clear(); }

private:
    std::vector<ViewDescriptorPtr> m_source;
};

using NavigationStackPtr = std::shared_ptr<NavigationStack>;

} // namespace tk
