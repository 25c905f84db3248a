#include "Errors.h"

#include "UserPrompt.h"

#include <cerrno>

QString EInOutError::messageForErrno(int err, bool writing)
{
    switch (err) {
    case ENOENT:
        return QStringLiteral("File not found");
    case ENOTDIR:
        return QStringLiteral("Path not found");
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
        return QStringLiteral("File access denied");
    case EIO:
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return writing ? QStringLiteral("Disk write error") : QStringLiteral("Disk read error");
    default:
        return QStringLiteral("I/O error %1").arg(err);
    }
}

void EInOutError::raiseErrno(int err, bool writing)
{
    throw EInOutError(err, messageForErrno(err, writing));
}

EConvertError EConvertError::notAnInteger(const QString &text)
{
    return EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
}

QString ErrorReportText(const QString &message)
{
    // A damaged file can put megabytes into a message; a box of that size would freeze the
    // program, so the report shows the start of it.
    constexpr qsizetype kLongest = 1000;
    const QString text = message.size() > kLongest ? message.left(kLongest) + QStringLiteral("...") : message;
    if (!text.isEmpty() && text.back() > QLatin1Char('.'))
        return text + QLatin1Char('.');
    return text;
}

void ShowException(const QString &message) noexcept
{
    try {
        MessageRequest box;
        box.text = ErrorReportText(message);
        box.caption = QStringLiteral("KVF Editor");
        box.buttons = MsgButtons::Ok;
        box.icon = MsgIcon::Error;
        UserPrompt().messageBox(nullptr, box);
    } catch (...) {
        // The report itself must never bring the program down.
    }
}
