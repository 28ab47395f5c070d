#pragma once
// The Quotations & invoices section: what the organization's documents print in their header.
// Administrators upload, replace or remove the company logo and edit the company address; the
// company name is the organization's, changed through "Edit" in Organization. Everyone else
// reads the same values.
#include "screens/settings/workspace_section.h"

namespace oz::settings {

class Field;
class LogoRow;

class DocumentsSection final : public WorkspaceSection
{
    Q_OBJECT

public:
    DocumentsSection(SectionActions actions, bool compact, ScreenTheme theme, QWidget *parent = nullptr);

    [[nodiscard]] Field *addressField() const { return m_address; }
    [[nodiscard]] LogoRow *logoRow() const { return m_logo; }
    [[nodiscard]] bool dirty() const override;
    void save() override;
    // Asks for one image and uploads it, refusing a file over 3 MB without sending it.
    void pickLogo();
    // Asks first, then removes the logo.
    void removeLogo();

protected:
    [[nodiscard]] std::vector<QWidget *> content(const Organization &organization) override;
    void fillFields(const Organization &organization) override;

private:
    QCoro::Task<> pickAndUpload();
    QCoro::Task<> confirmAndRemove();
    [[nodiscard]] bool logoBusy() const { return m_uploading || m_removing; }
    void renderLogo();

    Field *m_address;
    LogoRow *m_logo;
    bool m_uploading = false;
    bool m_removing = false;
    // Raised by each upload, so the preview fetches the new image even under an unchanged address.
    int m_logoVersion = 0;
};

} // namespace oz::settings
