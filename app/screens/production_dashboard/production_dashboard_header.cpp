/*
 * Builds a title row over a search field once, in the constructor, and paints the strip behind
 * them by hand. Colours are asked from m_theme inside the callbacks and in paintEvent instead of
 * being stored, so each run draws with what the theme answers at that moment.
 */
#include "screens/production_dashboard/production_dashboard_header.h"

#include "components/app_icon.h"
#include "components/dashboard/dash_icons.h"
#include "components/keep_toned.h"
#include "components/logo.h"
#include "components/plain_label.h"
#include "core/theme/theme_tokens.h"
#include "screens/production_dashboard/production_icons.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

namespace oz {

// The theme is moved into the member first, so the body reads m_theme and not the moved-from
// parameter. The search field starts without a parent and gets one when the column takes it in at
// the end.
ProductionDashboardHeader::ProductionDashboardHeader(ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
    , m_search(new QLineEdit)
{
    setObjectName(QStringLiteral("productionHeader"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(space::k20, space::k20, space::k20, space::k16);
    column->setSpacing(space::k16);
    auto *top = new QHBoxLayout;
    top->setSpacing(space::k12);
    top->addWidget(new Logo(32));
    top->addWidget(plainLineLabel(QStringLiteral("productionTitle"), QStringLiteral("Dashboard"), type::title(), m_theme, colours::kInk), 1);
    auto *person = new QLabel;
    person->setObjectName(QStringLiteral("productionPersonIcon"));
    // The 18 pixel radius in the style below is half of this 36 pixel side, which makes the square
    // a circle; change the two together.
    person->setFixedSize(36, 36);
    person->setAlignment(Qt::AlignCenter);
    keepToned(person, [this, person] {
        person->setPixmap(lineDrawingIcon(productionIcons::kPerson, m_theme(colours::kInkSoft), 20).pixmap(20, 20));
        person->setStyleSheet(QStringLiteral("background: %1; border-radius: 18px;").arg(m_theme(colours::kSurfaceMuted).name()));
    });
    top->addWidget(person);
    column->addLayout(top);

    m_search->setObjectName(QStringLiteral("productionSearch"));
    m_search->setPlaceholderText(QStringLiteral("Search jobs, printers, materials..."));
    m_search->setFont(type::body());
    m_search->setMinimumHeight(44);
    // Both actions start with an empty icon; the callback below fills them in.
    QAction *searchIcon = m_search->addAction(QIcon(), QLineEdit::LeadingPosition);
    QAction *bell = m_search->addAction(QIcon(), QLineEdit::TrailingPosition);
    keepToned(m_search, [this, searchIcon, bell] {
        searchIcon->setIcon(lineDrawingIcon(productionIcons::kSearch, m_theme(colours::kInkFaint), 18));
        bell->setIcon(lineDrawingIcon(dashIcons::kBell, m_theme(colours::kInkMuted), 18));
    });
    keepStyleSheet(m_search, [this] {
        return QStringLiteral("QLineEdit { background: %1; color: %2; border: 1px solid %3; border-radius: 12px; padding: 0 8px; }")
            .arg(m_theme(colours::kPage).name(), m_theme(colours::kInk).name(), m_theme(colours::kBorder).name());
    });
    column->addWidget(m_search);
}

void ProductionDashboardHeader::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_theme(colours::kSurface));
    // Drawn after the surface, which would otherwise cover it: at a height of 150 the line is
    // pixel row 149.
    painter.fillRect(QRect(0, height() - 1, width(), 1), m_theme(colours::kBorder));
}

} // namespace oz
