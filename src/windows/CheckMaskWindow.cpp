#include "CheckMaskWindow.h"

#include "Controls.h"
#include "MaskCheck.h"
#include "Surface.h"

#include <QHeaderView>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Where a row keeps the identity of its item.
constexpr int kItemRole = Qt::UserRole;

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

} // namespace

CheckMaskWindow::CheckMaskWindow(Document &document, Selection &selection, QWidget *parent)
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
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_list);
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
    if (m_pending || !isVisible())
        return;
    m_pending = true;
    QTimer::singleShot(0, this, [this] {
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
    const QVariant id = row ? row->data(0, kItemRole) : QVariant();
    if (id.isValid() && m_document.contains(id.value<ItemId>()))
        m_selection.select(id.value<ItemId>());
}
