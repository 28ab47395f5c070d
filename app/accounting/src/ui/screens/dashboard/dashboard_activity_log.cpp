/*
 * Draws the newest audit events as rows in a panel and rebuilds them when what they show has
 * changed. render cuts the list, writes down the text of each row and compares that with the last
 * drawing before it touches a widget. The summaries wrap, so the view's height depends on its
 * width: sizeHint asks for the wrapped height and resizeEvent has the hint read again when the
 * width changes.
 */
#include "accounting/src/ui/screens/dashboard/dashboard_activity_log.h"

#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_clamped_label.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "accounting/src/ui/kit/ac_panel.h"
#include "accounting/src/ui/kit/ac_rule.h"
#include "accounting/src/ui/screens/dashboard/dashboard_figures.h"
#include "core/theme/accounting_tokens.h"
#include "core/theme/theme_tokens.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace oz::accounting {
namespace {

constexpr int kActivityTimeWidth = 64;

AcTextStyle activitySummaryStyle()
{
    return {type::ac::body(), AcColors::ink2()};
}

AcTextStyle activityMutedStyle()
{
    return {acFont(11.5), AcColors::slate500()};
}

QString activityWho(const AuditEvent &event)
{
    return event.userName && !event.userName->isEmpty() ? *event.userName : QStringLiteral("System");
}

} // namespace

DashboardActivityLog::DashboardActivityLog(std::function<void()> onViewAll, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("dashboardActivityLog"));
    auto *viewAll = acButton(QStringLiteral("View all"), ButtonRole::ghost, std::move(onViewAll));
    viewAll->setObjectName(QStringLiteral("activityViewAll"));
    viewAll->setButtonSize(ButtonSize::small);
    m_viewAll = viewAll;
    auto *body = new QWidget;
    m_rows = new QVBoxLayout(body);
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setSpacing(0);
    m_panel = new AcPanel({.title = QStringLiteral("Activity log"),
                           .subtitle = QStringLiteral("Latest changes to the books"),
                           .actions = {viewAll},
                           .child = body,
                           .insets = {16, 8, 16, 8}});
    // The panel would stop at its one-line height; this view asks for the wrapped one.
    m_panel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_panel);
    // Puts "Nothing yet" in the panel from the start. m_rowTexts is still empty here, so the early
    // return in render cannot skip this first drawing.
    render(tk::AsyncValue<std::vector<AuditEvent>>::data({}), QDate());
}

void DashboardActivityLog::render(const tk::AsyncValue<std::vector<AuditEvent>> &audit, QDate today)
{
    const std::vector<AuditEvent> events = audit.value() ? *audit.value() : std::vector<AuditEvent>{};
    // The smaller of the two sizes bounds the copy: 20 events give eight rows, three give three.
    std::vector<AuditEvent> shown(events.begin(), events.begin() + std::ptrdiff_t(std::min<std::size_t>(events.size(), kShownEvents)));
    QStringList texts;
    if (!audit.value() && audit.hasError())
        texts << QStringLiteral("The activity log couldn't be loaded.");
    else if (shown.empty())
        texts << QStringLiteral("Nothing yet");
    // The time is part of the text because it depends on today: an event of 3 March reads "14:05"
    // that day and "03 Mar" the next.
    for (const AuditEvent &event : shown)
        texts << activityTime(event.at, today) + QLatin1Char('|') + event.summary + QLatin1Char('|') + activityWho(event);
    // An unchanged answer keeps its widgets. The texts are compared as well as the events, since a
    // failed load and an empty log both have no events and differ in their note alone. An empty
    // m_rowTexts means nothing has been drawn yet.
    if (!m_rowTexts.isEmpty() && texts == m_rowTexts && shown == m_shown && today == m_shownToday)
        return;
    // takeAt hands over the layout item without deleting it or its widget, so both are deleted
    // here; it returns null once the layout is empty, which ends the loop.
    while (QLayoutItem *item = m_rows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_rowTexts.clear();
    if (!audit.value() && audit.hasError())
        showNote(QStringLiteral("activityLoadFailed"), texts.front());
    else if (shown.empty())
        showNote(QStringLiteral("activityNothingYet"), texts.front());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // Rules go between rows, none above the first: eight rows get seven.
        if (i > 0)
            m_rows->addWidget(new AcRule([] { return AcColors::rowLine(); }));
        m_rows->addWidget(rowFor(shown[i], today));
    }
    // Moved out at the end, because the notes and the rows above still read texts and shown.
    m_rowTexts = std::move(texts);
    m_shown = std::move(shown);
    m_shownToday = today;
}

void DashboardActivityLog::showNote(const QString &name, const QString &text)
{
    QLabel *note = acLabel(name, text, &AcText::muted);
    note->setContentsMargins(0, 8, 0, 8);
    m_rows->addWidget(note);
}

QSize DashboardActivityLog::sizeHint() const
{
    QSize hint = QWidget::sizeHint();
    // Without a width there is nothing to wrap to, so the plain hint stands. Otherwise the larger
    // height wins: a hint of 200 with 260 needed after wrapping asks for 260.
    if (width() > 0 && hasHeightForWidth())
        hint.setHeight(std::max(hint.height(), heightForWidth(width())));
    return hint;
}

void DashboardActivityLog::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A change of height alone does not alter the wrapping, so it does not set off another round
    // of layout.
    if (event->size().width() != event->oldSize().width())
        updateGeometry();
}

QWidget *DashboardActivityLog::rowFor(const AuditEvent &event, QDate today) const
{
    auto *row = new QWidget;
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 9, 0, 9);
    line->setSpacing(space::k8);
    QLabel *when = acLabel(QStringLiteral("activityWhen"), activityTime(event.at, today), &activityMutedStyle);
    // One fixed width for "14:05" and "03 Mar" alike makes the summaries of all rows start at the
    // same place.
    when->setFixedWidth(kActivityTimeWidth);
    when->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    line->addWidget(when, 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(space::k2);
    auto *summary = new AcClampedLabel(event.summary, &activitySummaryStyle, 2);
    summary->setObjectName(QStringLiteral("activitySummary"));
    texts->addWidget(summary);
    texts->addWidget(acLabel(QStringLiteral("activityWho"), activityWho(event), &activityMutedStyle));
    line->addLayout(texts, 1);
    return row;
}

} // namespace oz::accounting
