/*
 * Builds the dialog that edits one material group and runs its save and delete calls. A change to
 * the ticked ids or the search text, and the callback given to m_lookups, all end in render(),
 * which rebuilds the rows and m_listedIds together so that a clicked row leads back to a product
 * id. Ticking stores nothing by itself: save() sends the name and the ticked ids in one call, and
 * remove() asks for confirmation first. Both close the dialog only when the guarded call reports
 * success, so a failure leaves the edits on screen.
 */
#include "accounting/src/ui/kit/material_group_editor.h"

#include "accounting/src/intents/material_intents.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_choice_list.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_confirm.h"
#include "accounting/src/ui/kit/ac_dialog.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "accounting/src/ui/kit/ac_search_field.h"
#include "accounting/src/ui/kit/ac_text.h"
#include "accounting/src/ui/kit/ac_text_field.h"
#include "accounting/src/ui/kit/material_group_rules.h"
#include "accounting/src/ui/kit/run_guarded.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace oz::accounting {
namespace {

constexpr int kGroupItemsMaxHeight = 340;

// The thin rounded border around the item list.
class GroupItemsFrame final : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(AcColors::line());
        painter.setBrush(Qt::NoBrush);
        // Half a pixel in on each side, so that the one-pixel line falls on whole pixels and is
        // not cut off at the widget's edge.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    }
};

} // namespace

// The order of the members matters: m_lookups is built from m_ref and m_ticked from m_group, so
// each must stay declared after the one it uses.
GroupEditorDialog::GroupEditorDialog(tk::Ref ref, std::optional<MaterialGroup> group)
    : m_ref(std::move(ref)), m_group(std::move(group)), m_lookups(m_ref, this, [this] { render(); }),
      m_ticked(m_group ? m_group->productIds : QStringList())
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    m_name = new AcTextField({.label = QStringLiteral("Name"),
                              .text = m_group ? m_group->name : QString(),
                              .hint = QStringLiteral("e.g. Vinyl"),
                              .autofocus = !m_group});
    m_name->setObjectName(QStringLiteral("groupName"));
    column->addWidget(m_name);

    auto *captionRow = new QHBoxLayout;
    captionRow->setSpacing(12);
    m_caption = acLabel(QStringLiteral("groupItemsCaption"), QString(),
                        [] { return AcTextStyle{acFont(11, 600, 0.3), AcColors::slate600()}; });
    captionRow->addWidget(m_caption, 1);
    auto *searchField = new AcSearchField(QStringLiteral("Find an item"), 200, [this](const QString &text) {
        m_search = text;
        render();
    });
    captionRow->addWidget(searchField);
    column->addLayout(captionRow);

    auto *frame = new GroupItemsFrame;
    auto *frameColumn = new QVBoxLayout(frame);
    // One pixel stays free on each side, or the list would cover the border that the frame paints.
    frameColumn->setContentsMargins(1, 1, 1, 1);
    // The list reports a row number, which means something only against the m_listedIds of the
    // latest render(); a number outside it is ignored.
    m_list = new AcChoiceList(AcChoiceStyle::checklist, [this](int item) {
        if (item >= 0 && item < int(m_listedIds.size()))
            toggle(m_listedIds[std::size_t(item)]);
    });
    m_list->setObjectName(QStringLiteral("groupItems"));
    frameColumn->addWidget(m_list);
    m_none = acParagraph(QStringLiteral("groupItemsNone"), QStringLiteral("No stock items match. Add them in Inventory first."),
                         &AcText::muted);
    m_none->setContentsMargins(12, 14, 12, 14);
    frameColumn->addWidget(m_none);
    column->addWidget(frame);

    std::vector<QWidget *> actions;
    // Only an existing group gets a Delete button. remove() relies on this, as it reads m_group
    // without a test.
    if (m_group) {
        m_delete = acButton(QStringLiteral("Delete"), ButtonRole::ghost, [this] { tk::launch(this, remove()); });
        m_delete->setObjectName(QStringLiteral("groupDelete"));
        actions.push_back(m_delete);
    }
    actions.push_back(acButton(QStringLiteral("Cancel"), ButtonRole::secondary, [this] { closeAcDialog(m_dialog); }));
    // A press while a save is still running does nothing; without the test it would launch save()
    // a second time.
    m_save = acButton(QStringLiteral("Save"), ButtonRole::primary, [this] {
        if (!m_saving)
            tk::launch(this, save());
    });
    m_save->setObjectName(QStringLiteral("groupSave"));
    actions.push_back(m_save);
    m_dialog = acDialog({.title = m_group ? m_group->name : QStringLiteral("New material group"),
                             .body = body,
                             .actions = std::move(actions),
                             .width = kWidth});
    m_dialog->setObjectName(QStringLiteral("groupEditorDialog"));
    // Qt deletes a child with its parent, so the editor lives as long as its dialog, and
    // showGroupEditor() can create it without keeping a pointer.
    setParent(m_dialog);
    render();
}

