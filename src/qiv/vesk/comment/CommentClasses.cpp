#include "qiv/vesk/comment/CommentClasses.h"

#include "qiv/vesk/comment/view/CommentInput.h"
#include "qiv/vesk/comment/view/CommentItemRenderer.h"
#include "qiv/vesk/comment/view/CommentList.h"
#include "qiv/vesk/comment/view/SoundRecordingView.h"
#include "rt/core/Class.h"

namespace qiv::vesk::comment {

void registerCommentClasses()
{
    rt::registerClasses<view::CommentInput, view::SoundRecordingView, view::CommentItemRenderer, view::CommentList>();
}

} // namespace qiv::vesk::comment
