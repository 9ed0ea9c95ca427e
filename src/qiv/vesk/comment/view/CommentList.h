#pragma once

#include "tk/lists/List.h"

namespace qiv::vesk::comment::view {

// The comments of a content page, newest first, one CommentItemRenderer a
// row, laid out vertically. Its data provider is set by the page's comment
// list controller.
class CommentList : public tk::List {
    RT_OBJECT
public:
    CommentList();
    ~CommentList() override;
};

using CommentListPtr = std::shared_ptr<CommentList>;

} // namespace qiv::vesk::comment::view