void GroupEditorDialog::toggle(const QString &productId)
{
    // removeOne() returns false when the id was not ticked, and only then is it appended. With A
    // and B ticked, unticking A and ticking it again gives B, A.
    if (!m_ticked.removeOne(productId))
        m_ticked.append(productId);
    render();
}

// Writes to m_caption, m_list and m_none without a null test, so it may run only once the
// constructor has made all three.
void GroupEditorDialog::render()
{
    // Counts the ticked ids and not the rows: with three ticked and a search that shows one of
    // them, it still says 3.
    m_caption->setText(QStringLiteral("STOCK ITEMS · ") + QString::number(m_ticked.size()) + QStringLiteral(" SELECTED"));
    const std::vector<Product> items = materialGroupItems(m_lookups.products(), m_ticked, m_search);
    m_listedIds.clear();
    std::vector<AcChoiceRow> rows;
    for (const Product &item : items) {
        // The row's number is its index in m_listedIds, taken before the id is appended, so the
        // first row gets 0. Both lists must grow in step.
        rows.push_back({.item = int(m_listedIds.size()),
                        .label = item.name,
                        .subtitle = item.sku + QStringLiteral(" · ") + item.unit,
                        .checked = m_ticked.contains(item.id)});
        m_listedIds.push_back(item.id);
    }
    m_list->setRows(std::move(rows));
    m_list->setFixedHeight(m_list->contentHeight(kGroupItemsMaxHeight));
    m_list->setVisible(!items.empty());
    m_none->setVisible(items.empty());
}

QCoro::Task<> GroupEditorDialog::save()
{
    m_saving = true;
    m_save->setBusy(true);
    // An existing group is sent with its id, a new one without. The ids go out in the order of
    // m_ticked.
    QCoro::Task<> call = saveMaterialGroup(
        m_ref, {.id = m_group ? std::optional(m_group->id) : std::nullopt, .name = m_name->text(), .productIds = m_ticked});
    const bool saved = co_await tk::guarded(this, runGuarded(m_dialog, std::move(call), QStringLiteral("Group saved")));
    // Reset on success and failure alike, so that Save can be pressed again after a failed
    // attempt.
    m_saving = false;
    m_save->setBusy(false);
    if (saved)
        closeAcDialog(m_dialog);
}

QCoro::Task<> GroupEditorDialog::remove()
{
    // A copy in the coroutine's own frame supplies the name and the id across both awaits.
    const MaterialGroup group = *m_group;
    // Made before the await: a temporary in a co_await expression is destroyed twice by GCC 12.
    ConfirmRequest question{.title = QStringLiteral("Delete ") + group.name + QLatin1Char('?'),
                          .message = QStringLiteral("Products stop suggesting its items. The stock items themselves, and "
                                                    "materials already recorded on tasks, are not affected."),
                          .confirmLabel = QStringLiteral("Delete"),
                          .destructive = true};
    const bool sure = co_await tk::guarded(this, confirmAc(m_dialog, std::move(question)));
    if (!sure)
        co_return;
    const bool deleted = co_await tk::guarded(
        this, runGuarded(m_dialog, deleteMaterialGroup(m_ref, group.id), group.name + QStringLiteral(" deleted")));
    if (deleted)
        closeAcDialog(m_dialog);
}

void showGroupEditor(const QWidget *context, const std::optional<MaterialGroup> &group)
{
    (void)showAcDialog(context, [group](tk::Ref ref) -> QWidget * { return (new GroupEditorDialog(std::move(ref), group))->dialog(); });
}

} // namespace oz::accounting
