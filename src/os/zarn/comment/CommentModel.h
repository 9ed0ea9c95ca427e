#pragma once

#include "rt/collections/IList.h"
#include "rt/events/EventDispatcher.h"

namespace os::zarn::comment {

// The comments a page shows, top-level ones only (replies folded in); made
// with an empty list. A new list is announced as "propertyChange".
class CommentModel : public rt::EventDispatcher {
    RT_OBJECT
public:
    CommentModel();

    const rt::IListPtr& comments() const { return m_comments; }
    void setComments(const rt::IListPtr& comments);

private:
    rt::IListPtr m_comments;
};

using CommentModelPtr = std::shared_ptr<CommentModel>;

} // namespace os::zarn::comment
