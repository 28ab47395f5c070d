/*
 * Builds a single row of widgets once, in the constructor, and afterwards only paints the band and
 * hairline behind them. The parameters arrive by value, so their callbacks can be moved into the
 * buttons that call them. The texts and actions have no setters, so a page that needs others has
 * to build a new bar.
 */
#include "screens/materials/stock_page_bar.h"

#include "components/keep_toned.h"
#include "components/plain_label.h"
#include "core/theme/theme_tokens.h"
#include "screens/materials/material_icons.h"
#include "screens/materials/stock_bar_button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace oz {

StockPageBar::StockPageBar(Params params, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
    , m_title(plainLineLabel(QStringLiteral("barTitle"), params.title, type::heading(), m_theme, colours::kInk))
{
    setObjectName(QStringLiteral("stockPageBar"));
    auto *row = new QHBoxLayout(this);
    // The extra pixel at the bottom keeps the widgets off the hairline, which paintEvent draws in
    // the last pixel row; the minimum height below counts the same pixel.
    row->setContentsMargins(space::k8, space::k8, space::k8, space::k8 + 1);
    row->setSpacing(space::k4);
    if (params.onBack)
        row->addWidget(stockBarButton(QStringLiteral("backButton"), materialIcons::kArrowBack, QStringLiteral("Back"),
                                      std::move(params.onBack), m_theme));
    else
        row->addSpacing(space::k8);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(0);
    QFont titleFont = type::heading();
    titleFont.setPixelSize(17);
    m_title->setFont(titleFont);
    titles->addWidget(m_title);
    if (!params.line.isEmpty()) {
        m_line = plainLineLabel(QStringLiteral("barLine"), params.line, type::caption(), m_theme, colours::kInkMuted);
        titles->addWidget(m_line);
    }
    // The stretch gives the titles all the spare width, which pushes the actions to the far end.
    row->addLayout(titles, 1);
    for (Action &action : params.actions) {
        RoleButton *button = stockBarButton(action.objectName, action.drawing, action.toolTip, std::move(action.onTap), m_theme);
        // An ink of 0 leaves the accent the button was made with.
        if (action.ink)
            button->setAccent(action.ink);
        row->addWidget(button);
    }
    if (params.trailing) {
        row->addSpacing(space::k4);
        // Adding it to the row makes the bar its parent, so the bar deletes it.
        row->addWidget(params.trailing);
    }
    setMinimumHeight(kStockBarButtonSide + 2 * space::k8 + 1);
}

void StockPageBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_theme(colours::kSurface));
    painter.fillRect(QRect(0, height() - 1, width(), 1), m_theme(colours::kBorder));
}

} // namespace oz
