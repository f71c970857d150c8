/*
 * Pairs an edit with a narrow spin button in one row. The edit holds the value, and both
 * constructors give edit and spin the same mode and range before the value goes in.
 */
#include "view/ui/numeric_field.h"

#include <QHBoxLayout>

#include "widgets/my_edit.h"
#include "widgets/quon_spin.h"

NumericField::NumericField(int min, int max, int value, QWidget* parent) : QWidget(parent)
{
    // Must come first: the edit and spin pointers are null until build() has run.
    build();
    edit_->SetFloatMode(false);
    spin_->setFloatMode(false);
    edit_->SetIntRange(min, max);
    spin_->setIntRange(min, max);
    edit_->SetIntValue(value);
}

NumericField::NumericField(float min, float max, float value, int digits, QWidget* parent) : QWidget(parent)
{
    build();
    edit_->SetFloatMode(true);
    spin_->setFloatMode(true);
    edit_->SetDigits(digits);
    spin_->setDigits(digits);
    edit_->SetFloatRange(min, max);
    spin_->setFloatRange(min, max);
    edit_->SetFloatValue(value);
}

void NumericField::build()
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
    edit_ = new CMyEdit(this);
    spin_ = new CQuonSpin(this);
    spin_->setFixedWidth(14);
    edit_->LinkSpin(spin_);
    // The stretch of 1 gives the edit all the width that the 14-pixel spin leaves.
    row->addWidget(edit_, 1);
    row->addWidget(spin_);
}

int NumericField::intValue() const
{
    return edit_->GetIntValue();
}
float NumericField::floatValue() const
{
    return edit_->GetFloatValue();
}
