#pragma once
// The sheet a client company is added or edited in: name (required), contact name, e-mail,
// phone and industry. It fades in over 320 ms. Saving sends the company through the session's
// client companies and closes the sheet; a refusal or failure shows as an error toast and
// leaves every entry as it was. While a save runs the main button reads "Creating…" or
// "Saving…" and neither it nor "Cancel" takes a tap; the close icon works at any time, and a
// save that outlives the sheet is neither shown nor acted on. Editing keeps every field the
// sheet does not show, and an industry outside the ten choices stays unless another is chosen.
#include "components/screen_theme.h"
#include "core/models/company.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QStringList>
#include <QWidget>

#include <chrono>
#include <optional>

class QComboBox;
class QLabel;
class QScrollArea;

namespace oz {
class RoleButton;
}

namespace oz::people {

class SheetTextField;

class CreateClientSheet final : public QWidget
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kFadeIn{320};

    // The industry choices, in the order the drop-down offers them.
    [[nodiscard]] static const QStringList &industries();

    CreateClientSheet(tk::Ref ref, std::optional<Company> client, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    // Shows the sheet over `context`'s navigator and answers it; none without a navigator.
    static CreateClientSheet *show(QWidget *context, tk::Ref ref, std::optional<Company> client, ScreenTheme theme);

    [[nodiscard]] bool isEdit() const { return m_client.has_value(); }
    [[nodiscard]] bool saving() const { return m_saving; }
    [[nodiscard]] const std::optional<QString> &industry() const { return m_industry; }
    [[nodiscard]] SheetTextField *nameField() const { return m_name; }
    [[nodiscard]] SheetTextField *contactField() const { return m_contact; }
    [[nodiscard]] SheetTextField *emailField() const { return m_email; }
    [[nodiscard]] SheetTextField *phoneField() const { return m_phone; }
    [[nodiscard]] QComboBox *industryDropdown() const { return m_dropdown; }
    [[nodiscard]] RoleButton *mainButton() const { return m_main; }
    [[nodiscard]] RoleButton *cancelButton() const { return m_cancel; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QCoro::Task<> submit();
    QCoro::Task<> createCompany();
    QCoro::Task<> updateCompany();
    void showError(const QString &text);
    void setSaving(bool saving);
    // Cancel and the close icon: once the user has let the entries go.
    void close();
    // The texts and the choice as the sheet shows them.
    [[nodiscard]] QStringList entries() const;

    tk::Ref m_ref;
    std::optional<Company> m_client;
    ScreenTheme m_theme;
    std::optional<QString> m_industry;
    bool m_saving = false;
    SheetTextField *m_name;
    SheetTextField *m_contact;
    SheetTextField *m_email;
    SheetTextField *m_phone;
    QComboBox *m_dropdown;
    RoleButton *m_cancel;
    RoleButton *m_main;
    QWidget *m_content;
    QWidget *m_form;
    QScrollArea *m_scroll;
};

} // namespace oz::people
