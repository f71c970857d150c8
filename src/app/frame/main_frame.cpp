/*
 * Builds the main window around the editing view and carries out the commands that act on the
 * window itself: showing and docking bars, full screen, the clipboard image and the about box.
 * Commands reach it through the router's context, which holds the frame from the end of the
 * constructor until the destructor. Toolbar and menus take their actions from one CommandActions
 * object, so that is created before either of them. An application-wide event filter decides which
 * keys become shortcuts, and close and drop events go on to the scene file functions.
 */
#include "app/frame/main_frame.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QOpenGLWidget>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTextEdit>
#include <QToolBar>
#include <QUrl>

#include "app/commands/command_actions.h"
#include "app/commands/command_ids.h"
#include "app/commands/command_router.h"
#include "app/frame/about_dialog.h"
#include "app/frame/app_icon.h"
#include "app/frame/mouse_status_dialog.h"
#include "app/frame/tab_strip.h"
#include "app/frame/toolbar_sets.h"
#include "app/frame/tree_dialog_bar.h"
#include "app/panes/pane_header.h"
#include "app/scene/import_command.h"
#include "app/scene/scene_file_commands.h"
#include "app/ui/ui_services.h"
#include "app/view/quon_view.h"
#include "app/widget_window.h"
#include "document/quon_doc.h"
#include "widgets/control_id.h"

namespace {

// A control that keys type into: a text field, a spin box, an editable list.
bool takesTyping(const QWidget* widget)
{
    // The combo box is decided here by itself: one that is not editable takes no typing. A null
    // widget passes through the casts as null and gives false.
    if (const auto* box = qobject_cast<const QComboBox*>(widget))
        return box->isEditable();
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget) ||
           qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget);
}

}  // namespace

CMainFrame::CMainFrame(CQuonDoc& doc, CommandRouter& router, const EditWindowHooks& hooks, QWidget* parent)
    : FrameWindow(parent), doc_(doc), router_(router)
{
    setObjectName(QStringLiteral("mainFrame"));
    setWindowTitle(sceneWindowTitle(doc_));
    setWindowIcon(appIcon());
    setDockNestingEnabled(false);

    // 1. The frame and, inside it, the view with the pane grid.
    registrations_ = std::make_unique<WidgetRegistrations>(doc_);
    // The view gets a function instead of the menus because these are built further down, in
    // createMenus(). Until then paneMenu() returns null for each index.
    view_ = new CQuonView(
        doc_,
        [this](int menuId, int submenu) {
            return menuId == CPaneHeader::windowMenuResource ? paneMenu(submenu) : nullptr;
        },
        hooks, this);
    setCentralWidget(view_);
    router_.context().view = view_;
    // Needed before createToolbar() and createMenus(), which both look their actions up here.
    actions_ = new CommandActions(router_, this);

    createStatusBar();        // 2.
    createTreeDialogBar();    // 3.
    createMouseStatusBar();   // 4.
    createToolSelectorBar();  // 5.
    createToolbar();          // 6.

    // 7.
    registrations_->add(toolbar_, kRoleToolbar);
    registrations_->add(statusBar(), kRoleStatusBar);
    registrations_->add(treeBar_, kRoleTreeDialogBar);
    registrations_->add(toolSelectorBar_, kRoleToolSelectorBar);
    registrations_->add(mouseStatusBar_, kRoleMouseStatusBar);

    createMenus();
    resize(1024, 768);
    setAcceptDrops(true);
    // Installed on the application, the filter sees the events of the widgets in the side bar
    // before they do, not just the frame's own.
    qApp->installEventFilter(this);
    // From now on the frame takes its commands.
    router_.context().frame = this;
    // Comes after the context has both view and frame, so the actions are refreshed against a
    // complete window.
    actions_->refresh();
}

CMainFrame::~CMainFrame()
{
    // Filter and context pointers go first, so that nothing reaches the frame through them while
    // its child widgets are being destroyed.
    qApp->removeEventFilter(this);
    router_.context().frame = nullptr;
    router_.context().view = nullptr;
    // The registry must not outlive the widgets it names.
    registrations_.reset();
}

