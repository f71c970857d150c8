// The object property page (the "Patch" page, dialog 178, role 31): the
// current object's name, colour and flags in collapsible groups. Every
// control acts on the current object through document/object_edits.h and
// asks for the redraw its change needs; without a current object it does
// nothing. redraw() refills the page from the current object.
#pragma once

#include <array>

#include "document/doc_window.h"
#include "document/object_edits.h"
#include "widgets/quon_scroll.h"

class CColorButton;
class CQuonDoc;
class CQuonGroup;
class QCheckBox;
class QLineEdit;
class QPushButton;

class ObjectPage : public CQuonScroll, public DocWindow {
    Q_OBJECT
public:
    // Control ids of the page.
    enum Id {
        NameEdit = 1101,
        ChangeNameButton,
        ColourButton,
        ShowBox,
        ExportBox,
        NoShadowBox,
        DisableEditBox,
        UseMotionBlurBox,
        MotionBlurEdit,
        MotionBlurSetButton,
        NameColourGroup = 1121,
        OptionGroup,
        MaterialGroup,
        MegaPovGroup,
        MotionBlurGroup,
    };

    ObjectPage(CQuonDoc& doc, QWidget* parent);

    // Shows the current object's values (empty fields without one).
    void fill();
    void redraw() override { fill(); }

    // What the controls do, callable as a click would be.
    void changeName();
    void chooseMotionBlurTarget();

    QLineEdit* nameEdit() const { return nameEdit_; }
    CColorButton* colourButton() const { return colour_; }
    QCheckBox* box(ObjectBox which) const { return boxes_[size_t(which)]; }
    QLineEdit* motionBlurEdit() const { return motionBlurEdit_; }
    QPushButton* motionBlurSetButton() const { return setButton_; }

signals:
    // The current object took a new name (the panel re-sorts its tree).
    void renamed(const QString& oldName, const QString& newName);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void boxClicked(ObjectBox which, bool ticked);
    void colourChosen();

    CQuonDoc& doc_;
    QLineEdit* nameEdit_ = nullptr;
    CColorButton* colour_ = nullptr;
    std::array<QCheckBox*, 5> boxes_{};
    QLineEdit* motionBlurEdit_ = nullptr;
    QPushButton* setButton_ = nullptr;
    std::array<CQuonGroup*, 5> groups_{};
};
