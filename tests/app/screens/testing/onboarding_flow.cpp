/*
 * Gives the onboarding tests their signed-in user and their means of driving the window and
 * reading the server. A test clicks a visible button through click(), then asks requestsTo() and
 * bodyOf() what the loopback server recorded. Replies are scripted on that same server, so a route
 * has to be set before the screen asks for it.
 */
#include "tests/app/screens/testing/onboarding_flow.h"

#include "core/models/current_user.h"

namespace oz::test {

QByteArray organizationJson(const QString &id, const QString &name)
{
    // The two-argument form of arg() fills both places in one pass, so a "%2" inside `id` is not
    // replaced by the name.
    return QStringLiteral(R"({"id":"%1","name":"%2","createdBy":{"id":"u1"},"users":[],"projects":[],)"
                          R"("createdAt":"2024-03-01T08:00:00.000Z","updatedAt":"2024-03-01T08:00:00.000Z",)"
                          R"("isDomainOwner":false})")
        .arg(id, name)
        .toUtf8();
}

OnboardingFlow::OnboardingFlow()
{
    // Runs after the `fixture` member is built, whose constructor clears the current user; set any
    // earlier, this user would be lost.
    CurrentUser::set(User(DateTime::parse(QStringLiteral("2024-01-02T03:04:05.000Z")), kEmail, QStringLiteral("Ada"),
                          QStringLiteral("admin"), QStringLiteral("u1"), std::nullopt, {.phone = 5550100}));
}

bool OnboardingFlow::click(const QString &objectName) const
{
    QAbstractButton *button = find<QAbstractButton>(objectName);
    if (!button)
        return false;
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
}

int OnboardingFlow::requestsTo(const QByteArray &method, const QString &path) const
{
    int count = 0;
    for (const RecordedRequest &request : fixture.transport.server.requests())
        count += request.method == method && request.path == path;
    return count;
}

tk::Json OnboardingFlow::bodyOf(const QByteArray &method, const QString &path) const
{
    // The first matching request wins, so a repeated request's later bodies are not seen here.
    // Without a match the result is a JSON null.
    for (const RecordedRequest &request : fixture.transport.server.requests())
        if (request.method == method && request.path == path)
            return tk::Json::parse(request.body.toStdString());
    return nullptr;
}

void OnboardingFlow::holdSplash()
{
    fixture.transport.server.route("GET", "/users/me", ScriptedReply::silent());
    fixture.transport.server.route("GET", "/companies", ScriptedReply::json(200, "[]"));
}

} // namespace oz::test
