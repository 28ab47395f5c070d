/*
 * Builds the erase dialog and keeps its destructive button without an action until both proofs are
 * given. The tick row and the text field each lead to refresh(), which works out the state afresh
 * from m_acknowledged and the field's text. Pressing the button closes the dialog with the trimmed
 * text, while Cancel closes it with none. The EraseDialog object is not a widget: it holds the
 * state behind the dialog and hands itself to that dialog as a child.
 */
#include "accounting/src/ui/kit/erase_dialog.h"

#include "accounting/src/domain/typed_confirmation.h"
#include "accounting/src/ui/kit/ac_banner.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_dialog.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "accounting/src/ui/kit/ac_tap_target.h"
#include "accounting/src/ui/kit/ac_text_field.h"
#include "accounting/src/ui/kit/ac_tick_box.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace oz::accounting {
namespace {

constexpr int kEraseDialogWidth = 520;

const QString kEraseEffect = QStringLiteral(
    "This permanently removes, for everyone in your organization:\n"
    "  • the chart of accounts, every journal, invoice, bill, payment and quote\n"
    "  • products, stock, price lists, budgets, tax returns and bank reconciliations\n"
    "  • project costing (cost-tracking projects and their customers)\n"
    "  • the accounting settings and audit trail\n"
    "\n"
    "Workspace projects and their tasks, and customers and suppliers, are kept. The books go back to the setup screen.\n"
    "\n"
    "A backup of the books is saved on this computer first.");

QString eraseFieldLabel(const QString &companyName)
{
    // A name of Acme gives: Type the company name "Acme" to confirm. Without a name there is
    // nothing to quote, so a fixed word is asked for.
    if (companyName.isEmpty())
        return QStringLiteral("Type ERASE to confirm");
    return QStringLiteral("Type the company name \"") + companyName + QStringLiteral("\" to confirm");
}

} // namespace

EraseDialog::EraseDialog(QString companyName) : m_companyName(std::move(companyName))
{
    auto *effect = new AcBanner(kEraseEffect, AcTone::negative);
    effect->setObjectName(QStringLiteral("eraseEffect"));
    // As tall as its paragraphs need at its width: a banner's own height allows a line or two.
    effect->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);

    // Starts unticked to match m_acknowledged; from here on only refresh() sets the tick, so the
    // box and the flag can't drift apart.
    m_tick = new AcTickBox(false);
    auto *understood = new AcTapTarget([this] { toggleAcknowledged(); });
    understood->setObjectName(QStringLiteral("eraseAcknowledge"));
    understood->setCursor(Qt::PointingHandCursor);
    auto *tickRow = new QHBoxLayout(understood);
    tickRow->setContentsMargins(0, 2, 0, 2);
    tickRow->setSpacing(10);
    tickRow->addWidget(m_tick, 0, Qt::AlignTop);
    tickRow->addWidget(acParagraph(QStringLiteral("eraseAcknowledgeText"),
                                   QStringLiteral("I understand this can't be undone except by restoring a backup."),
                                   [] { return AcTextStyle{acFont(13), AcColors::ink2()}; }),
                       1);

    // The label, the hint and the check in refresh() all start from the same m_companyName. The
    // change handler reaches m_erase, which is made further down, so the field's text must not be
    // changed before then.
    m_confirm = new AcTextField({.label = eraseFieldLabel(m_companyName),
                                 .hint = eraseConfirmationWord(m_companyName),
                                 .onChanged = [this](const QString &) { refresh(); }});
    m_confirm->setObjectName(QStringLiteral("eraseConfirm"));

    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    column->addWidget(effect);
    column->addWidget(understood);
    column->addWidget(m_confirm);

    auto *cancel = acButton(QStringLiteral("Cancel"), ButtonRole::secondary);
    cancel->setObjectName(QStringLiteral("eraseCancel"));
    m_erase = acButton(QStringLiteral("Erase everything"), ButtonRole::destructive);
    m_erase->setObjectName(QStringLiteral("eraseEverything"));
    m_erase->setKitIcon(acKitIcon(AcIcon::deleteForever));
    m_dialog = acDialog({.title = QStringLiteral("Erase all accounting data"),
                             .subtitle = QStringLiteral("This can't be undone"),
                             .body = body,
                             .actions = {cancel, m_erase},
                             .width = kEraseDialogWidth});
    m_dialog->setObjectName(QStringLiteral("eraseDialog"));
    // From here the dialog owns this object and deletes it with itself. The handlers above capture
    // this, so the object has to last as long as the widgets that call them.
    setParent(m_dialog);
    cancel->setOnPressed([this] { closeAcDialog(m_dialog); });
    // Needs m_tick, m_confirm and m_erase to exist, so it comes last. With nothing acknowledged
    // yet, it leaves the erase button without an action.
    refresh();
}

void EraseDialog::toggleAcknowledged()
{
    m_acknowledged = !m_acknowledged;
    refresh();
}

void EraseDialog::refresh()
{
    m_tick->setTicked(m_acknowledged);
    const bool confirmed = m_acknowledged && confirmsErase(m_confirm->text(), m_companyName);
    // An empty function takes the action away again when the box is unticked or the text stops
    // matching. The text is read at the press rather than stored here, and since each edit runs
    // refresh(), it is the text that was last confirmed.
    m_erase->setOnPressed(confirmed ? [this] { closeAcDialog(m_dialog, m_confirm->text().trimmed()); } : std::function<void()>());
}

tk::Future<std::optional<QString>> showEraseDialog(const QWidget *context, QString companyName)
{
    // The plain new has an owner: the constructor parents the object to the dialog returned here.
    // The name is captured by copy, so the builder doesn't depend on this call's argument.
    return showAcDialog<QString>(context, [companyName](tk::Ref) -> QWidget * { return (new EraseDialog(companyName))->dialog(); });
}

} // namespace oz::accounting
