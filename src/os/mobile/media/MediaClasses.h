#pragma once

namespace os::mobile::media {

// Registers the web view, its events and its page bridge.
void registerMediaClasses();

} // namespace os::mobile::media
