/*
 * Builds a fixed row of labels once and afterwards changes just the presence pill and the busy
 * mark. The constructor styles the children from the theme, hands them to the layout and ends with
 * a first render; later calls to render bring in new numbers. The white ground and the line along
 * the bottom are painted in paintEvent.
 */
#include "screens/people/attendance_header.h"

#include "screens/people/attendance_busy_mark.h"

#include "screens/people/people_tokens.h"

#include <toolkit/async/clock.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>

namespace oz::people {

AttendanceHeader::AttendanceHeader(ScreenTheme theme, QWidget *parent)
    : QWidget(parent), m_theme(std::move(theme)), m_presence(new QLabel), m_busy(new AttendanceBusyMark(m_theme)), m_date(new QLabel)
{
    setObjectName(QStringLiteral("attendanceHeader"));
    setFixedHeight(kHeight);
    const T t(m_theme);
    auto *layout = new QHBoxLayout(this);
    // The bottom margin of 1 keeps the children off the line that paintEvent draws in the last
    // pixel row.
    layout->setContentsMargins(16, 0, 16, 1);
    layout->setSpacing(10);
    auto *badge = new QLabel(QStringLiteral("ID"));
    badge->setFixedSize(32, 32);
    badge->setAlignment(Qt::AlignCenter);
    badge->setStyleSheet(QStringLiteral("background: %1; color: %2; border-radius: 8px; font-size: 11px; font-weight: 700;").arg(t.slate100().name(), t.ink3().name()));
    auto *title = new QLabel(QStringLiteral("Reception"));
    title->setStyleSheet(QStringLiteral("color: %1; font-size: 17px; font-weight: 600;").arg(t.ink().name()));
    m_presence->setObjectName(QStringLiteral("attendancePresence"));
    // The border is a quarter opaque, so its colour is written as HexArgb; a plain name() would
    // drop the alpha.
    m_presence->setStyleSheet(QStringLiteral("background: %1; color: %2; border: 1px solid %3; border-radius: 11px; padding: 2px 10px;")
                                  .arg(t.green50().name(), t.greenText().name(), faded(t.green(), 0.25).name(QColor::HexArgb)));
    m_presence->setFixedHeight(24);
    m_date->setObjectName(QStringLiteral("attendanceDate"));
    m_date->setText(QStringLiteral("\u23F2 ") + QLocale().toString(tk::Clock::current().now().date(), QStringLiteral("ddd d MMM")));
    m_date->setStyleSheet(QStringLiteral("background: %1; color: %2; border-radius: 8px; padding: 4px 10px;")
                              .arg(t.slate100().name(), t.ink3().name()));
    // The labels and the busy mark were made without a parent; adding them to this widget's layout
    // makes them its children, so Qt deletes them with it.
    layout->addWidget(badge);
    layout->addWidget(title);
    layout->addWidget(m_presence);
    layout->addStretch(1);
    layout->addWidget(m_busy);
    layout->addWidget(m_date);
    m_date->setFixedHeight(28);
    // Nobody is listed yet, so the pill stays hidden until a render brings a total above zero.
    render(0, 0, false);
}

void AttendanceHeader::render(int checkedIn, int total, bool loading)
{
    m_presence->setText(QStringLiteral("%1 of %2 in").arg(checkedIn).arg(total));
    m_presence->setVisible(total > 0);
    m_busy->setBusy(loading);
}

void AttendanceHeader::paintEvent(QPaintEvent *)
{
    const T t(m_theme);
    QPainter painter(this);
    painter.fillRect(rect(), t.white());
    painter.fillRect(QRect(0, height() - 1, width(), 1), t.slate200());
}

} // namespace oz::people
