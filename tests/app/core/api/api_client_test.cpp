/*
 * Checks how the API client takes its base URL from an environment file and how such a file is
 * read. The loaded values and the client outlive a single call, so the client's test resets it
 * before and after. DotEnv::parse() works on text alone, while load() needs a file on disk.
 */
#include "core/api/api_client.h"

#include "core/services/dot_env.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

// Closing the file writes it out before load() reads it. The directory is deleted on return, so
// the loaded values have to stand without the file.
void loadEnv(const QByteArray &text)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral(".env")));
    file.open(QIODevice::WriteOnly);
    file.write(text);
    file.close();
    DotEnv::load(file.fileName());
}

TEST(ApiClient, WithoutApiUrlEveryUseFailsUntilTheFileIsFixed)
{
    ApiClient::reset();
    loadEnv("OTHER=1\n");
    EXPECT_THROW(static_cast<void>(ApiClient::http()), std::runtime_error);
    // The second failure shows that the first left no half-made client behind; once a good file is
    // loaded, http() works without another reset().
    EXPECT_THROW(static_cast<void>(ApiClient::http()), std::runtime_error);

    loadEnv("API_URL=http://127.0.0.1:9\n");
    EXPECT_EQ(ApiClient::http().baseUrl(), "http://127.0.0.1:9");
    EXPECT_EQ(&ApiClient::http(), &ApiClient::http());
    ApiClient::reset();
}

TEST(DotEnv, ParsesKeysAndValues)
{
    struct Row {
        const char *name;
        QString text;
        QHash<QString, QString> expected;
    };
    const Row rows[] = {
        {"plain", "API_URL=http://h:1", {{"API_URL", "http://h:1"}}},
        {"blanks_comments_and_crlf", "# server\r\n\r\n  API_URL = http://h:1 \r\nX=2\r\n", {{"API_URL", "http://h:1"}, {"X", "2"}}},
        {"quoted", "A=\"x y\"\nB='z'", {{"A", "x y"}, {"B", "z"}}},
        {"value_with_equals", "A=b=c", {{"A", "b=c"}}},
        {"lines_without_key_are_skipped", "=x\nnot a pair\nA=1", {{"A", "1"}}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(DotEnv::parse(row.text), row.expected);
    }
}

TEST(DotEnv, AMissingOrEmptyFileFailsToLoad)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral(".env"));
    EXPECT_THROW(DotEnv::load(missing), std::runtime_error);
    QFile empty(missing);
    empty.open(QIODevice::WriteOnly);
    // A file with nothing but blanks counts as empty too.
    empty.write(" \n");
    empty.close();
    try {
        DotEnv::load(missing);
        FAIL() << "an empty file was loaded";
    } catch (const std::runtime_error &error) {
        EXPECT_TRUE(QString::fromUtf8(error.what()).startsWith("The environment file is empty"));
    }
}

} // namespace
} // namespace oz::test
