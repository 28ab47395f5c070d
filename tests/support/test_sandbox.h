#pragma once
// A home and an assets folder of a test's own, so that what a test runs neither reads nor
// writes the developer's files: no ".env", preferences, caches or keychain of theirs. The
// shared test main puts every test program in one; tests that start the program give it another.
#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

namespace oz::test {

class TestSandbox final
{
public:
    // Copies the packaged assets beside the running program, leaving out any ".env".
    TestSandbox();

    [[nodiscard]] QString home() const { return m_root.path(); }
    [[nodiscard]] QString assets() const { return m_root.filePath(QStringLiteral("assets")); }

    // Writes the assets' ".env" (or replaces it).
    void writeEnv(const QByteArray &text) const;
    void removeEnv() const;

    // `base` with the home, the standard folders and the assets folder pointed into the
    // sandbox, and without a session bus, through which a keychain would be reached.
    [[nodiscard]] QProcessEnvironment environment(QProcessEnvironment base) const;
    // The same, for the running process; call before anything has read those variables.
    void enter() const;

private:
    QTemporaryDir m_root;
};

} // namespace oz::test
