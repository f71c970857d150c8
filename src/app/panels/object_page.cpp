/*
 * Builds the property page of the current object and turns each control's action into a change of
 * the document. The handlers look up the current object anew and keep no pointer to it between
 * calls. An edit is made inside an EditStep in a block of its own, so the step has ended before
 * any redraw is asked for or any field refilled. Data comes back through fill, which reads the
 * object's values, and after a rename the page emits renamed so that its owner can update what it
 * shows.
 */
#include "app/panels/object_page.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>

#include "app/panels/change_name_dialog.h"
#include "app/panels/select_object_dialog.h"
#include "document/quon_doc.h"
#include "view/object_redraws.h"
#include "widgets/color_button.h"
#include "widgets/control_id.h"
#include "widgets/quon_group.h"

namespace {
constexpr int kPageWidth = 230;
// The lowest controls start at y 290 and are 20 high, so they end at 310 and leave 20 pixels free
// below.
constexpr int kContentHeight = 330;

// Returns the widget with its own type, so creating, numbering and placing it fit in one
// expression.
template <class W>
W* placed(W* widget, int id, int x, int y, int width, int height)
{
    setControlId(widget, id);
    widget->setGeometry(x, y, width, height);
    return widget;
}
}  // namespace

ObjectPage::ObjectPage(CQuonDoc& doc, QWidget* parent) : CQuonScroll(parent), doc_(doc)
{
    setControlId(this, 178);
    resize(kPageWidth, kContentHeight);

    const auto group = [this](int index, const char* caption, int id, int y) {
        auto* header =
            placed(new CQuonGroup(QCoreApplication::translate("Panel", caption), this), id, 0, y, kPageWidth, 20);
        groups_[size_t(index)] = header;
    };
    const auto label = [this](const char* text, int x, int y, int width) {
        auto* caption = new QLabel(QCoreApplication::translate("Panel", text), this);
        caption->setGeometry(x, y, width, 20);
    };

    group(0, QT_TRANSLATE_NOOP("Panel", "Name + Color"), NameColourGroup, 0);
    nameEdit_ = placed(new QLineEdit(this), NameEdit, 10, 25, 150, 20);
    nameEdit_->setReadOnly(true);
    auto* abc = placed(new QPushButton(QStringLiteral("abc"), this), ChangeNameButton, 165, 25, 40, 20);
    label(QT_TRANSLATE_NOOP("Panel", "color"), 10, 50, 45);
    colour_ = placed(new CColorButton(this), ColourButton, 60, 50, 60, 20);

    group(1, QT_TRANSLATE_NOOP("Panel", "Option"), OptionGroup, 80);
    // Four boxes stand under the Option header at y 80; Use MotionBlur, at 265, stands under the
    // MotionBlur header at 240.
    const struct {
        ObjectBox box;
        const char* text;
        int id;
        int y;
    } boxes[] = {
        {ObjectBox::Show, QT_TRANSLATE_NOOP("Panel", "Show"), ShowBox, 105},
        {ObjectBox::Export, QT_TRANSLATE_NOOP("Panel", "Export"), ExportBox, 125},
        {ObjectBox::NoShadow, QT_TRANSLATE_NOOP("Panel", "no_shadow"), NoShadowBox, 145},
        {ObjectBox::DisableEdit, QT_TRANSLATE_NOOP("Panel", "Disable Edit"), DisableEditBox, 165},
        {ObjectBox::UseMotionBlur, QT_TRANSLATE_NOOP("Panel", "Use MotionBlur"), UseMotionBlurBox, 265},
    };
    for (const auto& b : boxes) {
        auto* box =
            placed(new QCheckBox(QCoreApplication::translate("Panel", b.text), this), b.id, 10, b.y, 150, 20);
        boxes_[size_t(b.box)] = box;
        // clicked is sent for the user's clicks but not for setChecked, so fill can set the boxes
        // without starting an edit step.
        connect(box, &QCheckBox::clicked, this, [this, which = b.box](bool on) { boxClicked(which, on); });
    }

    group(2, QT_TRANSLATE_NOOP("Panel", "Material"), MaterialGroup, 195);
    group(3, QT_TRANSLATE_NOOP("Panel", "MegaPOV Option"), MegaPovGroup, 215);
    group(4, QT_TRANSLATE_NOOP("Panel", "MotionBlur"), MotionBlurGroup, 240);
    label(QT_TRANSLATE_NOOP("Panel", "Object"), 10, 290, 45);
    motionBlurEdit_ = placed(new QLineEdit(this), MotionBlurEdit, 60, 290, 110, 20);
    motionBlurEdit_->setReadOnly(true);
    setButton_ = placed(new QPushButton(QCoreApplication::translate("Panel", "set"), this), MotionBlurSetButton,
                        175, 290, 35, 20);
    setButton_->setEnabled(false);

    for (CQuonGroup* g : groups_)
        g->Attach();
    initContentHeight();

    connect(abc, &QPushButton::clicked, this, &ObjectPage::changeName);
    connect(colour_, &CColorButton::notified, this, &ObjectPage::colourChosen);
    connect(setButton_, &QPushButton::clicked, this, &ObjectPage::chooseMotionBlurTarget);
}

