#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

namespace Engine {

// Every collider sits on one of 32 layers (0 to 31); the game names them with its own constants.
inline constexpr int kLayerCount = 32;

constexpr bool IsValidLayer(int layer) {
    return layer >= 0 && layer < kLayerCount;
}

// A set of layers, for queries. The default set holds every layer.
struct LayerMask {
    uint32_t bits = ~uint32_t{0};

    static constexpr LayerMask All() { return {}; }
    static constexpr LayerMask None() { return LayerMask{0}; }
    static constexpr LayerMask Of(std::initializer_list<int> layers) {
        LayerMask mask = None();
        for (int layer : layers)
            if (IsValidLayer(layer)) mask.bits |= uint32_t{1} << layer;
        return mask;
    }

    constexpr bool Contains(int layer) const {
        return IsValidLayer(layer) && ((bits >> layer) & 1u) != 0;
    }
    constexpr bool operator==(const LayerMask&) const = default;
};

// Which layers collide with which: a symmetric 32 x 32 table, everything colliding by default.
class CollisionMatrix {
public:
    constexpr CollisionMatrix() { rows_.fill(~uint32_t{0}); }

    constexpr bool Collides(int a, int b) const {
        return IsValidLayer(a) && IsValidLayer(b) && ((rows_[a] >> b) & 1u) != 0;
    }
    constexpr void Set(int a, int b, bool collide) {
        if (!IsValidLayer(a) || !IsValidLayer(b)) return;
        SetBit(a, b, collide);
        SetBit(b, a, collide);
    }
    // The layers that layer a collides with.
    constexpr LayerMask Row(int a) const {
        return IsValidLayer(a) ? LayerMask{rows_[a]} : LayerMask::None();
    }

private:
    constexpr void SetBit(int row, int column, bool on) {
        uint32_t bit = uint32_t{1} << column;
        rows_[row] = on ? (rows_[row] | bit) : (rows_[row] & ~bit);
    }
    std::array<uint32_t, kLayerCount> rows_{};
};

}  // namespace Engine
