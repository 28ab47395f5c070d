#pragma once
// One printer of a fleet grid: its status chip, nickname over model name, and either the task it
// runs or today's utilisation as a thin bar. Painted, since a fleet can hold many printers.
#include "components/screen_theme.h"
#include "core/models/dashboard/admin_overview.h"

#include <QWidget>

namespace oz {

class DashPrinterTile final : public QWidget
{
    Q_OBJECT
public:
    explicit DashPrinterTile(PrinterSummary printer, ScreenTheme theme = {}, QWidget *parent = nullptr);

    // Green when idle and active, blue when running a task, amber in maintenance, red on error,
    // grey offline or unknown.
    [[nodiscard]] static QColor statusColor(const PrinterSummary &printer, const ScreenTheme &theme);
    // The utilisation bar's filled share, held within 0 to 1.
    [[nodiscard]] static qreal utilizationShare(const PrinterSummary &printer);

    [[nodiscard]] const PrinterSummary &printer() const { return m_printer; }
    // "RUNNING" and the task take the bar's place while the printer runs one.
    [[nodiscard]] bool showsRunningTask() const { return m_printer.currentTaskName.has_value(); }
    [[nodiscard]] QSize sizeHint() const override { return {210, 142}; }
    [[nodiscard]] QSize minimumSizeHint() const override { return {140, 142}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    PrinterSummary m_printer;
    ScreenTheme m_theme;
};

} // namespace oz
