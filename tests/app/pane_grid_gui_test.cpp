// The real pane grid on a display: header buttons clicked and dividers
// dragged with QTest, geometry read back from the pane widgets.
#include "app/panes/layout_button.h"
#include "app/panes/menu_button.h"
#include "app/panes/pane_body.h"
#include "app/panes/pane_grid.h"
#include "app/panes/pane_header.h"
#include "app/panes/view_pane.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// Stands in for the document's cameras. At the start only window 1 has a fixed aspect, of 1.333;
// the others report 2.0 but are not fixed, so a pane that wrongly obeyed its aspect would show a
// different rectangle.
class FrameCameras : public PaneCameraSource {
public:
    // Left public and writable so that a test can release window B's frame halfway through.
    bool fixed[4] = {false, true, false, false};
    float ratio = 1.333f;
    bool fixedAspect(int windowIndex) const override { return fixed[windowIndex]; }
    float aspect(int windowIndex) const override { return windowIndex == 1 ? ratio : 2.0f; }
};

}  // namespace

class PaneGridGuiTest : public QObject {
    Q_OBJECT

private:
    // Made anew by init() and destroyed by cleanup(), so divider positions and pane states do not
    // carry over between tests.
    std::unique_ptr<CPaneGrid> grid;

    QRect paneGeometry(int i) const { return grid->pane(i)->geometry(); }
    bool paneShown(int i) const { return !grid->pane(i)->isHidden(); }
    // Header buttons carry their id in decimal as object name, which is how they are found here.
    // The result is null if the header has no such button.
    CLayoutButton* layoutButton(int pane, int id) const
    {
        return grid->pane(pane)->body()->header()->findChild<CLayoutButton*>(QString::number(id));
    }
    // The grid is 800 x 600 with both dividers at one half. The vertical divider takes the two
    // pixels 399 and 400, leaving 399 + 2 + 399 = 800; down the side it is 299 + 2 + 299 = 600.
    void expectQuarters() const
    {
        QCOMPARE(paneGeometry(0), QRect(0, 0, 399, 299));
        QCOMPARE(paneGeometry(1), QRect(401, 0, 399, 299));
        QCOMPARE(paneGeometry(2), QRect(0, 301, 399, 299));
        QCOMPARE(paneGeometry(3), QRect(401, 301, 399, 299));
        for (int i = 0; i < 4; ++i)
            QVERIFY(paneShown(i));
    }

private slots:
    // QtTest calls this before each test. The size is set before showing, and the wait makes sure
    // that layout and mouse events work on a window that is really on the display.
    void init()
    {
        grid = std::make_unique<CPaneGrid>();
        // The contents are plain labels, A to D, since these tests look at geometry and not at
        // drawing.
        for (int i = 0; i < 4; ++i)
            grid->setPaneContent(i, new QLabel(QString(QChar('A' + i))));
        grid->resize(800, 600);
        grid->show();
        QVERIFY(QTest::qWaitForWindowExposed(grid.get()));
    }

    void cleanup() { grid.reset(); }

    void startsWithFourQuartersUnderTheirHeaders()
    {
        expectQuarters();
        CPaneBody* body = grid->pane(3)->body();
        QCOMPARE(body->header()->geometry(), QRect(0, 0, 399, 15));
        // The header's 15 pixels come off the pane's height: 299 - 15 = 284.
        QCOMPARE(body->content()->geometry(), QRect(0, 15, 399, 284));
        QCOMPARE(body->content()->objectName(), QStringLiteral("13"));
        auto* full = layoutButton(3, CPaneHeader::fullId);
        QVERIFY(full);
        // The full button ends flush with the header's right edge: 384 + 15 = 399.
        QCOMPARE(full->geometry(), QRect(384, 0, 15, 15));
        auto* view = body->header()->findChild<CMenuButton*>(QStringLiteral("1681"));
        QVERIFY(view);
        QCOMPARE(view->text(), QStringLiteral("View↓"));
        QCOMPARE(view->windowIndex, 3);
    }

    void tallButtonCoversTheColumnPartnerAndGivesItBack()
    {
        QSignalSpy changed(grid.get(), &CPaneGrid::layoutChanged);
        // Pane A grows over C below it: the full 600 high, but still only 399 wide. One click must
        // give exactly one layoutChanged.
        QTest::mouseClick(layoutButton(0, CPaneHeader::tallId), Qt::LeftButton);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(paneGeometry(0), QRect(0, 0, 399, 600));
        QVERIFY(!paneShown(2));
        QCOMPARE(grid->pane(0)->body()->content()->geometry(), QRect(0, 15, 399, 585));

        // Wide on B takes the top row; A is covered, C comes back.
        QTest::mouseClick(layoutButton(1, CPaneHeader::wideId), Qt::LeftButton);
        QCOMPARE(paneGeometry(1), QRect(0, 0, 800, 299));
        QVERIFY(!paneShown(0));
        QVERIFY(paneShown(2));
        QCOMPARE(paneGeometry(2), QRect(0, 301, 399, 299));

        // The same button again undoes its own effect, and A returns with its quarter.
        QTest::mouseClick(layoutButton(1, CPaneHeader::wideId), Qt::LeftButton);
        expectQuarters();
    }

