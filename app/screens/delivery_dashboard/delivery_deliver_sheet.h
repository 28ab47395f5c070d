#pragma once
// The confirmation a delivery asks for, raised from the bottom by a queue card: the job, its
// project and its priority, "Cancel" and "Yes, Delivered". It fades in over 280 ms. "Yes,
// Delivered" turns it to saving ("Saving…", both buttons disabled) and runs the confirm action;
// the page closes the sheet when the delivery is recorded, or ends the saving when it failed.
#include "core/models/task_row.h"
#include "screens/delivery_dashboard/delivery_card_painting.h"
#include "screens/delivery_dashboard/delivery_sheet_frame.h"

#include <QPointer>

#include <chrono>
#include <functional>
#include <optional>

class QVariantAnimation;

namespace oz {

class RoleButton;

class DeliveryDeliverSheet final : public DeliverySheetFrame
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kFadeIn{280};

    DeliveryDeliverSheet(TaskRow task, std::optional<DeliveryProject> project, std::function<void()> confirm, ScreenTheme theme,
                         QWidget *parent = nullptr);

    [[nodiscard]] const TaskRow &task() const { return m_task; }
    [[nodiscard]] bool isSaving() const { return m_saving; }
    void setSaving(bool saving);
    [[nodiscard]] RoleButton *cancelButton() const { return m_cancel; }
    [[nodiscard]] RoleButton *confirmButton() const { return m_confirm; }

private:
    TaskRow m_task;
    std::function<void()> m_onConfirm;
    RoleButton *m_cancel;
    RoleButton *m_confirm;
    QVariantAnimation *m_spin;
    bool m_saving = false;
};

} // namespace oz
