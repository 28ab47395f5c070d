/*
 * Turns activity records into plain row values and hands them to a panel with two functions, one
 * that measures a row and one that paints it. Both break the description with adminActivityLines
 * at a width from adminActivityTextWidth, and both add the same heights for lines and subject.
 * Times become text when the look is made, while colours stay light values until painting applies
 * the theme.
 */
#include "screens/shell/overview/admin/admin_activity_feed.h"

#include "components/dashboard/dash_format.h"
#include "components/dashboard/dash_icons.h"
#include "components/dashboard/dash_theme.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/shell/overview/admin/admin_look_rows.h"
#include "screens/shell/overview/admin/admin_row_paint.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStringList>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace oz {

namespace {
constexpr qreal kActivityPad = 10;
constexpr qreal kActivityLine = 18;
constexpr qreal kActivitySubject = 16;
constexpr qreal kActivityAgo = 36;
constexpr int kActivityMinHeight = 44;

QFont adminActivityFont() { return AppFonts::ui(13, 500); }

// The dot's 6 points and a gap of 10 come before the text. adminActivityTextWidth takes off the
// same 16, so the two must change together.
qreal adminActivityTextLeft(const QRectF &box) { return box.left() + AdminPanel::kSide + 6 + 10; }
qreal adminActivityTextWidth(qreal width) { return std::max<qreal>(0, width - 2 * AdminPanel::kSide - 16 - kActivityAgo - 10); }

// The description's lines at `width`: at most two, the second cut with an ellipsis.
QStringList adminActivityLines(const QString &text, qreal width)
{
    const QFontMetrics metrics(adminActivityFont());
    QTextLayout layout(text, adminActivityFont());
    layout.beginLayout();
    QStringList lines;
    // setLineWidth has to come before the text range is read, as it decides where the line ends. A
    // third line may be created, but the size test ends the loop before it is used.
    for (QTextLine line = layout.createLine(); line.isValid() && lines.size() < 2; line = layout.createLine()) {
        line.setLineWidth(width);
        const QString part = text.mid(line.textStart(), line.textLength());
        // The second line is elided from all the remaining text, not just its own part, so the
        // ellipsis appears when a third line would have been needed. The first loses the space
        // left at the break.
        lines << (lines.size() == 1 ? metrics.elidedText(text.mid(line.textStart()), Qt::ElideRight, int(width)) : part.trimmed());
    }
    layout.endLayout();
    // At least one entry comes back, so an empty description still takes up a line.
    return lines.isEmpty() ? QStringList{QString()} : lines;
}

int adminActivityHeight(const AdminActivityRowLook &look, int width)
{
    const qreal lines = adminActivityLines(look.description, adminActivityTextWidth(width)).size() * kActivityLine;
    const qreal subject = look.subject.isEmpty() ? 0 : kActivitySubject;
    // One line without a subject needs 20 + 18 = 38 and is raised to 44; two lines with a subject
    // need 20 + 36 + 16 = 72.
    return std::max(kActivityMinHeight, int(std::ceil(2 * kActivityPad + lines + subject)));
}

void paintAdminActivityRow(QPainter &painter, const QRectF &box, const AdminActivityRowLook &look, const ScreenTheme &theme)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal left = adminActivityTextLeft(box);
    const qreal width = adminActivityTextWidth(box.width() + 2);
    // The text is wrapped afresh here, so this width has to agree with the one the height was
    // measured at; otherwise two lines could land in a row sized for one.
    const QStringList lines = adminActivityLines(look.description, width);
    const qreal block = lines.size() * kActivityLine + (look.subject.isEmpty() ? 0 : kActivitySubject);
    const qreal top = box.top() + (box.height() - block) / 2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme(look.dot));
    // Centred on the first text line, not on the row, so the dot stays beside the start of a
    // longer description.
    painter.drawEllipse(QPointF(box.left() + AdminPanel::kSide + 3, top + kActivityLine / 2), 3, 3);
    painter.setFont(adminActivityFont());
    painter.setPen(theme(colours::kInk));
    for (qsizetype i = 0; i < lines.size(); ++i)
        drawAdminLine(painter, QRectF(left, top + qreal(i) * kActivityLine, width, kActivityLine), lines[i]);
    if (!look.subject.isEmpty()) {
        painter.setFont(AppFonts::ui(11, 400));
        painter.setPen(theme(colours::kInkFaint));
        drawAdminLine(painter, QRectF(left, top + qreal(lines.size()) * kActivityLine, width, kActivitySubject), look.subject);
    }
    painter.setFont(AppFonts::ui(11, 500));
    painter.setPen(theme(colours::kInkFaint));
    painter.drawText(QRectF(box.right() - AdminPanel::kSide - kActivityAgo, top, kActivityAgo, kActivityLine), Qt::AlignRight | Qt::AlignVCenter,
                     look.ago);
    painter.restore();
}
} // namespace

AdminActivityRowLook adminActivityRowLook(const ActivityFeedItem &item)
{
    // Only names that are present are added, so join puts no stray separator beside a lone one.
    QStringList subject;
    if (item.taskName)
        subject << *item.taskName;
    if (item.printerName)
        subject << *item.printerName;
    // The dot's colour goes by the printer's id, not its name. The age is fixed as text here and
    // does not advance until the look is made again.
    return {.dot = item.printerId ? colours::kPrimary : DashTheme::kAdminAccent,
            .description = item.description,
            .subject = subject.join(QStringLiteral(" · ")),
            .ago = dashAgo(item.createdAt)};
}

AdminPanel::Empty adminActivityEmpty()
{
    return {.title = QStringLiteral("Quiet so far"), .message = QStringLiteral("Task and printer activity will appear here"),
            .icon = dashIcons::kHistory};
}

void showAdminActivity(AdminPanel &panel, const std::vector<ActivityFeedItem> &items)
{
    panel.setContent({.title = QStringLiteral("Recent activity"), .icon = dashIcons::kBolt},
                     std::make_unique<AdminLookRows<AdminActivityRowLook>>(adminFirstLooks(items, kAdminActivityRows, adminActivityRowLook),
                                                                           adminActivityHeight, paintAdminActivityRow));
}

} // namespace oz
