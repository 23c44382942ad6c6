// The widgets of the RAW adjustment panel: one control per descriptor row (a
// slider, a spin box for each white-balance colour, a check box for each
// flag), the collapsible group sections and the category buttons.
//
// A control keeps a copy of its row and knows whether its value is active for
// the current image; an inactive control never shows itself, whatever its
// group does (asking it to show prints one line and hides it).
#ifndef TAVINOR_UI_RAW_RAWMODULECONTROL_H
#define TAVINOR_UI_RAW_RAWMODULECONTROL_H

#include "ui/raw/rawmodulevalues.h"
#include "ui/widgets/collapsible.h"
#include "ui/widgets/compoundslider.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/opacitywidgets.h"
#include "ui/widgets/widgetlog.h"

#include <utility>

template <typename W, typename D>
class CRawModuleControl : public W
{
public:
    template <typename... A>
    explicit CRawModuleControl(const D &row, A &&...widgetArgs) : W(std::forward<A>(widgetArgs)...), sControlDesc(row)
    {
    }

    void setVisible(bool visible) override
    {
        if (visible && !bValueActive) {
            GUI::LogLine(QStringLiteral("CRawModuleControl::setVisible() -> Disable control: ") +
                         QString::number(int(sControlDesc.eValue)));
            visible = false;
        }
        W::setVisible(visible);
    }

    const D sControlDesc;
    bool bValueActive = false;
};

using CRawModuleSliderBase = CRawModuleControl<GUI::CSlider, SRawModuleSliderDesc>;
using CRawModuleSpinBoxBase = CRawModuleControl<GUI::CSpinBoxExt, SRawModuleSpinBoxDesc>;
using CRawModuleCheckBoxBase = CRawModuleControl<GUI::CCheckBox, SRawModuleCheckBoxDesc>;

// Title, end texts and unit from the row, its integer range, a 40-pixel number box.
class CRawModuleSlider : public CRawModuleSliderBase
{
    Q_OBJECT

public:
    CRawModuleSlider(QWidget *parent, const SRawModuleSliderDesc &row);
};

class CRawModuleSpinBox : public CRawModuleSpinBoxBase
{
    Q_OBJECT

public:
    CRawModuleSpinBox(QWidget *parent, const SRawModuleSpinBoxDesc &row);
};

// The row's caption is the box's text.
class CRawModuleCheckBox : public CRawModuleCheckBoxBase
{
    Q_OBJECT

public:
    CRawModuleCheckBox(QWidget *parent, const SRawModuleCheckBoxDesc &row);
};

// One group section; iGroup -1 until the panel numbers it.
class CRawModuleGroup : public HDRCollapsible
{
    Q_OBJECT

public:
    CRawModuleGroup(QWidget *parent, Qt::WindowFlags flags);

    // Marked as holding a value away from its default.
    bool IsModified() const { return m_bModified; }

    int iGroup = -1;
};

// A category button; iGroup -1 stands for all groups together.
class CRawModuleGroupButton : public GUI::CPushButton
{
    Q_OBJECT

public:
    explicit CRawModuleGroupButton(QWidget *parent);

    int iGroup = -1;
};

#endif
