#include "accounting/src/providers/directory_providers.h"

namespace oz::accounting {

QCoro::Task<QHash<QString, Member>> loadMembersByName(tk::Ref ref)
{
    std::shared_ptr<Books> books = ref.watch(booksProvider);
    auto loading = books->directory().members();
    const std::vector<Member> members = co_await loading;
    QHash<QString, Member> byName;
    for (const Member &member : members)
        byName.insert(member.name, member);
    co_return byName;
}

} // namespace oz::accounting
