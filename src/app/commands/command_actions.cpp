/*
 * Turns the command table into QActions and keeps them in step with the router. The constructor
 * makes the actions and files them by id; a triggered action goes through trigger to the router,
 * and refresh then copies the router's answers back into all actions. Refresh also runs before a
 * watched menu opens, and from an idle timer that the event filter starts on user input.
 */
#include "app/commands/command_actions.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeySequence>
#include <QMenu>
#include <QWidget>

#include "app/commands/command_router.h"
#include "app/commands/command_table.h"

// The commas are split off first because QKeySequence itself would read them as keys pressed one
// after another. "Ctrl+U, Alt+Backspace" gives two alternatives, an empty text none.
static QList<QKeySequence> parseShortcuts(const char* text)
{
    QList<QKeySequence> keys;
    for (const QString& part : QString::fromUtf8(text).split(',', Qt::SkipEmptyParts)) {
        QKeySequence key(part.trimmed(), QKeySequence::PortableText);
        if (!key.isEmpty())
            keys << key;
    }
    return keys;
}

CommandActions::CommandActions(CommandRouter& router, QWidget* shortcutOwner)
    : QObject(shortcutOwner), router_(router)
{
    for (const CommandEntry& entry : commandTable()) {
        auto* action = new QAction(QCoreApplication::translate("Command", entry.text), this);
        action->setObjectName(QString::number(entry.id));
        action->setShortcuts(parseShortcuts(entry.shortcuts));
        action->setShortcutContext(Qt::WindowShortcut);
        // The tip is the status bar prompt. A toolbar button's tool tip is
        // its name, which Qt takes from the text (without "&" and "...").
        const QString tip = QCoreApplication::translate("Command", entry.tip);
        if (!tip.isEmpty())
            action->setStatusTip(tip);
        const int id = entry.id;
        connect(action, &QAction::triggered, this, [this, id] { trigger(id); });
        if (shortcutOwner)
            shortcutOwner->addAction(action);
        actions_.emplace(id, action);
    }
    idleTimer_.setSingleShot(true);
    // An interval of 0 fires once the waiting events are handled, so the states are asked after
    // the input has taken effect.
    idleTimer_.setInterval(0);
    connect(&idleTimer_, &QTimer::timeout, this, &CommandActions::refresh);
    // Installed on the application, the filter sees the events of all its windows.
    qApp->installEventFilter(this);
    refresh();
}

CommandActions::~CommandActions()
{
    qApp->removeEventFilter(this);
}

QAction* CommandActions::action(int id) const
{
    auto it = actions_.find(id);
    return it == actions_.end() ? nullptr : it->second;
}

void CommandActions::refresh()
{
    for (auto& [id, action] : actions_) {
        const CommandState state = router_.query(id);
        // Never null, since the ids in actions_ come from the same table that findCommand
        // searches.
        const CommandEntry* entry = findCommand(id);
        // A text of the moment comes translated from its update rule.
        const QString text = state.text.empty() ? QCoreApplication::translate("Command", entry->text)
                                                : QString::fromStdString(state.text);
        if (action->text() != text)
            action->setText(text);
        action->setEnabled(state.enabled);
        action->setVisible(state.visible);
        action->setCheckable(state.checkable);
        // setChecked emits toggled, not triggered, so correcting a mark here does not run the
        // command.
        if (state.checkable)
            action->setChecked(state.checked);
    }
}

void CommandActions::scheduleRefresh()
{
    // A burst of events shares the one refresh already waiting.
    if (!idleTimer_.isActive())
        idleTimer_.start();
}

bool CommandActions::trigger(int id)
{
    const bool ran = router_.dispatch(id);
    // A checkable action has already flipped its mark; put back the truth.
    refresh();
    return ran;
}

void CommandActions::watchMenu(QMenu* menu)
{
    connect(menu, &QMenu::aboutToShow, this, &CommandActions::refresh);
    // Takes in the submenus present at the time of the call, at any depth.
    for (QAction* item : menu->actions()) {
        if (QMenu* sub = item->menu())
            watchMenu(sub);
    }
}

bool CommandActions::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::WindowActivate:
    case QEvent::FocusIn: scheduleRefresh(); break;
    default: break;
    }
    // The events are only noticed, not consumed, and still reach their target. Mouse moves are not
    // listed above, so a drag does not refresh at each step.
    return QObject::eventFilter(watched, event);
}
