#include "rt/core/Singletons.h"

#include <vector>

namespace rt {

namespace {

std::vector<Singletons::Reset>& resets()
{
    static std::vector<Singletons::Reset> list;
    return list;
}

} // namespace

void Singletons::onCreated(Reset reset)
{
    resets().push_back(std::move(reset));
}

void Singletons::resetAll()
{
    // A reset may release objects that make or reset singletons themselves:
    // take the list first, and run until no new registration is left.
    while (!resets().empty()) {
        std::vector<Reset> pending;
        pending.swap(resets());
        for (auto it = pending.rbegin(); it != pending.rend(); ++it)
            (*it)();
    }
}

} // namespace rt
