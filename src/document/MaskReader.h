#pragma once
// The one reader of mask text: a file's bytes (or pasted text) become values. Open, the
// headless check and conversion, paste and the report of dropped lines all read through it.
#include "Document.h"
#include "MaskRules.h"
#include "TextCodec.h"
#include "kvf/MaskLines.h"
#include "kvf/TextDecoding.h"

#include <QString>

#include <optional>
#include <string_view>
#include <vector>

// A line that the reader took, but not as it stands: what was changed or lost, at which line.
struct ReadWarning
{
    size_t line = 0;
    QString message;
    // Whether a value or the line is lost or changed by a save; otherwise the warning only tells
    // how the line was taken.
    bool loses = true;
};

struct MaskReading
{
    // The encoding a save keeps, and the one the bytes were found in.
    TextEncoding encoding = TextEncoding::Windows1252;
    kvf::Encoding found = kvf::Encoding::Windows1252;
    // The form as the lines left it, starting from the form the reading was given: a file
    // without a header, a font or a caption line keeps those values.
    FormValues form;
    // The items read, in the file's order (the surface shows frames behind the labels and
    // fields whatever their place). Their names are the caller's to give.
    QList<ItemValues> items;
    // The line of each item read, in the same order.
    std::vector<size_t> itemLines;
    // The line an error stopped the reading at, and the error's message; what came before it
    // stays read.
    size_t stoppedAt = 0;
    QString error;
    // Lines passed over although they hold something (controls a mask has no item for,
    // statements of a dialog, other text), before the line the reading stopped at.
    std::vector<kvf::DroppedLine> dropped;
    // Lines whose values come back different from what they hold.
    std::vector<ReadWarning> warnings;
    // Whether any line was a dialog's header.
    bool sawHeader = false;

    bool stopped() const { return stoppedAt != 0; }
    // Whether a save would not give back what was read: a line passed over, or a warning of a
    // value or a line lost or changed.
    bool losesAnything() const;
};

struct ReadOptions
{
    // The form the reading starts from.
    FormValues form;
    // The text's encoding; without one it is found from the bytes.
    std::optional<TextEncoding> encoding;
    // Pasted text, which is no file: only item lines count (the header, font, caption and notes
    // are passed over), and a Ctrl+Z is a character like any other.
    bool pasted = false;
};

MaskReading ReadMask(std::string_view bytes, const ReadOptions &options);

// A mask file read into values; a file that cannot be read throws as ReadTextFile does, and a
// line that stops the reading is left in the result for the caller to report.
MaskReading ReadMaskFile(const QString &fileName, const FormValues &form);

// The reading becomes the document's: its items, which leave the reading, go after the
// document's, each with a new id; its form takes the place of the document's. A reading
// without items changes the form alone. Whether it had items.
bool ReadingIntoDocument(MaskReading &reading, Document &document);

// "file.kvf:12: message" for each warning and each dropped line, in the order of their lines.
QStringList ReadWarningLines(const QString &fileName, const MaskReading &reading);

// The one message that tells the user what a reading could not take as it stood: the lines that
// are no part of a mask (of a file, which will not be saved, or of pasted text, which cannot be
// pasted) and the texts changed to fit one; empty when there is nothing to tell.
QString ReadingReport(const MaskReading &reading, kvf::DroppedFrom from = kvf::DroppedFrom::File);

// "2 lines do not stand in a mask as they are; line 3: ...; line 9: ..." for a list of warnings
// (the first few named), whatever punctuation their messages end with; empty for none.
QString ChangedTextsReport(const std::vector<ReadWarning> &warnings);

// The warning of a text made to fit a mask, from what mask::TextProblem says of it: "the caption
// holds a tab, which a mask file cannot keep; it is changed to fit a mask".
QString FittedTextWarning(const QString &problem);

// text made to fit what a mask can hold (mask::FittedText); where it has to change, the warning
// of it goes to warnings with line. what names the text as the warning's subject: a source text
// of context, translated only when there is something to tell.
QString FitTextWarning(mask::TextRole role, const QString &text, const char *context, const char *what, size_t line,
                       std::vector<ReadWarning> &warnings);
