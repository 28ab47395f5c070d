/*
 * Builds the organization page's rows and decides when its two editable fields hold unsaved
 * changes. The base class supplies the inputs, the theme and the save helpers. content() lays out
 * the rows from one organization, fillFields() loads the fields from it, and dirty() and save()
 * read the fields back. The two fields are created once and live as long as the section, while the
 * rows around them are made anew on each content() call.
 */
#include "screens/settings/organization_section.h"

#include "components/tinted_tile.h"
#include "core/theme/theme_tokens.h"
#include "screens/settings/read_only_value.h"
#include "screens/settings/settings_card.h"
#include "screens/settings/settings_field.h"
#include "screens/settings/settings_text.h"
#include "screens/settings/settings_notes.h"
#include "screens/settings/workspace_rules.h"

#include <toolkit/async/launch.h>

#include <QHBoxLayout>
#include <QLocale>

namespace oz::settings {
namespace {

constexpr int kDomainDotSide = 8;

// The trailing stretch takes the spare width, so the pill keeps its natural size at the left
// instead of filling the row.
QWidget *organizationRoleRow(const WorkspaceInputs &inputs, const ScreenTheme &theme)
{
    auto *holder = new QWidget;
    auto *line = new QHBoxLayout(holder);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(new Pill(cap(inputs.role), inputs.isAdmin ? colours::kPrimary : colours::kInkMuted, theme));
    line->addStretch(1);
    return holder;
}

// The dot has a fixed size and the text has stretch 1, so a long domain gets all the remaining
// width.
QWidget *organizationDomainValue(const QString &domain, const ScreenTheme &theme)
{
    auto *holder = new QWidget;
    auto *line = new QHBoxLayout(holder);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(space::k8);
    auto *dot = new TintedTile({.fill = colours::kSuccess, .radius = -1}, theme);
    dot->setObjectName(QStringLiteral("privateDomainDot"));
    dot->setFixedSize(kDomainDotSide, kDomainDotSide);
    line->addWidget(dot);
    line->addWidget(new ReadOnlyValue({.text = domain, .monospace = true}, theme), 1);
    return holder;
}

} // namespace

// The theme parameter is moved into the base class, so the fields take theirs from this->theme();
// the plain name would mean the moved-from parameter here. Both edit callbacks capture this and
// lead to onEdited().
OrganizationSection::OrganizationSection(SectionActions actions, bool compact, ScreenTheme theme, QWidget *parent)
    : WorkspaceSection({.objectName = QStringLiteral("organizationSection"),
                        .title = QStringLiteral("Organization"),
                        .subtitle = QStringLiteral("Your workspace and your place in it."),
                        .readOnlyBanner = QStringLiteral("Only admins can change organization details.")},
                       std::move(actions), compact, std::move(theme), parent)
    , m_name(new Field({.objectName = QStringLiteral("organizationNameField"), .onChanged = [this] { onEdited(); }}, this->theme()))
    , m_description(new Field({.objectName = QStringLiteral("organizationDescriptionField"),
                               .placeholder = QStringLiteral("What your organization does"),
                               .lines = 3,
                               .onChanged = [this] { onEdited(); }},
                              this->theme()))
{
    // content() puts these same two pointers into new rows each time, so a rebuild must not
    // destroy them with the old rows. A further field held as a member and reused by content()
    // would have to be listed here too.
    keepAcrossRebuilds({m_name, m_description});
}

bool OrganizationSection::dirty() const
{
    // Before an organization has arrived there is nothing to compare with, so the section counts
    // as unchanged.
    const std::optional<Organization> &organization = inputs().organization;
    if (!organization)
        return false;
    // Typed text is trimmed before the comparison, so " Acme " over a stored "Acme" is no change.
    // A missing description equals an empty field, so an organization without one does not start
    // out as edited.
    return m_name->text().trimmed() != organization->name
        || m_description->text().trimmed() != organization->description.value_or(QString());
}

void OrganizationSection::save()
{
    // A second request is refused while one is running.
    if (saving())
        return;
    // The check and the request use the same trimmed text, so a name of spaces alone counts as
    // empty and stops here with an error on the field.
    const QString name = m_name->text().trimmed();
    if (name.isEmpty()) {
        m_name->setError(QStringLiteral("Name is required"));
        return;
    }
    // The description may be empty and is then sent as an empty string, not as a missing value.
    tk::launch(this, saveThrough(actions().updateOrganization(name, m_description->text().trimmed(), std::nullopt),
                                 QStringLiteral("Organization saved")));
}

std::vector<QWidget *> OrganizationSection::content(const Organization &organization)
{
    // An administrator gets the long-lived fields as controls; everyone else gets new read-only
    // values. The cast gives both branches of the conditional a common pointer type.
    const bool admin = inputs().isAdmin;
    const ScreenTheme &look = theme();
    QWidget *name = admin ? static_cast<QWidget *>(m_name) : new ReadOnlyValue({.text = organization.name}, look);
    QWidget *description = admin ? static_cast<QWidget *>(m_description) : new ReadOnlyValue({.text = textOrDash(organization.description)}, look);
    QWidget *details = group(QStringLiteral("Details"),
                             {new Row({.label = QStringLiteral("Name"), .hint = QStringLiteral("Also printed on quotations and invoices"), .control = name},
                                      compact(), look),
                              new Row({.label = QStringLiteral("Description"), .control = description, .last = true}, compact(), look)},
                             look);

    // The C locale keeps the month in English whatever the system language. The conversion to
    // local time can move the day: 23:30 UTC on 5 March reads "6 Mar" on a machine two hours
    // ahead.
    const QString created = QLocale::c().toString(organization.createdAt.toQDateTime().toLocalTime(), QStringLiteral("d MMM yyyy"));
    std::vector<QWidget *> membership{
        new Row({.label = QStringLiteral("Your role"), .control = organizationRoleRow(inputs(), look)}, compact(), look),
        new Row({.label = QStringLiteral("Members"), .control = new ReadOnlyValue({.text = QString::number(organization.users.size())}, look)},
                compact(), look),
        new Row({.label = QStringLiteral("Created"), .control = new ReadOnlyValue({.text = created}, look)}, compact(), look)};
    // The domain row exists only when there is a domain. It goes in before the ID row, which
    // carries the last flag and so has to stay at the end of the list.
    if (organization.privateDomain)
        membership.push_back(new Row({.label = QStringLiteral("Private domain"),
                                      .hint = QStringLiteral("New sign-ups with this domain join automatically"),
                                      .control = organizationDomainValue(*organization.privateDomain, look)},
                                     compact(), look));
    membership.push_back(new Row({.label = QStringLiteral("Organization ID"), .hint = QStringLiteral("Share with support if asked"),
                                  .control = new ReadOnlyValue({.text = organization.id, .copyable = true, .monospace = true}, look),
                                  .last = true},
                                 compact(), look));
    return {details, group(QStringLiteral("Membership"), membership, look)};
}

// Puts the stored values into the fields, with an absent description as empty text, which is the
// form dirty() compares against. An error left from an earlier save attempt is dropped, as it
// concerned text that has now been replaced.
void OrganizationSection::fillFields(const Organization &organization)
{
    m_name->setText(organization.name);
    m_description->setText(organization.description.value_or(QString()));
    m_name->setError(std::nullopt);
}

// Any edit, in the description too, clears the name error; save() sets it again if the name is
// still blank. The bar is redrawn because the edit may have changed the result of dirty().
void OrganizationSection::onEdited()
{
    m_name->setError(std::nullopt);
    renderSaveBar();
}

} // namespace oz::settings
