#pragma once
// One printer in the print-job panel's list: a radio mark, the nickname in bold, its name and
// location under it, and a badge saying whether it can take the job. A row that cannot be
// chosen is disabled and, unless it is the selected one, drawn at 55 %. It is a button for
// accessibility: enabled when it can be chosen, checked when selected, named by the nickname
// and the badge.
#include "components/screen_theme.h"
#include "core/models/printer.h"
#include "screens/task_panel/print_job_rules.h"

#include <QAbstractButton>

namespace oz {

class PrinterOption final : public QAbstractButton
{
    Q_OBJECT
public:
    static constexpr qreal kUnavailableOpacity = 0.55;

    explicit PrinterOption(ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    void render(const Printer &printer, bool selected, bool isCurrent, bool choosable);

    [[nodiscard]] const Printer &printer() const { return m_printer; }
    [[nodiscard]] bool isSelected() const { return m_selected; }
    [[nodiscard]] bool isCurrent() const { return m_current; }
    [[nodiscard]] const PrinterBadge &badge() const { return m_badge; }
    [[nodiscard]] QString detailLine() const { return m_detail; }
    // The opacity the row is drawn at.
    [[nodiscard]] qreal shownOpacity() const;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenTheme m_theme;
    Printer m_printer;
    PrinterBadge m_badge;
    QString m_detail;
    bool m_selected = false;
    bool m_current = false;
};

} // namespace oz
