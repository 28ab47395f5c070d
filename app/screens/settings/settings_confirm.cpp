/*
 * Asks the user a yes-or-no question in a dialog and delivers the answer as a future. The buttons
 * pop the dialog from the navigator with true or false, showDialog hands that value on as an
 * optional, and the last step turns it into a plain bool. Only the confirming button leads to
 * true.
 */
#include "screens/settings/settings_confirm.h"

#include "components/plain_label.h"
#include "core/theme/theme_tokens.h"
#include "screens/settings/settings_button.h"
#include "screens/settings/settings_icons.h"
#include "screens/settings/settings_panel.h"
#include "screens/settings/settings_scrim.h"

#include <toolkit/async/map_future.h>
#include <toolkit/navigation/navigator.h>
#include <toolkit/navigation/typed_routes.h>

#include <QLabel>
#include <QPointer>

#include <stdexcept>

namespace oz::settings {

tk::Future<bool> confirmOnPanel(const QWidget *context, const QString &title, const QString &message, const QString &confirmLabel,
                                ScreenTheme theme)
{
    // The context must lie within a navigator. If it does not, the exception is thrown at once
    // from this call and does not arrive through the future.
    tk::Navigator *navigator = tk::Navigator::of(context);
    if (!navigator)
        throw std::logic_error("the settings question needs a view shown in a navigator");
    // The closures live in the buttons and may outlast the navigator; the guarded pointer then
    // turns the click into nothing.
    const QPointer<tk::Navigator> shownIn(navigator);
    // Makes one closure per answer, so closing the panel and Cancel share the same path with
    // false. The bool given to pop is the result type showDialog is asked for below.
    auto answer = [shownIn](bool confirmed) {
        return [shownIn, confirmed] {
            if (shownIn)
                shownIn->pop(confirmed);
        };
    };
    QLabel *body = plainParagraph(QStringLiteral("confirmMessage"), message, type::bodySmall(), theme, colours::kInkSoft);
    body->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto *panel = new Panel({.width = kConfirmWidth,
                             .icon = icons::kWarning,
                             .accent = colours::kDanger,
                             .title = title,
                             .onClose = answer(false),
                             .body = body,
                             .actions = {new Button(QStringLiteral("confirmCancel"), QStringLiteral("Cancel"), std::nullopt, answer(false),
                                                    ButtonStyle::outline, theme),
                                         new Button(QStringLiteral("confirmAction"), confirmLabel, std::nullopt, answer(true),
                                                    ButtonStyle::danger, theme)}},
                            theme);
    panel->setObjectName(QStringLiteral("confirmPanel"));
    tk::Future<std::optional<bool>> answered =
        tk::showDialog<bool>(*navigator, panel, {.name = QStringLiteral("settingsConfirm"), .barrier = settingsScrim(title)});
    panel->setFocus();
    // A dialog that ends without a value counts as not confirmed, so callers need not tell
    // dismissal from refusal.
    return tk::mapFuture(std::move(answered), [](const std::optional<bool> &confirmed) { return confirmed.value_or(false); });
}

} // namespace oz::settings