void CMainFrame::createStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("statusBar"));
    // The texts are only marked for translation here and translated in the loop. The object name
    // keeps the untranslated text, so looking a label up by name works in any language; it is read
    // as UTF-8 because the first one is not ASCII.
    for (const char* indicator : {QT_TRANSLATE_NOOP("MainFrame", "ｶﾅ"), QT_TRANSLATE_NOOP("MainFrame", "CAP"),
                                  QT_TRANSLATE_NOOP("MainFrame", "NUM"), QT_TRANSLATE_NOOP("MainFrame", "SCRL")}) {
        auto* label = new QLabel(QCoreApplication::translate("MainFrame", indicator), bar);
        label->setObjectName(QString::fromUtf8(indicator));
        label->setEnabled(false);  // lock-key states are not read on this platform
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        bar->addPermanentWidget(label);
    }
    bar->showMessage(QCoreApplication::translate("MainFrame", "Ready"));
}

void CMainFrame::createTreeDialogBar()
{
    treeBar_ = new QDockWidget(this);
    setControlId(treeBar_, 135);
    treeBar_->setFeatures(QDockWidget::NoDockWidgetFeatures);
    // No title: an empty bar in its place. It needs a layout, or it has no
    // size hint and the dock takes -1 pixels for the title's height.
    auto* noTitle = new QWidget(treeBar_);
    auto* noTitleLayout = new QHBoxLayout(noTitle);
    noTitleLayout->setContentsMargins(0, 0, 0, 0);
    treeBar_->setTitleBarWidget(noTitle);
    auto* tabs = new TreeTabDialog(doc_, *registrations_, router_.context(), treeBar_);
    treeBar_->setWidget(tabs);
    registrations_->add(tabs, kRoleTabDialog);
    addDockWidget(Qt::RightDockWidgetArea, treeBar_);
    // Has to agree with the dock area given above: 1 stands for right, as in dockTreeBar().
    treeBarSide_ = 1;
}

void CMainFrame::createMouseStatusBar()
{
    mouseStatusBar_ = new QToolBar(this);
    setControlId(mouseStatusBar_, 137);
    mouseStatusBar_->setMovable(false);
    mouseStatusBar_->setFloatable(false);
    mouseStatus_ = new MouseStatusDialog(mouseStatusBar_);
    mouseStatus_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    mouseStatusBar_->addWidget(mouseStatus_);
    addToolBar(Qt::BottomToolBarArea, mouseStatusBar_);
    registrations_->add(mouseStatus_, kRoleMouseStatusDialog);
    // The display starts from the modes stored in the document's settings, so it is right before
    // the first change of mode.
    mouseStatus_->showLeftMode(doc_.settings.leftMode);
    mouseStatus_->showRightMode(doc_.settings.rightMode);
    mouseStatus_->showMiddleMode(doc_.settings.middleMode);
}

void CMainFrame::createToolSelectorBar()
{
    toolSelectorBar_ = new QToolBar(this);
    setControlId(toolSelectorBar_, 133);
    toolSelectorBar_->setMovable(false);
    toolSelectorBar_->setFloatable(false);
    auto* selector = new QWidget(toolSelectorBar_);
    setControlId(selector, 134);
    auto* layout = new QHBoxLayout(selector);
    layout->setContentsMargins(0, 2, 0, 0);
    tabStrip_ = new CTabStrip(selector);
    tabStrip_->setLayoutMode(1);
    QStringList texts;
    // The tabs are added in the order of toolbarSets(), and the handler below uses the tab's index
    // to look up the set. Filtering or sorting one without the other would load the wrong buttons.
    for (const ToolbarSet& set : toolbarSets())
        texts << QCoreApplication::translate("Panel", set.tabText);
    tabStrip_->setTabs(texts);
    layout->addWidget(tabStrip_);
    layout->addStretch();
    selector->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    toolSelectorBar_->addWidget(selector);
    addToolBar(Qt::TopToolBarArea, toolSelectorBar_);
    registrations_->add(selector, kRoleToolbarSetSelector);
    // Connected after setTabs(), because the handler uses toolbar_, which is still null until
    // createToolbar() has run.
    connect(tabStrip_, &CTabStrip::tabSelected, this, [this](int index) {
        const auto& sets = toolbarSets();
        if (index < 0 || index >= int(sets.size()))
            return;
        loadToolbarSet(sets[size_t(index)].id);
        // Choosing a tab also brings the button row back if it was hidden.
        toolbar_->show();
    });
}

void CMainFrame::createToolbar()
{
    // The break puts the button row on a line of its own beneath the tab strip, which was added to
    // the same area before it.
    addToolBarBreak(Qt::TopToolBarArea);
    toolbar_ = new QToolBar(this);
    toolbar_->setObjectName(QStringLiteral("toolbar"));
    toolbar_->setMovable(false);
    toolbar_->setFloatable(false);
    toolbar_->setIconSize(QSize(16, 16));
    toolbar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    addToolBar(Qt::TopToolBarArea, toolbar_);
    loadToolbarSet(128);
}

