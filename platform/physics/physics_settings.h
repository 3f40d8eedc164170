#pragma once

namespace Engine {

// Which solver steps the world: the game's own jelly solver, or Box2D beside it so that both
// can be compared in one run. Fixed when the world is made (SetSettings keeps the world's).
enum class PhysicsBackend { Jelly, Box2D };

// How the physics world steps. The defaults suit the game's crowd of small circles whose
// velocities are set every frame: contacts only have to keep the balls apart, not stack them
// perfectly, so fewer solver iterations than the usual 8/3 are enough. With 4 velocity iterations
// the balls of a settled pile overlap by 5.1 thousandths of a unit on average (6 give 4.1; a
// ball's radius is 0.5), and a crowded frame costs about a sixth less than with 6
// (bench/physics_bench and bench/frame_bench).
struct PhysicsSettings {
    // The game's own solver: its piles and crowds overlap less than Box2D's, and it is faster.
    PhysicsBackend backend = PhysicsBackend::Jelly;
    int velocityIterations = 4;
    int positionIterations = 2;
    // The jelly solver's iterations: its sweeps cost a fraction of Box2D's. With 7 and 3 its
    // piles of 950 to 20,000 jellies and the game's crowds overlap less than Box2D's with 4 and
    // 2, the tallest pile (a hundred rows) by an eighth on average and by half at worst; with 6
    // it only just matches Box2D there (bench/physics_bench,
    // tests/platform/physics/jelly_solver_test.cpp).
    int jellyVelocityIterations = 7;
    int jellyPositionIterations = 3;
    // A longer frame (a hitch, a stop in the debugger) is simulated as this long, so the crowd
    // never jumps through walls after a pause.
    float maxDeltaTime = 0.1f;
    // A frame longer than this is split into equal sub-steps; normal frames take one step.
    float maxSubstep = 1.f / 30.f;
    // A crowd of up to fineStepBodyLimit bodies is stepped at most this long at a time, so a
    // 60 Hz frame takes two steps: the contacts get a second pass at jellies that a drag or a
    // merge squeezes together, which halves the overlap while the crowd is small enough for it
    // to cost little (bench/frame_bench). A bigger crowd keeps one step a frame.
    float fineSubstep = 1.f / 100.f;
    int fineStepBodyLimit = 2000;
    // Surface of every collider that does not set its own (Collider::SetFriction): walls are
    // nearly slick, so a jelly pressed against one slides down rather than climbing it; a
    // collider with more grip meets a wall with the geometric mean of both. No bounce.
    float friction = 0.05f;
    float restitution = 0.f;
    // Bodies that rest long enough stop being simulated until something touches them.
    bool allowSleep = true;
    // Sweeps moving bodies against walls and other static colliders so that nothing passes
    // through them in one step. Off by default: in a pile resting on the floor Box2D finds
    // impact events every step and rescans every contact for each, which costs more than the
    // rest of the step from a few thousand bodies on. Without it a ball is stopped as long as it
    // moves less than its radius plus half the wall's thickness per step (0.5 + 0.5 units at 60
    // steps a second is 60 units/s, far above a jelly's speed limit); keep walls thick.
    bool continuous = false;
};

}  // namespace Engine
