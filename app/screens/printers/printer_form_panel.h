#pragma once
// The side panel in which a printer is added (no printer given) or its name, nickname,
// location, width and speed are edited. It checks the input at each keystroke, marks an edit
// "Unsaved" while it differs from the record, and saves on its button, Control+S or Command+S
// (never on Return); Escape leaves unless a save is running. It sends through the actions the
// page gives it, and only what changed of an edit. Its object name is the panel's key.
#include "components/screen_theme.h"
#include "core/models/printer.h"
#include "notifiers/printer_notifier.h"
#include "screens/printers/printer_form_rules.h"

#include <QCoro/QCoroTask>
#include <QWidget>

#include <functional>
#include <optional>

class QVariantAnimation;

namespace oz {

class BoxedField;
class PrinterPanelHeader;
class PrinterPill;
class RoleButton;

class PrinterFormPanel final : public QWidget
{
    Q_OBJECT
public:
    struct Actions {
        std::function<void()> onCancel;
        std::function<void()> onSaved;
        std::function<QCoro::Task<>(PrinterRepo::NewPrinter)> create;
        std::function<QCoro::Task<>(QString id, PrinterRepo::PrinterChanges)> update;
    };
    enum class Field { name, nickname, location, width, speed };

    PrinterFormPanel(const QString &key, std::optional<Printer> printer, bool compact, Actions actions, ScreenTheme theme,
                     QWidget *parent = nullptr);

    // The record the input is compared with; the inputs keep what they hold.
    void setPrinter(const Printer &printer);
    // Refuses while saving, after showing every error, and an edit without a change.
    QCoro::Task<> save();

    [[nodiscard]] bool isEditing() const { return m_printer.has_value(); }
    [[nodiscard]] bool isSaving() const { return m_saving; }
    [[nodiscard]] bool isDirty() const;
    [[nodiscard]] BoxedField *field(Field field) const;
    [[nodiscard]] PrinterPanelHeader *header() const { return m_header; }
    [[nodiscard]] RoleButton *saveButton() const { return m_save; }
    [[nodiscard]] RoleButton *cancelButton() const { return m_cancel; }
    [[nodiscard]] PrinterPill *unsavedPill() const { return m_unsaved; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] PrinterFormInput input() const;
    void cancel();
    void refresh();

    ScreenTheme m_theme;
    std::optional<Printer> m_printer;
    Actions m_actions;
    bool m_attempted = false;
    bool m_saving = false;
    bool m_focusAsked = false;
    PrinterPanelHeader *m_header;
    PrinterPill *m_unsaved = nullptr;
    BoxedField *m_fields[5];
    RoleButton *m_cancel;
    RoleButton *m_save;
    QVariantAnimation *m_spin;
};

} // namespace oz
