/*
 * Holds a navigator's entries in a vector whose back is the top of the stack. Pushing builds a
 * fresh descriptor without a view instance; lookups go by pointer identity, so two entries of the
 * same class stay distinct.
 */
#include "tk/navigators/NavigationStack.h"

#include "rt/core/Class.h"

#include <algorithm>

namespace tk {

RT_DEFINE_CLASS(NavigationStack, "tk.navigators::NavigationStack", b)
{
    b.base<rt::Object>().property("length", &NavigationStack::length).property("topView", &NavigationStack::topView);
}

ViewDescriptorPtr NavigationStack::getViewAt(int index) const
{
    // An index outside 0 to length - 1 gives null.
    return index >= 0 && index < length() ? m_source[index] : nullptr;
}

bool NavigationStack::contains(const ViewDescriptorPtr& entry) const
{
    return indexOf(entry) >= 0;
}

int NavigationStack::indexOf(const ViewDescriptorPtr& entry) const
{
    const auto it = std::find(m_source.begin(), m_source.end(), entry);
    // A null entry counts as absent, even if the vector held a null.
    return it == m_source.end() || !entry ? -1 : static_cast<int>(it - m_source.begin());
}

ViewDescriptorPtr NavigationStack::pushView(const rt::Value& viewClass, const rt::Value& data, const rt::Value& context)
{
    auto entry = rt::make<ViewDescriptor>(viewClass, data, context);
    m_source.push_back(entry);
    return entry;
}

ViewDescriptorPtr NavigationStack::popView()
{
    if (m_source.empty())
        return nullptr;
    ViewDescriptorPtr top = m_source.back();
    m_source.pop_back();
    return top;
}

void NavigationStack::popToFirstView()
{
    // The size check matters: resize(1) on an empty vector would add a null entry.
    if (m_source.size() > 1)
        m_source.resize(1);
}

} // namespace tk
