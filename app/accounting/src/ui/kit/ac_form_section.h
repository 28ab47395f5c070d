#pragma once
// One titled part of a form: the title in capitals with a rule filling the rest of its row, an
// optional description under it, then the content (as a rule an AcFormGrid), and 18 of room
// below the whole.
#include <QWidget>

namespace oz::accounting {

class AcFormSection final : public QWidget
{
public:
    // `child` is taken over.
    AcFormSection(const QString &title, QWidget *child, const QString &description = {}, QWidget *parent = nullptr);
};

} // namespace oz::accounting
