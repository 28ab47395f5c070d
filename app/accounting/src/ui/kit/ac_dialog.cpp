/*
 * Builds the accounting dialog frame and shows dialogs on the root page stack. acDialog() puts the
 * given parts into a ModalShell in the look of acDialogStyle() and ties its closing to
 * closeAcDialog(). Both forms of showAcDialog() end in showOnRoot(), which takes over the content
 * and returns the navigator's future. closeAcDialog() goes the other way, from a widget inside the
 * dialog up to its overlay entry, and pops that with the result.
 */
#include "accounting/src/ui/kit/ac_dialog.h"

#include "accounting/src/ui/kit/ac_routes.h"
#include "accounting/src/ui/kit/ac_scope.h"
#include "components/soft_shadow.h"
#include "core/theme/accounting_tokens.h"
#include "core/theme/theme_tokens.h"

#include <stdexcept>

namespace oz::accounting {
namespace {

constexpr int kDialogShadow = space::k24;

tk::Future<std::any> showOnRoot(const QWidget *context, QWidget *content)
{
    tk::Navigator *root = acRootNavigatorOf(context);
    if (!root) {
        // The content was handed over with the call, so it is deleted here before the throw.
        delete content;
        throw std::logic_error("showAcDialog: the view is in no page stack");
    }
    // The insets reckon with a card that has the shadowMargin of acDialogStyle(), hence the shared
    // constant; changing one alone would shift the card from its edge distance.
    const QMargins insets = insetsForShadowedCard(QMargins(space::ac::kDialogEdge, space::ac::kDialogEdge, space::ac::kDialogEdge, space::ac::kDialogEdge), kDialogShadow);
    return root->showDialog(content, {.name = QStringLiteral("acDialog"),
                                      .barrier = {.color = QColor::fromRgba(colours::ac::kScrim[0]), .dismissible = true}},
                            insets);
}

} // namespace

ModalShellStyle acDialogStyle()
{
    using namespace space::ac;
    return {.radius = radius::ac::kDialog,
            .shadowMargin = kDialogShadow,
            .shadow = colours::ac::kDialogShadow,
            .shadowOffset = {0, space::k8},
            .shadowBlur = space::k24,
            .shadowSpread = 0,
            .surface = colours::ac::kSurface,
            .border = colours::ac::kLine,
            .borderInLight = true,
            .footerGround = colours::ac::kSurfaceAlt,
            .ruleUnderHeader = true,
            .rule = colours::ac::kLine,
            .headerMargins = {kDialogSide, kHeaderDown, kHeaderDown, kHeaderDown},
            .bodyMargins = {kDialogSide, kDialogBody, kDialogSide, kDialogBody},
            .footerMargins = {kDialogSide, kFooterDown, kDialogSide, kFooterDown},
            .titleGap = space::k2,
            .actionGap = kGap,
            .titleFont = type::ac::dialogTitle(),
            .subtitleFont = type::ac::muted(),
            .titleInk = colours::ac::kInk,
            .subtitleInk = colours::ac::kSlate500,
            .maxHeight = kAcDialogMaxHeight};
}

ModalShell *acDialog(AcDialogParts parts)
{
    auto *dialog = new ModalShell({.title = std::move(parts.title),
                                   .subtitle = std::move(parts.subtitle),
                                   .body = parts.body,
                                   .actions = std::move(parts.actions),
                                   .leadingAction = parts.leadingAction,
                                   .width = parts.width,
                                   .style = acDialogStyle()});
    dialog->setObjectName(QStringLiteral("acDialog"));
    // The dialog passes itself as the starting point, so the walk up finds its own entry.
    dialog->setOnClose([dialog] { closeAcDialog(dialog); });
    return dialog;
}

tk::Future<std::any> showAcDialog(const QWidget *context, const std::function<QWidget *(tk::Ref)> &build)
{
    // The scope is looked up before build() runs, so a failure here leaves no widget to delete.
    const std::optional<tk::Ref> ref = acScopeOf(context);
    if (!ref)
        throw std::logic_error("showAcDialog: the view is in no accounting module");
    return showOnRoot(context, build(*ref));
}

tk::Future<std::any> showAcDialog(const QWidget *context, QWidget *content)
{
    return showOnRoot(context, content);
}

void closeAcDialog(const QWidget *inside, std::any result)
{
    // The dialog is an entry of the root navigator's overlay: the widget below the overlay.
    tk::Navigator *root = acRootNavigatorOf(inside);
    const QWidget *entry = inside;
    // Climbs until the parent is the overlay. A widget outside it runs out of parents, which
    // leaves entry null and pops nothing.
    while (root && entry && entry->parentWidget() != root->overlay())
        entry = entry->parentWidget();
    if (root && entry)
        root->popIfTop(entry, std::move(result));
}

} // namespace oz::accounting
