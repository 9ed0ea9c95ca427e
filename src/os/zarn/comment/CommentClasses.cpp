/*
 * Hands the four comment classes to the runtime's class registry in one call; a new class has to
 * be added here.
 */
#include "os/zarn/comment/CommentClasses.h"

#include "os/zarn/comment/CommentListController.h"
#include "os/zarn/comment/CommentModel.h"
#include "os/zarn/comment/CommentRecord.h"
#include "os/zarn/comment/CommentVO.h"
#include "rt/core/Class.h"

namespace os::zarn::comment {

void registerCommentClasses()
{
    rt::registerClasses<CommentRecord, CommentVO, CommentModel, CommentListController>();
}

} // namespace os::zarn::comment
