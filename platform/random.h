#pragma once
// The runtime's pseudo-random generator, as an interface so that the trainer draws through the
// generator it is given: the program passes ClockRandom, tests can pass a fixed one.

#include <cstdint>

namespace platform {

class RandomGenerator {
  public:
    virtual ~RandomGenerator() = default;
    // Takes a new seed from the clock.
    virtual void Randomize() = 0;
    // An integer from 0 to n - 1, each equally likely; n is at least 1.
    virtual std::int32_t Random(std::int32_t n) = 0;
};

}  // namespace platform
