#pragma once
// The Organization section: the organization's details, which an administrator may rename and
// describe, and the user's membership (role, members, when it was created, its private domain,
// its id to copy). Everyone else reads the same values.
#include "screens/settings/workspace_section.h"

namespace oz::settings {

class Field;

class OrganizationSection final : public WorkspaceSection
{
    Q_OBJECT

public:
    OrganizationSection(SectionActions actions, bool compact, ScreenTheme theme, QWidget *parent = nullptr);

    [[nodiscard]] Field *nameField() const { return m_name; }
    [[nodiscard]] Field *descriptionField() const { return m_description; }
    [[nodiscard]] bool dirty() const override;
    // A blank name is refused under its field and nothing is sent.
    void save() override;

protected:
    [[nodiscard]] std::vector<QWidget *> content(const Organization &organization) override;
    void fillFields(const Organization &organization) override;

private:
    void onEdited();

    Field *m_name;
    Field *m_description;
};

} // namespace oz::settings
