#pragma once
// The stock production recorded as used on tasks, latest first as the server lists them, each
// record with an undo that puts its stock back after a confirmation. The list follows its
// provider: a removed record leaves the table once the usage reloads.
//
//   co_await tk::guarded(this, showMaterialUsage(this));
#include "accounting/src/domain/material_usage.h"
#include "accounting/src/domain/money.h"
#include "accounting/src/ui/kit/ac_table.h"
#include "components/form_kit/modal_shell.h"

#include <toolkit/async/future.h>
#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>

#include <any>

namespace oz::accounting {

class AcAsync;

class MaterialUsageDialog final : public QObject
{
    Q_OBJECT
public:
    static constexpr int kWidth = 860;
    static constexpr int kBodyHeight = 460;

    explicit MaterialUsageDialog(tk::Ref ref);

    [[nodiscard]] ModalShell *dialog() const { return m_dialog; }
    [[nodiscard]] AcAsync *body() const { return m_async; }
    [[nodiscard]] AcTable<MaterialUsage> *table() const { return m_table; }

    // What the undo button of `usage` does: asks, then removes the record.
    QCoro::Task<> remove(MaterialUsage usage);

private:
    // The table shown, made when the frame has none.
    [[nodiscard]] AcTable<MaterialUsage> *usageTable();

    tk::Ref m_ref;
    Money m_money;
    QPointer<AcTable<MaterialUsage>> m_table;
    AcAsync *m_async = nullptr;
    ModalShell *m_dialog = nullptr;
};

// Completes when the dialog closes.
tk::Future<std::any> showMaterialUsage(const QWidget *context);

} // namespace oz::accounting
