/*
 * Shows the material groups as selectable chips and reports each click as a complete new list of
 * chosen ids. A chip's name and chosen state are fixed when it is made: setGroups() and
 * setChosen() store what they are given and call rebuild(), which discards the old chips and makes
 * new ones. A click leaves m_chosen as it is, so the chips change their look only after the owner
 * hands the new list back through setChosen().
 */
#include "accounting/src/ui/kit/material_group_picker.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_icon.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "accounting/src/ui/kit/ac_tap_target.h"
#include "accounting/src/ui/kit/ac_text.h"
#include "accounting/src/ui/kit/ac_text_link.h"
#include "components/wrap_row.h"
#include "accounting/src/ui/kit/material_groups_dialog.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace oz::accounting {
namespace {

constexpr int kGroupChipHeight = 26;
constexpr int kGroupChipSide = 10;
constexpr int kGroupChipCheck = 14;
constexpr int kGroupPickerGap = 6;

QFont groupChipFont()
{
    return acFont(12, 500);
}

// A compact selectable chip: the group's name, behind a check mark while chosen.
class MaterialGroupChip final : public AcTapTarget
{
public:
    MaterialGroupChip(QString name, bool chosen, std::function<void()> onTap)
        : AcTapTarget(std::move(onTap)), m_name(std::move(name)), m_chosen(chosen)
    {
        setObjectName(QStringLiteral("materialGroupChip"));
        setAccessibleName(m_name);
        repaintOnHover();
    }

    // Padding on both sides, the name and, when chosen, 18 for the check mark and its gap: a name
    // 40 wide asks for 60 plain and 78 chosen. paintEvent() places its parts with the same
    // numbers, so the two must change together.
    [[nodiscard]] QSize sizeHint() const override
    {
        return {kGroupChipSide * 2 + (m_chosen ? kGroupChipCheck + 4 : 0) + acTextWidth(groupChipFont(), m_name), kGroupChipHeight};
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF pill = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        // Being chosen outranks the mouse: hovering changes the border and the fill only on a chip
        // that is not chosen.
        painter.setPen(m_chosen ? AcColors::blue() : (underMouse() ? AcColors::lineStrong() : AcColors::line()));
        painter.setBrush(m_chosen ? AcColors::blue50() : (underMouse() ? AcColors::surfaceAlt() : AcColors::surface()));
        // A radius of half the height makes both ends full half circles.
        painter.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
        int left = kGroupChipSide;
        if (m_chosen) {
            paintAcIcon(painter, AcIcon::check, QRectF(left, (height() - kGroupChipCheck) / 2.0, kGroupChipCheck, kGroupChipCheck),
                        AcColors::blue());
            left += kGroupChipCheck + 4;
        }
        painter.setFont(groupChipFont());
        painter.setPen(m_chosen ? AcColors::blue() : AcColors::ink2());
        painter.drawText(QRect(left, 0, width() - left, height()), Qt::AlignLeft | Qt::AlignVCenter, m_name);
    }

private:
    QString m_name;
    bool m_chosen;
};

} // namespace

MaterialGroupPicker::MaterialGroupPicker(QStringList chosen, std::function<void(const QStringList &)> onChanged, QWidget *parent)
    : QWidget(parent), m_chosen(std::move(chosen)), m_onChanged(std::move(onChanged)), m_column(new QVBoxLayout(this)),
      m_none(acLabel(QStringLiteral("materialGroupsNone"), QStringLiteral("No material groups yet."), &AcText::muted))
{
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(kGroupPickerGap);
    m_column->addWidget(m_none);
    auto *manage = new AcTextLink(QStringLiteral("Manage material groups…"), [this] { (void)showMaterialGroups(this); });
    manage->setObjectName(QStringLiteral("manageMaterialGroups"));
    m_column->addWidget(manage);
    rebuild();
}

// An error that still carries a value counts as loaded and shows that value. With neither a value
// nor an error m_groups is left alone.
void MaterialGroupPicker::setGroups(const tk::AsyncValue<std::vector<MaterialGroup>> &groups)
{
    // A failed load shows as no groups; a reload keeps the groups shown until it ends.
    if (groups.hasError() && !groups.value())
        m_groups.clear();
    else if (groups.value())
        m_groups = *groups.value();
    rebuild();
}

void MaterialGroupPicker::setChosen(QStringList chosen)
{
    m_chosen = std::move(chosen);
    rebuild();
}

void MaterialGroupPicker::rebuild()
{
    // On the first call m_wrap is null and the delete does nothing. m_chips holds bare pointers to
    // the old chips, so it has to be emptied along with the row.
    delete m_wrap;
    m_wrap = nullptr;
    m_chips.clear();
    m_none->setVisible(m_groups.empty());
    if (m_groups.empty())
        return;
    for (const MaterialGroup &group : m_groups) {
        const bool chosen = m_chosen.contains(group.id);
        // The handler keeps its own copy of the id and of the chosen flag. The flag agrees with
        // m_chosen because setChosen() rebuilds the chips whenever it replaces the list. With A
        // and B chosen, a click on B reports A alone, and a click on C reports A, B, C.
        m_chips.push_back(new MaterialGroupChip(group.name, chosen, [this, id = group.id, chosen] {
            QStringList next = m_chosen;
            if (chosen)
                next.removeAll(id);
            else
                next.append(id);
            if (m_onChanged)
                m_onChanged(next);
        }));
    }
    m_wrap = new WrapRow(m_chips, kGroupPickerGap, Qt::AlignLeft);
    QSizePolicy fill = m_wrap->sizePolicy();
    fill.setHorizontalPolicy(QSizePolicy::Preferred); // the form's width, so the chips wrap in it
    m_wrap->setSizePolicy(fill);
    // Index 1 lies between m_none at 0 and the manage link; m_none keeps its place in the layout
    // while hidden, so the index holds.
    m_column->insertWidget(1, m_wrap);
}

} // namespace oz::accounting
