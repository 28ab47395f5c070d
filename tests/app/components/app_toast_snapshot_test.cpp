/*
 * Shows a short success toast on a light page and a long error toast on a dark one, and takes a
 * snapshot of each. Both cases use one navigator, resized once, with the page's window colour
 * taken from the case's theme. The second toast takes the place of the first.
 */
#include "components/toast/app_toast.h"
#include "core/theme/material_themes.h"
#include "tests/support/snapshot.h"
#include "toast_fixture.h"

#include <QCoreApplication>

namespace oz::test {
namespace {

TEST_F(ToastFixture, SnapshotOnTheLightAndTheDarkPage)
{
    const struct {
        const char *file;
        MaterialTheme theme;
        ToastTone tone;
        const char *message;
        const char *subtitle;
    } cases[] = {
        {"toast_light", lightMaterialTheme(), ToastTone::success, "Task saved", ""},
        {"toast_dark", darkMaterialTheme(), ToastTone::error, "Failed to load tasks",
         "The server did not answer in time. Check the connection and try again; the list is kept as it was."},
    };
    navigator.resize(800, 260);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        QPalette palette = navigator.currentPage()->palette();
        palette.setColor(QPalette::Window, c.theme.scaffoldBackground);
        navigator.currentPage()->setPalette(palette);
        AppToast::show(QString::fromUtf8(c.message), c.tone, {.subtitle = QString::fromUtf8(c.subtitle)});
        // Lets the pending layout and painting of the new toast run before the picture is taken.
        QCoreApplication::processEvents();
        EXPECT_FALSE(snapshot(&navigator, QString::fromUtf8(c.file)).isEmpty());
    }
}

} // namespace
} // namespace oz::test
