// Turns the user's guide from Markdown into one HTML page for the desktop's browser:
//   kvfguidehtml GUIDE.md OUT.html
// The pictures stay where the Markdown names them, relative to the page.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTextCursor>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextDocument>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fputs("usage: kvfguidehtml GUIDE.md OUT.html\n", stderr);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(in.errorString()));
        return 1;
    }
    QTextDocument document;
    document.setMarkdown(QString::fromUtf8(in.readAll()));
    // The pictures are drawn at twice their size: shown at half of it, they are sharp on any
    // screen. They are looked for next to the page.
    const QDir pictures = QFileInfo(QString::fromLocal8Bit(argv[2])).dir();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat())
                continue;
            QTextImageFormat image = fragment.charFormat().toImageFormat();
            const QImage picture(pictures.filePath(image.name()));
            if (picture.isNull()) {
                std::fprintf(stderr, "%s: no picture %s\n", argv[1], qPrintable(image.name()));
                return 1;
            }
            image.setWidth(picture.width() / 2.0);
            image.setHeight(picture.height() / 2.0);
            QTextCursor cursor(&document);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(image);
        }
    // The first heading names the page.
    QString title = QStringLiteral("KVF Editor");
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        if (block.blockFormat().headingLevel() == 1) {
            title = block.text();
            break;
        }
    document.setMetaInformation(QTextDocument::DocumentTitle, title);
    QSaveFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly) || out.write(document.toHtml().toUtf8()) < 0 || !out.commit()) {
        std::fprintf(stderr, "%s: %s\n", argv[2], qPrintable(out.errorString()));
        return 1;
    }
    return 0;
}
