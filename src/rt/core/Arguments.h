#pragma once

#include "rt/core/Value.h"

#include <QString>

namespace rt {

// Helpers for factories and methods called by name, whose callers may pass
// fewer arguments than the operation declares.

// The argument at `index`, or `fallback` when the caller passed fewer.
inline Value argumentOr(const ValueList& args, std::size_t index, const Value& fallback = Value())
{
    return index < args.size() ? args[index] : fallback;
}

// The argument at `index` as text; a null text when it is absent, null or undefined.
inline QString textArgument(const ValueList& args, std::size_t index)
{
    return index < args.size() && !args[index].isNullish() ? args[index].toString() : QString();
}

} // namespace rt
