#pragma once
// The version label: a label that shows one item of the program's version information, read
// afresh whenever it paints or sizes itself.
//
// The version information is the build's own, held in the shape of a version block: the fixed
// file version, a translation table and one string table per translation, keyed by the
// language and code page as eight upper-case hexadecimal digits ("040904E4").
#include <QLabel>
#include <QMap>
#include <QString>
#include <QVector>
#include <cstdint>
#include <optional>

struct TVersionBlock
{
    // The fixed file information: major in the high and minor in the low 16 bits of
    // FileVersionMS, release and build likewise in FileVersionLS.
    struct FixedFileInfo
    {
        uint32_t FileVersionMS = 0;
        uint32_t FileVersionLS = 0;
    };

    std::optional<FixedFileInfo> Fixed;
    // Each entry holds the language in its low 16 bits and the code page in its high 16 bits;
    // absent when the block has no translation table.
    std::optional<QVector<uint32_t>> Translation;
    // Table key -> item name -> text.
    QMap<QString, QMap<QString, QString>> StringFileInfo;

    // The lookups by sub-block: nothing when the block does not hold it.
    std::optional<FixedFileInfo> QueryFixed() const { return Fixed; }
    std::optional<uint32_t> QueryFirstTranslation() const;
    std::optional<QString> QueryString(const QString &tableKey, const QString &name) const;
};

// The table key of a translation entry: language, then code page, four upper-case
// hexadecimal digits each.
QString TranslationKey(uint32_t translation);

// The build's own version information: this release's file version and strings.
TVersionBlock BuildVersionBlock();

// The program's version information, loaded when the program starts; every version label
// shares it.
extern TVersionBlock VersionBlock;
extern bool VersionLoaded;

// The file version from the program's version information, "major.minor.release.build" or,
// short, "major.minor"; "Unknown" when there is none.
QString FixedVersionText(bool shortVsn);
// A named string of the first translation's table; "Unknown" when there is none.
QString StringItemText(const QString &name);

enum TInfoCategory : uint8_t {
    icVersion,
    icCompanyName,
    icFileDescription,
    icInternalName,
    icLegalCopyright,
    icLegalTrademarks,
    icOriginalFilename,
    icProductName,
    icComments,
    icShortVsn
};

class TVersionView : public QLabel
{
    Q_OBJECT
public:
    explicit TVersionView(QWidget *parent = nullptr);

    // Setting a property stores it only; the label shows the effect when it next computes its
    // text.
    TInfoCategory InfoCategory() const { return m_infoCategory; }
    void SetInfoCategory(TInfoCategory category) { m_infoCategory = category; }
    bool ShortVsn() const { return m_shortVsn; }
    void SetShortVsn(bool shortVsn) { m_shortVsn = shortVsn; }

    // The label's text, computed from the version information.
    QString GetLabelText();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void ReadFixedVersion();
    void ReadStringItem(const QString &name);
    // Takes the computed text; true when it differs from the text shown.
    bool refreshText();

    QString FVersionText;
    TInfoCategory m_infoCategory = icVersion;
    bool m_shortVsn = false;
};
