/*
 * Sets up a list whose entries are CommentItemRenderer rows, stacked without a gap and stretched
 * across the width, so the line that each row draws is all that separates it from the next.
 */
#include "qiv/vesk/comment/view/CommentList.h"

#include "qiv/vesk/comment/view/CommentItemRenderer.h"
#include "rt/core/Class.h"
#include "rt/core/ClassFactory.h"
#include "tk/layouts/VerticalLayout.h"

namespace qiv::vesk::comment::view {

RT_DEFINE_CLASS(CommentList, "qiv.vesk.comment.view::CommentList", b)
{
    b.base<tk::List>();
}

CommentList::CommentList()
{
    auto layout = rt::make<tk::VerticalLayout>();
    layout->setGap(0);
    layout->setHorizontalAlign(QStringLiteral("contentJustify"));
    setLayout(layout);
    setItemRenderer(rt::toValue(rt::make<rt::ClassFactory>(&CommentItemRenderer::staticClass())));
}

CommentList::~CommentList() = default;

} // namespace qiv::vesk::comment::view
