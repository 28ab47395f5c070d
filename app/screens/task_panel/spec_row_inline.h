#pragma once
// One line of the print spec editor: the reference, width, height and quantity of a spec, each
// a borderless field edited in place. A draft's edits go to the editor at once, which decides
// when to send it; a saved spec's edits stay in the row, each changed field framed in amber,
// until "Save changes" or "Discard changes". The row is busy while its spec is being created,
// deleted (tinted red) or saved: half opacity, a progress circle, and no pointer input.
#include "components/screen_theme.h"
#include "core/models/print_spec.h"
#include "screens/task_panel/print_spec_rules.h"
#include "screens/task_panel/spec_sheet_rules.h"

#include <QFont>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QWindow;

namespace tk {
class Timer;
}

namespace oz {

class ChangeHighlight;
class GhostTextField;
class SpecRowActions;
class SpecSourceChip;

class SpecRowInline final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kChipSlot = 22;
    static constexpr int kSavingLookMs = 3000;

    struct Shown {
        PrintSpec spec;
        // Another value is another spec object from the editor: the row starts again from it.
        quint64 revision = 0;
        bool singleReference = false;
        bool creating = false;
        bool deleting = false;
        std::optional<SpecSheetDetails> sheet; // the sheet the spec was read from
    };
    struct Callbacks {
        std::function<void(const PrintSpec &workingCopy)> save;
        std::function<void()> remove;
    };

    // References are set in a monospaced face, here and in the editor's shared field.
    [[nodiscard]] static QFont referenceFont();

    SpecRowInline(const Shown &shown, Callbacks callbacks, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    void render(const Shown &shown);

    [[nodiscard]] const PrintSpec &spec() const { return m_spec; }
    [[nodiscard]] const PrintSpec &workingCopy() const { return m_working; }
    [[nodiscard]] bool isDraft() const { return m_spec.id() < 0; }
    // The fields that differ from the saved spec; none on a draft row.
    [[nodiscard]] SpecFieldChanges changes() const;
    [[nodiscard]] bool isBusy() const { return m_creating || m_deleting || m_saving; }
    [[nodiscard]] bool isDeleting() const { return m_deleting; }
    [[nodiscard]] bool isSaving() const { return m_saving; }
    // The pointer is over the row, which is outlined and shows its close icon.
    [[nodiscard]] bool isHovered() const { return m_hovered; }
    [[nodiscard]] GhostTextField *refField() const { return m_ref; }
    [[nodiscard]] GhostTextField *widthField() const { return m_width; }
    [[nodiscard]] GhostTextField *heightField() const { return m_height; }
    [[nodiscard]] GhostTextField *quantityField() const { return m_quantity; }
    [[nodiscard]] SpecRowActions *actions() const { return m_actions; }
    [[nodiscard]] SpecSourceChip *sourceChip() const { return m_chip; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Field { ref, width, height, quantity };

    GhostTextField *field(Field which, const QString &name);
    void commit(Field which, const QString &text);
    void saveLocalChanges();
    void discardLocalChanges();
    // Every field shows the working copy again.
    void resetFields();
    // Highlights, actions and the busy look follow the working copy and the marks.
    void refresh();
    void setHovered(bool hovered);
    // Follows the pointer through the window's own events while the window cannot say it left.
    void watchPointer(bool watch);

    PrintSpec m_spec;
    PrintSpec m_working;
    quint64 m_revision;
    Callbacks m_callbacks;
    ScreenTheme m_theme;
    bool m_creating = false;
    bool m_deleting = false;
    bool m_saving = false;
    bool m_hovered = false;
    bool m_lookBusy = false;
    QPointer<QWindow> m_pointerWindow;
    GhostTextField *m_ref;
    GhostTextField *m_width;
    GhostTextField *m_height;
    GhostTextField *m_quantity;
    ChangeHighlight *m_refFrame;
    ChangeHighlight *m_widthFrame;
    ChangeHighlight *m_heightFrame;
    ChangeHighlight *m_quantityFrame;
    QWidget *m_refPart;
    SpecRowActions *m_actions;
    SpecSourceChip *m_chip;
    tk::Timer *m_savingEnds;
};

} // namespace oz
