/*
 * Builds a centred column of icon, title, optional text and button, all in the constructor. The
 * stretches above and below share the spare height, which keeps the block in the middle of
 * whatever area the widget is given.
 */
#include "screens/printers/printer_board_message.h"

#include "components/plain_label.h"
#include "core/theme/theme_tokens.h"
#include "screens/printers/line_icon_view.h"

#include <QLabel>
#include <QVBoxLayout>

namespace oz {

PrinterBoardMessage::PrinterBoardMessage(const QString &objectName, Params params, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_button(new RoleButton(QStringLiteral("messageButton"), params.buttonLabel, params.buttonRole, theme))
{
    setObjectName(objectName);
    m_button->setKitIcon(params.buttonIcon);
    // The handler is copied into the connection because `params` ends with the constructor.
    // Calling an empty std::function throws, so a message without a handler has a button that does
    // nothing.
    connect(m_button, &QAbstractButton::clicked, this, [onButton = params.onButton] {
        if (onButton)
            onButton();
    });
    auto *column = new QVBoxLayout(this);
    column->setSpacing(space::k8);
    column->addStretch(1);
    column->addWidget(new LineIconView(params.icon, 44, colours::kInkFaint, theme), 0, Qt::AlignHCenter);
    column->addSpacing(space::k4);
    QLabel *title = plainLabel(QStringLiteral("title"), params.title, AppFonts::ui(16, 700), theme, colours::kInk);
    title->setAlignment(Qt::AlignCenter);
    column->addWidget(title);
    // Without text no label is made, so the column keeps no blank line or extra gap between title
    // and button.
    if (!params.text.isEmpty()) {
        QLabel *text = plainLabel(QStringLiteral("text"), params.text, type::bodySmall(), theme, colours::kInkMuted);
        text->setAlignment(Qt::AlignCenter);
        column->addWidget(text);
    }
    column->addSpacing(space::k8);
    column->addWidget(m_button, 0, Qt::AlignHCenter);
    column->addStretch(1);
}

} // namespace oz
