#pragma once
// The findings of the check of the mask in a small window beside the editor: kind, item and
// what is wrong, one row each, or one line saying that the check found nothing. It follows the
// document while it is open; a double click on a row makes its item the current one. It never
// changes the mask itself: where the Tab order jumps back, its button "Order by position" asks
// for the one step that mends it.
#include "Document.h"

#include <QDialog>
#include <QList>

#include <functional>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class CheckMaskWindow : public QDialog
{
    Q_OBJECT
public:
    // orderByPosition runs the editor's Order by position.
    CheckMaskWindow(Document &document, Selection &selection, std::function<void()> orderByPosition, QWidget *parent);

    // The rows as they stand: the findings, or the one line that says there are none.
    QTreeWidget *list() const { return m_list; }
    // Shown while a finding says the Tab order jumps back.
    QPushButton *orderButton() const { return m_orderButton; }
    // Checks the mask again (at once; changes of the document ask for it on their own).
    void refresh();

private:
    void refreshSoon();
    void select(QTreeWidgetItem *row);

    Document &m_document;
    Selection &m_selection;
    QTreeWidget *m_list = nullptr;
    QPushButton *m_orderButton = nullptr;
    bool m_pending = false;
};
