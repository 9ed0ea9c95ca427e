/*
 * Draws numbers from a replaceable process-wide function, by default a Mersenne Twister seeded
 * once from the system's random device.
 */
#include "rt/system/Random.h"

#include <random>

namespace rt {

namespace {

double defaultRandom()
{
    static std::mt19937_64 engine{std::random_device{}()};
    static std::uniform_real_distribution<double> uniform(0.0, 1.0);
    return uniform(engine);
}

Random::Generator& generator()
{
    static Random::Generator current = &defaultRandom;
    return current;
}

} // namespace

double Random::random()
{
    return generator()();
}

void Random::setGenerator(Generator replacement)
{
    // Calling an empty std::function throws, so an empty replacement becomes the default.
    generator() = replacement ? std::move(replacement) : Generator(&defaultRandom);
}

} // namespace rt
