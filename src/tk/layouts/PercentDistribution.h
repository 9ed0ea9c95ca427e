#pragma once

#include <span>

namespace tk {

// Shares space among entries that ask for a percentage of it, each kept
// within its minimum and maximum. Percentages are of the whole space but
// together take no more than what is left; above 100 in total they act as
// weights. An entry pushed to its minimum or maximum is fixed there and the
// others share the rest again.
class PercentDistribution {
public:
    struct Entry {
        double percent = 0;
        double min = 0;
        double max = 0;
        // The share given (the result).
        double size = 0;
    };

    PercentDistribution() = delete;

    // `space`: the whole room; `spaceToDistribute`: what the fixed entries
    // leave of it. Answers what is left over.
    static double distribute(std::span<Entry> entries, double space, double spaceToDistribute);
};

} // namespace tk
