// Every small modal dialog, shown as the user sees it: each visible control
// lies wholly inside the client area, and a laid-out dialog is no smaller
// than its layout needs, so nothing at the bottom or right edge is clipped.
#include <QLayout>
#include <QTest>

#include <functional>
#include <memory>

#include "app/panels/change_name_dialog.h"
#include "app/panels/select_object_dialog.h"
#include "tools/ui/soft_selection_dialog.h"
#include "tools/ui/transform_dialogs.h"
#include "view/ui/view_dialogs.h"

namespace {

using DialogMaker = std::function<std::unique_ptr<QDialog>()>;

// An extent that is wide in x, flat in y and short in z. The width is max minus min on each axis:
// 1234.5 - (-1234.5) = 2469, then 0, then 20.
SelectionExtent sampleExtent()
{
    SelectionExtent e;
    e.max.set(1234.5f, -0.6f, 10.0f);
    e.min.set(-1234.5f, -0.6f, -10.0f);
    e.width.set(2469.0f, 0.0f, 20.0f);
    return e;
}

// Names a control in a failure message by class and object name; a control without an object name
// shows empty quotes.
QString describe(const QWidget* w)
{
    return QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(w->metaObject()->className()), w->objectName());
}

}  // namespace

// Lets a test data column hold the factory, as Qt stores the cells by meta type. The macro has to
// stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(DialogMaker)

class DialogBoundsGuiTest : public QObject {
    Q_OBJECT

private slots:
    // The rows hold factories and not dialogs, so each dialog is built, shown and destroyed within
    // the test run of its own row.
    void controlsLieInsideTheClientArea_data()
    {
        QTest::addColumn<DialogMaker>("make");
        QTest::newRow("translate") << DialogMaker(
            [] { return std::make_unique<NumericTransformDialog>(NumericTransform::Translate); });
        QTest::newRow("shift position") << DialogMaker(
            [] { return std::make_unique<ShiftPositionDialog>(sampleExtent()); });
        QTest::newRow("align vertices") << DialogMaker(
            [] { return std::make_unique<AlignVerticesDialog>(sampleExtent()); });
        QTest::newRow("change name") << DialogMaker(
            [] { return std::make_unique<ChangeNameDialog>("sample[Layer1]", [](const std::string&) { return true; }); });
        QTest::newRow("select object") << DialogMaker([] {
            return std::make_unique<SelectObjectDialog>(
                std::vector<ObjectChoice>{{"sample[Layer1]", 0}, {"sample[Layer2]", 1}});
        });
        QTest::newRow("grid setting") << DialogMaker(
            [] { return std::make_unique<GridSettingDialog>(GridSettingValues{}); });
        QTest::newRow("subdivision") << DialogMaker([] { return std::make_unique<SubdivisionDialog>(4); });
        QTest::newRow("soft selection")
            << DialogMaker([] { return std::make_unique<SoftSelectionDialog>(SoftSelection()); });
    }

    void controlsLieInsideTheClientArea()
    {
        QFETCH(DialogMaker, make);
        std::unique_ptr<QDialog> dialog = make();
        dialog->show();
        // Sizes are read only after the window is on screen, when the layout has placed the
        // controls.
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));

        // A dialog without a layout skips this check and is covered by the bounds loop alone.
        if (QLayout* layout = dialog->layout()) {
            const QSize needed = layout->totalMinimumSize();
            QVERIFY2(dialog->width() >= needed.width() && dialog->height() >= needed.height(),
                     qPrintable(QStringLiteral("dialog %1x%2, layout needs %3x%4")
                                    .arg(dialog->width())
                                    .arg(dialog->height())
                                    .arg(needed.width())
                                    .arg(needed.height())));
        }

        const QRect client = dialog->rect();
        int checked = 0;
        // The search is recursive, so controls inside group boxes are checked as well as direct
        // children.
        for (const QWidget* control : dialog->findChildren<QWidget*>()) {
            // Controls hidden on purpose may lie anywhere and are left out.
            if (!control->isVisibleTo(dialog.get()))
                continue;
            // A nested control's position is relative to its parent, so it is converted: (5,5) in
            // a box at (100,20) becomes (105,25) in the dialog.
            const QRect area(control->mapTo(dialog.get(), QPoint(0, 0)), control->size());
            // Touching the edge is allowed: in a client area 100 wide, a control at x = 90 fits
            // with width 10 but not with width 11.
            QVERIFY2(client.contains(area),
                     qPrintable(QStringLiteral("%1 at (%2,%3) %4x%5 leaves the %6x%7 client area")
                                    .arg(describe(control))
                                    .arg(area.x())
                                    .arg(area.y())
                                    .arg(area.width())
                                    .arg(area.height())
                                    .arg(client.width())
                                    .arg(client.height())));
            ++checked;
        }
        // Without this, a dialog showing no controls at all would pass the loop unchecked.
        QVERIFY(checked > 0);
    }
};

QTEST_MAIN(DialogBoundsGuiTest)
#include "dialog_bounds_gui_test.moc"