bool CMainFrame::loadToolbarSet(int setId)
{
    const ToolbarSet* set = findToolbarSet(setId);
    // An unknown id leaves the present buttons and toolbarSet_ as they were, since the bar is
    // cleared only after this test.
    if (!set)
        return false;
    toolbar_->clear();
    for (int id : set->buttons) {
        if (id == kToolbarSeparator) {
            toolbar_->addSeparator();
            continue;
        }
        QAction* action = actions_->action(id);
        if (!action)
            continue;
        // An icon is made only for an action that has none yet. It is stored in the action, so
        // other places showing the same action can use it too.
        if (action->icon().isNull())
            action->setIcon(commandIcon(id));
        toolbar_->addAction(action);
    }
    toolbarSet_ = setId;
    return true;
}

void CMainFrame::createMenus()
{
    buildMenuBar(menuBar(), mainMenuLayout(), *actions_);
    // The frame owns these menus and keeps them for its lifetime; paneMenu() only hands out
    // pointers to them.
    for (int i = 0; i < PaneMenuCount; ++i) {
        auto* menu = new QMenu(this);
        menu->setObjectName(QString::fromLatin1(paneMenuName(i)));
        buildMenu(menu, paneMenuLayout(i), *actions_);
        paneMenus_[size_t(i)] = menu;
    }
}

QMenu* CMainFrame::paneMenu(int index) const
{
    return index >= 0 && index < PaneMenuCount ? paneMenus_[size_t(index)] : nullptr;
}

bool CMainFrame::toolWindowVisible() const
{
    // isHidden() looks at the bar's own state. isVisible() would also be false whenever the frame
    // itself is not on screen, and a toggle would then go the wrong way.
    return !toolSelectorBar_->isHidden();
}

void CMainFrame::toggleToolWindow()
{
    // The tab strip's state decides for both rows, so they come and go together even if they
    // differed before.
    const bool show = !toolWindowVisible();
    toolSelectorBar_->setVisible(show);
    toolbar_->setVisible(show);
}

bool CMainFrame::dialogWindowVisible() const
{
    return !treeBar_->isHidden();
}
void CMainFrame::toggleDialogWindow()
{
    treeBar_->setVisible(!dialogWindowVisible());
}
bool CMainFrame::statusWindowVisible() const
{
    return !mouseStatusBar_->isHidden();
}
void CMainFrame::toggleStatusWindow()
{
    mouseStatusBar_->setVisible(!statusWindowVisible());
}
bool CMainFrame::statusBarVisible() const
{
    return !statusBar()->isHidden();
}
void CMainFrame::toggleStatusBar()
{
    statusBar()->setVisible(!statusBarVisible());
}
bool CMainFrame::menuBarPresent() const
{
    return !menuBar()->isHidden();
}

void CMainFrame::toggleMenuBar()
{
    layoutBusy_ = 1;
    menuBar()->setVisible(!menuBarPresent());
    layoutBusy_ = 0;
}

void CMainFrame::toggleFullScreen()
{
    // Matters most on the way out: showNormal() can send a state change while fullScreen_ is still
    // 1. Without the flag changeEvent() would call leaveFullScreen() and set it to 0, and the
    // negation at the end would turn it back to 1 in a normal window.
    layoutBusy_ = 1;
    if (!fullScreen_) {
        // Saved before anything is hidden or resized, otherwise the full-screen layout would be
        // what comes back.
        geometryBeforeFullScreen_ = saveGeometry();
        menuBar()->hide();
        statusBar()->hide();
        showFullScreen();
    } else {
        showNormal();
        restoreGeometry(geometryBeforeFullScreen_);
        menuBar()->show();
        statusBar()->show();
    }
    fullScreen_ = !fullScreen_;
    layoutBusy_ = 0;
}

void CMainFrame::leaveFullScreen()
{
    // Only the mode and the two bars are put right here. The saved geometry is not applied,
    // because the window already has the state the user gave it.
    fullScreen_ = 0;
    menuBar()->show();
    statusBar()->show();
}

void CMainFrame::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // The user restored or resized the window while in full-screen mode.
    if (event->type() == QEvent::WindowStateChange && fullScreen_ && !layoutBusy_ &&
        !(windowState() & Qt::WindowFullScreen))
        leaveFullScreen();
}

