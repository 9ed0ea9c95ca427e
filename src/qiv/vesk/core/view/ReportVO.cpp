/*
 * Registers ReportVO under its runtime name, on top of CommentRecord, adding no properties.
 */
#include "qiv/vesk/core/view/ReportVO.h"

#include "rt/core/Class.h"

namespace qiv::vesk::core::view {

RT_DEFINE_CLASS(ReportVO, "qiv.vesk.core.view::ReportVO", b)
{
    b.base<os::zarn::comment::CommentRecord>();
}

} // namespace qiv::vesk::core::view
