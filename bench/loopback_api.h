#pragma once
// Points the application's HTTP client at a loopback server for a benchmark: an ".env" naming
// it in `assets`, the credential stores in memory, the client made afresh.
#include "core/api/api_client.h"
#include "core/api/local_http.h"
#include "core/services/dot_env.h"
#include "core/services/memory_secure_store.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

inline void pointApiAt(const QUrl &baseUrl, const QTemporaryDir &assets)
{
    oz::LocalHttp::resetStores([] { return std::make_shared<oz::MemorySecureStore>(); });
    QFile env(assets.filePath(QStringLiteral(".env")));
    env.open(QIODevice::WriteOnly);
    env.write("API_URL=" + baseUrl.toString().toUtf8() + "\n");
    env.close();
    oz::DotEnv::load(env.fileName());
    oz::ApiClient::reset();
}
