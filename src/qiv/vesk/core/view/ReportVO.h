#pragma once

#include "os/zarn/comment/CommentRecord.h"

namespace qiv::vesk::core::view {

// One listener report about a topic or a programme: the submitter, the time,
// the text and its attachment document (pictures and voice clips), with the
// moderation fields, all bindable. The report service answers with plain
// objects of these keys; a row reads them from either form.
class ReportVO : public os::zarn::comment::CommentRecord {
    RT_OBJECT
public:
    ReportVO() = default;
};

using ReportVOPtr = std::shared_ptr<ReportVO>;

} // namespace qiv::vesk::core::view
