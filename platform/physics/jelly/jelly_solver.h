#pragma once

// One step of the jelly solver: sequential impulses with warm starting, friction and a position
// pass that pushes overlapping shapes apart, over contacts found anew each step.
//
// Each step sorts the bodies into a uniform grid (their state copied into arrays in cell order),
// finds the contacts of each vertical strip of grid columns into flat arrays of the strip, and
// solves the strips over the job system: all even strips at once, then all odd ones. A contact
// belongs to the strip of its left body and reaches at most one strip further right, so strips
// of the same parity share no body, and the strips are cut from the grid alone: the result is
// the same bit for bit for any thread count. Contacts are speculative: a pair closer than the
// margin (which covers the step's fastest approach) is held apart before it touches, so nothing
// passes through anything within one step. The rare body the grid does not fit (a box, several
// shapes, a very fast one) is solved after the strips, on the calling thread.

#include <cstdint>
#include <vector>

#include "platform/physics/jelly/jelly_world.h"
#include "platform/physics/layers.h"

namespace Engine::detail::jelly {

struct SolverSettings {
    int velocityIterations = 4;
    int positionIterations = 2;
    float restitution = 0.f;
};

struct Contact {
    uint32_t a, b;  // sorted body indices; b is kNoBody against a static shape
    float nx, ny;   // from a to b
    float separation;
    float mass;
    float friction;
    float target;  // the normal velocity the contact allows (negative: may close the gap)
    float normalImpulse, tangentImpulse;
    uint32_t uidA, uidB;
};
inline constexpr uint32_t kNoBody = UINT32_MAX;

class Solver {
public:
    void Step(World& world, const CollisionMatrix& matrix, float h, const SolverSettings& settings);

    // The contacts of the last step, for benchmarks.
    size_t contactCount() const;

private:
    struct Strip {
        uint32_t begin = 0, end = 0;  // sorted bodies in the strip's columns
        int firstColumn = 0, endColumn = 0;
        std::vector<Contact> pairs, walls;
    };
    struct StaticBounds {
        PlacedShape placed;
        Vector2 lower, upper;  // grown by the largest radius and the margin
        uint32_t layerBit;
        int layer;
    };

    void Classify(const World& world, float h);
    void Sort(const World& world);
    void Gather(const World& world);
    void FindStripContacts(const World& world, Strip& strip);
    void FindSerialContacts(const World& world, const CollisionMatrix& matrix);
    void StoreWarm(World& world, Strip& strip) const;
    void StoreSerialWarm(World& world) const;
    void Scatter(World& world) const;

    void AddPair(const World& world, std::vector<Contact>& out, uint32_t i, uint32_t j) const;
    Contact Make(const World& world, uint32_t a, uint32_t b, Vector2 normal, float separation,
                 float friction, uint32_t uidA, uint32_t uidB) const;
    int Column(float x) const;
    int Row(float y) const;

    template <class Body>
    void ForStrips(size_t count, Body&& body) const;
    template <class PerStrip, class Serial>
    void Phases(bool forward, PerStrip&& perStrip, Serial&& serial);

    // The step's grid.
    float h_ = 0.f, invH_ = 0.f;
    float margin_ = 0.f, maxRadius_ = 0.f;
    float minX_ = 0.f, minY_ = 0.f, cell_ = 1.f, invCell_ = 1.f;
    int columns_ = 0, rows_ = 0;
    float restitution_ = 0.f;
    bool parallel_ = false;

    std::vector<uint32_t> simple_, complex_;  // body slots
    std::vector<uint32_t> cellOf_, cellStart_;

    // Body state in cell order: simple bodies first, then the complex ones.
    uint32_t simpleCount_ = 0;
    std::vector<float> x_, y_, vx_, vy_, inv_, x0_, y0_, radius_, friction_;
    std::vector<int32_t> layer_;
    std::vector<uint32_t> collides_;  // the layers each body's layer collides with
    std::vector<uint32_t> body_, uid_, cell_ids_;

    std::vector<Strip> strips_;
    std::vector<StaticBounds> statics_;
    std::vector<Contact> serial_;
};

}  // namespace Engine::detail::jelly
