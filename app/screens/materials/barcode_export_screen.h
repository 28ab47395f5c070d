#pragma once
// The page of "/barcode/export": the labels of a list of codes, three to a row in list order,
// and a download action that writes them to a PDF sheet at the place the user picks. The grid
// is a view over the codes painted by a delegate, so a long list costs only the labels in view;
// the sheet is drawn on a worker thread behind the modal progress.
#include "components/screen_theme.h"

#include <QCoro/QCoroTask>

#include <QListView>
#include <QStringList>
#include <QWidget>

class QStringListModel;

namespace oz {

class BarcodeLabelDelegate;

// The grid of labels: three cells a row, each 3.5 times wider than high, and never lower than
// a whole label with its insets.
class BarcodeList final : public QListView
{
    Q_OBJECT
public:
    static constexpr int kColumns = 3;
    static constexpr qreal kCellAspect = 3.5;

    BarcodeList(const QStringList &codes, ScreenTheme theme, QWidget *parent = nullptr);

    [[nodiscard]] BarcodeLabelDelegate *labels() const { return m_delegate; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitCells();

    QStringListModel *m_model;
    BarcodeLabelDelegate *m_delegate;
    ScreenTheme m_theme;
};

class ExportBarcodesScreen final : public QWidget
{
    Q_OBJECT
public:
    ExportBarcodesScreen(QStringList codes, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    [[nodiscard]] BarcodeList *grid() const { return m_grid; }
    // Builds the sheet, asks where to save it and writes it there; what the download action runs.
    [[nodiscard]] QCoro::Task<> exportBarcodesToPdf();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QStringList m_codes;
    ScreenTheme m_theme;
    BarcodeList *m_grid;
    bool m_exporting = false;
};

} // namespace oz
