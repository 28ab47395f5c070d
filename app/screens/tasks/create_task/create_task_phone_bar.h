#pragma once
// The bar of the phone-style task creation page, in the phone look it was built in. Apple: 44
// points, "Cancel" at the start, "New Task" centred and, at the end, a bold "Add" or an
// activity indicator while saving. Material: 64 points, a close button at the start, "New Task"
// after it and, at the end, a filled "Create" or a 20-point progress ring while saving. Cancel
// is inert while saving; the submit is inert when the form does not offer it.
#include "components/phone_kit/phone_look.h"
#include "components/screen_theme.h"

#include <QWidget>

class QAbstractButton;

#include <functional>

namespace oz {

class ProgressRing;
class RoleButton;

class CreateTaskPhoneBar final : public QWidget
{
    Q_OBJECT
public:
    CreateTaskPhoneBar(std::function<void()> onCancel, std::function<void()> onSubmit, ScreenTheme theme = ScreenTheme::current(),
                       QWidget *parent = nullptr);

    [[nodiscard]] PhoneLook look() const { return m_look; }
    void render(bool saving, bool submitOffered);
    [[nodiscard]] QAbstractButton *cancelButton() const { return m_cancel; }
    [[nodiscard]] RoleButton *submitButton() const { return m_submit; }
    [[nodiscard]] ProgressRing *progress() const { return m_progress; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenTheme m_theme;
    PhoneLook m_look;
    QAbstractButton *m_cancel;
    RoleButton *m_submit;
    ProgressRing *m_progress;
};

} // namespace oz