void CMainFrame::dockTreeBar(int side)
{
    // Read before the dock is moved and applied again afterwards, so changing sides does not bring
    // up a hidden bar.
    const bool shown = dialogWindowVisible();
    addDockWidget(side == 0 ? Qt::LeftDockWidgetArea : Qt::RightDockWidgetArea, treeBar_);
    treeBar_->setVisible(shown);
    // Any side other than 0 counts as right, and is stored as 1.
    treeBarSide_ = side == 0 ? 0 : 1;
}

void CMainFrame::saveClipboard()
{
    QWidget* window = view_->editWindow(doc_.activeWindow);
    // With no window for the active index the clipboard keeps what it holds.
    if (!window)
        return;
    QImage image;
    // An OpenGL window is read from its framebuffer; any other widget is painted into a pixmap by
    // grab().
    if (auto* gl = qobject_cast<QOpenGLWidget*>(window))
        image = gl->grabFramebuffer();
    else
        image = window->grab().toImage();
    QApplication::clipboard()->setImage(image);
}

void CMainFrame::showAboutBox()
{
    AboutDialog about(this);
    about.exec();
}

static QStringList droppedFiles(const QMimeData* mime)
{
    QStringList files;
    if (!mime || !mime->hasUrls())
        return files;
    // Keeps the order of the drop and passes over links that are not local: two files and a web
    // link give two paths. An empty list means there is nothing to take.
    for (const QUrl& url : mime->urls())
        if (url.isLocalFile())
            files << url.toLocalFile();
    return files;
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    UiServices* ui = router_.context().ui;
    // Without UI services there is no way to ask, so the window closes at once. With them, a
    // refusal ignores the event and keeps the window open.
    if (ui && !mayDiscardScene(doc_, *ui, this)) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event)
{
    // The drag is accepted only if it brings at least one local file; otherwise the drop is not
    // offered.
    if (!droppedFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event)
{
    const QStringList files = droppedFiles(event->mimeData());
    if (files.isEmpty() || !router_.context().ui)
        return;
    event->acceptProposedAction();
    // Each file is handled by its own call, one after the other, so three dropped files make three
    // calls on the same document.
    for (const QString& file : files)
        openSceneOrImport(doc_, *router_.context().ui, view_, file);
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event)
{
    // Undo and Redo walk the scene's history wherever the focus is: a field
    // would take Ctrl+U as "delete the line" and Ctrl+Y as its own redo.
    if (event->type() == QEvent::ShortcutOverride && isHistoryKey(*static_cast<QKeyEvent*>(event))) {
        // The key is withheld from the focused widget, which therefore cannot claim it; left
        // ignored, the event lets Qt go on to match the key as a shortcut.
        event->ignore();
        return true;
    }
    // In the side bar, plain keys stay with the control when they type into
    // it (letters and Enter in a field), Tab walks from control to control,
    // and Delete never reaches the vertex accelerator (the object and light
    // lists take it for their Delete). A button, a box or the list that
    // merely has the focus since it was clicked takes no typing: there the
    // other keys are the one-key accelerators.
    if (event->type() == QEvent::ShortcutOverride && treeBar_) {
        auto* widget = qobject_cast<QWidget*>(watched);
        auto* key = static_cast<QKeyEvent*>(event);
        // Shift is not in the list, so capitals are plain as well. Shift+A has the text "A": in a
        // line edit it is typed, on a button it passes on to the accelerators.
        const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        const bool staysInBar = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab ||
                                key->key() == Qt::Key_Delete || (!key->text().isEmpty() && takesTyping(widget));
        if (widget && plain && staysInBar && treeBar_->isAncestorOf(widget)) {
            // Accepting a ShortcutOverride tells Qt to deliver the key as an ordinary key press
            // instead of triggering a shortcut.
            event->accept();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

bool CMainFrame::isHistoryKey(const QKeyEvent& key) const
{
    // Compared with the actions' current shortcuts rather than fixed keys, so a changed shortcut
    // is followed here by itself. Only single-key shortcuts can match, as one key press makes a
    // sequence of one.
    const QKeySequence pressed(key.keyCombination());
    for (int id : {CmdEditUndo, CmdEditRedo})
        if (QAction* action = actions_ ? actions_->action(id) : nullptr; action && action->shortcuts().contains(pressed))
            return true;
    return false;
}

bool CMainFrame::event(QEvent* event)
{
    // Fly-by prompts of menu items and buttons; "Ready" when there is none.
    if (event->type() == QEvent::StatusTip) {
        const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
        // The base class would show an empty tip as it is and leave the bar blank, so the event is
        // handled here and ends here.
        statusBar()->showMessage(tip.isEmpty() ? QCoreApplication::translate("MainFrame", "Ready") : tip);
        return true;
    }
    return QMainWindow::event(event);
}
