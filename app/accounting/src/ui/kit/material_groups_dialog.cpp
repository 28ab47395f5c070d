/*
 * Lists the material groups in a dialog and opens the group editor from it. The watch on
 * materialGroupsProvider stores its value in m_groups, and m_lookups supplies the products that
 * give the items their names; the callbacks of both end in render(). That hands m_groups to
 * m_async, with listOf() as the builder for a loaded list. listOf() makes the whole list anew
 * instead of updating rows in place. The editor is opened without waiting for a result.
 */
#include "accounting/src/ui/kit/material_groups_dialog.h"

#include "accounting/src/providers/catalog_providers.h"
#include "accounting/src/ui/kit/ac_async.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_dialog.h"
#include "accounting/src/ui/kit/ac_empty_state.h"
#include "accounting/src/ui/kit/ac_icon.h"
#include "accounting/src/ui/kit/ac_tap_target.h"
#include "accounting/src/ui/kit/ac_text.h"
#include "accounting/src/ui/kit/material_group_editor.h"
#include "accounting/src/ui/kit/material_group_rules.h"
#include "core/theme/accounting_tokens.h"

#include <QPainter>
#include <QVBoxLayout>

namespace oz::accounting {
namespace {

constexpr int kGroupRowHeight = 56;
constexpr int kGroupRowSide = 6;
constexpr int kGroupRowIcon = 16;

// One group: a muted layers icon, the name in semibold over the muted line of its items, a
// chevron at the right end and a line under it all.
class MaterialGroupRow final : public AcTapTarget
{
public:
    MaterialGroupRow(QString name, QString items, std::function<void()> onTap)
        : AcTapTarget(std::move(onTap)), m_name(std::move(name)), m_items(std::move(items))
    {
        setObjectName(QStringLiteral("materialGroupRow"));
        // paintEvent() sets both text lines out from the middle of this height, so a smaller row
        // would cut them off.
        setFixedHeight(kGroupRowHeight);
        repaintOnHover();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The hover fill comes first, as it covers the whole row and would otherwise hide the line
        // at the bottom.
        if (underMouse())
            painter.fillRect(rect(), AcColors::surfaceAlt());
        painter.fillRect(QRect(0, height() - 1, width(), 1), AcColors::rowLine());
        const int middle = height() / 2;
        paintAcIcon(painter, AcIcon::layers, QRectF(kGroupRowSide, middle - kGroupRowIcon / 2.0, kGroupRowIcon, kGroupRowIcon),
                    AcColors::slate400());
        paintAcIcon(painter, AcIcon::chevronRight,
                    QRectF(width() - kGroupRowSide - kGroupRowIcon, middle - kGroupRowIcon / 2.0, kGroupRowIcon, kGroupRowIcon),
                    AcColors::slate400());
        const int left = kGroupRowSide + kGroupRowIcon + 12;
        // What is left between the two icons with a gap of 12 beside each: a row 600 wide has left
        // at 34 and room for 532. Both texts are shortened to this width.
        const int room = width() - left - kGroupRowSide - kGroupRowIcon - 12;
        const QFont nameFont = type::ac::sectionTitle();
        painter.setFont(nameFont);
        painter.setPen(AcColors::ink());
        painter.drawText(QRect(left, middle - 19, room, 19), Qt::AlignLeft | Qt::AlignVCenter, acElided(nameFont, m_name, room));
        const QFont itemsFont = type::ac::muted();
        painter.setFont(itemsFont);
        painter.setPen(AcColors::slate500());
        painter.drawText(QRect(left, middle + 1, room, 17), Qt::AlignLeft | Qt::AlignVCenter, acElided(itemsFont, m_items, room));
    }

private:
    QString m_name;
    QString m_items;
};

} // namespace

// m_groups starts as the loading value from its declaration, so render() has a state to pass on
// before the first groups arrive.
MaterialGroupsDialog::MaterialGroupsDialog(tk::Ref ref) : m_ref(std::move(ref)), m_lookups(m_ref, this, [this] { render(); })
{
    m_async = new AcAsync;
    auto *close = acButton(QStringLiteral("Close"), ButtonRole::secondary, [this] { closeAcDialog(m_dialog); });
    auto *add = acButton(QStringLiteral("New group"), ButtonRole::primary, [this] { showGroupEditor(m_dialog, std::nullopt); });
    add->setKitIcon(acKitIcon(AcIcon::plus));
    add->setObjectName(QStringLiteral("newMaterialGroup"));
    m_dialog = acDialog({.title = QStringLiteral("Material groups"),
         .subtitle = QStringLiteral("Sets of stock items a product usually uses, e.g. \"Vinyl\" or \"Forex sheets\". Production picks "
                                    "the actual item and quantity on each task; these are the ones suggested first."),
         .body = m_async,
         .actions = {close, add},
         .width = kWidth});
    m_dialog->setObjectName(QStringLiteral("materialGroupsDialog"));
    // The dialog owns this object from here on and deletes it with itself, which is why
    // showMaterialGroups() keeps no pointer to it.
    setParent(m_dialog);
    // Registered once m_async exists, because the callback goes straight to render(), which uses
    // it without a null test.
    m_ref.watch(materialGroupsProvider, this, [this](const tk::AsyncValue<std::vector<MaterialGroup>> &groups) {
        m_groups = groups;
        render();
    });
}

void MaterialGroupsDialog::render()
{
    // listOf() only appends, so without this the lines of the previous list would stay in front of
    // the new ones.
    m_lines.clear();
    m_async->render(m_groups, [this](const std::vector<MaterialGroup> &groups) { return listOf(groups); });
}

QWidget *MaterialGroupsDialog::listOf(const std::vector<MaterialGroup> &groups)
{
    if (groups.empty())
        return acEmptyState(AcIcon::layers, QStringLiteral("No material groups yet"),
                                QStringLiteral("Create a group, add the stock items in it, then pick it on the products that use it."));
    // Fetched once for the whole list, so that naming an item is a hash lookup and not a search
    // through the products for each id.
    const QHash<QString, Product> products = m_lookups.productMap();
    auto *list = new QWidget;
    auto *column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (const MaterialGroup &group : groups) {
        m_lines.append(materialGroupItemsLine(group, products));
        // The click comes long after this call, so the handler holds its own copy of the group and
        // not a reference into the vector. The editor therefore starts from the group as it was
        // when this row was made.
        column->addWidget(new MaterialGroupRow(group.name, m_lines.back(), [this, group] { showGroupEditor(m_dialog, group); }));
    }
    return list;
}

tk::Future<std::any> showMaterialGroups(const QWidget *context)
{
    return showAcDialog(context, [](tk::Ref ref) -> QWidget * { return (new MaterialGroupsDialog(std::move(ref)))->dialog(); });
}

} // namespace oz::accounting
