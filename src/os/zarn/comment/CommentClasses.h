#pragma once

namespace os::zarn::comment {

void registerCommentClasses();

} // namespace os::zarn::comment
