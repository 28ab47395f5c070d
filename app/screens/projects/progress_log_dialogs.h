#pragma once
// The three dialogs of a stage's page. They report to the page and send nothing to the
// server: "Report" hands over the typed issue, "Resolve" the resolution, and the edit dialog's
// field is bound to the page's description text, every change handed over as it is typed.
// "Cancel", Escape or a click beside close them without a report.
#include "components/screen_theme.h"

#include <QString>

#include <functional>

class QWidget;

namespace oz {

void showReportIssueDialog(const QWidget *context, std::function<void(QString)> onReport, ScreenTheme theme = ScreenTheme::current());
void showResolveIssueDialog(const QWidget *context, std::function<void()> onResolve, ScreenTheme theme = ScreenTheme::current());
void showEditDetailsDialog(const QWidget *context, const QString &description, std::function<void(QString)> onEdited,
                           ScreenTheme theme = ScreenTheme::current());

} // namespace oz