    void fullButtonTwiceRestoresTheQuarters()
    {
        QTest::mouseClick(layoutButton(1, CPaneHeader::fullId), Qt::LeftButton);
        QCOMPARE(paneGeometry(1), QRect(0, 0, 800, 600));
        for (int i : {0, 2, 3})
            QVERIFY(!paneShown(i));
        QTest::mouseClick(layoutButton(1, CPaneHeader::fullId), Qt::LeftButton);
        expectQuarters();
    }

    void draggingTheVerticalDividerMovesOnlyIt()
    {
        // x = 400 lies on the vertical divider and y = 150 is well away from the crossing, so the
        // drag has one axis.
        QTest::mousePress(grid.get(), Qt::LeftButton, {}, QPoint(400, 150));
        QTest::mouseMove(grid.get(), QPoint(600, 170));
        for (int i = 0; i < 4; ++i)
            QVERIFY(!paneShown(i));  // only the dividers show during the drag
        QTest::mouseRelease(grid.get(), Qt::LeftButton, {}, QPoint(600, 170));
        // 600 / 800 = 0.75. The pointer also went from y = 150 to 170, and fy staying at 0.5 shows
        // that this was ignored.
        QCOMPARE(grid->layoutState().fx, 0.75f);
        QCOMPARE(grid->layoutState().fy, 0.5f);
        // The divider now covers pixels 599 and 600, so A is 599 wide and D starts at 601 with 800
        // - 601 = 199 left.
        QCOMPARE(paneGeometry(0), QRect(0, 0, 599, 299));
        QCOMPARE(paneGeometry(3), QRect(601, 301, 199, 299));
        for (int i = 0; i < 4; ++i)
            QVERIFY(paneShown(i));
    }

    void crossingDragStopsAtTheEdgeLimits()
    {
        // Pixel (399, 299) belongs to both dividers, so this drag moves them together.
        QTest::mousePress(grid.get(), Qt::LeftButton, {}, QPoint(399, 299));
        QTest::mouseMove(grid.get(), QPoint(790, 5));
        QTest::mouseRelease(grid.get(), Qt::LeftButton, {}, QPoint(790, 5));
        // The pointer asks for about 0.99 and 0.01, but the limits are 0.8 and 0.2. The dividers
        // stop at x = 640 and y = 120, which gives A 639 x 119.
        QCOMPARE(paneGeometry(0), QRect(0, 0, 639, 119));
        QCOMPARE(paneGeometry(3), QRect(641, 121, 159, 479));
    }

    void doubleClickOnADividerCentresBoth()
    {
        QTest::mousePress(grid.get(), Qt::LeftButton, {}, QPoint(399, 299));
        QTest::mouseMove(grid.get(), QPoint(200, 400));
        QTest::mouseRelease(grid.get(), Qt::LeftButton, {}, QPoint(200, 400));
        QCOMPARE(paneGeometry(0), QRect(0, 0, 199, 399));
        // The horizontal divider now lies at y = 400, so the double click goes there. It hits only
        // that divider, yet the vertical one must return to the middle as well.
        QTest::mouseDClick(grid.get(), Qt::LeftButton, {}, QPoint(100, 400));
        expectQuarters();
    }

    void rightPressCentresBoth()
    {
        QTest::mousePress(grid.get(), Qt::LeftButton, {}, QPoint(100, 300));
        QTest::mouseMove(grid.get(), QPoint(100, 200));
        QTest::mouseRelease(grid.get(), Qt::LeftButton, {}, QPoint(100, 200));
        QCOMPARE(paneGeometry(2), QRect(0, 201, 399, 399));
        // A right click on the vertical divider, which has not moved; the displaced horizontal one
        // is what has to come back.
        QTest::mouseClick(grid.get(), Qt::RightButton, {}, QPoint(400, 100));
        expectQuarters();
    }

