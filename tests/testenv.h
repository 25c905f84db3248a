#pragma once
// Shared start-up of every test program: a private, temporary HOME and XDG tree and the
// offscreen platform, set before Qt reads any of them.
#include <QApplication>
#include <QByteArray>
#include <QTest>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace testenv {

inline std::string &homeDir()
{
    static std::string dir;
    return dir;
}

inline void isolate()
{
    char tmpl[] = "/tmp/kvftest-XXXXXX";
    const char *made = mkdtemp(tmpl);
    if (!made)
        std::abort();
    homeDir() = made;
    const std::string home = made;
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
    setenv("XDG_DATA_HOME", (home + "/.local/share").c_str(), 1);
    setenv("XDG_CACHE_HOME", (home + "/.cache").c_str(), 1);
    setenv("XDG_STATE_HOME", (home + "/.local/state").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", home.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

inline void cleanup()
{
    if (!homeDir().empty())
        std::system(("rm -rf '" + homeDir() + "'").c_str());
}

} // namespace testenv

#define KVF_TEST_MAIN(TestObject)                                                                  \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        testenv::isolate();                                                                        \
        int rc;                                                                                    \
        {                                                                                          \
            QApplication::setAttribute(Qt::AA_Use96Dpi, true);                                     \
            /* Qt's own file dialog, whatever the desktop offers, so that tests can work it. */    \
            QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);                         \
            QApplication app(argc, argv);                                                          \
            TestObject tc;                                                                         \
            QTEST_SET_MAIN_SOURCE_PATH                                                             \
            rc = QTest::qExec(&tc, argc, argv);                                                    \
        }                                                                                          \
        testenv::cleanup();                                                                        \
        return rc;                                                                                 \
    }
