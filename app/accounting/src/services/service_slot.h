#pragma once
// One service of the books in the Books facade: made with the books client the first time it
// is asked for, then kept for as long as the books. Services hold the client and nothing else.
//
//   ServiceSlot<DocumentService> m_documents;
//   DocumentService &documents() { return m_documents.get(*m_api); }
#include <memory>

namespace oz::accounting {

class BooksApi;

template<class Service>
class ServiceSlot final
{
public:
    [[nodiscard]] Service &get(BooksApi &api)
    {
        if (!m_service)
            m_service = std::make_unique<Service>(api);
        return *m_service;
    }

private:
    std::unique_ptr<Service> m_service;
};

} // namespace oz::accounting
