/*
 * Turns a table of command rows into QActions and keeps their state in step with the editor and
 * the view. The constructor files each action under its row's name, and update walks the same rows
 * and finds the actions by that name, so two command rows must not share one. The actions are
 * children of this object and are deleted with it. No rule is asked during construction, so the
 * states follow the rules only from the first update on.
 */
#include "EditorActions.h"

#include "CommandPictures.h"
#include "MaskEditor.h"

#include <QAction>
#include <QCoreApplication>
#include <QUndoStack>

namespace {

// A row's caption and hint in the user's language.
QString captionOf(const ActionRow &row)
{
    return QCoreApplication::translate(MenuContext(row.menu), row.caption);
}

QString hintOf(const ActionRow &row)
{
    return row.hint ? QCoreApplication::translate("Toolbar", row.hint) : QString();
}

// Undo and Redo name the step they would take after their table caption and hint.
void showStep(QAction *action, const ActionRow &row, bool enabled, const QString &step)
{
    const QString caption = captionOf(row);
    const QString hint = hintOf(row);
    // Text and tool tip are set on every call, named or not, so that a step's name disappears when
    // the command is disabled or the step has no text.
    const bool named = enabled && !step.isEmpty();
    // The arg call with two arguments fills both places in one pass, so a "%1" inside the step's
    // own text is left as it is.
    action->setText(
        named ? EditorActions::tr("%1 %2", "Undo or Redo and the step it takes: &Undo Move label").arg(caption, step)
              : caption);
    action->setToolTip(
        named ? EditorActions::tr("%1 %2", "Undo or Redo and the step it takes: Undo Move label").arg(hint, step)
              : hint);
}

} // namespace

EditorActions::EditorActions(std::vector<ActionRow> rows, QObject *parent) : QObject(parent), m_rows(std::move(rows))
{
    // The parameter has been moved from, so the loop has to read m_rows.
    for (const ActionRow &row : m_rows) {
        if (row.isSeparator())
            continue;
        auto *action = new QAction(captionOf(row), this);
        action->setObjectName(QLatin1String(row.name));
        action->setShortcuts(row.shortcuts);
        if (row.picture)
            action->setIcon(CommandPicture(QLatin1String(row.picture)));
        // The toolbar button's hint; menus show no tool tips.
        if (row.hint)
            action->setToolTip(hintOf(row));
        // The same test decides in update whether the check mark is set.
        action->setCheckable(row.checked != nullptr);
        m_actions.insert(QLatin1String(row.name), action);
    }
}

QAction *EditorActions::arrangeAction(Arrangement arrangement) const
{
    // A row without an arrangement holds an empty optional, which equals no value and is passed
    // over.
    for (const ActionRow &row : m_rows)
        if (row.arrangement == arrangement)
            return action(row);
    return nullptr;
}

void EditorActions::update(const CommandState &state)
{
    const QUndoStack &history = state.editor.history();
    for (const ActionRow &row : m_rows) {
        // A separator has no entry in m_actions, so the lookup gives nullptr and the row is
        // skipped. The this-> is needed because the new variable hides the method of the same
        // name.
        QAction *action = this->action(row);
        if (!action)
            continue;
        // A row without a rule is enabled at all times.
        const bool enabled = !row.enabled || row.enabled(state, row.arrangement);
        action->setEnabled(enabled);
        if (row.checked)
            action->setChecked(row.checked(state, row.arrangement));
        if (row.step == HistoryStep::Undo)
            showStep(action, row, enabled, history.undoText());
        else if (row.step == HistoryStep::Redo)
            showStep(action, row, enabled, history.redoText());
    }
}
