/*
 * Shows one piece of the program's version information in a label. The information is a block
 * built at start-up from the build's constants and laid out like a Windows version resource:
 * packed numbers, a translation list and string tables keyed by translation. The label picks a
 * text by its category, looks it up in the block and compares it with what it shows, both when it
 * is measured and when it is painted, so a changed category needs no explicit refresh.
 */
#include "VerView.h"

#include "BuildInfo.h"

#include <QCoreApplication>

std::optional<uint32_t> TVersionBlock::QueryFirstTranslation() const
{
    if (!Translation || Translation->isEmpty())
        return std::nullopt;
    return Translation->constFirst();
}

// Looks up the table first, then the name in it. A missing table or name gives nothing, which
// differs from an entry that is present but empty.
std::optional<QString> TVersionBlock::QueryString(const QString &tableKey, const QString &name) const
{
    const auto table = StringFileInfo.constFind(tableKey);
    if (table == StringFileInfo.cend())
        return std::nullopt;
    const auto item = table->constFind(name);
    if (item == table->cend())
        return std::nullopt;
    return *item;
}

// The language is the low half and the code page the high half, yet the key puts the language
// first: 0x04E40409 gives "040904E4". Padding each half to four digits keeps the key at eight
// characters, and the upper case matters because the lookup is exact.
QString TranslationKey(uint32_t translation)
{
    const uint32_t language = translation & 0xFFFFu;
    const uint32_t codePage = translation >> 16;
    return QStringLiteral("%1%2")
        .arg(language, 4, 16, QLatin1Char('0'))
        .arg(codePage, 4, 16, QLatin1Char('0'))
        .toUpper();
}

TVersionBlock BuildVersionBlock()
{
    TVersionBlock block;
    // Each number takes 16 bits, the more significant one in the high half; FixedVersionText
    // unpacks them the same way.
    block.Fixed = TVersionBlock::FixedFileInfo{
        (uint32_t(KVF_VERSION_MAJOR) << 16) | uint32_t(KVF_VERSION_MINOR),
        (uint32_t(KVF_VERSION_PATCH) << 16) | uint32_t(KVF_VERSION_TWEAK)};
    // US English, Windows Latin-1.
    const uint32_t translation = (0x04E4u << 16) | 0x0409u;
    block.Translation = QVector<uint32_t>{translation};
    // The table is filed under the key made from the listed translation, so that StringItemText,
    // which derives its key from that list, finds it.
    block.StringFileInfo[TranslationKey(translation)] = {
        {QStringLiteral("CompanyName"), QStringLiteral("The KVF Editor developers")},
        {QStringLiteral("FileDescription"), QStringLiteral("KVF mask editor")},
        {QStringLiteral("FileVersion"), QStringLiteral(KVF_VERSION_TEXT)},
        {QStringLiteral("InternalName"), QStringLiteral("KVFEdit")},
        {QStringLiteral("LegalCopyright"), QStringLiteral(KVF_COPYRIGHT)},
        {QStringLiteral("OriginalFilename"), QStringLiteral("kvfedit")},
        {QStringLiteral("ProductName"), QStringLiteral("KVF Editor")},
        {QStringLiteral("ProductVersion"), QStringLiteral(KVF_VERSION_TEXT)},
    };
    return block;
}

TVersionBlock VersionBlock = BuildVersionBlock();
bool VersionLoaded = true;

QString FixedVersionText(bool shortVsn)
{
    if (!VersionLoaded)
        return QCoreApplication::translate("TVersionView", "Unknown");
    const std::optional<TVersionBlock::FixedFileInfo> fixed = VersionBlock.QueryFixed();
    if (!fixed)
        return QCoreApplication::translate("TVersionView", "Unknown");
    const uint32_t major = fixed->FileVersionMS >> 16;
    const uint32_t minor = fixed->FileVersionMS & 0xFFFFu;
    const uint32_t release = fixed->FileVersionLS >> 16;
    const uint32_t build = fixed->FileVersionLS & 0xFFFFu;
    return shortVsn ? QStringLiteral("%1.%2").arg(major).arg(minor)
                    : QStringLiteral("%1.%2.%3.%4").arg(major).arg(minor).arg(release).arg(build);
}

// Only the first translation's table is searched. A name it lacks, such as "Comments" in the block
// built above, gives "Unknown", not an empty text.
QString StringItemText(const QString &name)
{
    if (!VersionLoaded)
        return QCoreApplication::translate("TVersionView", "Unknown");
    // Without a translation table the key is empty, which names no table.
    const std::optional<uint32_t> translation = VersionBlock.QueryFirstTranslation();
    const QString key = translation ? TranslationKey(*translation) : QString();
    return VersionBlock.QueryString(key, name).value_or(QCoreApplication::translate("TVersionView", "Unknown"));
}

TVersionView::TVersionView(QWidget *parent) : QLabel(parent) {}

// Recomputes the text for the category and keeps it in FVersionText, so the call changes the
// object as well as answering.
QString TVersionView::GetLabelText()
{
    switch (m_infoCategory) {
    case icVersion:
        ReadFixedVersion();
        break;
    case icCompanyName:
        ReadStringItem(QStringLiteral("CompanyName"));
        break;
    case icFileDescription:
        ReadStringItem(QStringLiteral("FileDescription"));
        break;
    case icInternalName:
        ReadStringItem(QStringLiteral("InternalName"));
        break;
    case icLegalCopyright:
        ReadStringItem(QStringLiteral("LegalCopyright"));
        break;
    case icLegalTrademarks:
        ReadStringItem(QStringLiteral("LegalTrademarks"));
        break;
    case icOriginalFilename:
        ReadStringItem(QStringLiteral("OriginalFilename"));
        break;
    case icProductName:
        ReadStringItem(QStringLiteral("ProductName"));
        break;
    case icComments:
        ReadStringItem(QStringLiteral("Comments"));
        break;
    case icShortVsn:
        // Computes nothing: the label keeps the text it computed last.
        break;
    }
    return FVersionText;
}

void TVersionView::ReadFixedVersion()
{
    FVersionText = FixedVersionText(m_shortVsn);
}

void TVersionView::ReadStringItem(const QString &name)
{
    FVersionText = StringItemText(name);
}

// Sets the text only when it differs. Setting it asks for a new layout and a repaint, and both
// come back here through sizeHint and paintEvent; the comparison ends that round after one change.
bool TVersionView::refreshText()
{
    const QString text = GetLabelText();
    if (text == QLabel::text())
        return false;
    setText(text);
    return true;
}

// Brings the text up to date before measuring, so a layout gets the size of the text about to be
// shown. The cast is needed because sizeHint is const while the refresh changes the label.
QSize TVersionView::sizeHint() const
{
    const_cast<TVersionView *>(this)->refreshText();
    return QLabel::sizeHint();
}

void TVersionView::paintEvent(QPaintEvent *event)
{
    // The label is sized to its text.
    if (refreshText())
        adjustSize();
    QLabel::paintEvent(event);
}
