/*
 * Builds and paints a fixed-height bar from a Params value: a button, an optional badge, two lines
 * of text, then whatever the owner adds. The constructor fills one row from left to right and
 * addTrailing appends to that same row, so the order of calls is the order on screen. The title
 * can change later through its kept label, while the subtitle is set once. The bar's own colours
 * are looked up in the theme at each paint.
 */
#include "screens/printers/printer_panel_header.h"

#include "components/elided_label.h"
#include "components/keep_toned.h"
#include "components/plain_label.h"
#include "components/role_button.h"
#include "components/tinted_tile.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace oz {
namespace {

ElidedLabel *elidedText(const QString &objectName, const QString &text, const QFont &font, const ScreenTheme &theme, QRgb colour)
{
    auto *label = new ElidedLabel(text);
    label->setObjectName(objectName);
    label->setFont(font);
    // The callback holds its own copy of `theme`, because the reference may end before the
    // callback last runs.
    keepToned(label, [label, theme, colour] { label->setStyleSheet(plainTextStyle(theme(colour))); });
    return label;
}

} // namespace

RoleButton *headerIconButton(const QString &objectName, KitIcon icon, const QString &tooltip, ScreenTheme theme)
{
    auto *button = new RoleButton(objectName, QString(), ButtonRole::outlined, std::move(theme));
    button->setKitIcon(std::move(icon));
    button->setToolTip(tooltip);
    button->setButtonSize(ButtonSize::small);
    button->setFixedSize(34, 34);
    return button;
}

// m_params and m_theme are declared ahead of the widgets, so they are filled first and the later
// initialisers can read them; the arguments are moved from by then.
PrinterPanelHeader::PrinterPanelHeader(Params params, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_params(std::move(params))
    , m_theme(std::move(theme))
    , m_button(headerIconButton(QStringLiteral("headerButton"), m_params.buttonIcon, m_params.buttonTip, m_theme))
    , m_title(elidedText(QStringLiteral("headerTitle"), m_params.title, AppFonts::ui(15, 700), m_theme, colours::kInk))
    , m_row(new QHBoxLayout(this))
{
    setObjectName(QStringLiteral("panelHeader"));
    setFixedHeight(kHeight);
    connect(m_button, &QAbstractButton::clicked, this, [this] {
        // An empty onButton makes the click do nothing.
        if (m_params.onButton)
            m_params.onButton();
    });
    // The bottom margin of 1 keeps the row off the border line, painted at y = 57.
    m_row->setContentsMargins(space::k16, 0, space::k16, 1);
    m_row->setSpacing(space::k12);
    m_row->addWidget(m_button);
    if (m_params.badgeIcon) {
        auto *badge = new TintedTile({.fill = colours::kPrimary, .radius = radius::k8, .icon = m_params.badgeIcon,
                                      .iconColour = colours::kOnPrimary, .iconSide = 16},
                                     m_theme);
        badge->setObjectName(QStringLiteral("headerBadge"));
        badge->setFixedSize(30, 30);
        m_row->addWidget(badge);
    }
    auto *titles = new QVBoxLayout;
    titles->setSpacing(1);
    titles->addWidget(m_title);
    titles->addWidget(elidedText(QStringLiteral("headerSubtitle"), m_params.subtitle, type::caption(), m_theme, colours::kInkMuted));
    // Stretch 1 gives the titles the spare width, which pushes trailing items to the right end.
    m_row->addLayout(titles, 1);
}

void PrinterPanelHeader::setTitle(const QString &title)
{
    m_title->setText(title);
}

void PrinterPanelHeader::addTrailing(QWidget *item)
{
    m_row->addWidget(item, 0, Qt::AlignVCenter);
}

void PrinterPanelHeader::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_theme(m_params.background));
    painter.fillRect(QRect(0, height() - 1, width(), 1), m_theme(m_params.border));
}

} // namespace oz
