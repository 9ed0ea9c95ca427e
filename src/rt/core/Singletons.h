#pragma once

#include <functional>

namespace rt {

// The framework's process-wide singletons live until the program ends, but
// every test case wants fresh ones. A singleton tells this registry how to
// forget itself at the moment it is made; a test fixture then calls
// resetAll(), and the next getInstance() makes a new one. The program itself
// never resets anything.
class Singletons {
public:
    Singletons() = delete;

    using Reset = std::function<void()>;

    // Called by a singleton when it is made; `reset` drops the instance.
    static void onCreated(Reset reset);
    // Forgets every singleton made since the last call, newest first, so that
    // a singleton that uses an older one goes before it.
    static void resetAll();
};

} // namespace rt
