/*
 * Keeps one entry per unordered pair and kind, holding a count and the time of the last event,
 * with Add and Count applying the same age limit.
 */
#include "app/autoplay/given_up.h"

#include <algorithm>

namespace App::Autoplay {

// The ids match either way round, so a drag of 3 onto 7 and one of 7 onto 3 share a count.
const GivenUp::Entry* GivenUp::Find(int a, int b, Kind kind) const {
    for (const Entry& e : entries_)
        if (e.kind == kind && ((e.a == a && e.b == b) || (e.a == b && e.b == a))) return &e;
    return nullptr;
}

GivenUp::Entry* GivenUp::Find(int a, int b, Kind kind) {
    return const_cast<Entry*>(static_cast<const GivenUp&>(*this).Find(a, b, kind));
}

void GivenUp::Add(int groupId, int otherGroupId, double now, Kind kind) {
    // Pruning before the lookup makes a rested pair start again at 1.
    std::erase_if(entries_, [&](const Entry& e) { return now - e.last >= forgetSeconds_; });
    if (Entry* e = Find(groupId, otherGroupId, kind)) {
        ++e->count;
        e->last = now;
        return;
    }
    entries_.push_back({groupId, otherGroupId, kind, 1, now});
}

int GivenUp::Count(int groupId, int otherGroupId, double now, Kind kind) const {
    const Entry* e = Find(groupId, otherGroupId, kind);
    return e && now - e->last < forgetSeconds_ ? e->count : 0;
}

}  // namespace App::Autoplay
