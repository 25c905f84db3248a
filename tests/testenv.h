#pragma once
// Shared start-up of every test program: a private, temporary HOME and XDG tree and the
// offscreen platform, set before Qt reads any of them. The application object is the one of
// the layers the program links: QApplication with Qt's widgets, QGuiApplication with Qt Gui
// alone (the document, the editor), QCoreApplication below.
#if defined(QT_WIDGETS_LIB)
#include <QApplication>
#define KVF_TEST_APPLICATION QApplication
#elif defined(QT_GUI_LIB)
#include <QGuiApplication>
#define KVF_TEST_APPLICATION QGuiApplication
#else
#include <QCoreApplication>
#define KVF_TEST_APPLICATION QCoreApplication
#endif
#include <QByteArray>
#include <QTest>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace testenv {

// Being inline, the function has one static string for the whole program. It is empty until
// isolate() fills it.
inline std::string &homeDir()
{
    static std::string dir;
    return dir;
}

inline void isolate()
{
    char tmpl[] = "/tmp/kvftest-XXXXXX";
    // mkdtemp writes the generated name over the X's, so tmpl has to be a writable array. The
    // result points into it, hence the copies into strings.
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
    // Without a directory from isolate() there is nothing to remove.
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
            QCoreApplication::setAttribute(Qt::AA_Use96Dpi, true);                                 \
            /* Qt's own file dialog, whatever the desktop offers, so that tests can work it. */    \
            QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);                     \
            KVF_TEST_APPLICATION app(argc, argv);                                                  \
            TestObject tc;                                                                         \
            QTEST_SET_MAIN_SOURCE_PATH                                                             \
            rc = QTest::qExec(&tc, argc, argv);                                                    \
        }                                                                                          \
        testenv::cleanup();                                                                        \
        return rc;                                                                                 \
    }
