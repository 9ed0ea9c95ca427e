#pragma once

namespace os::zarn::person::vo {

// The records and the class aliases the server sends them under.
void registerVoClasses();

} // namespace os::zarn::person::vo
