#pragma once
// Where a finished accounting PDF goes: to the printer's preview, or to a file the user picks
// with the system's save dialog (one "PDF" file type, `name` suggested). The documents and the
// quotes print and save through it alike.
//
//   auto path = std::make_shared<std::optional<QString>>();
//   co_await deliverPdf(bytes, number + ".pdf", path, save);
//   if (*path) showAcToast(this, "Saved " + **path);
#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>

#include <memory>
#include <optional>

namespace oz::accounting {

// Saving sets `path` to where the file went; cancelling the dialog leaves it empty. Throws
// std::runtime_error with the file system's message when the file cannot be written.
[[nodiscard]] QCoro::Task<> deliverPdf(QByteArray bytes, QString name, std::shared_ptr<std::optional<QString>> path, bool save);

} // namespace oz::accounting
