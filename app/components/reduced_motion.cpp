#include "components/reduced_motion.h"

namespace oz {
namespace {

bool &reducedMotionAsked()
{
    static bool reduced = false; // process-wide, as the platform's setting would be
    return reduced;
}

} // namespace

bool prefersReducedMotion()
{
    return reducedMotionAsked();
}

void setPrefersReducedMotion(bool reduced)
{
    reducedMotionAsked() = reduced;
}

} // namespace oz
