/*
 * Stacks the given rows in a column and draws the box around and between them. The constructor
 * leaves one-pixel gaps at the edge and between rows; paintEvent fills the whole box, then colours
 * the gaps from the rows' current geometry, so the two must change together.
 */
#include "screens/people/detail_group.h"

#include "core/theme/theme_tokens.h"
#include "screens/people/people_tokens.h"

#include <QPainter>
#include <QVBoxLayout>

namespace oz::people {

DetailGroup::DetailGroup(std::vector<QWidget *> rows, ScreenTheme theme, QWidget *parent)
    : QWidget(parent), m_rows(std::move(rows)), m_theme(std::move(theme)), m_fill(T::kSlate50)
{
    setObjectName(QStringLiteral("detailGroup"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(1, 1, 1, 1);
    column->setSpacing(1); // the line between rows
    for (QWidget *row : m_rows)
        column->addWidget(row);
}

void DetailGroup::setFill(QRgb fill)
{
    m_fill = fill;
    update();
}

void DetailGroup::paintEvent(QPaintEvent *)
{
    const T t(m_theme);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(t.slate200(), 1));
    painter.setBrush(t.toned(m_fill));
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius::k6, radius::k6);
    // Stops before the last row, which has no line under it. Writing i + 1 < size also copes with
    // an empty list, where size - 1 would wrap round.
    for (std::size_t i = 0; i + 1 < m_rows.size(); ++i) {
        const QRect row = m_rows[i]->geometry();
        painter.fillRect(QRect(row.left(), row.bottom() + 1, row.width(), 1), t.slate100());
    }
}

} // namespace oz::people
