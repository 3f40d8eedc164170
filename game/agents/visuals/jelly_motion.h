#pragma once

#include "game/agents/visuals/jelly_spring.h"
#include "platform/engine/math.h"

// How a jelly's picture moves on top of its body: it stretches along its motion, splats and
// wobbles when it lands, springs up when picked and wobbles when let go or merged. Pure values
// and functions: the physics body never sees any of it.
namespace Game::Visuals {

// The picture's turn and its scale along its own x and y axes, relative to its resting size.
struct JellyPose {
    float angleDegrees = 0.f;
    Engine::Vector2 scale{1.f, 1.f};

    bool IsRest() const { return angleDegrees == 0.f && scale.x == 1.f && scale.y == 1.f; }
};

struct SquashTuning {
    float restSpeed = 1.2f;   // slower than this (units/s) the jelly stays round
    float fullSpeed = 12.f;   // from this speed on it is stretched the most
    float maxStretch = 1.2f;  // longest axis at most this, the other 1 / this
};

// Stretched along the velocity and thinned across it so that its area stays the same. The drawn
// picture can only turn, not shear, so the stretch turns the picture with it; a slow jelly leans
// less than its motion (the lean grows with the stretch) and the lean never passes 45 degrees
// (a sideways stretch is a turned upright squash), so the face stays upright at rest.
JellyPose SquashFromVelocity(Engine::Vector2 velocity, const SquashTuning& tuning);

struct JellyVisualTuning {
    SquashTuning squash;
    float velocitySmoothing = 0.05f;      // seconds; keeps a crowd's jostle from flickering
    SpringTuning wobble{5.5f, 0.18f};     // about two swings, mostly gone after 0.4 s
    SpringTuning pop{4.5f, 0.38f};        // uniform scale: pick-up and merge punch
    float maxWobble = 0.3f;               // squash of the wobble, as a share of the size
    float maxPop = 0.5f;                  // largest uniform growth
    float landingSpeed = 2.5f;            // a fall at least this fast (units/s) can land
    float landingStopShare = 0.55f;       // ... when it loses this share of its speed in a frame
    float landingWobblePerSpeed = 0.02f;  // wobble per unit/s of the stopped fall
    float releaseWobble = 0.12f;
    float pickUpScale = 0.08f;  // held jellies stay this much bigger
    float pickUpPop = 0.12f;    // the extra bounce on the way up
    float mergePop = 0.26f;
    float mergeWobble = 0.14f;
    float settleTolerance = 0.002f;
};

// What every jelly shares in one frame: the springs' steps for this frame time.
struct JellyFrameSteps {
    float dt = 0.f;
    float smoothing = 1.f;  // share of the new velocity taken into the smoothed one
    SpringStep wobble, pop;

    static JellyFrameSteps For(const JellyVisualTuning& tuning, float dt);
};

// The picture's own motion state; one per jelly, cleared when the jelly leaves the pool or
// goes back to it.
struct JellyVisualState {
    Engine::Vector2 velocity;  // of the last frame
    Engine::Vector2 smoothVelocity;
    SpringState wobble;        // + wider and flatter, - taller and thinner
    SpringState pop;           // uniform growth
    float celebrateIn = -1.f;  // seconds until a merge's pop reaches this jelly; < 0 none
    float celebrateScale = 1.f;
    bool held = false;
    bool atRest = true;  // the pose is the plain one and nothing moves

    void Reset() { *this = JellyVisualState{}; }
    void Wobble(float amount, const JellyVisualTuning& tuning);
    void Pop(float amount, const JellyVisualTuning& tuning);
    // A merge's pop and wobble, after `delay` seconds; `strength` scales both.
    void Celebrate(float delay, float strength);
};

// Advances one jelly's picture by a frame from its body's velocity now and whether its group is
// held, and gives its pose. Landings and pick-ups are found here from the motion itself.
JellyPose StepJellyVisual(JellyVisualState& state, Engine::Vector2 velocity, bool held,
                          const JellyVisualTuning& tuning, const JellyFrameSteps& steps);

}  // namespace Game::Visuals
