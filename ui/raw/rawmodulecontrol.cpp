#include "ui/raw/rawmodulecontrol.h"

CRawModuleSlider::CRawModuleSlider(QWidget *parent, const SRawModuleSliderDesc &row)
    : CRawModuleSliderBase(row, parent, row.strCaption, row.strLeft, row.strRight, row.strUnit, row.iMin, row.iMax, 40)
{
}

CRawModuleSpinBox::CRawModuleSpinBox(QWidget *parent, const SRawModuleSpinBoxDesc &row)
    : CRawModuleSpinBoxBase(row, parent, row.iMin, row.iMax)
{
}

CRawModuleCheckBox::CRawModuleCheckBox(QWidget *parent, const SRawModuleCheckBoxDesc &row)
    : CRawModuleCheckBoxBase(row, parent)
{
    setText(row.strCaption);
}

CRawModuleGroup::CRawModuleGroup(QWidget *parent, Qt::WindowFlags flags) : HDRCollapsible(parent, flags) {}

CRawModuleGroupButton::CRawModuleGroupButton(QWidget *parent) : GUI::CPushButton(parent, false) {}
