// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The seeded number source of the demo pictures. std::mt19937's sequence is fixed by the C++
// standard and the mapping onto ranges is our own (the standard distributions differ between
// libraries), so every build on every platform draws the same pictures.

#include <cstdint>
#include <random>

namespace vocab::demo {

class PictureRandom {
public:
    explicit PictureRandom(std::uint32_t seed)
        : m_engine(seed)
    {
    }

    // A number in [low, high).
    double between(double low, double high)
    {
        return low + (high - low) * (static_cast<double>(m_engine()) / 4294967296.0);
    }

    // A whole number in [0, count); 0 when COUNT is 0.
    int below(int count)
    {
        const std::uint64_t scaled = static_cast<std::uint64_t>(m_engine()) * static_cast<std::uint64_t>(count);
        return static_cast<int>(scaled >> 32);
    }

    // True with the given chance (0 to 1).
    bool chance(double probability) { return between(0.0, 1.0) < probability; }

private:
    std::mt19937 m_engine;
};

} // namespace vocab::demo
