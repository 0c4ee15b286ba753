#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace sweep {

// A reproducible stream of numbers: the same seed damages the same bytes on every machine.
class SeededRandom {
public:
    explicit SeededRandom(std::uint64_t seed) : state_(seed) {}
    // A number in [0, bound); bound > 0.
    std::uint64_t below(std::uint64_t bound);

private:
    std::uint64_t next();
    std::uint64_t state_;
};

// Where a file of `size` bytes is cut: empty, one byte, evenly between and one byte short.
std::vector<std::size_t> cutPoints(std::size_t size, int points);

struct DamagedCopy {
    std::string how;  // "cut@N" or "flip@N"
    std::string bytes;
};

// The file cut at every cut point, then `flips` copies with one byte each changed at random.
std::vector<DamagedCopy> damagedCopies(const std::string& data, int points, int flips, SeededRandom& random);

}  // namespace sweep
