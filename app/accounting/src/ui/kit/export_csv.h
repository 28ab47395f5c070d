#pragma once
// The export of an accounting list: the system's save dialog with the name (made safe as one
// file, safeFileName, and ".csv" added when missing) and one "CSV" file type, then the rows written as acCsvBytes through a save file, so
// a file already there stays whole unless the new one was written completely. A cancel does
// nothing; a failure of the dialog or of the write shows "Couldn't export: " and the reason;
// success shows "Exported to " and the path, while `context` is still there. Callers put their
// header row first. It never throws.
//
//   tk::launch(this, exportCsv(this, QStringLiteral("sales"), rows));
#include "accounting/src/ui/kit/ac_csv.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <vector>

class QWidget;

namespace oz::accounting {

[[nodiscard]] QCoro::Task<> exportCsv(QWidget *context, QString fileName, std::vector<AcCsvRow> rows);

} // namespace oz::accounting