    void windowBIsLetterboxedToTheRenderFrame()
    {
        FrameCameras cameras;
        grid->setCameraSource(&cameras);
        // With B filling the grid, the body's size follows directly from the grid sizes set below.
        QTest::mouseClick(layoutButton(1, CPaneHeader::fullId), Qt::LeftButton);
        QWidget* windowB = grid->paneContent(1);
        // Window B's rectangle carries its one-pixel border; the editing
        // area is what lies inside.
        auto inside = [](const QRect& r) { return r.adjusted(1, 1, -1, -1); };
        // Below the 15 pixel header 400 x 400 remains. At 1.333 the full width needs a height of
        // 300, so 50 pixels stay free above and below, and the top is 15 + 50 = 65.
        grid->resize(400, 415);
        QCOMPARE(windowB->geometry(), inside(QRect(0, 65, 400, 300)));
        // Now the height limits: 300 x 1.333 = 399.9, cut to 399. Of the 301 spare pixels, 150 go
        // to the left.
        grid->resize(700, 315);
        QCOMPARE(windowB->geometry(), inside(QRect(150, 15, 399, 300)));
        const QImage body = grid->pane(1)->body()->grab().toImage();
        const QColor frame = grid->palette().color(QPalette::WindowText);
        // Two opposite corners of the border: the rectangle runs from x = 150 to 150 + 399 - 1 =
        // 548 and from y = 15 to 314.
        QCOMPARE(body.pixelColor(150, 15), frame);
        QCOMPARE(body.pixelColor(548, 314), frame);
        QVERIFY(body.pixelColor(149, 100) != frame);  // the letterbox margin

        // "Window Size Max" turns the frame off and lays the body out again.
        cameras.fixed[1] = false;
        // Changing the flag in the plain struct sends no notice, so the layout is asked for by
        // hand.
        grid->pane(1)->body()->LayoutBody();
        QCOMPARE(windowB->geometry(), inside(QRect(0, 15, 700, 300)));
        // The other windows have no border.
        QCOMPARE(grid->paneContent(0)->geometry(),
                 QRect(0, 15, grid->pane(0)->width(), grid->pane(0)->height() - 15));
        // The camera object is local to this test while the grid lives on until cleanup(), so the
        // pointer must be withdrawn before it dangles.
        grid->setCameraSource(nullptr);
    }

    void menuButtonChoosesItsWindowBeforeItsMenuOpens()
    {
        QSignalSpy chosen(grid.get(), &CPaneGrid::activeWindowChosen);
        QMenu menu;
        menu.addAction(QStringLiteral("top"));
        int askedMenu = 0, askedSubmenu = 0, chosenWhenAsked = 0;
        grid->setMenuProvider([&](int menuId, int submenu) {
            askedMenu = menuId;
            askedSubmenu = submenu;
            // Noted at the moment the menu is requested, which proves the order: the window was
            // already chosen by then.
            chosenWhenAsked = chosen.count();
            // Nobody is there to dismiss the menu, so it closes itself shortly after.
            QTimer::singleShot(50, &menu, &QMenu::close);
            return &menu;
        });
        auto* show = grid->pane(2)->body()->header()->findChild<CMenuButton*>(QStringLiteral("1781"));
        QTest::mouseClick(show, Qt::LeftButton);
        QCOMPARE(chosen.count(), 1);
        // The signal's argument is the window index, here pane C.
        QCOMPARE(chosen.at(0).at(0).toInt(), 2);
        QCOMPARE(chosenWhenAsked, 1);
        QCOMPARE(askedMenu, 141);
        QCOMPARE(askedSubmenu, 2);
        QVERIFY(!show->isHot());
    }

    // A key opens a modal dialog while the mouse rests on "View↓"; the mouse
    // moves away while the dialog is up, where no leave event reaches the
    // header. Once the dialog is gone the header must not stay lit.
    void aModalDialogTakesTheHighlightAlong()
    {
        auto* view = grid->pane(0)->body()->header()->findChild<CMenuButton*>(QStringLiteral("1681"));
        QVERIFY(view);
        // Both outcomes are tried, so that simply clearing the highlight after a dialog would not
        // pass either.
        for (const bool mouseComesBack : {false, true}) {
            const QPoint over = view->mapToGlobal(view->rect().center());
            QCursor::setPos(over);
            QEnterEvent enter(view->rect().center(), view->rect().center(), over);
            // The enter event is sent by hand as well as moving the cursor, so the highlight does
            // not wait for the window system to deliver one.
            QApplication::sendEvent(view, &enter);
            QVERIFY(view->isHot());
            QDialog dialog(grid.get());
            // Runs inside dialog.exec(), so the cursor moves while the header is still blocked by
            // the dialog.
            QTimer::singleShot(100, &dialog, [&] {
                QCursor::setPos(mouseComesBack ? over : grid->mapToGlobal(QPoint(600, 500)));
                dialog.reject();
            });
            dialog.exec();
            // Retried for a while, because the header may settle only after further events have
            // been handled.
            QTRY_COMPARE(view->isHot(), mouseComesBack);
        }
    }
};

QTEST_MAIN(PaneGridGuiTest)
#include "pane_grid_gui_test.moc"
