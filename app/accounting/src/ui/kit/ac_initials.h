#pragma once
// A person's initials on a disc of their colour: a faint fill and ring of it, the letters in
// it (lightened in the dark palette). Painted, so a table cell can show one as well as a view.
#include "accounting/src/domain/member.h"

#include <QRectF>
#include <QString>

#include <optional>

class QPainter;

namespace oz::accounting {

// The disc fills `bounds` (kept round, centred); the letters are 0.4 of its side.
void paintAcInitials(QPainter &painter, const QRectF &bounds, const QString &name, const std::optional<Member> &member);

} // namespace oz::accounting
