#pragma once
// The list of material groups: each group's name over the names of its stock items, a click
// opening its editor, and "New group" for another. It holds nothing of its own: the groups and
// the inventory come from their providers, so a group saved anywhere shows here at once.
//
//   co_await tk::guarded(this, showMaterialGroups(this));
#include "accounting/src/domain/material_group.h"
#include "accounting/src/providers/lookups.h"
#include "components/form_kit/modal_shell.h"

#include <toolkit/async/future.h>
#include <toolkit/state/async_value.h>
#include <toolkit/state/ref.h>

#include <QObject>

#include <any>
#include <vector>

namespace oz::accounting {

class AcAsync;

class MaterialGroupsDialog final : public QObject
{
    Q_OBJECT
public:
    static constexpr int kWidth = 620;

    explicit MaterialGroupsDialog(tk::Ref ref);

    [[nodiscard]] ModalShell *dialog() const { return m_dialog; }
    [[nodiscard]] AcAsync *body() const { return m_async; }
    // The items line under each shown group, in list order.
    [[nodiscard]] const QStringList &itemLines() const { return m_lines; }

private:
    void render();
    [[nodiscard]] QWidget *listOf(const std::vector<MaterialGroup> &groups);

    tk::Ref m_ref;
    Lookups m_lookups;
    tk::AsyncValue<std::vector<MaterialGroup>> m_groups = tk::AsyncValue<std::vector<MaterialGroup>>::loading();
    QStringList m_lines;
    AcAsync *m_async = nullptr;
    ModalShell *m_dialog = nullptr;
};

// Completes when the dialog closes.
tk::Future<std::any> showMaterialGroups(const QWidget *context);

} // namespace oz::accounting
