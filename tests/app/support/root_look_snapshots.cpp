// Linked into every test program of the application: gives the snapshot helper the root view's
// look, so that each picture shows its page in the style sheet and palette the root view gives
// every page (light or dark, as the dark flag is when the picture is taken).
#include "core/theme/material_themes.h"
#include "tests/support/snapshot.h"

namespace {

const bool kRootLookGiven = [] {
    oz::test::setSnapshotLook([] {
        const oz::MaterialTheme theme = oz::currentMaterialTheme();
        return oz::test::SnapshotLook{.styleSheet = theme.styleSheet(), .palette = theme.palette()};
    });
    return true;
}();

} // namespace
