/*
 * Turns each directory request into a named call on the shared BooksApi and decodes the reply into
 * records, maps or ids. Lists go out with an empty argument object and a decoder for the reply;
 * saves send the input's own JSON and yield the reply's text. The service stores no records
 * between calls. It holds the client by reference, so the client must outlive it.
 */
#include "accounting/src/services/directory_service.h"

#include "accounting/src/data/remote/books_api.h"
#include "accounting/src/data/row_decoding.h"
#include "accounting/src/data/wire_args.h"
#include "accounting/src/services/books_call.h"

namespace oz::accounting {

// A plain function, not a coroutine: it hands on the task that the client's call returns, and
// &rowsOf<Contact> decodes the reply there.
QCoro::Task<std::vector<Contact>> DirectoryService::contacts() const
{
    return m_api.call(QStringLiteral("directory.contacts"), tk::Json::object(), &rowsOf<Contact>);
}

QCoro::Task<std::vector<Project>> DirectoryService::projects() const
{
    return m_api.call(QStringLiteral("directory.projects"), tk::Json::object(), &rowsOf<Project>);
}

QCoro::Task<TextListMap> DirectoryService::projectContacts() const
{
    // The lambda supplies the label "project contacts", which textListMapOf takes beside the JSON
    // and a bare function pointer could not carry.
    return m_api.call(QStringLiteral("directory.projectContacts"), tk::Json::object(),
                      [](const tk::Json &result) { return textListMapOf(result, "project contacts"); });
}

QCoro::Task<std::vector<Member>> DirectoryService::members() const
{
    return m_api.call(QStringLiteral("directory.members"), tk::Json::object(),
                      [](const tk::JsonNode &result) { return recordsOf(result, "members", &Member::fromJson); });
}

QCoro::Task<QString> DirectoryService::saveContact(ContactInput contact) const
{
    return callForText(m_api, QStringLiteral("directory.saveContact"), contact.toJson());
}

// Awaits the call itself so that callers get a task without a value. An exception from the call
// still reaches whoever awaits this task.
QCoro::Task<> DirectoryService::deleteContact(QString id) const
{
    auto calling = m_api.call(QStringLiteral("directory.deleteContact"), {{"id", id.toStdString()}});
    co_await calling;
}

QCoro::Task<QString> DirectoryService::saveProject(ProjectInput project) const
{
    return callForText(m_api, QStringLiteral("directory.saveProject"), project.toJson());
}

QCoro::Task<> DirectoryService::deleteProject(QString id) const
{
    auto calling = m_api.call(QStringLiteral("directory.deleteProject"), {{"id", id.toStdString()}});
    co_await calling;
}

QCoro::Task<ContactClearPreview> DirectoryService::clearPreview() const
{
    return m_api.call(QStringLiteral("directory.clearPreview"), tk::Json::object(), &ContactClearPreview::fromJson);
}

// Both choices travel as the text nameText gives them, so renaming an enum value's text changes
// what is sent. This request uses the client's own clearContacts instead of the general call.
QCoro::Task<ContactClearResult> DirectoryService::clearContacts(ContactsInBooks inBooks,
                                                                ContactsOnProjects onProjects) const
{
    auto clearing = m_api.clearContacts(nameText(inBooks), nameText(onProjects), &ContactClearResult::fromJson);
    co_return co_await clearing;
}

} // namespace oz::accounting
