#pragma once
// The details panel's four status choices, two to a row, each in its status look; the chosen
// one tinted with a check. While the printer prints only Ready stays open (and a note says
// why); while a change runs none does. Tapping an open choice other than the chosen one hands
// its status on.
#include "components/form_kit/colour_transition.h"
#include "components/form_kit/hover_flag.h"
#include "components/screen_theme.h"
#include "enums/printer_status.h"

#include <QAbstractButton>
#include <QWidget>

#include <array>
#include <functional>

namespace oz {

class PrinterInfoNote;

class PrinterStatusChoice final : public QAbstractButton
{
    Q_OBJECT
public:
    PrinterStatusChoice(PrinterStatus status, ScreenTheme theme, QWidget *parent = nullptr);

    void render(bool selected, bool open);
    [[nodiscard]] PrinterStatus status() const { return m_status; }
    [[nodiscard]] bool isSelected() const { return m_selected; }
    // Open and not the chosen one: a tap changes the status.
    [[nodiscard]] bool isTappable() const { return m_open && !m_selected; }
    // 0.45 when neither open nor chosen.
    [[nodiscard]] qreal drawnOpacity() const;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    PrinterStatus m_status;
    ScreenTheme m_theme;
    bool m_selected = false;
    bool m_open = false;
    HoverFlag m_hover;
    ColourTransition m_fill;
    ColourTransition m_border;
};

class PrinterStatusSwitcher final : public QWidget
{
    Q_OBJECT
public:
    static inline const QString kLockNote =
        QStringLiteral("Status is locked while this printer is printing. Finish or unassign the current job to change it.");

    PrinterStatusSwitcher(std::function<void(PrinterStatus)> onChange, ScreenTheme theme, QWidget *parent = nullptr);

    void render(PrinterStatus status, bool printing, bool enabled);
    [[nodiscard]] PrinterStatusChoice *choice(PrinterStatus status) const;
    [[nodiscard]] PrinterInfoNote *lockNote() const { return m_note; }

private:
    std::array<PrinterStatusChoice *, 4> m_choices;
    PrinterInfoNote *m_note;
};

} // namespace oz
