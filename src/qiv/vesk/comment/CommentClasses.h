#pragma once

namespace qiv::vesk::comment {

void registerCommentClasses();

} // namespace qiv::vesk::comment
