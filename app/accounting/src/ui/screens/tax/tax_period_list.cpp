/*
 * Paints the tax periods as tappable rows and keeps them in step with the data.
 * TaxPeriodList::setPeriods() replaces every row on each call, so a row never changes its period,
 * selection or badge after it is made. A tap reports the period's span through the callback given
 * to the list; the new selection shows once the owner calls setPeriods() again.
 */
#include "accounting/src/ui/screens/tax/tax_period_list.h"

#include "accounting/src/domain/day_text.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "components/fit_scroll.h"
#include "accounting/src/ui/kit/ac_panel.h"
#include "accounting/src/ui/kit/ac_text.h"

#include <QPainter>
#include <QVBoxLayout>

namespace oz::accounting {
namespace {

// Both size hints use this height, and paintEvent() centres the badge and the two lines of text
// within it.
constexpr int kTaxPeriodRowHeight = 58;
constexpr int kTaxPeriodRowPadding = 14;
constexpr int kTaxPeriodAccentWidth = 3;

QFont taxPeriodSpanFont()
{
    return acFont(13, QFont::DemiBold);
}

} // namespace

// The open status leaves the switch and takes the return below it, so every path yields a badge.
AcBadgeLook taxPeriodBadge(const TaxPeriod &period)
{
    const TaxPeriodStatus status = period.status();
    switch (status) {
    case TaxPeriodStatus::filed:
        return {label(status), AcTone::positive};
    case TaxPeriodStatus::overdue:
        return {label(status), AcTone::negative};
    case TaxPeriodStatus::toFile:
        return {label(status), AcTone::warning};
    case TaxPeriodStatus::open:
        break;
    }
    return {label(status), AcTone::info};
}

// The badge is derived from m_period, not the moved-from parameter, so m_period must stay declared
// before m_badge.
TaxPeriodRow::TaxPeriodRow(TaxPeriod period, bool selected, std::function<void()> onTap, QWidget *parent)
    : AcTapTarget(std::move(onTap), parent), m_period(std::move(period)), m_selected(selected), m_badge(taxPeriodBadge(m_period))
{
    setObjectName(QStringLiteral("taxPeriodRow"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // paintEvent() asks underMouse(), so the row has to be painted again when the pointer enters
    // or leaves.
    repaintOnHover();
}

QSize TaxPeriodRow::sizeHint() const
{
    return {260, kTaxPeriodRowHeight};
}

QSize TaxPeriodRow::minimumSizeHint() const
{
    // Narrower than the preferred width, since paintEvent() shortens both texts to the room they
    // have.
    return {160, kTaxPeriodRowHeight};
}

void TaxPeriodRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Selection goes before hover: the chosen row keeps its tint under the pointer.
    if (m_selected) {
        painter.fillRect(rect(), AcColors::blue50());
        painter.fillRect(QRect(0, 0, kTaxPeriodAccentWidth, height()), AcColors::blue());
    } else if (underMouse()) {
        painter.fillRect(rect(), AcColors::surfaceAlt());
    }
    // Drawn after the tints, which fill the whole row and would otherwise cover it.
    painter.fillRect(QRect(0, height() - 1, width(), 1), AcColors::rowLine());

    const QSize badgeSize = acBadgeSize(m_badge.label);
    // Set from the right edge: in a row 300 wide, a badge 60 wide starts at 300 - 14 - 60 = 226.
    const QRectF badge(width() - kTaxPeriodRowPadding - badgeSize.width(), (height() - badgeSize.height()) / 2.0, badgeSize.width(),
                       badgeSize.height());
    paintAcBadge(painter, badge, m_badge);

    // What is left between the left padding and a gap of 10 before the badge: with the badge at
    // 226 the text gets 226 - 10 - 14 = 202.
    const qreal textRoom = badge.left() - 10 - kTaxPeriodRowPadding;
    const QFont spanFont = taxPeriodSpanFont();
    const AcTextStyle due = AcText::muted();
    const int spanHeight = QFontMetrics(spanFont).height();
    const int dueHeight = QFontMetrics(due.font).height();
    // Centres the two lines and the gap of 3 as one block: with line heights 17 and 15 in a row of
    // 58, the first line starts at 11.5 and the second at 31.5.
    const qreal top = (height() - spanHeight - 3 - dueHeight) / 2.0;
    painter.setFont(spanFont);
    painter.setPen(AcColors::ink());
    painter.drawText(QRectF(kTaxPeriodRowPadding, top, textRoom, spanHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     acElided(spanFont, formatDay(m_period.span.start()) + QStringLiteral(" – ") + formatDay(m_period.span.end()),
                              textRoom));
    painter.setFont(due.font);
    painter.setPen(due.color);
    painter.drawText(QRectF(kTaxPeriodRowPadding, top + spanHeight + 3, textRoom, dueHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     acElided(due.font, QStringLiteral("Due ") + formatDay(m_period.dueDate), textRoom));
}

TaxPeriodList::TaxPeriodList(std::function<void(const DateSpan &)> onChoose, QWidget *parent)
    : QWidget(parent), m_onChoose(std::move(onChoose))
{
    setObjectName(QStringLiteral("taxPeriodList"));
    auto *rows = new QWidget;
    m_column = new QVBoxLayout(rows);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    // The stretch stays last, as rows are inserted before it, and so holds a short list at the
    // top.
    m_column->addStretch(1);
    auto *scroll = new FitScroll(rows);
    m_panel = new AcPanel({.title = QStringLiteral("Tax periods"), .child = scroll, .insets = {}, .expand = true});
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_panel);
}

void TaxPeriodList::setPeriods(const std::vector<TaxPeriod> &periods, const DateSpan &selected, FilingFrequency frequency)
{
    m_panel->setSubtitle(QString(label(frequency)) + QStringLiteral(" · newest first"));
    // Old rows are not reused, so pointers taken from rows() do not outlast the next call.
    for (TaxPeriodRow *row : m_rows) {
        // The tapped row may be the one asking: it goes on the next turn.
        row->hide();
        row->deleteLater();
    }
    m_rows.clear();
    for (const TaxPeriod &period : periods) {
        // The span is copied into the callback, because `periods` belongs to the caller and may be
        // gone by the time of a tap.
        auto *row = new TaxPeriodRow(period, period.span == selected, [this, span = period.span] { m_onChoose(span); });
        // The number of rows made so far is the index: 0, then 1, and so on. That keeps the given
        // order and places new rows ahead of the hidden old ones and the stretch.
        m_column->insertWidget(int(m_rows.size()), row);
        m_rows.push_back(row);
    }
}

} // namespace oz::accounting
