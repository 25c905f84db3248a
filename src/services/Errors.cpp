#include "Errors.h"

#include "UserPrompt.h"

#include <QCoreApplication>

#include <cerrno>

QString EInOutError::messageForErrno(int err, bool writing)
{
    switch (err) {
    case ENOENT:
        return QCoreApplication::translate("Errors", "File not found");
    case ENOTDIR:
        return QCoreApplication::translate("Errors", "Path not found");
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
        return QCoreApplication::translate("Errors", "File access denied");
    case EIO:
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return writing ? QCoreApplication::translate("Errors", "Disk write error")
                       : QCoreApplication::translate("Errors", "Disk read error");
    case ELOOP:
        return QCoreApplication::translate("Errors", "The path leads round in a circle of symbolic links");
    case ENAMETOOLONG:
        return QCoreApplication::translate("Errors", "The file name is too long");
    case EEXIST:
        return QCoreApplication::translate("Errors", "The file exists");
    default:
        return QCoreApplication::translate("Errors", "I/O error %1").arg(err);
    }
}

void EInOutError::raiseErrno(int err, bool writing)
{
    throw EInOutError(err, messageForErrno(err, writing));
}

EConvertError EConvertError::notAnInteger(const QString &text)
{
    return EConvertError(QCoreApplication::translate("Errors", "'%1' is not a valid integer value").arg(text));
}

namespace {

// A damaged file can put megabytes into a message; a box of that size would freeze the
// program. The message's own words say what went wrong, so the cut goes into the middle of
// its quoted part (from the first to the last apostrophe), or into the middle of the whole
// text when no quoted part is long enough; both ends of the cut part stay.
QString shortened(const QString &message)
{
    constexpr qsizetype kLongest = 1000;
    if (message.size() <= kLongest)
        return message;
    const QString dots = QStringLiteral("...");
    const qsizetype excess = message.size() - kLongest + dots.size();
    qsizetype from = message.indexOf(QLatin1Char('\''));
    qsizetype to = message.lastIndexOf(QLatin1Char('\''));
    if (from < 0 || to - (from + 1) <= excess) {
        from = -1;
        to = message.size();
    }
    const qsizetype kept = to - (from + 1) - excess;
    qsizetype cutFrom = from + 1 + (kept + 1) / 2;
    qsizetype cutTo = to - kept / 2;
    // A character outside the basic plane is kept or cut whole.
    if (message.at(cutFrom - 1).isHighSurrogate())
        --cutFrom;
    if (cutTo < message.size() && message.at(cutTo).isLowSurrogate())
        ++cutTo;
    return message.left(cutFrom) + dots + message.mid(cutTo);
}

} // namespace

QString ErrorReportText(const QString &message)
{
    const QString text = shortened(message);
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
