#pragma once

namespace qiv::vesk::usercenter::view {

// The least height of a user-centre row for the application's density
// class: 192, 144, 96, 74 and 37 for 640, 480, 320, 240 and 120; 48 for
// any other (the app declares 160).
double densityRowHeight();

} // namespace qiv::vesk::usercenter::view
