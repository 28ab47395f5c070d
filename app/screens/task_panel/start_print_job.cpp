/*
 * Builds the print-job panel and shows it through the navigator found from the given widget, as a
 * sheet or a dialog. The panel reports its end through the callback it is given, which pops the
 * navigator with the result. That popped value comes back through the popup's future and is turned
 * into a plain bool for the caller. The callbacks hold weak pointers, because the panel and the
 * navigator can each be gone by the time one of them runs.
 */
#include "screens/task_panel/start_print_job.h"

#include "core/theme/theme_tokens.h"
#include "screens/task_panel/compact_width.h"
#include "screens/task_panel/draggable_sheet.h"
#include "screens/task_panel/start_print_job_panel.h"

#include <toolkit/async/completer.h>
#include <toolkit/navigation/navigator.h>
#include <toolkit/navigation/typed_routes.h>

#include <QPointer>

namespace oz {
namespace {

// The sheet's frame: its handle closes the panel as "Cancel" would, and takes no drag while
// the start runs.
DraggableSheet *startPrintJobSheet(StartPrintJobPanel *panel, const ScreenTheme &theme)
{
    // The handle goes through dismiss() rather than closing the sheet itself, so the panel's own
    // busy check applies here too.
    auto *sheet = new DraggableSheet(panel, [open = QPointer(panel)] {
        if (open)
            open->dismiss();
    }, theme);
    sheet->setGround(colours::kPage);
    QObject::connect(panel, &StartPrintJobPanel::busyChanged, sheet, [sheet](bool busy) { sheet->setDraggable(!busy); });
    return sheet;
}

} // namespace

tk::Future<bool> showStartPrintJob(tk::Ref ref, QWidget *context, PrintJobStart start, TaskRow task)
{
    tk::Navigator *navigator = tk::Navigator::of(context);
    if (!navigator) {
        tk::Completer<bool> none;
        none.complete(false);
        return none.future();
    }
    const ScreenTheme theme = ScreenTheme::current();
    const bool inSheet = isCompactWidth(navigator->width());
    QPointer<tk::Navigator> shownIn(navigator);
    auto *panel = new StartPrintJobPanel(
        std::move(ref), std::move(task), std::move(start), inSheet,
        [shownIn](bool started) {
            if (shownIn)
                shownIn->pop(started);
        },
        theme);
    // Once the panel is gone this pointer is null and mayDismiss answers true, so a popup without
    // its panel is not held open.
    QPointer<StartPrintJobPanel> open(panel);
    // While the start runs, a click beside the panel closes nothing: its caller learns how the
    // start ended.
    const tk::PopupOptions options{.name = QStringLiteral("startPrintJob"),
                                   .barrier = {.color = QColor::fromRgba(colours::elevation::kBarrier),
                                               .accessibleName = panel->title(),
                                               .mayDismiss = [open] { return !open || !open->isBusy(); }}};
    const int inset = StartPrintJobPanel::kDialogInset;
    tk::Future<std::any> shown = inSheet ? navigator->showBottomSheet(startPrintJobSheet(panel, theme), options)
                                         : navigator->showDialog(panel, options, QMargins(inset, inset, inset, inset));
    // Gives the panel the keyboard, so that Escape reaches its keyPressEvent without a click
    // first.
    panel->setFocus();
    // A popup that ended without a value yields an empty optional, which counts as false: no job
    // was started.
    return tk::mapFuture(tk::typedResult<bool>(std::move(shown)), [](const std::optional<bool> &started) { return started.value_or(false); });
}

} // namespace oz
