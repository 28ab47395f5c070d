/*
 * Stacks a title row with a close button over a ScreenPlaceholder and paints the surface colour
 * behind them. Everything is built in the constructor, and afterwards a click on the button runs
 * the caller's onClose. The widget does not hide or delete itself, so that is left to the
 * callback.
 */
#include "screens/printers/printer_panel_placeholder.h"

#include "components/elided_label.h"
#include "components/keep_toned.h"
#include "components/plain_label.h"
#include "components/role_button.h"
#include "components/screen_placeholder.h"
#include "core/theme/theme_tokens.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace oz {

PrinterPanelPlaceholder::PrinterPanelPlaceholder(const QString &key, const QString &title, std::function<void()> onClose,
                                                 ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
    , m_close(new RoleButton(QStringLiteral("closePanel"), QString(), ButtonRole::outlined, m_theme))
{
    // PrinterSidePanel::key() returns this name while the widget is the panel's content.
    setObjectName(key);
    m_close->setButtonSize(ButtonSize::small);
    m_close->setKitIcon(FormIcon::Close);
    m_close->setToolTip(QStringLiteral("Close"));
    m_close->setFixedSize(34, 34);
    // The function is moved into the connection and lives as long as it does; an empty one makes
    // the click do nothing.
    connect(m_close, &QAbstractButton::clicked, this, [onClose = std::move(onClose)] {
        if (onClose)
            onClose();
    });
    auto *header = new QHBoxLayout;
    header->setContentsMargins(space::k20, space::k16, space::k16, space::k16);
    auto *name = new ElidedLabel(title);
    name->setFont(AppFonts::ui(16, 700));
    keepToned(name, [name, theme = m_theme] { name->setStyleSheet(plainTextStyle(theme(colours::kInk))); });
    header->addWidget(name, 1);
    header->addWidget(m_close);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addLayout(header);
    // Stretch 1 hands the note all the height the title row leaves.
    column->addWidget(new ScreenPlaceholder(title, m_theme), 1);
}

void PrinterPanelPlaceholder::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_theme(colours::kSurface));
}

} // namespace oz
