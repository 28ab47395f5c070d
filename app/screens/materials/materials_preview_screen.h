#pragma once
// The review of a phone CSV import, pushed with the rows the file gave: one card per material
// in file order and nothing created yet. "Cancel" and the back button leave without a request;
// "Confirm Materials" creates them all in one request, busy until the reply, then tells how
// many the server created and returns to the list. A refused request says why and keeps the
// review as it was, so the import can be confirmed again.
#include "components/screen_theme.h"
#include "utils/material_csv_import.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>

#include <QWidget>

class QListView;

namespace oz {

class RoleButton;
class StockPageBar;

class MaterialsPreviewScreen final : public QWidget
{
    Q_OBJECT
public:
    MaterialsPreviewScreen(tk::Ref ref, std::vector<MaterialCsvRow> rows, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    [[nodiscard]] StockPageBar *bar() const { return m_bar; }
    [[nodiscard]] QListView *list() const { return m_list; }
    [[nodiscard]] RoleButton *cancelButton() const { return m_cancel; }
    [[nodiscard]] RoleButton *confirmButton() const { return m_confirm; }
    [[nodiscard]] bool isBusy() const { return m_busy; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QCoro::Task<> confirm();
    void setBusy(bool busy);
    void closePage();

    tk::Ref m_ref;
    std::vector<MaterialCsvRow> m_rows;
    ScreenTheme m_theme;
    StockPageBar *m_bar;
    QListView *m_list;
    RoleButton *m_cancel;
    RoleButton *m_confirm;
    bool m_busy = false;
};

} // namespace oz
