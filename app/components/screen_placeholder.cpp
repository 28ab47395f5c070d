/*
 * Centres a logo, the title and a fixed note in one column, over a ground that the widget fills
 * itself at each paint.
 */
#include "components/screen_placeholder.h"

#include "components/logo.h"
#include "components/plain_label.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace oz {

ScreenPlaceholder::ScreenPlaceholder(QString title, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_title(std::move(title))
    , m_theme(std::move(theme))
{
    // The layout's own spacing is zero, so the 20 and 8 points added by hand are the whole gaps.
    setObjectName(QStringLiteral("screenPlaceholder"));
    auto *column = new QVBoxLayout(this);
    column->setSpacing(0);
    column->addStretch();
    column->addWidget(new Logo(40), 0, Qt::AlignHCenter);
    column->addSpacing(20);
    // Reads the members, because the parameters were moved from in the initialiser list.
    column->addWidget(plainLabel(QStringLiteral("title"), m_title, type::title(), m_theme, colours::kInk));
    column->addSpacing(8);
    column->addWidget(plainLabel(QStringLiteral("note"), kNote, type::body(), m_theme, colours::kInkMuted));
    column->addStretch();
}

void ScreenPlaceholder::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), m_theme(colours::kPage));
}

} // namespace oz
