// Trigger colliders: shapes, overlap tests and the contact bookkeeping of the fixed step.
#include "engine/objects/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/loop/Engine.h"
#include "engine/loop/Guarded.h"
#include "engine/objects/BoxCollider.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/SphereCollider.h"

namespace engine {

namespace {

// Finds overlapping trigger pairs once per fixed step and tells both sides what changed. Colliders
// enter the list when constructed; Step measures their world shapes afresh for each tested pair
// and compares the resulting pairs with those kept in contacts_ from the step before. Ended
// contacts are reported before new and lasting ones. Boxes are tested along the world axes, so an
// object's rotation does not turn their extents.
Vector3 AbsScale(const GameObject& o) {
    const Vector3 s = o.LossyScale();
    return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
}

bool SphereBox(const Collider::Shape& s, const Collider::Shape& b) {
    // Distance from the sphere's centre to the nearest point of the box.
    const auto axis = [](float c, float bc, float h) {
        // Zero while the centre lies within the box on this axis, else the gap to the nearer face:
        // c = 5, bc = 0, h = 2 clamps to 2, so d = -3 and 9 is returned. std::clamp needs h to be
        // non-negative.
        const float d = std::clamp(c, bc - h, bc + h) - c;
        return d * d;
    };
    const float d2 = axis(s.center.x, b.center.x, b.halfExtents.x) +
                     axis(s.center.y, b.center.y, b.halfExtents.y) +
                     axis(s.center.z, b.center.z, b.halfExtents.z);
    // Compares squares, which saves the root; exact touching counts as overlap.
    return d2 <= s.halfExtents.x * s.halfExtents.x;
}

}  // namespace

void Physics::Tell(Collider& to, Collider& other, Contact kind) {
    GameObject& object = to.GetGameObject();
    if (!object.ActiveInHierarchy()) return;
    // All components of the object hear of the contact, not just the collider that made it.
    for (Component* c : object.Components()) {
        Guarded([&object] { return "A trigger contact of '" + object.Name() + "'"; },
                [&] {
                    switch (kind) {
                        case Contact::Enter:
                            c->OnTriggerEnter(other);
                            break;
                        case Contact::Stay:
                            c->OnTriggerStay(other);
                            break;
                        case Contact::Exit:
                            c->OnTriggerExit(other);
                            break;
                    }
                });
    }
}

void Physics::TellBoth(Collider& a, Collider& b, Contact kind) {
    Tell(a, b, kind);
    Tell(b, a, kind);
}

Collider::Collider() : listed_(Engine::Current().GetPhysics().Add(this)) {}

Collider::Shape BoxCollider::WorldShape() const {
    const GameObject& o = GetGameObject();
    // The absolute scale keeps the extents positive on a mirrored axis: size 2 at scale -3 gives a
    // half extent of 3.
    return {false, o.TransformPoint(center_), Vector3::Scale(size_ * 0.5f, AbsScale(o))};
}

Collider::Shape SphereCollider::WorldShape() const {
    const GameObject& o = GetGameObject();
    const Vector3 s = AbsScale(o);
    // The largest axis decides, so the shape stays a sphere under uneven scale: radius 0.5 at
    // scale (1, 2, 3) gives 1.5.
    const float r = radius_ * std::max({s.x, s.y, s.z});
    return {true, o.TransformPoint(center_), {r, r, r}};
}

Registration<Physics> Physics::Add(Collider* collider) {
    colliders_.push_back(collider);
    return {*this, collider};
}

void Physics::Remove(Collider* collider) {
    std::erase(colliders_, collider);
    // A pair left behind would have the next Step report an exit through a freed pointer.
    std::erase_if(contacts_, [collider](const auto& c) {
        return c.first == collider || c.second == collider;
    });
}

bool Physics::Overlap(const Collider& a, const Collider& b) {
    const Collider::Shape sa = a.WorldShape();
    const Collider::Shape sb = b.WorldShape();
    if (sa.sphere && sb.sphere) {
        const Vector3 d = sa.center - sb.center;
        const float r = sa.halfExtents.x + sb.halfExtents.x;
        return Vector3::Dot(d, d) <= r * r;
    }
    // SphereBox takes the sphere first, hence the swapped arguments in the second case.
    if (sa.sphere) return SphereBox(sa, sb);
    if (sb.sphere) return SphereBox(sb, sa);
    const Vector3 d = sa.center - sb.center;
    // Boxes overlap only if they do so on all three axes; one gap is enough to part them.
    return std::fabs(d.x) <= sa.halfExtents.x + sb.halfExtents.x &&
           std::fabs(d.y) <= sa.halfExtents.y + sb.halfExtents.y &&
           std::fabs(d.z) <= sa.halfExtents.z + sb.halfExtents.z;
}

void Physics::Step() {
    std::vector<Pair> now;
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        Collider* a = colliders_[i];
        if (!a->IsActiveAndEnabled()) continue;
        // Starting after i tests each pair once, with the earlier registered collider first.
        // Removal keeps the order of the rest, so a lasting pair looks the same in every step and
        // std::find can match it.
        for (std::size_t j = i + 1; j < colliders_.size(); ++j) {
            Collider* b = colliders_[j];
            if (!b->IsActiveAndEnabled() || (!a->IsTrigger() && !b->IsTrigger())) continue;
            if (&a->GetGameObject() == &b->GetGameObject()) continue;
            if (Overlap(*a, *b)) now.emplace_back(a, b);
        }
    }
    const auto previous = std::move(contacts_);
    // Replaced before any handler runs, so a Remove made from a handler edits the new contacts.
    contacts_ = now;
    // Handlers may add colliders; the lists above are copies, and freeing waits for the frame's
    // end.
    for (const auto& c : previous)
        if (std::find(now.begin(), now.end(), c) == now.end())
            TellBoth(*c.first, *c.second, Contact::Exit);
    for (const auto& c : now) {
        // With AB and BC before and AB and AC now, BC has had its exit above, AB gets stay and AC
        // gets enter.
        const bool lasting = std::find(previous.begin(), previous.end(), c) != previous.end();
        TellBoth(*c.first, *c.second, lasting ? Contact::Stay : Contact::Enter);
    }
}

}  // namespace engine
