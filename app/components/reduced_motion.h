#pragma once
// Whether the platform asks for reduced motion, for the views that would otherwise move without
// end (a live dot's pulse): they hold still when it does. Qt offers no such query on Linux, so
// the answer there is false unless set; tests set it to see the still form.
namespace oz {

[[nodiscard]] bool prefersReducedMotion();
void setPrefersReducedMotion(bool reduced);

} // namespace oz
