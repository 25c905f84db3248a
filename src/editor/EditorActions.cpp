#include "EditorActions.h"

#include "CommandPictures.h"
#include "MaskEditor.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QUndoStack>

#include <algorithm>

namespace {

// A row's caption and hint in the user's language.
QString captionOf(const CommandRow &row)
{
    return QCoreApplication::translate(MenuContext(row.menu), row.caption);
}

QString hintOf(const CommandRow &row)
{
    return QCoreApplication::translate("Toolbar", row.hint);
}

// Undo and Redo name the step they would take after their table caption and hint.
void showStep(QAction *action, Command command, bool enabled, const QString &step)
{
    const CommandRow &row = CommandRowOf(command);
    const QString caption = captionOf(row);
    const QString hint = hintOf(row);
    action->setEnabled(enabled);
    const bool named = enabled && !step.isEmpty();
    action->setText(
        named ? EditorActions::tr("%1 %2", "Undo or Redo and the step it takes: &Undo Move label").arg(caption, step)
              : caption);
    action->setToolTip(
        named ? EditorActions::tr("%1 %2", "Undo or Redo and the step it takes: Undo Move label").arg(hint, step)
              : hint);
}

} // namespace

EditorActions::EditorActions(QObject *parent) : QObject(parent)
{
    for (const CommandRow &row : CommandTable()) {
        if (!row.command)
            continue;
        auto *action = new QAction(captionOf(row), this);
        action->setObjectName(QLatin1String(row.name));
        action->setShortcuts(row.shortcuts);
        if (row.picture)
            action->setIcon(CommandPicture(QLatin1String(row.picture)));
        // The toolbar button's hint; menus show no tool tips.
        if (row.hint)
            action->setToolTip(hintOf(row));
        action->setCheckable(row.checkable);
        if (row.arrangement)
            m_arrangeActions[*row.arrangement] = action;
        else
            m_actions[*row.command] = action;
    }
}

QAction *EditorActions::action(const CommandRow &row) const
{
    return row.arrangement ? arrangeAction(*row.arrangement) : action(*row.command);
}

// The states that change; everything else stays enabled.
void EditorActions::update(const MaskEditor &editor, const View &view)
{
    const Document &document = editor.document();
    const QList<ItemId> &selected = editor.selection().items();
    showStep(action(Command::Undo), Command::Undo, editor.history().canUndo(), editor.history().undoText());
    showStep(action(Command::Redo), Command::Redo, editor.history().canRedo(), editor.history().redoText());
    if (view.timerStarted) {
        action(Command::Save)->setEnabled(!editor.saved() && !editor.fileName().isEmpty());
        action(Command::Delete)->setEnabled(!selected.isEmpty());
    }
    for (Command command : {Command::Cut, Command::Copy, Command::Duplicate, Command::CentreInForm, Command::Align})
        action(command)->setEnabled(!selected.isEmpty());
    action(Command::SelectAll)->setEnabled(document.count() > 0);
    for (const auto &[arrangement, arrange] : m_arrangeActions)
        arrange->setEnabled(selected.size() >= MinimumItems(arrangement));
    action(Command::SizeToText)->setEnabled(std::any_of(selected.begin(), selected.end(), [&](ItemId id) {
        return SizesToText(document.item(id));
    }));
    action(Command::MarkLabels)->setChecked(view.markLabels);
    action(Command::ShowRaster)->setChecked(view.showRaster);
    action(Command::ShowOrder)->setChecked(view.showOrder);
    action(Command::SetOrder)->setChecked(view.orderMode);
    action(Command::SetOrder)->setEnabled(document.count() > 1 || view.orderMode);
}
