#pragma once
// Whether a mask works for the people who fill it in: what a check of the mask finds. Nothing
// here changes the mask; each finding names the item (by its place in the file's order) and
// says what is wrong in words a mask designer understands.
#include "Document.h"

#include <QList>
#include <QString>

#include <functional>

enum class FindingKind {
    SameFieldName,   // two fields with one identifier: the program that fills the mask cannot tell them apart
    SameAccessKey,   // two labels or frames with one access key
    KeyLeadsNowhere, // a label's access key, but no field right after it in the file's order
    FieldWithoutLabel, // no label right before a field: no key reaches it, no name for a screen reader
    OutsideForm,     // wholly or partly outside the form
    NoSize,          // a width or height of zero or less
    Hidden,          // a label or field wholly under another label or field
    TextCut,         // a label whose text is wider than the label in the mask's font
    OrderJumpsBack,  // a field later in the file's order than a field that stands after it on the mask
};

struct Finding
{
    FindingKind kind = FindingKind::SameFieldName;
    int item = -1;  // the item's place in the file's order
    int other = -1; // the other item the finding is about, if any
    QString text;   // what is wrong, in words
};

// The access key of a label's or frame's caption: the character after a single "&", in upper
// case; none for a caption without one ("&&" is a plain ampersand).
QChar AccessKey(const QString &caption);

// A label's or frame's caption as it shows: without the "&" that marks its access key (the
// character after it is underlined), "&&" as one "&".
QString ShownCaption(const QString &caption);

// The width in pixels that a label's caption takes in the mask's font. Only a window system
// knows fonts: the editor gives one, the check on the command line none.
using TextWidth = std::function<int(const QString &caption)>;

// Every finding of the items (in the file's order) of a form of the given outer size, by item
// and in the order of the checks above; whether a label's text fits only when textWidth is given.
QList<Finding> CheckMask(const QList<ItemValues> &items, int formWidth, int formHeight,
                         const TextWidth &textWidth = {});

// The kind of a finding as a short title: "Same name", "Same access key", ...
QString FindingTitle(FindingKind kind);
