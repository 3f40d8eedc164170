#pragma once

#include <vector>

// What the player remembers of drags that got nowhere lately.
namespace App::Autoplay {

// By group: the pair of a merge, or the group of a sale (second -1) or of a move aside (-2).
// What happened to a pair is forgotten once it has rested a while.
class GivenUp {
public:
    // What is remembered of a pair: that a drag failed, or that its way was cleared.
    enum class Kind { Failed, Cleared };

    explicit GivenUp(double forgetSeconds = 20.0) : forgetSeconds_(forgetSeconds) {}

    void Add(int groupId, int otherGroupId, double now, Kind kind = Kind::Failed);
    // How often it happened, unless the last time is long enough ago to be forgotten.
    int Count(int groupId, int otherGroupId, double now, Kind kind = Kind::Failed) const;

private:
    struct Entry {
        int a, b;
        Kind kind;
        int count;
        double last;
    };
    Entry* Find(int a, int b, Kind kind);
    const Entry* Find(int a, int b, Kind kind) const;

    double forgetSeconds_;
    std::vector<Entry> entries_;
};

}  // namespace App::Autoplay
