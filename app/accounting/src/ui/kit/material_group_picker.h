#pragma once
// Chooses a sale product's material groups: the loaded groups as chips in server order, ticked
// when chosen, wrapping, and the link to manage the groups. A click hands out a new set (the
// chosen ids plus or minus that group's id); ids of groups it does not know stay in every set it
// hands out, and the set it was given is never changed. The page hands over the groups it
// watches and the set it keeps.
//
//   auto *groups = new MaterialGroupPicker(chosen, [this](const QStringList &ids) { setGroups(ids); });
//   ref.watch(materialGroupsProvider, this, [groups](const auto &loaded) { groups->setGroups(loaded); });
#include "accounting/src/domain/material_group.h"

#include <toolkit/state/async_value.h>

#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

class QLabel;
class QVBoxLayout;

namespace oz::accounting {

class MaterialGroupPicker final : public QWidget
{
    Q_OBJECT
public:
    MaterialGroupPicker(QStringList chosen, std::function<void(const QStringList &)> onChanged, QWidget *parent = nullptr);

    void setGroups(const tk::AsyncValue<std::vector<MaterialGroup>> &groups);
    void setChosen(QStringList chosen);
    [[nodiscard]] const QStringList &chosen() const { return m_chosen; }
    // The chips in order, for a test to click.
    [[nodiscard]] const std::vector<QWidget *> &chips() const { return m_chips; }

private:
    void rebuild();

    QStringList m_chosen;
    std::function<void(const QStringList &)> m_onChanged;
    std::vector<MaterialGroup> m_groups;
    std::vector<QWidget *> m_chips;
    QVBoxLayout *m_column;
    QLabel *m_none;
    QWidget *m_wrap = nullptr;
};

} // namespace oz::accounting
