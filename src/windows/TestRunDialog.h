#pragma once
// The mask as its users will meet it: a dialog built from the document, with the form's
// caption, size and font, every label (its access key moves to the field after it), every field
// as a box to type into (read-only ones read-only), every frame, the fields in the file's tab
// order and the first one focused. What is typed stays in the dialog; the document is only read.
#include "Document.h"

#include <QDialog>

class QLineEdit;

class TestRunDialog : public QDialog
{
    Q_OBJECT
public:
    TestRunDialog(const Document &document, QWidget *parent = nullptr);

    // The fields in the file's order.
    const QList<QLineEdit *> &fields() const { return m_fields; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    QList<QLineEdit *> m_fields;
};
