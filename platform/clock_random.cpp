#include "platform/clock_random.h"

#include <bit>
#include <chrono>

namespace platform {

namespace {

constexpr std::uint64_t kGolden = 0x9E3779B97F4A7C15;

// The finaliser of splitmix64: a bijection that spreads every input bit over the output.
std::uint64_t Mix64(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
    return z ^ (z >> 31);
}

std::uint64_t ClockNanoseconds() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

}  // namespace

ClockRandom::ClockRandom() {
    Randomize();
}

void ClockRandom::Randomize() {
    // The pair (clock, counter) never repeats, and it is folded into the state reached so far
    // rather than replacing it, so two reseeds in the same tick still lead to unrelated draws.
    std::uint64_t seed = Mix64(ClockNanoseconds() ^ Mix64(++reseeds_));
    for (std::uint64_t& word : state_) {
        seed += kGolden;
        word ^= Mix64(seed);
    }
    if (state_ == std::array<std::uint64_t, 4>{})
        state_[0] = kGolden;  // xoshiro's one dead state
}

std::uint64_t ClockRandom::Next() {
    const std::uint64_t result = std::rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = std::rotl(state_[3], 45);
    return result;
}

std::int32_t ClockRandom::Random(std::int32_t n) {
    if (n <= 1)
        return 0;
    const auto range = static_cast<std::uint64_t>(n);
    // 2^64 mod n: the values below it would make the first residues more likely.
    const std::uint64_t threshold = (0 - range) % range;
    std::uint64_t x = Next();
    while (x < threshold)
        x = Next();
    return static_cast<std::int32_t>(x % range);
}

}  // namespace platform
