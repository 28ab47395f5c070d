#pragma once
// The one export of libozmira_print_preview, the PDF preview the printing plug-in loads at its
// first preview, so that Qt PDF and Qt Print Support stay out of the program's launch.
#include <QString>

class QWidget;

// Opens a preview window of the PDF file at `path` over `parent`'s window, from which the user
// prints it. False, with the reason in `error`, when the file cannot be read as a PDF.
using PrintPreviewEntry = bool (*)(const QString &path, QWidget *parent, QString *error);
inline constexpr const char *kPrintPreviewModule = "ozmira_print_preview";
inline constexpr const char *kPrintPreviewEntrySymbol = "ozmira_print_preview_show";
