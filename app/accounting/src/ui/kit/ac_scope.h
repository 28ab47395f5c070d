#pragma once
// How a view under the accounting module reaches the module's provider container without being
// handed it: the module marks its page with its Ref, and an accounting dialog, which opens on
// the application's own page stack outside the module, builds its content with the Ref found
// from the view that asked for it.
#include <toolkit/state/ref.h>

#include <optional>

class QWidget;

namespace oz::accounting {

// Marks `root` and everything below it as the module of `ref`'s container, while `root` lives.
void setAcScope(QWidget *root, tk::Ref ref);

// The Ref of the module `context` is shown in, or none outside a module.
[[nodiscard]] std::optional<tk::Ref> acScopeOf(const QWidget *context);

} // namespace oz::accounting
