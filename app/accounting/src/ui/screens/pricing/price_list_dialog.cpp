/*
 * Runs the dialog that creates or edits one price list. m_list decides between the two: it
 * supplies the field texts, the title and the base of input(), and it makes Delete available.
 * save() sends input() and hands the id it gets back to closeAcDialog(), which is how
 * showPriceListDialog() comes by its result; Cancel and Delete close without a value. The object
 * becomes a child of its own dialog at the end of the constructor and is deleted with it.
 */
#include "accounting/src/ui/screens/pricing/price_list_dialog.h"

#include "accounting/src/domain/number_format.h"
#include "accounting/src/domain/parse_number.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_dialog.h"
#include "accounting/src/ui/kit/ac_number_field.h"
#include "accounting/src/ui/kit/ac_text_field.h"
#include "core/theme/theme_tokens.h"

#include <QVBoxLayout>

namespace oz::accounting {
PriceListDialog::PriceListDialog(tk::Ref ref, std::optional<PriceList> list) : m_ref(std::move(ref)), m_list(std::move(list))
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k14);
    m_name = new AcTextField({.label = QStringLiteral("Name"),
                              .text = m_list ? m_list->name : QString(),
                              .hint = QStringLiteral("e.g. Trade, Agency, Wholesale"),
                              .autofocus = true});
    m_name->setObjectName(QStringLiteral("priceListName"));
    // A zero adjustment leaves the field empty so that the hint 0 shows, while -10 is written out
    // as a number. input() takes a text that parseNumber() gives no value for as 0.
    const double adjustment = m_list ? m_list->adjustmentPercent : 0;
    m_adjustment = new AcNumberField({.label = QStringLiteral("Adjustment on standard price"),
                                      .text = adjustment != 0 ? formatQuantity(adjustment) : QString(),
                                      .hint = QStringLiteral("0"),
                                      .help = QStringLiteral("Applies to items without an explicit price on this list. Use -10 for 10% off."),
                                      .suffix = QStringLiteral("%")});
    m_adjustment->setObjectName(QStringLiteral("priceListAdjustment"));
    m_description = new AcTextField({.label = QStringLiteral("Description"),
                                     .text = m_list ? m_list->description.value_or(QString()) : QString(),
                                     .maxLines = 2});
    m_description->setObjectName(QStringLiteral("priceListDescription"));
    column->addWidget(m_name);
    column->addWidget(m_adjustment);
    column->addWidget(m_description);

    // These callbacks read m_dialog only when a button is pressed, by which time the dialog below
    // exists.
    m_buttons = pricingDialogButtons(this, {.removeLabel = QStringLiteral("Delete"),
                                            .removable = m_list.has_value(),
                                            .remove = [this] { return remove(); },
                                            .save = [this] { return save(); },
                                            .cancel = [this] { closeAcDialog(m_dialog); }});
    m_dialog = acDialog({.title = m_list ? QStringLiteral("Edit ") + m_list->name : QStringLiteral("New price list"),
                             .body = body,
                             .actions = m_buttons.row,
                             .width = kWidth});
    m_dialog->setObjectName(QStringLiteral("priceListDialog"));
    setParent(m_dialog);
}

// Starts from the stored list, so that what PriceListInput::of() takes over beyond these three
// fields is sent back unchanged. A description of blanks alone becomes none; the name goes out as
// typed.
PriceListInput PriceListDialog::input() const
{
    PriceListInput input = m_list ? PriceListInput::of(*m_list) : PriceListInput{};
    input.name = m_name->text();
    const QString description = m_description->text().trimmed();
    input.description = description.isEmpty() ? std::nullopt : std::optional(description);
    input.adjustmentPercent = parseNumber(m_adjustment->text()).value_or(0);
    return input;
}

QCoro::Task<> PriceListDialog::save()
{
    // The fields are read here, before the wait, so later typing does not alter what is sent. The
    // task sits in a local because GCC 12 would destroy a temporary of the co_await expression
    // twice.
    QCoro::Task<std::optional<QString>> call = runPricingAction(m_dialog, m_buttons.save, savePriceList(m_ref, input()), QStringLiteral("Price list saved"));
    if (const std::optional<QString> savedId = co_await std::move(call))
        closeAcDialog(m_dialog, *savedId);
}

QCoro::Task<> PriceListDialog::remove()
{
    // Relies on m_list being set, which holds because Delete is offered only for an existing list.
    QCoro::Task<> call = deletePriceList(m_ref, m_list->id);
    if (co_await runPricingAction(m_dialog, m_buttons.remove, std::move(call), QStringLiteral("Price list deleted")))
        closeAcDialog(m_dialog);
}

tk::Future<std::optional<QString>> showPriceListDialog(const QWidget *context, const std::optional<PriceList> &list)
{
    // The list is copied into the builder, and the dialog it returns owns the PriceListDialog made
    // here.
    return showAcDialog<QString>(context, [list](tk::Ref ref) -> QWidget * { return (new PriceListDialog(std::move(ref), list))->dialog(); });
}

} // namespace oz::accounting
