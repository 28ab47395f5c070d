#pragma once
// Creates, renames, fills or deletes one material group: its name and the stock items it holds,
// ticked in a searchable list. The ticked ids keep the order they were ticked in, which is the
// order the group stores; the list is made afresh from the inventory on every change, so a
// ticked item moves to the top at once and an archived item stays only while the group holds it.
//
//   (void)showAcDialog(this, [](tk::Ref ref) { return (new GroupEditorDialog(std::move(ref), group))->dialog(); });
#include "accounting/src/domain/material_group.h"
#include "accounting/src/providers/lookups.h"
#include "components/form_kit/modal_shell.h"
#include "components/role_button.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

class QLabel;

namespace oz::accounting {

class AcChoiceList;
class AcTextField;

class GroupEditorDialog final : public QObject
{
    Q_OBJECT
public:
    static constexpr int kWidth = 560;

    GroupEditorDialog(tk::Ref ref, std::optional<MaterialGroup> group);

    [[nodiscard]] ModalShell *dialog() const { return m_dialog; }
    [[nodiscard]] AcTextField *nameField() const { return m_name; }
    [[nodiscard]] AcChoiceList *itemList() const { return m_list; }
    [[nodiscard]] const QStringList &ticked() const { return m_ticked; }
    [[nodiscard]] RoleButton *saveButton() const { return m_save; }
    // Null for a new group.
    [[nodiscard]] RoleButton *deleteButton() const { return m_delete; }

    // Ticks the item, or unticks it when it is ticked.
    void toggle(const QString &productId);

private:
    void render();
    QCoro::Task<> save();
    QCoro::Task<> remove();

    tk::Ref m_ref;
    std::optional<MaterialGroup> m_group;
    Lookups m_lookups;
    QStringList m_ticked;
    QString m_search;
    bool m_saving = false;
    std::vector<QString> m_listedIds; // by position in the list's rows
    AcTextField *m_name = nullptr;
    QLabel *m_caption = nullptr;
    AcChoiceList *m_list = nullptr;
    QLabel *m_none = nullptr;
    RoleButton *m_save = nullptr;
    RoleButton *m_delete = nullptr;
    ModalShell *m_dialog = nullptr;
};

// Shows the editor for `group`, or for a new group.
void showGroupEditor(const QWidget *context, const std::optional<MaterialGroup> &group);

} // namespace oz::accounting
