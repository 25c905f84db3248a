/*
 * Decides whether texts and sizes can stand in a mask, and changes texts that cannot into ones
 * that can. TextProblem and FittedText are two sides of one rule and share the same character
 * tests and byte limit: what the first refuses, the second has to turn into something the first
 * accepts, so a change to one needs its match in the other. The functions keep no state between
 * calls. The problem functions return words for the user or nothing, and Holds reduces these
 * answers to yes or no.
 */
#include "MaskRules.h"

#include <QCoreApplication>
#include <QLocale>

namespace mask {

namespace {

// The characters below the blank that no line of a mask keeps: a tab stands in every text as
// it is, inside the quotes of a caption as in a note.
bool isControl(QChar c)
{
    return c.unicode() < 0x20 && c != QLatin1Char('\t');
}

// Where a text holds half of a surrogate pair alone: no encoding can write it.
bool isLoneSurrogate(const QString &text, qsizetype i)
{
    // i must be a valid index. Both halves of a whole pair pass, since each looks at its own
    // neighbour: the high half at the next unit, the low half at the one before.
    const QChar c = text.at(i);
    if (c.isHighSurrogate())
        return i + 1 >= text.size() || !text.at(i + 1).isLowSurrogate();
    if (c.isLowSurrogate())
        return i == 0 || !text.at(i - 1).isHighSurrogate();
    return false;
}

// The reader trims every byte from 0 to 32 at the ends of an unquoted value.
bool trimmedByReader(QChar c)
{
    // Wider than isControl: the tab and the blank are included, so a tab may stand inside a
    // field's name but not at its ends.
    return c.unicode() <= 0x20;
}

QString characterName(QChar c)
{
    switch (c.unicode()) {
    case '\r':
    case '\n':
        return QCoreApplication::translate("MaskRules", "a line break", "what a text holds");
    case '\t':
        return QCoreApplication::translate("MaskRules", "a tab", "what a text holds");
    default:
        // Padded to four hex digits: the value 27 becomes "1b", then "1B", then "U+001B".
        return QCoreApplication::translate("MaskRules", "the control character U+%1", "what a text holds")
            .arg(QString::number(c.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0')));
    }
}

int utf8Length(const QString &text)
{
    return int(text.toUtf8().size());
}

// The longest start of text within the limit that does not split a character.
QString cutToLimit(const QString &text)
{
    int bytes = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        // A surrogate pair is measured and taken as one step, so the cut cannot fall between its
        // halves.
        const qsizetype width = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const int size = utf8Length(text.mid(i, width));
        // A text that reaches the limit exactly is kept whole. With 899 plain letters and then
        // "ä", which takes two bytes, the sum would be 901, so the cut falls before the "ä".
        if (bytes + size > kTextLimit)
            break;
        bytes += size;
        i += width;
    }
    return text.left(i);
}

} // namespace

TextRole RoleOf(ItemKind kind)
{
    // Labels and frames share one rule; only a field's text is an identifier.
    return kind == ItemKind::Field ? TextRole::FieldName : TextRole::ItemCaption;
}

std::optional<QString> TextProblem(TextRole role, const QString &text, const QString &what)
{
    // The first problem found is the one reported, and characters are checked before length and
    // before the rules of the role. These checks hold for notes too.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (isControl(c))
            return QCoreApplication::translate("MaskRules", "%1 holds %2, which a mask file cannot keep.")
                .arg(what, characterName(c));
        if (isLoneSurrogate(text, i))
            return QCoreApplication::translate("MaskRules",
                                               "%1 holds an incomplete character (U+%2), which no file can keep.")
                .arg(what, QString::number(c.unicode(), 16).toUpper());
    }
    if (role != TextRole::Note) {
        // Bytes count, not characters: 450 times "ä" is 900 bytes and passes, 451 times is 902 and
        // does not.
        const int bytes = utf8Length(text);
        if (bytes > kTextLimit)
            return QCoreApplication::translate(
                       "MaskRules", "%1 is too long: a mask keeps at most %2 bytes of it, and this one has %3.")
                .arg(what, QLocale::c().toString(kTextLimit), QLocale::c().toString(bytes));
    }
    switch (role) {
    case TextRole::FieldName:
        if (text.isEmpty())
            return QCoreApplication::translate("MaskRules",
                                               "The field needs a name: the file cannot keep a field without one.");
        // front() and back() need a text that is not empty, which the return above ensures.
        if (trimmedByReader(text.front()) || trimmedByReader(text.back()))
            return QCoreApplication::translate(
                       "MaskRules", "'%1' cannot be a field's name: the file does not keep blanks at its ends.")
                .arg(text);
        if (text.contains(QLatin1Char(',')))
            return QCoreApplication::translate("MaskRules",
                                               "'%1' cannot be a field's name: the file cannot keep a comma in it.")
                .arg(text);
        break;
    case TextRole::FontName:
        if (text.isEmpty())
            return QCoreApplication::translate("MaskRules", "The font needs a name.");
        if (text.contains(QLatin1Char(',')))
            return QCoreApplication::translate("MaskRules",
                                               "'%1' cannot be a font's name: the file cannot keep a comma in it.")
                .arg(text);
        break;
    // Captions and notes have no rule beyond the checks above, so an empty one is accepted.
    case TextRole::ItemCaption:
    case TextRole::FormCaption:
    case TextRole::Note:
        break;
    }
    return std::nullopt;
}

QString OneLine(const QString &text)
{
    QString line;
    line.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Only the CR is skipped; the LF after it becomes the blank in the next round. "a", CR,
        // LF, "b" gives "a b", and a CR alone gives a blank of its own.
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
            continue; // CR LF is one line break
        line += isControl(c) ? QLatin1Char(' ') : c;
    }
    return line;
}

