#pragma once
// The intents' second look at a refusal: an intent checks its draft again before it reaches
// the books, so that no page sends past the rule, and throws the refusal as the books would.
#include <QString>

#include <optional>

namespace oz::accounting {

// Throws AccountingException (nothing changed) with the refusal, if there is one.
void throwIfRefused(const std::optional<QString> &refusal);

} // namespace oz::accounting
