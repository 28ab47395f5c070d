/*
 * Builds the facts column from plain widgets and layouts, with no class of its own. A document
 * link is one tap target holding two views that let the mouse through, so the whole row acts as a
 * single button.
 */
#include "accounting/src/ui/kit/ac_fact_rows.h"

#include "accounting/src/ui/kit/ac_badge.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "accounting/src/ui/kit/ac_tap_target.h"
#include "accounting/src/ui/kit/ac_text.h"
#include "core/theme/theme_tokens.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace oz::accounting {

// The layout gives the rows to the returned widget, which has no parent yet and belongs to the
// caller.
QWidget *acFactRows(const std::vector<QWidget *> &rows, int spacing)
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    for (QWidget *row : rows)
        column->addWidget(row);
    return body;
}

QWidget *acDocumentLink(const TradeDocument &document, const QString &unnumbered, const QString &objectName,
                        std::function<void()> open)
{
    auto *target = new AcTapTarget(std::move(open));
    target->setObjectName(objectName);
    target->setCursor(Qt::PointingHandCursor);
    auto *row = new QHBoxLayout(target);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(space::k8);
    // The stretch takes the spare width, which keeps the number and the badge together at the
    // right.
    row->addStretch(1);
    QLabel *number = acLabel(objectName + QStringLiteral("Number"), document.number.value_or(unnumbered), [] {
        return AcTextStyle{acFont(13, QFont::DemiBold), AcColors::blue()};
    });
    // The target takes the click wherever it lands.
    number->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(number);
    // The badge gets the day without the time, or no date at all when the document has no due
    // date.
    AcBadge *badge = AcBadge::status(document.status, document.dueDate ? std::optional(document.dueDate->date()) : std::nullopt);
    badge->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(badge);
    return target;
}

} // namespace oz::accounting
