#pragma once
// The words a user types before the books are replaced, erased or cleared of contacts, and the
// texts the dialogs build around them. Each check is forgiving where a slip costs nothing (the
// spaces around the word) and strict where the dialog asks for capitals.
#include <QString>
#include <QStringList>

namespace oz::accounting {

// "RESTORE" in any case, spaces around it allowed.
[[nodiscard]] bool confirmsRestore(const QString &typed);
// "DELETE" in capitals, spaces around it allowed.
[[nodiscard]] bool confirmsContactClear(const QString &typed);

// The text trimmed, every run of white space one space, in lower case: how an erase compares
// what was typed with the company's name.
[[nodiscard]] QString normalConfirmation(const QString &text);
// What an erase asks to be typed: the company's name, or "ERASE" for books without one.
[[nodiscard]] QString eraseConfirmationWord(const QString &companyName);
[[nodiscard]] bool confirmsErase(const QString &typed, const QString &companyName);

// The first four names joined with ", ", then " and 2 more" for six.
[[nodiscard]] QString namesLine(const QStringList &names);

} // namespace oz::accounting
