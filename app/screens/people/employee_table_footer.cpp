/*
 * A fixed-height strip with a count on the left and a link on the right that runs the given
 * callback. The count text is empty until render is called, and render also decides whether the
 * link shows.
 */
#include "screens/people/employee_table_footer.h"

#include "components/role_button.h"
#include "core/theme/app_fonts.h"
#include "screens/people/employee_directory_rules.h"
#include "screens/people/people_tokens.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace oz::people {

// The label and button are created without a parent; adding them to the layout makes them children
// of the footer. The stretch between them keeps the link at the right edge, so hiding it does not
// move the text.
EmployeeTableFooter::EmployeeTableFooter(std::function<void()> clearFilters, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
    , m_text(new QLabel)
    , m_clear(new RoleButton(QStringLiteral("clearFilters"), QStringLiteral("Clear filters"), ButtonRole::text, m_theme))
{
    setObjectName(QStringLiteral("employeeTableFooter"));
    setFixedHeight(kHeight);
    m_text->setObjectName(QStringLiteral("employeeFooterText"));
    m_text->setFont(AppFonts::ui(12, 400));
    QPalette palette = m_text->palette();
    palette.setColor(QPalette::WindowText, T(m_theme).slate500());
    m_text->setPalette(palette);
    connect(m_clear, &QAbstractButton::clicked, this, [clearFilters = std::move(clearFilters)] {
        if (clearFilters)
            clearFilters();
    });
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(16, 0, 16, 0);
    row->addWidget(m_text);
    row->addStretch(1);
    row->addWidget(m_clear);
}

void EmployeeTableFooter::render(int shown, int total, bool filtered)
{
    m_text->setText(employeeFooterText(shown, total));
    m_clear->setVisible(filtered);
}

// The one-pixel top line goes over the background, so it must be painted second.
void EmployeeTableFooter::paintEvent(QPaintEvent *)
{
    const T t(m_theme);
    QPainter painter(this);
    painter.fillRect(rect(), t.slate50());
    painter.fillRect(QRect(0, 0, width(), 1), t.slate200());
}

} // namespace oz::people
