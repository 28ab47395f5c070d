#pragma once
// The home of the production roles ("/materials/desktop-list"): every loaded material in a
// plain table of name, stock level, unit and barcode, in the holder's order; a refresh, and an
// export that loads the stock transactions and opens the barcode export with every stock-in
// batch's barcode. The page edits nothing; a row asks for the material's desktop page, which
// the route table does not build, so nothing opens. As a home it also signs out.
#include "components/screen_theme.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>

#include <QPointer>
#include <QWidget>

class QListView;

namespace oz {

class BusyOverlay;
class MaterialTableModel;

class DesktopMaterialListScreen final : public QWidget
{
    Q_OBJECT
public:
    explicit DesktopMaterialListScreen(tk::Ref ref, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    [[nodiscard]] QListView *table() const { return m_table; }
    [[nodiscard]] MaterialTableModel *rows() const { return m_rows; }
    [[nodiscard]] bool showsBusy() const { return !m_busy.isNull(); }

    [[nodiscard]] QCoro::Task<> exportBarcodes();
    [[nodiscard]] QCoro::Task<> refresh();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] QCoro::Task<> signOut();
    void openRow(const QModelIndex &index);
    void followBusy(bool loading);

    tk::Ref m_ref;
    ScreenTheme m_theme;
    MaterialTableModel *m_rows;
    QListView *m_table;
    QPointer<BusyOverlay> m_busy;
};

} // namespace oz
