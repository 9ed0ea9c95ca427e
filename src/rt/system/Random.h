#pragma once

#include <functional>

namespace rt {

// Uniform random numbers in [0, 1), the platform's random(), from one
// process-wide generator. Tests put in their own generator to pin the
// sequence; framework code derives its random texts and cache-busting
// numbers from random().
class Random {
public:
    using Generator = std::function<double()>;

    static double random();
    // Replaces the generator; an empty one puts the default back.
    static void setGenerator(Generator generator);
};

} // namespace rt
