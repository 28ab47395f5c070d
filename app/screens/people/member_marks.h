#pragma once
// The small marks that say who a member is, painted the same in a widget of their own (the
// panel, the phone page) and inside a painted row or card: the role badge (a pill with a dot and
// the role's label in the role's colour), the initials avatar (a disc of the role's colour at
// 15 % with the initials in it) and the "YOU" tag on the signed-in user's own entry.
#include "components/screen_theme.h"
#include "core/models/member.h"

#include <QRectF>
#include <QSizeF>

class QPainter;

namespace oz::people {

// The badge's own size; given less width, the label is cut with an ellipsis.
[[nodiscard]] QSizeF roleBadgeSize(const QString &role);
// Paints the badge at the left of `bounds`, vertically centred, at most as wide as `bounds`.
void paintRoleBadge(QPainter &painter, const QRectF &bounds, const QString &role, const ScreenTheme &theme);

// Paints the avatar of `member` as a disc filling the square `bounds`.
void paintMemberAvatar(QPainter &painter, const QRectF &bounds, const Member &member, const ScreenTheme &theme);

[[nodiscard]] QSizeF youTagSize();
// Paints the tag at the left of `bounds`, vertically centred.
void paintYouTag(QPainter &painter, const QRectF &bounds, const ScreenTheme &theme);

} // namespace oz::people
