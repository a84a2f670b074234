#pragma once
// The generator every test hands to the trainer: it draws the values it is given, in turn, and
// keeps a trace of the calls, so that a test can pick the question row and see each reseed and
// range. A long run feeds it from a seeded engine of its own, so that a seed replays the run.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

#include "platform/random.h"

class ScriptedRandom final : public platform::RandomGenerator {
  public:
    void Queue(std::int32_t value) { queued_.push_back(value); }
    // How many queued values are left to draw.
    std::size_t Queued() const { return queued_.size(); }

    // "R" for a reseed, "D<n> " for a draw with the range n.
    const std::string& Trace() const { return trace_; }
    int Reseeds() const { return static_cast<int>(std::count(trace_.begin(), trace_.end(), 'R')); }

    void Randomize() override { trace_ += "R"; }
    // The next queued value, 0 once they are used up.
    std::int32_t Random(std::int32_t n) override {
        trace_ += "D" + std::to_string(n) + " ";
        if (queued_.empty())
            return 0;
        const std::int32_t value = queued_.front();
        queued_.pop_front();
        return value;
    }

  private:
    std::deque<std::int32_t> queued_;
    std::string trace_;
};
