#include "platform/physics/jelly/jelly_solver.h"

#include <algorithm>
#include <cmath>

#include "platform/jobs/parallel_for.h"

namespace Engine::detail::jelly {
namespace {

// Columns per strip: one would do (a contact reaches one column right); two give each task
// more work for its scheduling cost.
constexpr int kStripColumns = 2;
// The position pass, in the game's units: overlaps up to the slop are left alone (so resting
// contacts do not jitter), deeper ones are pushed out by a fifth per pass, at most a tenth of a
// unit at a time.
constexpr float kSlop = 0.0025f;
constexpr float kCorrection = 0.2f;
constexpr float kMaxCorrection = 0.1f;
// No body moves further than this in one step, whatever its velocity.
constexpr float kMaxTranslation = 1.f;
// Slower impacts do not bounce.
constexpr float kBounceSpeed = 0.5f;
constexpr size_t kBodyGrain = 2048;
constexpr uint32_t kParallelBodies = 3000;
constexpr size_t kFewFastBodies = 32;

float Clamp(float v, float lo, float hi) {
    return std::min(std::max(v, lo), hi);
}

// Bodies do not turn, so a contact's normal and tangent rows are independent (the effective
// mass is the same scalar along both): both impulses come from one reading of the relative
// velocity, which halves the chain of dependent arithmetic from one contact to the next.
template <bool Wall>
inline void SolveVelocity(Contact& c, float* vx, float* vy, const float* inv) {
    const uint32_t a = c.a, b = c.b;
    const float ia = inv[a];
    const float ib = Wall ? 0.f : inv[b];
    const float dvx = (Wall ? 0.f : vx[b]) - vx[a];
    const float dvy = (Wall ? 0.f : vy[b]) - vy[a];
    const float normal =
        std::max(c.normalImpulse - c.mass * (dvx * c.nx + dvy * c.ny - c.target), 0.f);
    const float limit = c.friction * normal;
    const float tangent =
        Clamp(c.tangentImpulse - c.mass * (dvy * c.nx - dvx * c.ny), -limit, limit);
    const float pn = normal - c.normalImpulse, pt = tangent - c.tangentImpulse;
    c.normalImpulse = normal;
    c.tangentImpulse = tangent;
    // Along n and t = (-ny, nx).
    const float px = pn * c.nx - pt * c.ny;
    const float py = pn * c.ny + pt * c.nx;
    vx[a] -= ia * px;
    vy[a] -= ia * py;
    if (!Wall) {
        vx[b] += ib * px;
        vy[b] += ib * py;
    }
}

template <bool Wall>
inline void WarmStart(const Contact& c, float* vx, float* vy, const float* inv) {
    const float px = c.normalImpulse * c.nx - c.tangentImpulse * c.ny;
    const float py = c.normalImpulse * c.ny + c.tangentImpulse * c.nx;
    vx[c.a] -= inv[c.a] * px;
    vy[c.a] -= inv[c.a] * py;
    if (!Wall) {
        vx[c.b] += inv[c.b] * px;
        vy[c.b] += inv[c.b] * py;
    }
}

// The separation now, from how far both bodies moved since the contact was found along its
// normal, and a push apart of the part beyond the slop.
template <bool Wall>
inline void SolvePosition(const Contact& c, float* x, float* y, const float* x0, const float* y0,
                          const float* inv) {
    const uint32_t a = c.a, b = c.b;
    const float dx = (Wall ? 0.f : x[b] - x0[b]) - (x[a] - x0[a]);
    const float dy = (Wall ? 0.f : y[b] - y0[b]) - (y[a] - y0[a]);
    const float separation = c.separation + dx * c.nx + dy * c.ny;
    const float push = Clamp(kCorrection * (separation + kSlop), -kMaxCorrection, 0.f);
    if (push >= 0.f) return;
    const float impulse = -push * c.mass;
    x[a] -= inv[a] * impulse * c.nx;
    y[a] -= inv[a] * impulse * c.ny;
    if (!Wall) {
        x[b] += inv[b] * impulse * c.nx;
        y[b] += inv[b] * impulse * c.ny;
    }
}

// Two circles of the grid: the separation measured anew from where they are now, along the line
// between their centres.
inline void SolveCirclePosition(const Contact& c, float* x, float* y, const float* radius,
                                const float* inv) {
    const uint32_t a = c.a, b = c.b;
    const float dx = x[b] - x[a], dy = y[b] - y[a];
    const float d2 = dx * dx + dy * dy;
    const float touching = radius[a] + radius[b];
    if (d2 >= (touching - kSlop) * (touching - kSlop)) return;
    const float d = std::sqrt(d2);
    const float nx = d > 1e-6f ? dx / d : c.nx, ny = d > 1e-6f ? dy / d : c.ny;
    const float push = Clamp(kCorrection * (d - touching + kSlop), -kMaxCorrection, 0.f);
    const float impulse = -push * c.mass;
    x[a] -= inv[a] * impulse * nx;
    y[a] -= inv[a] * impulse * ny;
    x[b] += inv[b] * impulse * nx;
    y[b] += inv[b] * impulse * ny;
}

// Position passes alternate in direction: a push that one pass carries from contact to contact
// in its order is carried back by the next, which keeps the deepest overlaps of a squeezed crowd
// small. Velocity passes all run bottom-up: alternating them lets a tall pile sink deeper.
template <class Solve>
void Sweep(std::vector<Contact>& contacts, bool forward, Solve&& solve) {
    if (forward)
        for (Contact& c : contacts) solve(c);
    else
        for (auto it = contacts.rbegin(); it != contacts.rend(); ++it) solve(*it);
}

}  // namespace

size_t Solver::contactCount() const {
    size_t n = serial_.size();
    for (const Strip& s : strips_) n += s.pairs.size() + s.walls.size();
    return n;
}

int Solver::Column(float x) const {
    const float c = (x - minX_) * invCell_;
    if (!(c >= 0.f)) return 0;  // NaN too
    return c >= static_cast<float>(columns_ - 1) ? columns_ - 1 : static_cast<int>(c);
}

int Solver::Row(float y) const {
    const float r = (y - minY_) * invCell_;
    if (!(r >= 0.f)) return 0;
    return r >= static_cast<float>(rows_ - 1) ? rows_ - 1 : static_cast<int>(r);
}

template <class Body>
void Solver::ForStrips(size_t count, Body&& body) const {
    if (parallel_)
        Jobs::ParallelFor(0, count, 1, body);
    else
        for (size_t i = 0; i < count; ++i) body(i);
}

template <class PerStrip, class Serial>
void Solver::Phases(bool forward, PerStrip&& perStrip, Serial&& serial) {
    const size_t n = strips_.size();
    auto even = [&] { ForStrips((n + 1) / 2, [&](size_t i) { perStrip(strips_[2 * i]); }); };
    auto odd = [&] { ForStrips(n / 2, [&](size_t i) { perStrip(strips_[2 * i + 1]); }); };
    if (forward) {
        even();
        odd();
        serial();
    } else {
        serial();
        odd();
        even();
    }
}

// Simple bodies are single circles centred on their body, slow enough for the grid's margin.
// The margin covers twice the fastest of them in a step, from a tenth of the largest radius up
// to half of it while only a few bodies are faster (a wider margin means more contacts for
// everyone), up to all of it when many are (a falling crowd: off the grid, fast bodies are
// paired with each other one by one). At 60 steps a second a jelly of radius 0.5 stays on the
// grid up to 15 units/s, the game's fastest.
void Solver::Classify(const World& world, float h) {
    simple_.clear();
    complex_.clear();
    maxRadius_ = 0.f;
    float fastest = 0.f;
    const size_t n = world.BodyCount();
    for (size_t i = 0; i < n; ++i) {
        if (world.kinematic[i]) continue;
        const float speed = std::sqrt(world.vx[i] * world.vx[i] + world.vy[i] * world.vy[i]);
        if (std::isfinite(speed)) fastest = std::max(fastest, speed);
        const auto& shapes = world.shapesOf[i];
        if (shapes.size() == 1) {
            const BodyShape& s = world.shapes[shapes[0]];
            if (!s.geometry.box && s.offset == Vector2{})
                maxRadius_ = std::max(maxRadius_, s.geometry.radius);
        }
    }
    size_t fast = 0;
    for (size_t i = 0; i < n; ++i)
        if (!world.kinematic[i] &&
            2.f * h * std::sqrt(world.vx[i] * world.vx[i] + world.vy[i] * world.vy[i]) >
                0.5f * maxRadius_)
            ++fast;
    const float widest = fast > kFewFastBodies ? maxRadius_ : 0.5f * maxRadius_;
    margin_ = maxRadius_ > 0.f ? Clamp(2.f * fastest * h, 0.1f * maxRadius_, widest) : 0.05f;
    for (size_t i = 0; i < n; ++i) {
        if (world.kinematic[i]) continue;
        const auto& shapes = world.shapesOf[i];
        const float speed = std::sqrt(world.vx[i] * world.vx[i] + world.vy[i] * world.vy[i]);
        bool simple = shapes.size() == 1 && std::isfinite(world.px[i]) &&
                      std::isfinite(world.py[i]) && 2.f * speed * h <= margin_;
        if (simple) {
            const BodyShape& s = world.shapes[shapes[0]];
            simple = !s.geometry.box && s.offset == Vector2{};
        }
        (simple ? simple_ : complex_).push_back(static_cast<uint32_t>(i));
    }
}

void Solver::Sort(const World& world) {
    const size_t n = simple_.size();
    cellOf_.resize(n);
    if (n == 0) {
        columns_ = rows_ = 0;
        cellStart_.assign(1, 0);
        return;
    }
    float lx = world.px[simple_[0]], ux = lx, ly = world.py[simple_[0]], uy = ly;
    for (uint32_t slot : simple_) {
        lx = std::min(lx, world.px[slot]);
        ux = std::max(ux, world.px[slot]);
        ly = std::min(ly, world.py[slot]);
        uy = std::max(uy, world.py[slot]);
    }
    minX_ = lx;
    minY_ = ly;
    cell_ = 2.f * maxRadius_ + margin_;
    // A scattered crowd would need a huge grid: coarser cells keep it near the body count.
    const double cellLimit = 4.0 * static_cast<double>(n) + 256.0;
    for (;;) {
        invCell_ = 1.f / cell_;
        const double cols = std::floor((ux - lx) * invCell_) + 1.0;
        const double rows = std::floor((uy - ly) * invCell_) + 1.0;
        if (cols * rows <= cellLimit) {
            columns_ = static_cast<int>(cols);
            rows_ = static_cast<int>(rows);
            break;
        }
        cell_ *= 1.5f;
    }
    const size_t cells = static_cast<size_t>(columns_) * static_cast<size_t>(rows_);
    cellStart_.assign(cells + 1, 0);
    for (size_t k = 0; k < n; ++k) {
        const uint32_t slot = simple_[k];
        const uint32_t cell =
            static_cast<uint32_t>(Column(world.px[slot]) * rows_ + Row(world.py[slot]));
        cellOf_[k] = cell;
        ++cellStart_[cell + 1];
    }
    for (size_t c = 0; c < cells; ++c) cellStart_[c + 1] += cellStart_[c];
}

void Solver::Gather(const World& world) {
    const size_t n = simple_.size();
    simpleCount_ = static_cast<uint32_t>(n);
    const size_t total = n + complex_.size();
    for (auto* v : {&x_, &y_, &vx_, &vy_, &inv_, &x0_, &y0_, &radius_, &friction_})
        v->resize(total);
    layer_.resize(total);
    collides_.resize(total);
    body_.resize(total);
    uid_.resize(total);
    cell_ids_.resize(total);
    // Counting sort: bodies of a cell keep their slot order.
    std::vector<uint32_t>& next = cellOf_;  // reused as each body's place
    {
        std::vector<uint32_t> fill(cellStart_.begin(), cellStart_.end() - 1);
        for (size_t k = 0; k < n; ++k) {
            const uint32_t cell = next[k];
            const uint32_t at = fill[cell]++;
            body_[at] = simple_[k];
            cell_ids_[at] = cell;
        }
    }
    for (size_t k = 0; k < complex_.size(); ++k) {
        body_[n + k] = complex_[k];
        cell_ids_[n + k] = 0;
    }
    Jobs::ParallelFor(0, total, kBodyGrain, [&](size_t from, size_t to) {
        for (size_t i = from; i < to; ++i) {
            const uint32_t slot = body_[i];
            x_[i] = x0_[i] = world.px[slot];
            y_[i] = y0_[i] = world.py[slot];
            vx_[i] = world.vx[slot];
            vy_[i] = world.vy[slot];
            inv_[i] = world.invMass[slot];
            const auto& shapes = world.shapesOf[slot];
            if (i < n) {
                const BodyShape& s = world.shapes[shapes[0]];
                radius_[i] = s.geometry.radius;
                friction_[i] = s.friction;
                layer_[i] = s.layer;
                uid_[i] = s.uid;
            } else {
                radius_[i] = 0.f;
                friction_[i] = 0.f;
                layer_[i] = 0;
                uid_[i] = 0;
            }
        }
    });
}

Contact Solver::Make(const World& world, uint32_t a, uint32_t b, Vector2 normal, float separation,
                     float friction, uint32_t uidA, uint32_t uidB) const {
    Contact c;
    c.a = a;
    c.b = b;
    c.nx = normal.x;
    c.ny = normal.y;
    c.separation = separation;
    const float inverse = inv_[a] + (b == kNoBody ? 0.f : inv_[b]);
    c.mass = inverse > 0.f ? 1.f / inverse : 0.f;
    c.friction = friction;
    if (separation > 0.f) {
        c.target = -separation * invH_;
    } else {
        const float vn = ((b == kNoBody ? 0.f : vx_[b]) - vx_[a]) * c.nx +
                         ((b == kNoBody ? 0.f : vy_[b]) - vy_[a]) * c.ny;
        c.target = restitution_ > 0.f && vn < -kBounceSpeed ? -restitution_ * vn : 0.f;
    }
    c.normalImpulse = 0.f;
    c.tangentImpulse = 0.f;
    c.uidA = uidA;
    c.uidB = uidB;
    // Last step's impulse is kept with the pair's first body. Which of the two comes first
    // follows the grid's order, which a body crossing a cell edge changes: then it is kept with
    // the other one, under the swapped names. Swapping the bodies turns the normal and the
    // tangent round together, so both impulses keep their values.
    auto find = [&](uint32_t slot, uint32_t first, uint32_t second) {
        const WarmImpulse* warm = &world.warm[static_cast<size_t>(slot) * kWarmSlots];
        for (uint32_t k = 0, count = world.warmCount[slot]; k < count; ++k)
            if (warm[k].uidA == first && warm[k].uidB == second) {
                c.normalImpulse = warm[k].normal;
                c.tangentImpulse = warm[k].tangent;
                return true;
            }
        return false;
    };
    if (!find(body_[a], uidA, uidB) && b != kNoBody) find(body_[b], uidB, uidA);
    return c;
}

void Solver::AddPair(const World& world, std::vector<Contact>& out, uint32_t i, uint32_t j) const {
    const float dx = x_[j] - x_[i], dy = y_[j] - y_[i];
    const float touching = radius_[i] + radius_[j];
    const float reach = touching + margin_;
    const float d2 = dx * dx + dy * dy;
    if (d2 >= reach * reach) return;
    if (((collides_[i] >> layer_[j]) & 1u) == 0) return;
    const float d = std::sqrt(d2);
    const Vector2 n = d > 1e-6f ? Vector2{dx / d, dy / d} : Vector2{1.f, 0.f};
    out.push_back(Make(world, i, j, n, d - touching, std::sqrt(friction_[i] * friction_[j]),
                       uid_[i], uid_[j]));
}

void Solver::FindStripContacts(const World& world, Strip& strip) {
    strip.pairs.clear();
    strip.walls.clear();
    const uint32_t* start = cellStart_.data();
    for (uint32_t i = strip.begin; i < strip.end; ++i) {
        const uint32_t cell = cell_ids_[i];
        const int cx = static_cast<int>(cell) / rows_;
        const int cy = static_cast<int>(cell) % rows_;
        // Its own cell (bodies after it) and the one above, then three cells of the next column.
        const uint32_t sameEnd = start[cx * rows_ + std::min(cy + 2, rows_)];
        for (uint32_t j = i + 1; j < sameEnd; ++j) AddPair(world, strip.pairs, i, j);
        if (cx + 1 < columns_) {
            const int base = (cx + 1) * rows_;
            const uint32_t from = start[base + std::max(cy - 1, 0)];
            const uint32_t to = start[base + std::min(cy + 2, rows_)];
            for (uint32_t j = from; j < to; ++j) AddPair(world, strip.pairs, i, j);
        }
    }
    for (size_t k = 0; k < statics_.size(); ++k) {
        const StaticBounds& s = statics_[k];
        const int c0 = std::max(Column(s.lower.x), strip.firstColumn);
        const int c1 = std::min(Column(s.upper.x), strip.endColumn - 1);
        if (c0 > c1 || s.upper.x < minX_) continue;
        const int r0 = Row(s.lower.y), r1 = Row(s.upper.y);
        if (s.upper.y < minY_) continue;
        const StaticShape& shape = world.statics[k];
        for (int c = c0; c <= c1; ++c) {
            const uint32_t from = start[c * rows_ + r0];
            const uint32_t to = start[c * rows_ + r1 + 1];
            for (uint32_t j = from; j < to; ++j) {
                if (((collides_[j] >> s.layer) & 1u) == 0) continue;
                const Vector2 centre{x_[j], y_[j]};
                const Proximity p =
                    shape.geometry.box
                        ? CircleBox(centre, radius_[j], shape.geometry, s.placed.centre)
                        : CircleCircle(centre, radius_[j], s.placed.centre, shape.geometry.radius);
                if (p.separation >= margin_) continue;
                strip.walls.push_back(Make(world, j, kNoBody, p.normal, p.separation,
                                           std::sqrt(friction_[j] * shape.friction), uid_[j],
                                           shape.uid));
            }
        }
    }
}

// Contacts of the bodies off the grid: with the grid's bodies, with each other and with the
// static shapes.
void Solver::FindSerialContacts(const World& world, const CollisionMatrix& matrix) {
    serial_.clear();
    const uint32_t total = static_cast<uint32_t>(body_.size());
    for (uint32_t a = simpleCount_; a < total; ++a) {
        const uint32_t slotA = body_[a];
        const float travelA = std::sqrt(vx_[a] * vx_[a] + vy_[a] * vy_[a]) * h_;
        for (uint32_t shapeA : world.shapesOf[slotA]) {
            const BodyShape& sa = world.shapes[shapeA];
            const PlacedShape pa{&sa.geometry, Vector2{x_[a], y_[a]} + sa.offset};
            Vector2 lower, upper;
            Bounds(pa, lower, upper);
            const float pairMargin = margin_ + 2.f * travelA;
            if (columns_ > 0) {
                const float grow = maxRadius_ + pairMargin;
                const int c0 = Column(lower.x - grow), c1 = Column(upper.x + grow);
                const int r0 = Row(lower.y - grow), r1 = Row(upper.y + grow);
                for (int c = c0; c <= c1; ++c)
                    for (uint32_t j = cellStart_[c * rows_ + r0];
                         j < cellStart_[c * rows_ + r1 + 1]; ++j) {
                        if (!matrix.Collides(sa.layer, layer_[j])) continue;
                        ShapeGeometry circle;
                        circle.radius = radius_[j];
                        const Proximity q = Between(pa, {&circle, {x_[j], y_[j]}});
                        if (q.separation >= pairMargin) continue;
                        serial_.push_back(Make(world, a, j, q.normal, q.separation,
                                               std::sqrt(sa.friction * friction_[j]), sa.uid,
                                               uid_[j]));
                    }
            }
            for (uint32_t b = a + 1; b < total; ++b) {
                const uint32_t slotB = body_[b];
                const float travelB = std::sqrt(vx_[b] * vx_[b] + vy_[b] * vy_[b]) * h_;
                for (uint32_t shapeB : world.shapesOf[slotB]) {
                    const BodyShape& sb = world.shapes[shapeB];
                    if (!matrix.Collides(sa.layer, sb.layer)) continue;
                    const PlacedShape pb{&sb.geometry, Vector2{x_[b], y_[b]} + sb.offset};
                    const Proximity q = Between(pa, pb);
                    if (q.separation >= margin_ + 2.f * (travelA + travelB)) continue;
                    serial_.push_back(Make(world, a, b, q.normal, q.separation,
                                           std::sqrt(sa.friction * sb.friction), sa.uid, sb.uid));
                }
            }
            for (const StaticShape& st : world.statics) {
                if (!matrix.Collides(sa.layer, st.layer)) continue;
                const Proximity q = Between(pa, World::Placed(st));
                if (q.separation >= pairMargin) continue;
                serial_.push_back(Make(world, a, kNoBody, q.normal, q.separation,
                                       std::sqrt(sa.friction * st.friction), sa.uid, st.uid));
            }
        }
    }
}

void Solver::StoreWarm(World& world, Strip& strip) const {
    for (uint32_t i = strip.begin; i < strip.end; ++i) world.warmCount[body_[i]] = 0;
    auto store = [&](const std::vector<Contact>& contacts) {
        for (const Contact& c : contacts) {
            if (c.normalImpulse <= 0.f) continue;
            const uint32_t slot = body_[c.a];
            uint32_t& count = world.warmCount[slot];
            if (count == kWarmSlots) continue;
            world.warm[static_cast<size_t>(slot) * kWarmSlots + count++] = {
                c.uidA, c.uidB, c.normalImpulse, c.tangentImpulse};
        }
    };
    store(strip.pairs);
    store(strip.walls);
}

void Solver::StoreSerialWarm(World& world) const {
    for (uint32_t i = simpleCount_; i < body_.size(); ++i) world.warmCount[body_[i]] = 0;
    for (const Contact& c : serial_) {
        if (c.normalImpulse <= 0.f) continue;
        const uint32_t slot = body_[c.a];
        uint32_t& count = world.warmCount[slot];
        if (count == kWarmSlots) continue;
        world.warm[static_cast<size_t>(slot) * kWarmSlots + count++] = {
            c.uidA, c.uidB, c.normalImpulse, c.tangentImpulse};
    }
}

void Solver::Scatter(World& world) const {
    Jobs::ParallelFor(0, body_.size(), kBodyGrain, [&](size_t from, size_t to) {
        for (size_t i = from; i < to; ++i) {
            const uint32_t slot = body_[i];
            world.px[slot] = x_[i];
            world.py[slot] = y_[i];
            world.vx[slot] = vx_[i];
            world.vy[slot] = vy_[i];
        }
    });
}

void Solver::Step(World& world, const CollisionMatrix& matrix, float h,
                  const SolverSettings& settings) {
    h_ = h;
    invH_ = 1.f / h;
    restitution_ = settings.restitution;
    Classify(world, h);
    Sort(world);
    Gather(world);
    const size_t total = body_.size();
    for (size_t i = 0; i < total; ++i) collides_[i] = matrix.Row(layer_[i]).bits;

    // Strips of columns, and the static shapes grown by what can reach them in a step.
    const int stripCount = (columns_ + kStripColumns - 1) / kStripColumns;
    strips_.resize(static_cast<size_t>(stripCount));
    for (int s = 0; s < stripCount; ++s) {
        Strip& strip = strips_[static_cast<size_t>(s)];
        strip.firstColumn = s * kStripColumns;
        strip.endColumn = std::min(columns_, strip.firstColumn + kStripColumns);
        strip.begin = cellStart_[static_cast<size_t>(strip.firstColumn) * rows_];
        strip.end = cellStart_[static_cast<size_t>(strip.endColumn) * rows_];
    }
    statics_.clear();
    for (const StaticShape& s : world.statics) {
        StaticBounds b{World::Placed(s), {}, {}, 0u, s.layer};
        Bounds(b.placed, b.lower, b.upper);
        const float grow = maxRadius_ + margin_;
        b.lower = b.lower - Vector2{grow, grow};
        b.upper = b.upper + Vector2{grow, grow};
        statics_.push_back(b);
    }

    // A small world is solved on the calling thread: each sweep's work would not pay for
    // handing it out. The strips and their order are the same either way.
    parallel_ = simpleCount_ >= kParallelBodies && strips_.size() > 1;
    ForStrips(strips_.size(), [&](size_t s) { FindStripContacts(world, strips_[s]); });
    FindSerialContacts(world, matrix);

    float* vx = vx_.data();
    float* vy = vy_.data();
    float* x = x_.data();
    float* y = y_.data();
    const float* inv = inv_.data();
    const float* x0 = x0_.data();
    const float* y0 = y0_.data();
    const float* radius = radius_.data();

    Phases(
        true,
        [&](Strip& s) {
            for (const Contact& c : s.pairs) WarmStart<false>(c, vx, vy, inv);
            for (const Contact& c : s.walls) WarmStart<true>(c, vx, vy, inv);
        },
        [&] {
            for (const Contact& c : serial_)
                c.b == kNoBody ? WarmStart<true>(c, vx, vy, inv) : WarmStart<false>(c, vx, vy, inv);
        });
    // Walls and the floor have the last word in every sweep: after both parities, the contacts
    // with static shapes (each touching one body of its own strip) are solved once more, all
    // strips at once.
    auto lastWord = [&](auto&& solveWall) {
        ForStrips(strips_.size(), [&](size_t i) {
            for (Contact& c : strips_[i].walls) solveWall(c);
        });
    };
    auto velocity = [&](Contact& c) {
        c.b == kNoBody ? SolveVelocity<true>(c, vx, vy, inv) : SolveVelocity<false>(c, vx, vy, inv);
    };
    auto wallVelocity = [&](Contact& c) { SolveVelocity<true>(c, vx, vy, inv); };
    for (int it = 0; it < settings.velocityIterations; ++it) {
        Phases(
            true,
            [&](Strip& s) {
                for (Contact& c : s.pairs) SolveVelocity<false>(c, vx, vy, inv);
                for (Contact& c : s.walls) wallVelocity(c);
            },
            [&] { Sweep(serial_, true, velocity); });
        lastWord(wallVelocity);
    }

    Jobs::ParallelFor(0, total, kBodyGrain, [&](size_t from, size_t to) {
        for (size_t i = from; i < to; ++i) {
            const float tx = vx[i] * h, ty = vy[i] * h;
            const float t2 = tx * tx + ty * ty;
            if (t2 > kMaxTranslation * kMaxTranslation) {
                const float scale = kMaxTranslation / std::sqrt(t2);
                vx[i] *= scale;
                vy[i] *= scale;
            }
            x[i] += vx[i] * h;
            y[i] += vy[i] * h;
        }
    });

    auto position = [&](Contact& c) {
        c.b == kNoBody ? SolvePosition<true>(c, x, y, x0, y0, inv)
                       : SolvePosition<false>(c, x, y, x0, y0, inv);
    };
    auto wallPosition = [&](Contact& c) { SolvePosition<true>(c, x, y, x0, y0, inv); };
    for (int it = 0; it < settings.positionIterations; ++it) {
        const bool forward = it % 2 == 0;
        Phases(
            forward,
            [&](Strip& s) {
                Sweep(s.pairs, forward,
                      [&](Contact& c) { SolveCirclePosition(c, x, y, radius, inv); });
                for (Contact& c : s.walls) wallPosition(c);
            },
            [&] { Sweep(serial_, forward, position); });
        lastWord(wallPosition);
    }

    ForStrips(strips_.size(), [&](size_t s) { StoreWarm(world, strips_[s]); });
    StoreSerialWarm(world);
    Scatter(world);
}

}  // namespace Engine::detail::jelly
