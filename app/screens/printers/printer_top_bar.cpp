/*
 * The constructor builds the whole row once, and render only adapts it to the view mode and to
 * compact or full form. Taps leave through the two callbacks in Actions, and the bar does not
 * change its own mode in response: the owner calls render with the new one.
 */
#include "screens/printers/printer_top_bar.h"

#include "components/plain_label.h"
#include "core/theme/theme_tokens.h"
#include "screens/printers/printer_icons.h"
#include "components/tinted_tile.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace oz {
// The theme is moved into m_theme first, so the later members are built from m_theme; this relies
// on m_theme being declared before them.
PrinterTopBar::PrinterTopBar(Actions actions, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
    , m_subtitle(plainLabel(QStringLiteral("subtitle"), QStringLiteral("Live status of your production floor"), type::caption(),
                            m_theme, colours::kInkMuted))
    , m_toggle(new PrinterViewToggle(actions.chooseView, m_theme))
    , m_add(new RoleButton(QStringLiteral("addPrinter"), QStringLiteral("Add Printer"), ButtonRole::primary, m_theme))
{
    setObjectName(QStringLiteral("printerTopBar"));
    setFixedHeight(kHeight);
    m_add->setButtonSize(ButtonSize::small);
    m_add->setKitIcon(FormIcon::Plus);
    // The callback is copied into the connection, as `actions` ends with the constructor. An empty
    // one makes the button do nothing.
    connect(m_add, &QAbstractButton::clicked, this, [add = actions.add] {
        if (add)
            add();
    });
    auto *titles = new QVBoxLayout;
    titles->setSpacing(0);
    // Equal stretches above and below keep the titles centred in height, also when the subtitle is
    // hidden.
    titles->addStretch(1);
    titles->addWidget(plainLabel(QStringLiteral("title"), QStringLiteral("Printers"), AppFonts::ui(16, 700), m_theme, colours::kInk), 0,
                      Qt::AlignLeft);
    titles->addWidget(m_subtitle, 0, Qt::AlignLeft);
    titles->addStretch(1);
    auto *row = new QHBoxLayout(this);
    row->setSpacing(space::k12);
    auto *tile = new TintedTile({.fill = colours::kSurfaceMuted, .icon = printerIcons::kPrinter, .iconColour = colours::kInkSlate, .iconSide = 18},
                                m_theme);
    tile->setFixedSize(34, 34);
    row->addWidget(tile);
    // The titles take all spare width, which pushes the toggle and the add button to the right
    // end.
    row->addLayout(titles, 1);
    row->addWidget(m_toggle);
    row->addWidget(m_add);
    // Sets margins, label and sizes, so the bar is complete even before its owner calls render.
    render(PrinterViewMode::list, false);
}

void PrinterTopBar::render(PrinterViewMode mode, bool compact)
{
    m_toggle->render(mode, compact);
    m_compact = compact;
    layout()->setContentsMargins(compact ? space::k12 : space::k20, 0, compact ? space::k12 : space::k20, 0);
    m_subtitle->setVisible(!compact);
    m_add->setLabel(compact ? QString() : QStringLiteral("Add Printer"));
    if (compact)
        m_add->setFixedSize(34, 34);
    else {
        // setFixedSize sets both the minimum and the maximum, so both must be released or the
        // button would stay a square of 34 after leaving compact form.
        m_add->setMinimumSize(0, 0);
        m_add->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

void PrinterTopBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_theme(colours::kSurface));
    // Drawn after the fill, as a border on the lowest pixel row.
    painter.fillRect(QRect(0, height() - 1, width(), 1), m_theme(colours::kBorder));
}

} // namespace oz
