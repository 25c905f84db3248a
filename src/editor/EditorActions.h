#pragma once
// The commands as actions: one QAction for each command row of a table (ActionRow), which its
// menu item and its toolbar button both show, and the one place that sets their states from the
// editor and the view, by each row's rules.
#include "EditorCommands.h"

#include <QHash>
#include <QObject>

#include <vector>

class QAction;

class EditorActions : public QObject
{
    Q_OBJECT
public:
    // The rows are kept as given; separators make no action.
    explicit EditorActions(std::vector<ActionRow> rows, QObject *parent = nullptr);

    const std::vector<ActionRow> &rows() const { return m_rows; }
    // The action of a command row by its name, or nullptr.
    QAction *action(const QString &name) const { return m_actions.value(name); }
    QAction *action(const ActionRow &row) const { return action(QLatin1String(row.name)); }
    // The action of an arrangement of the Align menu.
    QAction *arrangeAction(Arrangement arrangement) const;

    // Sets every command's state: enabled, checked, and Undo's and Redo's captions and hints,
    // which name the step they would take.
    void update(const CommandState &state);

private:
    std::vector<ActionRow> m_rows;
    QHash<QString, QAction *> m_actions;
};
