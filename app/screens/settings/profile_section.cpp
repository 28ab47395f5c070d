/*
 * Runs the profile form from typing to saved user. m_user holds the last known stored values: the
 * fields and the identity card are filled from it, and dirty() compares the fields with it. Each
 * edit, discard and save ends in render(), which brings the save bar in line with that comparison.
 * A save validates first, then awaits the request in saveFlow(), which replaces m_user only on
 * success.
 */
#include "screens/settings/profile_section.h"

#include "components/elided_label.h"
#include "core/theme/theme_tokens.h"
#include "screens/settings/profile_rules.h"
#include "screens/settings/read_only_value.h"
#include "screens/settings/section_shell.h"
#include "screens/settings/settings_card.h"
#include "screens/settings/settings_field.h"
#include "screens/settings/settings_labels.h"
#include "screens/settings/settings_notes.h"
#include "screens/settings/settings_text.h"
#include "screens/settings/user_avatar.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>

#include <QHBoxLayout>
#include <QVBoxLayout>


namespace oz::settings {

// The avatar, the name in bold over the e-mail, and the role's pill: blue for administrators.
class IdentityCard final : public QWidget
{
public:
    IdentityCard(const User &user, ScreenTheme theme) : m_theme(std::move(theme))
    {
        setObjectName(QStringLiteral("identityCard"));
        (new QVBoxLayout(this))->setContentsMargins(0, 0, 0, 0);
        setUser(user);
    }

