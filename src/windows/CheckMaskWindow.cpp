#include "CheckMaskWindow.h"

#include "Controls.h"
#include "MaskCheck.h"
#include "Surface.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Where a row keeps the identity of its item.
constexpr int kItemRole = Qt::UserRole;
// Whether the item's text in a row is a caption, shown and read as the mask shows it.
constexpr int kCaptionRole = Qt::UserRole + 1;

QString itemName(const ItemValues &item)
{
    switch (item.kind) {
    case ItemKind::Field:
        return CheckMaskWindow::tr("Field %1").arg(item.text);
    case ItemKind::Frame:
        return CheckMaskWindow::tr("Frame \"%1\"").arg(item.text);
    case ItemKind::Label:
        break;
    }
    return CheckMaskWindow::tr("Label \"%1\"").arg(item.text);
}

// The row's item as the mask shows it: a label's or frame's caption without the marks of its
// access key. This is what a screen reader reads of the row.
QString shownItemName(ItemValues item)
{
    if (item.kind != ItemKind::Field)
        item.text = ShownCaption(item.text);
    return itemName(item);
}

// Draws an item whose text is a caption as the mask draws it: the access key underlined, "&&"
// as one "&".
class TCaptionDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (!index.data(kCaptionRole).toBool()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        const QString text = cell.text;
        cell.text.clear();
        const QWidget *widget = cell.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        const QRect area =
            style->subElementRect(QStyle::SE_ItemViewItemText, &cell, widget).adjusted(margin, 0, -margin, 0);
        const QPalette::ColorGroup group = !(cell.state & QStyle::State_Enabled) ? QPalette::Disabled
                                           : (cell.state & QStyle::State_Active) ? QPalette::Active
                                                                                 : QPalette::Inactive;
        painter->save();
        painter->setFont(cell.font);
        painter->setPen(
            cell.palette.color(group, cell.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        // On one line, cut short at the end as the other cells are.
        const QString shown = QFontMetrics(cell.font).elidedText(text, Qt::ElideRight, area.width(), Qt::TextShowMnemonic);
        painter->drawText(area, int(cell.displayAlignment) | Qt::TextSingleLine | Qt::TextShowMnemonic, shown);
        painter->restore();
    }
};

} // namespace

CheckMaskWindow::CheckMaskWindow(Document &document, Selection &selection, std::function<void()> orderByPosition,
                                 QWidget *parent)
    : QDialog(parent), m_document(document), m_selection(selection)
{
    setObjectName(QStringLiteral("frmCheckMask"));
    setWindowTitle(tr("Check mask"));
    setModal(false);
    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("lstFindings"));
    m_list->setHeaderLabels({tr("Kind"), tr("Item"), tr("What is wrong")});
    m_list->setRootIsDecorated(false);
    m_list->setWordWrap(true);
    m_list->header()->setStretchLastSection(true);
    m_list->setAccessibleName(tr("Findings of the check"));
    m_list->setItemDelegateForColumn(1, new TCaptionDelegate(m_list));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_list);
    m_orderButton = new QPushButton(tr("Order by &position"), this);
    m_orderButton->setObjectName(QStringLiteral("cmdOrderByPosition"));
    m_orderButton->setToolTip(tr("Sets the file's order, which the Tab key follows, as the mask reads"));
    m_orderButton->hide();
    connect(m_orderButton, &QPushButton::clicked, this, [orderByPosition] { orderByPosition(); });
    layout->addWidget(m_orderButton, 0, Qt::AlignRight);
    resize(560, 220);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *row) { select(row); });
    connect(m_list, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem *row) { select(row); });
    connect(&m_document, &Document::itemInserted, this, &CheckMaskWindow::refreshSoon);
    connect(&m_document, &Document::itemMoved, this, &CheckMaskWindow::refreshSoon);
    connect(&m_document, &Document::itemRemoved, this, &CheckMaskWindow::refreshSoon);
    connect(&m_document, &Document::itemChanged, this, &CheckMaskWindow::refreshSoon);
    connect(&m_document, &Document::formChanged, this, &CheckMaskWindow::refreshSoon);
    connect(&m_document, &Document::wasReset, this, &CheckMaskWindow::refreshSoon);
}

// Many changes at once (a paste, an undo of many steps) check the mask once.
void CheckMaskWindow::refreshSoon()
{
    // Changes made while the window is hidden are not remembered: the old rows stay until refresh
    // is called.
    if (m_pending || !isVisible())
        return;
    m_pending = true;
    // The window is the timer's context, so the queued call is dropped if the window is destroyed
    // first.
    QTimer::singleShot(0, this, [this] {
        // Cleared before the check, so that a change arriving from here on can queue another one.
        m_pending = false;
        refresh();
    });
}

void CheckMaskWindow::refresh()
{
    QList<ItemValues> items;
    items.reserve(m_document.count());
    for (ItemId id : m_document.order())
        items << m_document.item(id);
    // A label's text is measured as the surface shows it, in the mask's font.
    const QFont font = MaskFont(m_document.form());
    const QList<Finding> findings =
        CheckMask(items, m_document.form().width, m_document.form().height,
                  [&font](const QString &caption) { return StaticTextSize(font, caption).width(); });
    m_list->clear();
    m_orderButton->setVisible(std::any_of(findings.begin(), findings.end(), [](const Finding &finding) {
        return finding.kind == FindingKind::OrderJumpsBack;
    }));
    if (findings.isEmpty()) {
        auto *row = new QTreeWidgetItem(m_list, {tr("The check found nothing wrong.")});
        row->setFirstColumnSpanned(true);
        return;
    }
    QList<QTreeWidgetItem *> rows;
    rows.reserve(findings.size());
    for (const Finding &finding : findings) {
        const ItemId id = m_document.order().at(finding.item);
        auto *row = new QTreeWidgetItem({FindingTitle(finding.kind), itemName(items.at(finding.item)), finding.text});
        row->setData(0, kItemRole, QVariant::fromValue(id));
        row->setData(1, kCaptionRole, items.at(finding.item).kind != ItemKind::Field);
        row->setData(1, Qt::AccessibleTextRole, shownItemName(items.at(finding.item)));
        row->setToolTip(2, finding.text);
        rows << row;
    }
    m_list->addTopLevelItems(rows);
    m_list->resizeColumnToContents(0);
    // The items' names (longer in many languages than in English) widen their column as far as a
    // third of the list, never below its width as it was made.
    const int itemWidth = m_list->header()->defaultSectionSize();
    m_list->resizeColumnToContents(1);
    m_list->setColumnWidth(1, std::clamp(m_list->columnWidth(1), itemWidth, std::max(itemWidth, m_list->width() / 3)));
}

void CheckMaskWindow::select(QTreeWidgetItem *row)
{
    // The item may have been removed after the row was made, so its id is looked up in the
    // document again before it is selected.
    const QVariant id = row ? row->data(0, kItemRole) : QVariant();
    if (id.isValid() && m_document.contains(id.value<ItemId>()))
        m_selection.select(id.value<ItemId>());
}
