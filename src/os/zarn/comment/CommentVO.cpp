/*
 * Registers the two fields a comment adds to its record for access by name, and gives them setters
 * that go through the property notifier.
 */
#include "os/zarn/comment/CommentVO.h"

#include "rt/core/Class.h"
#include "rt/events/PropertyNotifier.h"

namespace os::zarn::comment {

RT_DEFINE_CLASS(CommentVO, "os.zarn.comment::CommentVO", b)
{
    using C = CommentVO;
    // Each name here equals the one its setter announces, so a binding made by name hears the
    // change.
    b.base<CommentRecord>()
        .property("property", &C::property, &C::setProperty)
        .property("commentContentType", &C::commentContentType, &C::setCommentContentType);
}

void CommentVO::setProperty(const QString& value)
{
    rt::PropertyNotifier::propertyChange(*this, m_property, value, QStringLiteral("property"));
}

void CommentVO::setCommentContentType(const QString& value)
{
    rt::PropertyNotifier::propertyChange(*this, m_commentContentType, value, QStringLiteral("commentContentType"));
}

} // namespace os::zarn::comment
