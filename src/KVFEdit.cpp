// Program entry.
#include "AppWindows.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // The masks are designed at 96 dots per inch; fonts in points map to the same pixels
    // everywhere.
    QApplication::setAttribute(Qt::AA_Use96Dpi, true);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KVF Editor"));

    TMainOptions options;
    options.arguments = QApplication::arguments().mid(1);
    CreateForms(options);
    frmMain->show();
    const int rc = QApplication::exec();
    DestroyForms();
    return rc;
}
