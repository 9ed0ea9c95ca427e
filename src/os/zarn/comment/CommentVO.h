#pragma once

#include "os/zarn/comment/CommentRecord.h"

namespace os::zarn::comment {

// One comment of a content item: the record's fields and two of its own.
// `property` is, on a reply, the `id` of the comment it answers, and on a
// top-level comment once the list was folded, the text of the reply shown
// under it.
class CommentVO : public CommentRecord {
    RT_OBJECT
public:
    CommentVO() = default;

    const QString& property() const { return m_property; }
    void setProperty(const QString& value);
    const QString& commentContentType() const { return m_commentContentType; }
    void setCommentContentType(const QString& value);

private:
    QString m_property;
    QString m_commentContentType;
};

using CommentVOPtr = std::shared_ptr<CommentVO>;

} // namespace os::zarn::comment
