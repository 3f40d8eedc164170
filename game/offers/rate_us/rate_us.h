#pragma once

namespace Game {

// Asks the store's in-app review service for its review flow and, when the store agrees,
// launches it. Errors are ignored.
class RateUs {
public:
    static void Request();
};

}  // namespace Game
