#pragma once
// The page of one purchase order: its header with the status and the controls the order's
// state allows, a warning while late goods are awaited, the lines with what has arrived, the
// notes and totals, and the column of facts. It shows the live bundle, so a receive, a bill or
// a change made elsewhere redraws it; a delete made here closes it.
//
//   openPurchaseOrder(this, order.id);
#include <toolkit/async/future.h>
#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QSet>
#include <QString>
#include <QWidget>

#include <any>
#include <memory>
#include <vector>

namespace oz::accounting {

class AcAsync;
class AcPageHeader;
class Lookups;
struct PurchaseOrderBundle;

class PurchaseOrderViewScreen final : public QWidget
{
    Q_OBJECT
public:
    PurchaseOrderViewScreen(tk::Ref ref, QString orderId, QWidget *parent = nullptr);
    ~PurchaseOrderViewScreen() override;

    [[nodiscard]] const QString &orderId() const { return m_orderId; }
    // None while the order loads or failed to load.
    [[nodiscard]] AcPageHeader *header() const { return m_header; }

private:
    void scheduleRender();
    void render();
    [[nodiscard]] QWidget *bodyFor(const PurchaseOrderBundle &bundle);
    [[nodiscard]] std::vector<QWidget *> controlsFor(const PurchaseOrderBundle &bundle);
    [[nodiscard]] QString taxLabel() const;
    void edit();
    // Runs a control's action once at a time, its button busy meanwhile.
    void run(const QString &action, QCoro::Task<bool> task, bool closeOnSuccess = false);
    QCoro::Task<> runToEnd(QString action, QCoro::Task<bool> task, bool closeOnSuccess);

    tk::Ref m_ref;
    QString m_orderId;
    std::unique_ptr<Lookups> m_lookups;
    AcAsync *m_async;
    AcPageHeader *m_header = nullptr;
    QSet<QString> m_running;
    bool m_renderQueued = false;
};

// Pushes the page of order `id` over `context`, inside the module `context` is shown in.
tk::Future<std::any> openPurchaseOrder(const QWidget *context, const QString &id);

} // namespace oz::accounting
