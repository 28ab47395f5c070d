/*
 * Lets the user record received goods line by line and sends the result. The constructor makes one
 * row per item line, and m_lines, m_fields, m_titles and m_facts run in parallel: the same index
 * means the same line in all four. Product names and SKUs come from m_lookups, whose callback
 * rewrites the texts without touching the typed quantities. Saving reads the fields back in line
 * order, stops at a reading error, and otherwise passes the quantities to send, which keeps the
 * dialog open unless the call succeeds.
 */
#include "accounting/src/ui/screens/purchase_orders/purchase_order_rules.h"
#include "accounting/src/ui/screens/purchase_orders/receive_dialog.h"
#include "core/theme/theme_tokens.h"

#include "accounting/src/domain/number_format.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_clamped_label.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_dialog.h"
#include "components/fit_scroll.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "accounting/src/ui/kit/ac_number_field.h"
#include "accounting/src/ui/kit/ac_text.h"
#include "accounting/src/ui/kit/ac_toast.h"
#include "accounting/src/ui/kit/run_guarded.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QStringList>
#include <QVBoxLayout>

#include <memory>
#include <variant>

namespace oz::accounting {
namespace {

constexpr int kReceiveDialogWidth = 640;
// A ceiling, not a fixed height: it keeps an order with many lines from stretching the dialog.
constexpr int kReceiveListMaxHeight = 420;
constexpr int kReceiveFieldWidth = 120;

// Handed to the title label as a function, so the ink colour is looked up on each call and not
// fixed once.
AcTextStyle receiveLineTitleStyle()
{
    AcTextStyle style = AcText::amount();
    style.color = AcColors::ink();
    return style;
}

} // namespace

// The member order in the class matters here: m_lines is worked out from m_bundle and m_lookups
// uses m_ref, so both sources must be declared, and thus initialised, first.
ReceiveDialog::ReceiveDialog(tk::Ref ref, PurchaseOrderBundle bundle)
    : m_ref(std::move(ref)), m_bundle(std::move(bundle)), m_lines(itemLinesOf(m_bundle)),
      m_lookups(m_ref, this, [this] { showLineTexts(); })
{
    auto *list = new QWidget;
    auto *rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(space::k10);
    for (const PurchaseOrderLine &line : m_lines) {
        // The field opens with the total already received. With 4 of 10 in and 3 more arriving,
        // the user changes 4 to 7; typing 3 would state a total of 3.
        auto *field = new AcNumberField({.text = formatQuantity(line.quantityReceived), .suffix = line.unit.value_or(QString())});
        field->setObjectName(QStringLiteral("receivedQuantity"));
        field->setFixedWidth(kReceiveFieldWidth);
        m_fields.push_back(field);
        rows->addWidget(lineRow(field));
    }
    // Must follow the loop, because it indexes m_titles and m_facts by line and lineRow is what
    // fills them.
    showLineTexts();
    auto *scroll = new FitScroll(list);
    scroll->setObjectName(QStringLiteral("receiveLines"));
    scroll->setMaximumHeight(kReceiveListMaxHeight);

    auto *everything = acButton(QStringLiteral("Receive everything"), ButtonRole::secondary, [this] { receiveEverything(); });
    everything->setObjectName(QStringLiteral("receiveEverything"));
    auto *cancel = acButton(QStringLiteral("Cancel"), ButtonRole::secondary, [this] { closeAcDialog(m_dialog); });
    cancel->setObjectName(QStringLiteral("receiveCancel"));
    m_save = acButton(QStringLiteral("Save"), ButtonRole::primary, [this] { save(); });
    m_save->setObjectName(QStringLiteral("receiveSave"));
    m_dialog = acDialog({.title = QStringLiteral("Receive goods"),
                             .subtitle = m_bundle.order.number +
                                         QStringLiteral(" · enter the total received so far on each line. Stock moves when the bill is posted."),
                             .body = scroll,
                             .actions = {everything, cancel, m_save},
                             .width = kReceiveDialogWidth});
    m_dialog->setObjectName(QStringLiteral("receiveDialog"));
    // Ties this object's life to the dialog: Qt deletes children with their parent, so the button
    // handlers that capture this have an owner for as long as the dialog exists.
    setParent(m_dialog);
}

// Creates the labels empty and appends them to m_titles and m_facts, so it has to be called once
// per line and in line order.
QWidget *ReceiveDialog::lineRow(AcNumberField *field)
{
    auto *row = new QWidget;
    auto *box = new QHBoxLayout(row);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(space::k16);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(space::k2);
    auto *title = new AcClampedLabel(QString(), &receiveLineTitleStyle, 2);
    title->setObjectName(QStringLiteral("receiveLineTitle"));
    texts->addWidget(title);
    QLabel *facts = acLabel(QStringLiteral("receiveLineFacts"), QString(), &AcText::muted);
    // QLabel guesses the format by default. Plain text makes a SKU or unit that contains markup
    // characters appear as written.
    facts->setTextFormat(Qt::PlainText);
    texts->addWidget(facts);
    box->addLayout(texts, 1);
    box->addWidget(field, 0, Qt::AlignVCenter);
    m_titles.push_back(title);
    m_facts.push_back(facts);
    return row;
}

void ReceiveDialog::showLineTexts()
{
    const QHash<QString, Product> products = m_lookups.productMap();
    for (std::size_t index = 0; index < m_lines.size(); ++index) {
        const PurchaseOrderLine &line = m_lines[index];
        // A line may have no product, or one the lookups do not hold; both give no product, and
        // the row then goes without a SKU.
        const std::optional<Product> product =
            line.productId && products.contains(*line.productId) ? std::optional(products.value(*line.productId)) : std::nullopt;
        QStringList facts;
        if (product)
            facts << product->sku;
        // Trimming drops the space left behind when the line has no unit: a quantity shown as 5
        // gives "ordered 5", and with the unit kg "ordered 5 kg".
        facts << (QStringLiteral("ordered ") + formatQuantity(line.quantityOrdered) + QLatin1Char(' ') + line.unit.value_or(QString()))
                     .trimmed();
        // An empty description counts as a missing one. With no product to fall back on either,
        // the title stays blank.
        m_titles[index]->setText(line.description && !line.description->isEmpty() ? *line.description
                                 : product                                         ? product->name
                                                                                   : QString());
        m_facts[index]->setText(facts.join(QStringLiteral(" · ")));
    }
}

// Only fills in the fields; nothing is recorded until Save, so the user can still correct single
// lines.
void ReceiveDialog::receiveEverything()
{
    for (std::size_t index = 0; index < m_lines.size(); ++index)
        m_fields[index]->setText(formatQuantity(m_lines[index].quantityOrdered));
}

void ReceiveDialog::save()
{
    // Save is also callable from outside the button, so the busy button alone would not keep a
    // second call from being sent.
    if (m_saving)
        return;
    QStringList texts;
    for (const AcNumberField *field : m_fields)
        texts << field->text();
    // The reading is either an error text or the quantities. An error ends the save with a toast
    // and leaves the typed values in place.
    ReceivedReading reading = readReceived(m_lines, texts);
    if (const QString *error = std::get_if<QString>(&reading)) {
        showAcToast(m_dialog, *error, true);
        return;
    }
    ReceivedQuantities received = std::get<ReceivedQuantities>(std::move(reading));
    if (received.empty()) {
        closeAcDialog(m_dialog);
        return;
    }
    tk::launch(this, send(std::move(received)));
}

QCoro::Task<> ReceiveDialog::send(ReceivedQuantities received)
{
    // A QCoro task runs up to its first suspension as soon as it is called, so this flag is
    // already set when save returns.
    m_saving = true;
    m_save->setBusy(true);
    QCoro::Task<> receiving = receiveGoods(m_ref, m_bundle.order.id, std::move(received));
    const bool done = co_await tk::guarded(this, runGuarded(m_dialog, std::move(receiving), QStringLiteral("Goods received recorded")));
    // Reset on failure too, so that the user can press Save again with the same entries.
    m_saving = false;
    m_save->setBusy(false);
    if (done)
        closeAcDialog(m_dialog);
}

// The bundle is captured by value, so the builder does not depend on how long the caller's
// reference lives.
void showReceiveGoods(const QWidget *context, const PurchaseOrderBundle &bundle)
{
    (void)showAcDialog(context, [bundle](tk::Ref ref) -> QWidget * { return (new ReceiveDialog(std::move(ref), bundle))->dialog(); });
}

} // namespace oz::accounting
