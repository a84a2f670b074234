#pragma once
// The program's random generator: xoshiro256** reseeded from the nanosecond clock. The trainer
// reseeds before every question, often many times within one clock tick (a held-down Esc), so
// each reseed mixes the clock reading and a reseed counter into the state the generator has
// reached, and never starts over from an earlier seed.

#include <array>
#include <cstdint>

#include "platform/random.h"

namespace platform {

class ClockRandom final : public RandomGenerator {
  public:
    // Seeded from the clock, as after Randomize.
    ClockRandom();

    void Randomize() override;
    // Exactly uniform: draws that would favour the low values are rejected and drawn again.
    std::int32_t Random(std::int32_t n) override;

  private:
    std::uint64_t Next();

    std::array<std::uint64_t, 4> state_{};
    std::uint64_t reseeds_ = 0;
};

}  // namespace platform
