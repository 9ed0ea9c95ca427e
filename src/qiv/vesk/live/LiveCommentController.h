#pragma once

#include "os/zarn/comment/CommentListController.h"

namespace qiv::vesk::live {

// The live room's comments: the comment list controller asking
// "getProgramComments" (filter {programId, date}, options, offset, size)
// instead of "getComments"; answers and faults go through the inherited
// handling, which fills the list and raises "getCommentsResult" or
// "getCommentsFault".
class LiveCommentController : public os::zarn::comment::CommentListController {
    RT_OBJECT
public:
    static inline const QString GET_PROGRAM_COMMENTS = QStringLiteral("getProgramComments");

    explicit LiveCommentController(const rt::Value& view = rt::Value::null());

    void getProgramComments(const rt::Value& filter, const rt::Value& options, int offset, int size);
};

using LiveCommentControllerPtr = std::shared_ptr<LiveCommentController>;

} // namespace qiv::vesk::live
