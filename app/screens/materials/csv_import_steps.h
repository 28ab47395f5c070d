#pragma once
// The steps the materials CSV imports share, the workspace's and the phone list's: the file
// dialog for one ".csv" file, the reading and checking of it on a worker under a modal
// progress, the alert for a file refused as a whole and the warnings for the rows left out,
// and the requests that create the accepted rows, a page of them each. Each step ends quietly
// once `page` goes.
#include "components/screen_theme.h"
#include "utils/material_csv_import.h"

#include <toolkit/async/future.h>
#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QPointer>

#include <optional>

class QWidget;

namespace oz {

class BusyOverlay;

class CsvImportSteps final
{
public:
    CsvImportSteps() = delete;

    static inline const QString kFailed = QStringLiteral("Couldn't import materials");
    // Rows sent in one request: a request stays small enough for the server to take whole and
    // for its body to be written in a moment, and the progress moves with each one.
    static constexpr qsizetype kRowsPerRequest = 500;

    // The chosen file read and checked by `rules`, the alert for its fault already shown; none
    // when no file was chosen.
    static QCoro::Task<std::optional<MaterialCsvImport>> pickAndCheck(QWidget *page, tk::Ref ref, ScreenTheme theme, MaterialCsvRules rules);

    // The warnings for the rows left out or taken with a warning; the future completes once they
    // are closed.
    static tk::Future<bool> showWarnings(const QWidget *page, const MaterialCsvImport &checked, MaterialCsvRules rules, const ScreenTheme &theme);

    // The message dialog: a red error mark, the title, the message and "OK".
    static void showMessage(const QWidget *page, const QString &title, const QString &message, const ScreenTheme &theme);

    // Creates `rows`, kRowsPerRequest to a request in file order, and reloads the list; answers
    // how many the server created. The progress ("Importing materials: 500 of 2,000") shows on
    // `progress`, or, when there is more than one request, on a modal progress of its own. A
    // refusal throws: the requests before it created their rows, the rest were not sent.
    static QCoro::Task<qsizetype> create(QWidget *page, tk::Ref ref, std::vector<MaterialCsvRow> rows,
                                         QPointer<BusyOverlay> progress = {});
};

} // namespace oz
