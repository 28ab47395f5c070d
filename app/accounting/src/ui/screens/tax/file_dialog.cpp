/*
 * Builds the dialog that records a return as filed and runs the filing when its button is pressed.
 * The constructor assembles the body, the buttons and the shell, then makes itself a child of the
 * shell, so the two share one lifetime. A watch on the settings keeps the authority's name in the
 * explanation current. The button launches file(), which sends the span and the reference and
 * closes the dialog only on success.
 */
#include "accounting/src/ui/screens/tax/file_dialog.h"

#include "accounting/src/domain/day_text.h"
#include "accounting/src/intents/tax_intents.h"
#include "accounting/src/providers/accounting_scope.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_dialog.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "accounting/src/ui/kit/ac_text_field.h"
#include "accounting/src/ui/kit/run_guarded.h"
#include "core/theme/accounting_tokens.h"
#include "core/theme/theme_tokens.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>

#include <QLabel>
#include <QVBoxLayout>

namespace oz::accounting {
namespace {

constexpr int kFileDialogWidth = 500;

} // namespace

FileDialog::FileDialog(tk::Ref ref, TaxPeriod period) : m_ref(std::move(ref)), m_period(std::move(period))
{
    // The settings may have no value yet, so the text starts with a general name that the watch
    // below replaces.
    m_explanation = acParagraph(QStringLiteral("fileReturnExplanation"), explanation(QStringLiteral("the tax authority")),
                                [] { return AcTextStyle{type::ac::body(), AcColors::ink2()}; });
    m_reference = new AcTextField({.label = QStringLiteral("Submission reference (optional)")});
    m_reference->setObjectName(QStringLiteral("fileReturnReference"));

    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k14);
    column->addWidget(m_explanation);
    column->addWidget(m_reference);

    auto *cancel = acButton(QStringLiteral("Cancel"), ButtonRole::secondary, [this] { closeAcDialog(m_dialog); });
    // A press while a filing is still running is dropped, so one dialog never has two under way.
    m_file = acButton(QStringLiteral("Mark as filed"), ButtonRole::primary, [this] {
        if (!m_busy)
            tk::launch(this, file());
    });
    m_file->setObjectName(QStringLiteral("fileReturnButton"));
    m_dialog = acDialog({.title = QStringLiteral("Mark return as filed"),
                             .subtitle = formatSpan(m_period.span),
                             .body = body,
                             .actions = {cancel, m_file},
                             .width = kFileDialogWidth});
    m_dialog->setObjectName(QStringLiteral("fileReturnDialog"));
    // Deleting the dialog deletes this object too, which the button callbacks need, as they hold a
    // bare this.
    setParent(m_dialog);
    m_ref.watch(settingsProvider, this, [this](const tk::AsyncValue<BookSettings> &settings) {
        m_explanation->setText(explanation(settings.value() ? settings.value()->regime().authority : QStringLiteral("the tax authority")));
    });
}

QString FileDialog::explanation(const QString &authority) const
{
    // Reads no member but m_period, so the constructor can call it before the dialog exists.
    return QStringLiteral("Once you've submitted this return to ") + authority + QStringLiteral(", record it here. This will:\n") +
           QStringLiteral("  • move the period's output and input tax into the \"due to tax authority\" account,\n") +
           QStringLiteral("  • lock the books up to ") + formatDay(m_period.span.end()) +
           QStringLiteral(" so the filed figures can't change,\n") + QStringLiteral("  • keep a snapshot of the boxes as filed.");
}

QCoro::Task<> FileDialog::file()
{
    const QString typed = m_reference->text().trimmed();
    // Set before the first co_await, so any press handled while the call is pending finds it set.
    m_busy = true;
    m_file->setBusy(true);
    // A reference that is blank or only spaces is sent as none, not as an empty text.
    QCoro::Task<> call = fileTaxReturn(m_ref, m_period.span,
                                        typed.isEmpty() ? std::nullopt : std::optional(typed));
    const bool filed = co_await tk::guarded(this, runGuarded(m_dialog, std::move(call), QStringLiteral("Return filed and period locked")));
    // Cleared after a failure as well, so the user can try again with the reference still in the
    // field.
    m_busy = false;
    m_file->setBusy(false);
    if (filed)
        closeAcDialog(m_dialog);
}

// The period is captured by copy, so the builder does not depend on the caller's object. The new
// FileDialog is not lost: it belongs to the shell returned here.
void showFileDialog(const QWidget *context, const TaxPeriod &period)
{
    (void)showAcDialog(context, [period](tk::Ref ref) -> QWidget * { return (new FileDialog(std::move(ref), period))->dialog(); });
}

} // namespace oz::accounting