// Without a current object the texts are empty, the colour is white, the boxes are unticked and
// the set button is disabled.
void ObjectPage::fill()
{
    CSpatchObj* object = doc_.currentObject();
    nameEdit_->setText(object ? QString::fromStdString(object->name) : QString());
    colour_->SetColor(object ? int(object->colour) : 0xFFFFFF);
    for (int i = 0; i < int(boxes_.size()); ++i)
        boxes_[size_t(i)]->setChecked(object && objectBoxTicked(*object, ObjectBox(i)));
    const CBaseObj* target = object ? object->motionBlurTarget : nullptr;
    motionBlurEdit_->setText(target ? QString::fromStdString(target->name) : QString());
    setButton_->setEnabled(object && object->useMotionBlur);
}

void ObjectPage::boxClicked(ObjectBox which, bool ticked)
{
    CSpatchObj* object = doc_.currentObject();
    if (!object) {
        // The click has already flipped the box; fill puts it back to unticked.
        fill();
        return;
    }
    {
        // Indexed by the ObjectBox value, so the order here must match the enum.
        static const char* const names[] = {"Show", "Export", "no_shadow", "Disable Edit", "Use MotionBlur"};
        EditStep step(doc_, names[int(which)]);
        setObjectBox(*object, which, ticked);
    }
    if (which == ObjectBox::Show)
        redrawAfterShowChange(doc_, *object);
    // Keeps to the rule in fill: the button is enabled only while motion blur is on.
    if (which == ObjectBox::UseMotionBlur)
        setButton_->setEnabled(ticked);
}

void ObjectPage::colourChosen()
{
    CSpatchObj* object = doc_.currentObject();
    if (!object)
        return;
    {
        EditStep step(doc_, QT_TRANSLATE_NOOP("Command", "Color"));
        setObjectColour(*object, uint32_t(colour_->GetColor()));
    }
    redrawAfterColourChange(doc_, *object);
}

void ObjectPage::changeName()
{
    CSpatchObj* object = doc_.currentObject();
    if (!object)
        return;
    ChangeNameDialog dialog(
        object->name, [this](const std::string& name) { return isNameAcceptable(doc_, name); }, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Taken before the rename, since renameObject changes object->name and the listener finds its
    // tree item by the old name.
    const QString oldName = QString::fromStdString(object->name);
    {
        EditStep step(doc_, QT_TRANSLATE_NOOP("Command", "Change Name"));
        // A refused rename leaves the edit field as it was and sends no signal.
        if (!renameObject(doc_, *object, dialog.name()))
            return;
    }
    nameEdit_->setText(QString::fromStdString(object->name));
    emit renamed(oldName, nameEdit_->text());
}

void ObjectPage::chooseMotionBlurTarget()
{
    CSpatchObj* object = doc_.currentObject();
    if (!object)
        return;
    SelectObjectDialog dialog(motionBlurChoices(doc_, *object), this);
    // An accepted dialog may still have no choice; a negative position leaves the target
    // unchanged.
    if (dialog.exec() != QDialog::Accepted || dialog.chosenPosition() < 0)
        return;
    {
        EditStep step(doc_, QT_TRANSLATE_NOOP("Command", "MotionBlur Target"));
        setMotionBlurTarget(doc_, *object, dialog.chosenPosition());
    }
    // Read back from the object because the dialog gives a position in the choice list, not a
    // target; a null target empties the field.
    const CBaseObj* target = object->motionBlurTarget;
    motionBlurEdit_->setText(target ? QString::fromStdString(target->name) : QString());
}

void ObjectPage::resizeEvent(QResizeEvent* event)
{
    CQuonScroll::resizeEvent(event);
    // The headers span the page whatever its width.
    for (CQuonGroup* g : groups_)
        g->resize(width(), g->height());
}
