#pragma once
// The books' people and parties: contacts (customers and suppliers, the workspace's companies),
// accounting projects with their clients, and the workspace's members. The server creates a
// contact or project saved without an id and updates it otherwise.
#include "accounting/src/data/enums.h"
#include "accounting/src/data/reply_values.h"
#include "accounting/src/data/schema/contact.h"
#include "accounting/src/data/schema/project.h"
#include "accounting/src/domain/contact_input.h"
#include "accounting/src/domain/member.h"
#include "accounting/src/domain/project_input.h"
#include "accounting/src/services/contact_clear.h"

#include <toolkit/json/json.h>

#include <QCoro/QCoroTask>
#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace oz::accounting {

class BooksApi;

class DirectoryService final
{
public:
    explicit DirectoryService(BooksApi &api) : m_api(api) {}

    [[nodiscard]] QCoro::Task<std::vector<Contact>> contacts() const;
    [[nodiscard]] QCoro::Task<std::vector<Project>> projects() const;
    // The contact ids of each project; a project left out has none.
    [[nodiscard]] QCoro::Task<TextListMap> projectContacts() const;
    [[nodiscard]] QCoro::Task<std::vector<Member>> members() const;
    // The contact's id.
    [[nodiscard]] QCoro::Task<QString> saveContact(ContactInput contact) const;
    [[nodiscard]] QCoro::Task<> deleteContact(QString id) const;
    // The project's id.
    [[nodiscard]] QCoro::Task<QString> saveProject(ProjectInput project) const;
    [[nodiscard]] QCoro::Task<> deleteProject(QString id) const;
    [[nodiscard]] QCoro::Task<ContactClearPreview> clearPreview() const;
    // Deletes, archives or keeps every customer and supplier as the choices say. Screens call
    // clearContactsAfterSafetyCopy, which writes the books' safety copy first.
    [[nodiscard]] QCoro::Task<ContactClearResult> clearContacts(ContactsInBooks inBooks,
                                                                ContactsOnProjects onProjects) const;

private:
    BooksApi &m_api;
};

} // namespace oz::accounting
