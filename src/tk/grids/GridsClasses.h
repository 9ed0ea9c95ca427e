#pragma once

namespace tk {

void registerGridsClasses();

} // namespace tk
