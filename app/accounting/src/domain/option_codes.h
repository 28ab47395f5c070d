#pragma once
// The rules of a product's options as the pricing dialog edits them: the code a new option gets
// (codes are keys the server matches on, so one is never repeated within its group) and the
// press of an option's default marker (at most one default per group).
#include <QString>
#include <QStringList>

#include <cstddef>
#include <vector>

namespace oz::accounting {

// `text` lower-cased, each run of anything but a to z and 0 to 9 made one "_", "_" trimmed off
// both ends ("option" when nothing is left), then "_2", "_3"... until no code in `taken` has it:
// "Gloss Finish!" gives "gloss_finish", "!!!" gives "option".
[[nodiscard]] QString codeFor(const QString &text, const QStringList &taken);

// The defaults of a group's options after the marker of option `pressed` was pressed: that
// option alone when it was not the default, none when it was.
[[nodiscard]] std::vector<bool> defaultsAfterPress(std::vector<bool> defaults, std::size_t pressed);

} // namespace oz::accounting
