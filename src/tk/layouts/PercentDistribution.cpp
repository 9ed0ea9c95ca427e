/*
 * Splits room among percent entries by repeated sharing: each round either fixes one entry at its
 * limit and takes that off the room, or gives the open entries their shares and ends.
 */
#include "tk/layouts/PercentDistribution.h"

#include <algorithm>

namespace tk {

namespace {
// While sharing, an entry not yet fixed at a limit holds this size.
constexpr double OPEN = -1;
} // namespace

double PercentDistribution::distribute(std::span<Entry> entries, double space, double spaceToDistribute)
{
    double totalPercent = 0;
    for (Entry& e : entries) {
        e.size = e.percent > 0 ? OPEN : 0;
        totalPercent += std::max(0.0, e.percent);
    }
    const double room = std::max(0.0, spaceToDistribute);
    if (totalPercent <= 0)
        return room;
    // With a space of 200, two entries of 25 and 150 left to distribute, 100 is shared and 50 goes
    // back as unused.
    double available = std::min(room, std::max(0.0, space) * totalPercent / 100);
    const double unused = room - available;

    // Fix the first entry that breaks a limit, then share the rest again.
    for (std::size_t round = 0; round <= entries.size(); ++round) {
        double percent = 0;
        for (const Entry& e : entries)
            if (e.size == OPEN)
                percent += e.percent;
        if (percent <= 0)
            break;
        const double unit = std::max(0.0, available) / percent;
        Entry* broken = nullptr;
        for (Entry& e : entries) {
            if (e.size != OPEN)
                continue;
            const double share = e.percent * unit;
            // Only one entry is fixed per round, as fixing it changes the unit for the rest. With
            // 100 to share between two entries of 50, the first with a max of 20, the first gets
            // 20 and the second 80.
            if (share < e.min || share > e.max) {
                broken = &e;
                e.size = share < e.min ? e.min : e.max;
                break;
            }
        }
        if (broken) {
            available -= broken->size;
            continue;
        }
        for (Entry& e : entries)
            if (e.size == OPEN)
                e.size = e.percent * unit;
        available = 0;
        break;
    }
    return unused + std::max(0.0, available);
}

} // namespace tk
