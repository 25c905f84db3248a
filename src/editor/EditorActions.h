#pragma once
// The commands as actions: one QAction for each command of the table (EditorCommands), which
// its menu item and its toolbar button both show, and the one place that sets their states
// from the editor and the view.
#include "EditorCommands.h"

#include <QObject>

#include <map>

class MaskEditor;
class QAction;

class EditorActions : public QObject
{
    Q_OBJECT
public:
    // What the view adds to the commands' states.
    struct View
    {
        bool markLabels = false;
        bool showRaster = false;
        bool showOrder = false;
        bool orderMode = false;
        // Until the timer that keeps the states runs, Save and Delete stay as they were made.
        bool timerStarted = false;
    };

    explicit EditorActions(QObject *parent = nullptr);

    QAction *action(Command command) const { return m_actions.at(command); }
    QAction *arrangeAction(Arrangement arrangement) const { return m_arrangeActions.at(arrangement); }
    // The action of a row of the table that is not a separator.
    QAction *action(const CommandRow &row) const;

    // Sets every command's state: enabled, checked, and Undo's and Redo's captions and hints,
    // which name the step they would take.
    void update(const MaskEditor &editor, const View &view);

private:
    std::map<Command, QAction *> m_actions;
    std::map<Arrangement, QAction *> m_arrangeActions;
};
