#pragma once

namespace rt::remoting {

// Registers the messaging classes and the standard collection and proxy
// wrappers under the class aliases of the wire protocol, so that what a
// server sends decodes into them and what the client sends reads as them.
// Repeated calls change nothing.
void registerRemotingClasses();

} // namespace rt::remoting
