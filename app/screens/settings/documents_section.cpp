/*
 * Edits the company address and changes the company logo for an organization's printed documents.
 * The address goes through the base class's save bar: fillFields() loads it, dirty() compares it
 * and save() sends it. The logo skips that bar and takes effect at once, through one coroutine for
 * uploading and one for removing. Those two share the m_uploading and m_removing flags, which keep
 * them from overlapping, and renderLogo() passes the flags and the current address on to the logo
 * row. Both flags and the version number must be set before renderLogo() is called.
 */
#include "screens/settings/documents_section.h"

#include "core/theme/theme_tokens.h"
#include "screens/settings/logo_row.h"
#include "screens/settings/read_only_value.h"
#include "screens/settings/settings_card.h"
#include "screens/settings/settings_field.h"
#include "screens/settings/settings_notes.h"
#include "screens/settings/workspace_rules.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>
#include <toolkit/channels/host_file_selector.h>

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>

namespace oz::settings {
namespace {

// These are the formats named in the logo row's note, with JPEG listed under both of its usual
// extensions.
std::vector<tk::host::FileTypeGroup> documentsLogoTypes()
{
    return {{QStringLiteral("Images"), {QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("gif"),
                                        QStringLiteral("webp")}}};
}

} // namespace

// The actions and theme parameters are moved into the base class first, so the members below read
// them back through this->actions() and this->theme(). The plain name theme would mean the emptied
// parameter.
DocumentsSection::DocumentsSection(SectionActions actions, bool compact, ScreenTheme theme, QWidget *parent)
    : WorkspaceSection({.objectName = QStringLiteral("documentsSection"),
                        .title = QStringLiteral("Quotations & invoices"),
                        .subtitle = QStringLiteral("Company details printed on every document you issue."),
                        .readOnlyBanner = QStringLiteral("Only admins can change document branding.")},
                       std::move(actions), compact, std::move(theme), parent)
    , m_address(new Field({.objectName = QStringLiteral("companyAddressField"),
                           .placeholder = QStringLiteral("Street\nCity\nPostcode\nCountry"),
                           .lines = 4,
                           .onChanged = [this] { renderSaveBar(); }},
                          this->theme()))
    , m_logo(new LogoRow(this->actions().followLogo, [this] { pickLogo(); }, [this] { removeLogo(); }, compact, this->theme()))
{
    // content() puts these same two widgets into newly built rows each time it runs, so they are
    // registered with the base class here.
    keepAcrossRebuilds({m_address, m_logo});
}

// Spaces around the typed text do not count: with "1 High Street" stored, "1 High Street " is
// still unchanged. A missing address compares as empty text, and without an organization there is
// nothing to save.
bool DocumentsSection::dirty() const
{
    const std::optional<Organization> &organization = inputs().organization;
    return organization && m_address->text().trimmed() != organization->companyAddress.value_or(QString());
}

void DocumentsSection::save()
{
    if (saving())
        return;
    // Only the address argument carries a value. A cleared field is sent as an empty string, not
    // as a missing one.
    tk::launch(this, saveThrough(actions().updateOrganization(std::nullopt, std::nullopt, m_address->text().trimmed()),
                                 QStringLiteral("Document details saved")));
}

void DocumentsSection::pickLogo()
{
    if (logoBusy())
        return;
    tk::launch(this, pickAndUpload());
}

void DocumentsSection::removeLogo()
{
    if (logoBusy())
        return;
    tk::launch(this, confirmAndRemove());
}

QCoro::Task<> DocumentsSection::pickAndUpload()
{
    try {
        // Named locals: GCC 12 frees braced arguments inside a co_await twice.
        std::vector<tk::host::FileTypeGroup> images = documentsLogoTypes();
        auto choosing = tk::host::openFilePath(std::move(images));
        const std::optional<QString> path = co_await tk::guarded(this, std::move(choosing));
        // The flags are still down while the chooser is open, so another upload or a removal may
        // have begun meanwhile; hence the second check. From here to m_uploading = true nothing is
        // awaited, so no other logo change can slip in between.
        if (!path || path->isEmpty() || logoBusy())
            co_return;
        // The size is told before reading, so a huge file is refused without being loaded.
        const QFileInfo chosen(*path);
        if (chosen.size() > kLogoByteLimit) {
            actions().toastError(kLogoTooLarge);
            co_return;
        }
        QFile file(*path);
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error(QStringLiteral("Couldn’t read %1: %2").arg(chosen.fileName(), file.errorString()).toStdString());
        // Reading one byte past the limit shows whether the file has grown since its size was
        // taken. If it has, the result is kLogoByteLimit + 1 bytes long and is refused below,
        // without the rest being read.
        const QByteArray bytes = file.read(kLogoByteLimit + 1);
        if (bytes.isEmpty())
            co_return;
        if (bytes.size() > kLogoByteLimit) {
            actions().toastError(kLogoTooLarge);
            co_return;
        }
        m_uploading = true;
        renderLogo();
        co_await tk::guarded(this, actions().uploadLogo(chosen.fileName(), bytes));
        // The new number changes the address built by renderLogo(), for example from version 0 to
        // version 1. LogoPreview fetches only when the address differs, so without this step it
        // would keep the old picture.
        ++m_logoVersion;
        m_uploading = false;
        renderLogo();
        actions().toastOk(QStringLiteral("Logo updated"));
    } catch (const std::exception &failure) {
        // A file that cannot be opened also lands here, before the flag was ever raised; lowering
        // it again does no harm.
        m_uploading = false;
        renderLogo();
        actions().toastError(QString::fromUtf8(failure.what()));
    }
}

QCoro::Task<> DocumentsSection::confirmAndRemove()
{
    // Without a way to ask, nothing is removed.
    if (!actions().confirm)
        co_return;
    auto asking = actions().confirm(QStringLiteral("Remove logo?"), QStringLiteral("New quotations and invoices will be generated without a logo."),
                                    QStringLiteral("Remove"));
    const bool sure = co_await tk::guarded(this, std::move(asking));
    // The question may stay open for a while, so the flags are checked again once it is answered.
    if (!sure || logoBusy())
        co_return;
    m_removing = true;
    renderLogo();
    try {
        co_await tk::guarded(this, actions().removeLogo());
        actions().toastOk(QStringLiteral("Logo removed"));
    } catch (const std::exception &failure) {
        actions().toastError(QString::fromUtf8(failure.what()));
    }
    // Success and failure both arrive here, so the row is unlocked either way. Whether a logo is
    // still shown depends on the organization in inputs(), not on this flow.
    m_removing = false;
    renderLogo();
}

std::vector<QWidget *> DocumentsSection::content(const Organization &organization)
{
    const bool admin = inputs().isAdmin;
    const ScreenTheme &look = theme();
    // The logo row is reused, so it is brought up to date with the current inputs before it is
    // placed.
    renderLogo();
    auto *name = new QWidget;
    auto *line = new QHBoxLayout(name);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(new ReadOnlyValue({.text = organization.name}, look), 1);
    if (admin)
        line->addWidget(textLink(QStringLiteral("Edit"), inputs().editOrganization, look));
    // Administrators get the lasting field, which keeps what they typed; others get a new
    // read-only text. The cast gives both branches the common type QWidget *, which the compiler
    // would not find from two unrelated subclasses.
    QWidget *address = admin ? static_cast<QWidget *>(m_address) : new ReadOnlyValue({.text = textOrDash(organization.companyAddress)}, look);
    return {group(QStringLiteral("Branding"),
                  {new Row({.control = m_logo}, compact(), look),
                   new Row({.label = QStringLiteral("Company name"), .hint = QStringLiteral("Your organization name"), .control = name}, compact(), look),
                   new Row({.label = QStringLiteral("Company address"), .hint = QStringLiteral("Printed under the company name"), .control = address,
                            .last = true},
                           compact(), look)},
                  look)};
}

// A missing address becomes empty text, the same reading dirty() uses, so a freshly filled blank
// field does not count as changed.
void DocumentsSection::fillFields(const Organization &organization)
{
    m_address->setText(organization.companyAddress.value_or(QString()));
}

void DocumentsSection::renderLogo()
{
    const std::optional<Organization> &organization = inputs().organization;
    std::optional<QString> address;
    // A missing and an empty address both count as no logo, which gives the placeholder and hides
    // "Remove".
    if (organization && organization->profileUrl && !organization->profileUrl->isEmpty())
        address = versionedLogoUrl(*organization->profileUrl, m_logoVersion);
    m_logo->render({.address = address, .isAdmin = inputs().isAdmin, .uploading = m_uploading, .removing = m_removing});
}

} // namespace oz::settings
