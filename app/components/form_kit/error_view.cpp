/*
 * Stacks an icon, a headline, a message and a retry button in the middle of the widget. The
 * constructor without a title delegates to the other one, which does all the building.
 */
#include "components/form_kit/error_view.h"

#include "components/form_kit/form_icon.h"
#include "components/plain_label.h"
#include "components/role_button.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"

#include <toolkit/layout/layout.h>

#include <QLabel>
#include <QLayout>

namespace oz {

ErrorView::ErrorView(const QString &message, std::function<void()> onRetry, QWidget *parent)
    : ErrorView(QStringLiteral("Error"), message, std::move(onRetry), parent)
{
}

ErrorView::ErrorView(const QString &title, const QString &message, std::function<void()> onRetry, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("errorView"));
    const ScreenTheme fixed;
    auto *icon = new QLabel;
    icon->setObjectName(QStringLiteral("errorIcon"));
    icon->setPixmap(formIcon(FormIcon::Error, QColor::fromRgba(colours::kDanger), 48).pixmap(48));
    icon->setAlignment(Qt::AlignCenter);
    // The headline takes the theme's text colour, as headlines do; the rest stays as it is.
    QLabel *headline = plainLabel(QStringLiteral("errorTitle"), title, AppFonts::ui(18, 600), ScreenTheme::current(), colours::kInk);
    QLabel *text = plainParagraph(QStringLiteral("errorMessage"), message, type::body(), fixed, colours::kInkMuted);
    text->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    auto *retry = new RoleButton(QStringLiteral("retryButton"), QStringLiteral("Retry"), ButtonRole::primary, fixed);
    retry->setKitIcon(FormIcon::Refresh);
    retry->setDisabledLook(DisabledLook::solid);
    // onRetry has to be tested here, before the next statement moves it away. The handler calls it
    // without a test of its own and relies on this: a disabled button sends no clicks, so an empty
    // function, which would throw, is not reached.
    retry->setEnabled(bool(onRetry));
    connect(retry, &QAbstractButton::clicked, this, [onRetry = std::move(onRetry)] { onRetry(); });

    using namespace tk::layout;
    // The stretches at the top and bottom share the spare height and keep the block in the
    // vertical middle; the two beside the button keep it centred.
    Column{Spacing{0}, stretch, icon, Space{16}, headline, Space{8}, text, Space{16}, Row{stretch, retry, stretch}, stretch}
        .attachTo(this);
    // The margins come after attachTo(), because until then there is no layout to set them on.
    layout()->setContentsMargins(40, 40, 40, 40);
}

} // namespace oz
