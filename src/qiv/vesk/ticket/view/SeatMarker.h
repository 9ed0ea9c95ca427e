#pragma once

#include "tk/containers/Group.h"

namespace qiv::vesk::ticket::view {

// A seat's mark on the seat map: a filled square SIZE by SIZE whose x and y
// are its top-left corner.
class SeatMarker : public tk::Group {
    RT_OBJECT
public:
    static constexpr double SIZE = 6;
    static constexpr int COLOR = 0xE02020;

    SeatMarker();
    ~SeatMarker() override;
};

} // namespace qiv::vesk::ticket::view
