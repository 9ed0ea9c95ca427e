/*
 * Declares the one call that registers the decorator classes.
 */
#pragma once

namespace os::ui::graphic::editor::decorators {

void registerDecoratorClasses();

} // namespace os::ui::graphic::editor::decorators
