/*
 * Moves colliders onto the body they belong to: at once when a Rigidbody enters the world, or
 * later from a waiting list.
 */
#include "platform/physics/detail/backend.h"

#include <utility>

#include "platform/physics/detail/assembly.h"

namespace Engine::detail {

void Backend::AdoptColliders(GameObject& object, Rigidbody& rb) {
    for (const auto& component : object.components())
        if (auto* c = dynamic_cast<Collider*>(component.get());
            c && c->live_ && c->rigidbody_ != &rb && NearestRigidbody(*c) == &rb) {
            // Detaching comes first, because Box2DState's AttachCollider returns at once while the
            // collider still has a fixture.
            DetachCollider(*c);
            AttachCollider(*c);
        }
    for (Transform* child : object.transform().children()) AdoptColliders(child->gameObject(), rb);
}

void Backend::WaitForBody(Collider& collider) {
    orphans_.push_back(collider.WeakSelf(&collider));
}

void Backend::AttachOrphans() {
    if (orphans_.empty()) return;
    // Attaching may leave a collider waiting again; it goes on the fresh list.
    std::swap(orphans_, orphanScratch_);
    // The references are weak, so a collider destroyed while waiting is skipped.
    for (auto& ref : orphanScratch_)
        if (Collider* c = ref.Get(); c && c->live_ && !c->inWorld_ && c->isActiveAndEnabled())
            AttachCollider(*c);
    orphanScratch_.clear();
}

}  // namespace Engine::detail
