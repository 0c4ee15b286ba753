/*
 * Makes broken versions of one good file: first copies cut short at chosen lengths, then copies of
 * full length with a single byte altered. Every random choice is drawn from the caller's
 * generator, so the copies depend on its state as well as on the data.
 */
#include "Damage.h"

#include <algorithm>
#include <set>

namespace sweep {

std::uint64_t SeededRandom::next() {
    // splitmix64: small, fast and the same everywhere.
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30U)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27U)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31U);
}

// Draws from the limit up are thrown away, as they would favour small remainders. With bound 10
// the limit ends in 610 and the largest draw in 615, so those last six values are redrawn.
std::uint64_t SeededRandom::below(std::uint64_t bound) {
    // Rejection keeps every value equally likely.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
    std::uint64_t value = next();
    while (value >= limit) {
        value = next();
    }
    return value % bound;
}

std::vector<std::size_t> cutPoints(std::size_t size, int points) {
    if (size == 0) {
        return {0};
    }
    std::set<std::size_t> wanted{0, 1, size - 1};
    const std::size_t between = static_cast<std::size_t>(std::max(points - 3, 0));
    for (std::size_t k = 1; k <= between; ++k) {
        // Size 10 with 5 points adds 3 and 6, giving cuts 0, 1, 3, 6, 9; the set drops repeats in
        // small files.
        wanted.insert(size * k / (between + 1));
    }
    std::vector<std::size_t> cuts;
    // For a one-byte file the fixed cut at 1 would be the whole file, undamaged, so it is dropped.
    std::copy_if(wanted.begin(), wanted.end(), std::back_inserter(cuts), [size](std::size_t at) { return at < size; });
    return cuts;
}

std::vector<DamagedCopy> damagedCopies(const std::string& data, int points, int flips, SeededRandom& random) {
    std::vector<DamagedCopy> copies;
    for (const std::size_t at : cutPoints(data.size(), points)) {
        copies.push_back({"cut@" + std::to_string(at), data.substr(0, at)});
    }
    for (int i = 0; i < flips && !data.empty(); ++i) {
        const std::size_t at = random.below(data.size());
        std::string damaged = data;
        // The XOR mask is 1 to 255, never 0, so the chosen byte is sure to change.
        damaged[at] = static_cast<char>(static_cast<unsigned char>(damaged[at]) ^ (1 + random.below(255)));
        copies.push_back({"flip@" + std::to_string(at), std::move(damaged)});
    }
    return copies;
}

}  // namespace sweep
