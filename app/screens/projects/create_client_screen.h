#pragma once
// The page that creates a client company: a name, which it asks for, and a description.
// "Create" sends the company through the session's client companies behind a cover and closes
// once the server created it, so the project form finds it among its clients. A failure says
// so and keeps the page with what was typed.
#include "components/screen_theme.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>

#include <QPointer>
#include <QWidget>

class QLabel;

namespace oz {

class BusyOverlay;
class ModalInput;
class ModalTextarea;
class RoleButton;

class CreateClientScreen final : public QWidget
{
    Q_OBJECT
public:
    explicit CreateClientScreen(tk::Ref ref, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    // The client companies' holder is sending the company: the page is covered and takes no input.
    [[nodiscard]] bool isCreating() const { return !m_busy.isNull(); }
    [[nodiscard]] ModalInput *nameField() const { return m_name; }
    [[nodiscard]] QLabel *nameError() const { return m_nameError; }
    [[nodiscard]] ModalTextarea *descriptionField() const { return m_description; }
    [[nodiscard]] RoleButton *createButton() const { return m_create; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] QCoro::Task<> create();

    tk::Ref m_ref;
    ScreenTheme m_theme;
    QPointer<BusyOverlay> m_busy;
    ModalInput *m_name;
    QLabel *m_nameError;
    ModalTextarea *m_description;
    RoleButton *m_create;
};

} // namespace oz
