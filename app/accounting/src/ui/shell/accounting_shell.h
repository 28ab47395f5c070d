#pragma once
// The accounting module once the books are set up: on a desktop-wide window the navigation pane,
// the top bar, the current section's own page stack and the status bar; at phone width the
// phone layout. Each section has a stack of its own, started at the section's root page and
// dropped when another section is shown. The shell opens a scanned bill waiting in
// pendingScanProvider as a new bill on top of the purchases list, and redraws every date when
// the book's day format changes. Ctrl+K (and Command+K on a Mac), like a click on the search
// box, opens the command palette. At phone width the phone shell stands in the frame's place,
// made afresh each time the window narrows to it.
#include "accounting/src/providers/ac_section.h"
#include "accounting/src/domain/book_settings.h"

#include <toolkit/state/async_value.h>
#include <toolkit/state/ref.h>

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QStackedLayout;

namespace tk {
class Navigator;
}

namespace oz::accounting {

class AcPhoneShell;
class AcPhoneWatch;
class GlobalBar;
class NavPane;
class StatusBar;

// What the shell's search, shortcut and "New" button open; the palette and the create menu
// fill them in.
struct ShellOpeners {
    std::function<void(QWidget *context)> commandPalette;
    std::function<void(QWidget *anchor)> createMenu;
};

// The module's own: the command palette and the "New" menu of the books behind `ref`.
[[nodiscard]] ShellOpeners moduleShellOpeners(tk::Ref ref);

class AccountingShell final : public QWidget
{
    Q_OBJECT
public:
    explicit AccountingShell(tk::Ref ref, ShellOpeners openers = {}, QWidget *parent = nullptr);

    [[nodiscard]] GlobalBar *globalBar() const { return m_globalBar; }
    [[nodiscard]] StatusBar *statusBar() const { return m_statusBar; }
    [[nodiscard]] NavPane *navPane() const { return m_navPane; }
    [[nodiscard]] bool isPhoneLayout() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    [[nodiscard]] QWidget *desktopFrame();
    void arrange(bool phone);
    void showSection(AcSection section);
    void render(const tk::AsyncValue<BookSettings> &settings);
    void followDayFormat(const tk::AsyncValue<BookSettings> &settings);
    void openPendingScan();
    void openPalette();
    void leaveModule();

    tk::Ref m_ref;
    QString m_userName;
    ShellOpeners m_openers;
    QStackedLayout *m_layouts;
    QPointer<AcPhoneShell> m_phoneShell;
    QWidget *m_desktop = nullptr;
    QWidget *m_sectionArea = nullptr;
    QPointer<tk::Navigator> m_stack;
    GlobalBar *m_globalBar = nullptr;
    StatusBar *m_statusBar = nullptr;
    NavPane *m_navPane = nullptr;
    std::optional<DayFormat> m_dayFormat;
    AcPhoneWatch *m_watch = nullptr;
    bool m_phoneLayout = false;
};

} // namespace oz::accounting