QString FittedText(TextRole role, const QString &text)
{
    QString fitted;
    fitted.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
            continue;
        // Tested against the original text, not the result, so the neighbours a surrogate is
        // judged by are still in place.
        const bool keep = !isLoneSurrogate(text, i) && !isControl(c);
        fitted += keep ? c : QLatin1Char(' ');
    }
    // Has to come before the trimming, because a comma at an end turns into a blank that must go
    // as well: "CITY," becomes "CITY " and then "CITY".
    if (role == TextRole::FieldName || role == TextRole::FontName)
        fitted.replace(QLatin1Char(','), QLatin1Char(' '));
    // Done before the trimming below, since the cut can leave a blank at the new end of a field's
    // name.
    if (role != TextRole::Note)
        fitted = cutToLimit(fitted);
    if (role == TextRole::FieldName) {
        fitted = fitted.trimmed();
        // trimmed() leaves bytes up to 32 that Qt does not count as white space.
        while (!fitted.isEmpty() && trimmedByReader(fitted.front()))
            fitted.remove(0, 1);
        while (!fitted.isEmpty() && trimmedByReader(fitted.back()))
            fitted.chop(1);
        // Reached by names made up of nothing but blanks, commas or control characters as well as
        // by empty ones: "," becomes a blank, is trimmed away and ends as "NAME".
        if (fitted.isEmpty())
            fitted = QStringLiteral("NAME");
    }
    // A font name is not trimmed, so one of blanks alone stays; this replaces only a name that was
    // empty from the start.
    if (role == TextRole::FontName && fitted.isEmpty())
        fitted = QStringLiteral("MS Sans Serif");
    return fitted;
}

std::optional<QString> FormSizeProblem(int width, int height)
{
    // Width is checked first, so when both are too small only the width is named. The minimum
    // itself is allowed, while 1, 0 and negative values are refused.
    if (width < kMinFormSize)
        return QCoreApplication::translate("MaskRules",
                                           "The form's width must be at least %1 pixels: a mask cannot keep %2.")
            .arg(kMinFormSize)
            .arg(width);
    if (height < kMinFormSize)
        return QCoreApplication::translate("MaskRules",
                                           "The form's height must be at least %1 pixels: a mask cannot keep %2.")
            .arg(kMinFormSize)
            .arg(height);
    return std::nullopt;
}

std::optional<QString> FontSizeProblem(int points)
{
    // Both ends belong to the range: 1 and 500 pass, 0 and 501 do not.
    if (points < kMinFontPoints || points > kMaxFontPoints)
        return QCoreApplication::translate("MaskRules", "The font's size must be %1 to %2 points: %3 cannot be shown.")
            .arg(kMinFontPoints)
            .arg(kMaxFontPoints)
            .arg(points);
    return std::nullopt;
}

bool Holds(const ItemValues &item)
{
    // The name is left empty because only the presence of a problem matters here, not its wording.
    return !TextProblem(RoleOf(item.kind), item.text, QString());
}

bool Holds(const FormValues &form)
{
    if (FormSizeProblem(form.width, form.height) || TextProblem(TextRole::FormCaption, form.caption, QString()) ||
        TextProblem(TextRole::FontName, form.fontName, QString()))
        return false;
    // One note that cannot be kept is enough to refuse the form; a form without notes passes this
    // step.
    for (const QString &note : form.notes)
        if (TextProblem(TextRole::Note, note, QString()))
            return false;
    return true;
}
} // namespace mask
