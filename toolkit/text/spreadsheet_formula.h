#pragma once
// Text that a spreadsheet would run as a formula when it opens a CSV file: starting with "=",
// "+", "@", a tab or a carriage return, or with "-" not part of a plain number ("-12", "-1,250.50").
// Exports put an apostrophe before such text; imports warn of names that start so.
#include <QStringView>

namespace tk {

[[nodiscard]] bool readsAsSpreadsheetFormula(QStringView text);

} // namespace tk
