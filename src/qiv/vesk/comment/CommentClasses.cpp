/*
 * Registers the eight comment view classes with the runtime in one call, so a caller needs just
 * this function for the whole set.
 */
#include "qiv/vesk/comment/CommentClasses.h"

#include "qiv/vesk/comment/view/CommentInput.h"
#include "qiv/vesk/comment/view/CommentItemRenderer.h"
#include "qiv/vesk/comment/view/CommentList.h"
#include "qiv/vesk/comment/view/CommentNewInput.h"
#include "qiv/vesk/comment/view/CommentUploadBar.h"
#include "qiv/vesk/comment/view/MediaTileList.h"
#include "qiv/vesk/comment/view/SelectedImagesItemRenderer.h"
#include "qiv/vesk/comment/view/SoundRecordingView.h"
#include "rt/core/Class.h"

namespace qiv::vesk::comment {

void registerCommentClasses()
{
    // A further view class needs its include above as well as its name in this list.
    rt::registerClasses<view::CommentUploadBar, view::CommentInput, view::CommentNewInput, view::SoundRecordingView,
                        view::MediaTileList, view::SelectedImagesItemRenderer, view::CommentItemRenderer,
                        view::CommentList>();
}

} // namespace qiv::vesk::comment
