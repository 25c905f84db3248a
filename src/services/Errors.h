#pragma once
// The program's error classes. Every failure is thrown where it arises and shown by the
// application's default error report at the event entry point (see Guard.h).
#include <QString>
#include <exception>

class Exception : public std::exception
{
public:
    explicit Exception(QString message) : Message(std::move(message)), m_what(Message.toUtf8()) {}
    const char *what() const noexcept override { return m_what.constData(); }
    QString Message;

private:
    QByteArray m_what;
};

// An input/output error on a file; carries the error code the message was made from.
class EInOutError : public Exception
{
public:
    EInOutError(int errorCode, QString message) : Exception(std::move(message)), ErrorCode(errorCode) {}
    int ErrorCode;

    // The user-facing text for a system error number (errno).
    static QString messageForErrno(int err, bool writing);
    [[noreturn]] static void raiseErrno(int err, bool writing);
};

// A text that is not a whole number.
class EConvertError : public Exception
{
public:
    using Exception::Exception;
    static EConvertError notAnInteger(const QString &text);
};

// The settings store refused a read or a write.
class ERegistryException : public Exception
{
public:
    using Exception::Exception;
};

// The text shown by the default error report: a full stop is added when the message's last
// character sorts after "."; a message longer than 1000 characters is cut to 1000 by "..." in
// the middle of its quoted part, so that the words around it stay.
QString ErrorReportText(const QString &message);

// The application's default error report: a box captioned "KVF Editor" with the error icon
// and an OK button. Never throws.
void ShowException(const QString &message) noexcept;