    // Rebuilds the whole card instead of updating its labels, so name, avatar, e-mail and role
    // cannot drift apart.
    void setUser(const User &user)
    {
        // On the first call this is null and the delete does nothing. Later it destroys the
        // previous card, and Qt removes a destroyed widget from its layout.
        delete m_inner;
        m_inner = new QWidget;
        auto *row = new QHBoxLayout(m_inner);
        row->setContentsMargins(space::k16, space::k16, space::k16, space::k16);
        row->setSpacing(space::k14);
        row->addWidget(new UserAvatar(user.name, 48, m_theme));
        auto *names = new QVBoxLayout;
        names->setSpacing(space::k2);
        names->addWidget(elidedLine(QStringLiteral("identityName"), user.name, AppFonts::ui(15, 700), m_theme, colours::kInk));
        names->addWidget(elidedLine(QStringLiteral("identityEmail"), user.email, type::bodySmall(), m_theme, colours::kInkMuted));
        row->addLayout(names, 1);
        const QString role = user.role.isEmpty() ? QStringLiteral("No role") : cap(user.role);
        row->addWidget(new Pill(role, user.isAdmin() ? colours::kPrimary : colours::kInkMuted, m_theme));
        auto *card = new Card(m_inner, m_theme);
        layout()->addWidget(card);
        // From here the member points at the outer card, not at the content inside it, so the next
        // call deletes the widget that is actually in the layout.
        m_inner = card;
    }

private:
    ScreenTheme m_theme;
    QWidget *m_inner = nullptr;
};

// The parameters are moved into the members first, and the card and fields are then built from
// m_user and m_theme, so the declaration order of the members matters. m_shell is set only in the
// body, and since render() dereferences it, render() must not be called before that.
ProfileSection::ProfileSection(User user, SectionActions actions, bool compact, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_user(std::move(user))
    , m_actions(std::move(actions))
    , m_theme(std::move(theme))
    , m_identity(new IdentityCard(m_user, m_theme))
    , m_name(new Field({.objectName = QStringLiteral("nameField"), .text = m_user.name, .placeholder = QStringLiteral("Your name"),
                        .onChanged = [this] { onEdited(); }},
                       m_theme))
    , m_phone(new Field({.objectName = QStringLiteral("phoneField"), .text = phoneText(m_user.phone),
                         .placeholder = QStringLiteral("0000 000 000"), .keyboard = KeyboardKind::phone, .onChanged = [this] { onEdited(); }},
                        m_theme))
{
    setObjectName(QStringLiteral("profileSection"));
    auto *email = new ReadOnlyValue({.text = m_user.email, .copyable = true, .trailing = lockNote(QStringLiteral("Can’t be changed here"), m_theme)},
                                    m_theme);
    QWidget *personal = group(QStringLiteral("Personal information"),
                              {new Row({.label = QStringLiteral("Full name"), .control = m_name}, compact, m_theme),
                               new Row({.label = QStringLiteral("Phone"), .hint = QStringLiteral("Optional"), .control = m_phone}, compact, m_theme),
                               new Row({.label = QStringLiteral("Email"), .hint = QStringLiteral("Used to sign in"), .control = email, .last = true},
                                       compact, m_theme)},
                              m_theme);
    m_shell = new SectionShell(QStringLiteral("Profile"), QStringLiteral("How you appear to your team."), {m_identity, personal}, compact, m_theme);
    m_shell->setSaveBar(new SaveBar([this] { discard(); }, [this] { save(); }, compact, m_theme));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_shell);
}

ProfileSection::~ProfileSection() = default;

bool ProfileSection::dirty() const
{
    return profileDirty(m_user.name, m_user.phone, m_name->text(), m_phone->text());
}

// Goes back to the values in m_user, which after a successful save are the saved ones and not
// those the section was opened with. render() then hides the bar if nothing differs any more.
void ProfileSection::discard()
{
    m_name->setText(m_user.name);
    m_phone->setText(phoneText(m_user.phone));
    render();
}

// Both fields are written on every call, so one that now passes loses its old message while the
// other gets its own.
bool ProfileSection::validate()
{
    const ProfileErrors errors = validateProfile(m_name->text(), m_phone->text());
    m_name->setError(errors.name);
    m_phone->setError(errors.phone);
    return errors.valid();
}

void ProfileSection::save()
{
    // The running save is tested first, so a repeated click neither sends again nor touches the
    // error texts.
    if (m_saving || !validate())
        return;
    // Raised before the launch so that the bar already shows the save and a further call is
    // refused while the request is awaited.
    m_saving = true;
    render();
    tk::launch(this, saveFlow(m_name->text().trimmed(), m_phone->text().trimmed()));
}

// The strings are taken by value because the coroutine keeps its own copies across the suspension;
// references to the trimmed temporaries in save() would dangle.
QCoro::Task<> ProfileSection::saveFlow(QString name, QString phone)
{
    try {
        const User saved = co_await tk::guarded(this, m_actions.saveProfile(std::move(name), std::move(phone)));
        // m_user is replaced before the fields are refilled, since they are filled from it and
        // dirty() measures against it. The server's form wins: a phone typed with spaces comes
        // back as plain digits.
        m_user = saved;
        m_name->setText(m_user.name);
        m_phone->setText(phoneText(m_user.phone));
        m_identity->setUser(m_user);
        // The page's actions are optional, so each is tested before it is called.
        if (m_actions.afterSave)
            m_actions.afterSave();
        if (m_actions.toastOk)
            m_actions.toastOk(QStringLiteral("Profile saved"));
    } catch (const std::exception &error) {
        // A failure leaves m_user and the typed text as they were, so the user can try again
        // without retyping.
        if (m_actions.toastError)
            m_actions.toastError(QString::fromUtf8(error.what()));
    }
    // Reached after success and after a caught failure alike. The flag has to drop before
    // render(), which passes it to the bar, and before save() will accept another attempt.
    m_saving = false;
    render();
}

// Clears both messages whichever field was edited; the next validate() puts back those that still
// apply.
void ProfileSection::onEdited()
{
    m_name->setError(std::nullopt);
    m_phone->setError(std::nullopt);
    render();
}

// Whether the bar is shown depends on unsaved changes alone; the saving flag only alters the state
// of the bar.
void ProfileSection::render()
{
    m_shell->saveBar()->setSaving(m_saving);
    m_shell->showSaveBar(dirty());
}

} // namespace oz::settings
