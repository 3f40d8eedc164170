#pragma once

#include "game/ui/floating_texts/floating_text.h"
#include "game/ui/floating_texts/pop_and_rise.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"

namespace Kelvra::Helpers {

// A floating text that pops and rises on its "Pivot" child and then goes back to its pool by
// itself: the earning, information and merge texts. The references are looked up once, at
// creation or before the first use, whichever comes first.
class RisingText : public FloatingText {
public:
    static constexpr const char* PIVOT_PATH = "Pivot";

    // Found at PIVOT_PATH when the object is created, unless already set.
    Engine::Transform* pivot = nullptr;

protected:
    void Awake() override { Resolve(); }

    void Resolve();
    // Finds the text renderers the derived text shows; runs once, after the pivot.
    virtual void ResolveTexts() = 0;

    // Starts the animation over; without a pivot the text goes back to its pool at once.
    void Rise(const PopAndRiseTiming& timing);

private:
    bool _resolved = false;
};

// The income texts of a sale (earning and information): one second of rise from a local
// position in the parent's space.
class IncomeText : public RisingText {
public:
    static constexpr float Speed = 1.f;
    static constexpr float ScaleDuration = 0.25f;
    static constexpr float MoveDuration = 1.f;

    Engine::Transform* t = nullptr;  // this text's own transform, set when resolved

protected:
    void Awake() override { Resolve(); }
    void Resolve() {
        t = &transform();
        RisingText::Resolve();
    }
    // Puts the text at localPosition and starts over the animation.
    void RiseFrom(Engine::Vector3 localPosition);
};

}  // namespace Kelvra::Helpers
