#pragma once
// How a provider description behaves in its container, set once where it is declared:
//   inline const tk::Provider<int> answerProvider{build, {.name = "answerProvider", .autoDispose = true}};
#include <string>

namespace tk {

struct ProviderOptions {
    // Shown in error messages; the variable's name by convention.
    std::string name;
    // Disposed on the event-loop turn after nothing listens to it or watches it any more, so
    // that the next read builds it afresh. Otherwise it lives as long as its container.
    bool autoDispose = false;
};

} // namespace tk
