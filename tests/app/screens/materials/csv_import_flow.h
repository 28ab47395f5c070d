#pragma once
// What a test of a materials CSV import needs on top of its page's fixture (`Base` holds a
// ScreenFlowFixture `fixture`): a signed-in user, a server that creates what it is sent (an
// object for one body, an array for several, each with a fresh id) unless `createReply` says
// otherwise, and a CSV file the fake host's file dialog answers with.
#include "components/toast/toast_manager.h"
#include "core/models/current_user.h"
#include "tests/app/screens/materials/material_test_data.h"
#include "tests/app/screens/testing/screen_flow_fixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include <optional>

namespace oz::test {

template<class Base>
class CsvImportFlow : public Base
{
protected:
    CsvImportFlow()
    {
        CurrentUser::set(User::fromJson(tk::Json::parse(
            R"({"id":"u1","name":"Ada","role":"admin","email":"ada@print.example","organization":{"id":"o1"},"createdAt":"2024-01-02T03:04:05.000Z"})")));
        this->fixture.transport.server.route("POST", QStringLiteral("/material/materials"), [this](const RecordedRequest &request) {
            return createReply ? *createReply : created(tk::Json::parse(request.body.toStdString()));
        });
    }
    ~CsvImportFlow() override { CurrentUser::clear(); }

    // The server's 201: each body as a stored material of a new id.
    ScriptedReply created(const tk::Json &sent)
    {
        const auto stored = [this](const tk::Json &body) {
            return materialJsonOf({.id = "new" + std::to_string(++createdCount), .name = body["name"].get<std::string>(), .stock = 0,
                                   .type = body["measureType"].get<std::string>()});
        };
        tk::Json reply = tk::Json::array();
        if (sent.is_object()) {
            reply = stored(sent);
        } else {
            for (const tk::Json &body : sent)
                reply.push_back(stored(body));
        }
        return ScriptedReply::json(201, QByteArray::fromStdString(reply.dump()));
    }

    // The file the next file dialog answers with.
    void chooseFile(const QByteArray &bytes)
    {
        const QString path = folder.filePath(QStringLiteral("import%1.csv").arg(++fileCount));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        this->fixture.transport.host.setOpenPaths({path});
    }

    template<class Dialog>
    static Dialog *shown()
    {
        for (QWidget *widget : QApplication::allWidgets()) {
            if (auto *dialog = qobject_cast<Dialog *>(widget); dialog && dialog->isVisible())
                return dialog;
        }
        return nullptr;
    }

    static QString textOf(QWidget *dialog, const char *name)
    {
        auto *label = dialog ? dialog->findChild<QLabel *>(QString::fromLatin1(name)) : nullptr;
        return label ? label->text() : QString();
    }

    [[nodiscard]] std::vector<tk::Json> createBodies() const
    {
        std::vector<tk::Json> bodies;
        for (const RecordedRequest &request : this->fixture.transport.server.requests()) {
            if (request.method == "POST" && request.path == QStringLiteral("/material/materials"))
                bodies.push_back(tk::Json::parse(request.body.toStdString()));
        }
        return bodies;
    }

    static QString toastSubtitle()
    {
        const std::optional<ToastData> &current = ToastManager::instance().current();
        return current ? current->subtitle : QString();
    }

    QTemporaryDir folder;
    int fileCount = 0;
    int createdCount = 0;
    std::optional<ScriptedReply> createReply;
};

} // namespace oz::test
