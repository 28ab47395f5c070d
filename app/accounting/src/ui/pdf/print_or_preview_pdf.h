#pragma once
// Hands a finished PDF to the user to print: writes it into the temporary folder's
// "ozmira-print" under the given name (made safe for a file name, ".pdf" added unless it ends
// so in any case), replacing an earlier file of that name, and asks the host's printing
// plug-in to preview it, from where the user prints.
#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>

namespace oz::accounting {

// Each of \ / : * ? " < > | becomes "-"; ".pdf" is added unless the name ends with it.
[[nodiscard]] QString printFileName(const QString &name);

// Throws std::runtime_error: the file system's message when the folder or the file cannot be
// made, "Couldn't open the PDF for printing: " and the plug-in's message when it fails.
[[nodiscard]] QCoro::Task<> printOrPreviewPdf(QByteArray bytes, QString fileName);

} // namespace oz::accounting
