#pragma once
// The full-page project form, the project page and the create client page over a loopback
// server: a first page under them, a signed-in user (a created company names its creator),
// the session's client companies as the server lists them, and a fake clock on 1 March 2025.
#include "core/models/current_user.h"
#include "providers/client_companies_provider.h"
#include "tests/app/screens/projects/progress_fixture.h"

#include <toolkit/async/fake_clock.h>

namespace oz::test {

// Made before the fixture and gone after it: the toasts' and the band's timers run on it.
struct OlderPagesClock {
    tk::FakeClock clock{QDateTime(QDate(2025, 3, 1), QTime(9, 0))};
};

class OlderProjectPagesTest : protected OlderPagesClock, public ProgressPagesTest
{
protected:
    static inline const QString kFirstPage = QStringLiteral("/first");

    OlderProjectPagesTest()
    {
        CurrentUser::set(User(std::nullopt, "a@b.test", "Ann", "admin", QString("u1")));
        (void)fixture.navigator->push(new QWidget, kFirstPage);
    }
    ~OlderProjectPagesTest() override { CurrentUser::clear(); }

    void loadCompanies(const std::vector<CompanySpec> &companies)
    {
        tk::Json list = tk::Json::array();
        for (const CompanySpec &company : companies)
            list.push_back(companyJson(company));
        server().route("GET", QStringLiteral("/companies"), ScriptedReply::json(200, bodyOf(list)));
        waitForTask(fixture.container.notifier(clientCompaniesProvider).load());
    }

    [[nodiscard]] std::vector<RecordedRequest> requestsTo(const QString &method, const QString &path) const
    {
        std::vector<RecordedRequest> found;
        for (const RecordedRequest &request : fixture.transport.server.requests())
            if (request.method == method && request.path == path)
                found.push_back(request);
        return found;
    }
};

} // namespace oz::test
