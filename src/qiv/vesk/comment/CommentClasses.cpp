#include "qiv/vesk/comment/CommentClasses.h"

#include "qiv/vesk/comment/view/CommentInput.h"
#include "rt/core/Class.h"

namespace qiv::vesk::comment {

void registerCommentClasses()
{
    rt::registerClasses<view::CommentInput>();
}

} // namespace qiv::vesk::comment
