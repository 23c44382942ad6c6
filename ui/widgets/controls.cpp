#include "ui/widgets/controls.h"

#include "ui/widgets/helpermath.h"

#include "core/progressservices.h"

#include <QKeyEvent>
#include <QStandardItemModel>
#include <QStyle>
#include <QWheelEvent>

namespace GUI {

// --- CComboBox -------------------------------------------------------------

CComboBox::CComboBox(QWidget *parent) : QComboBox(parent) { setFocusPolicy(Qt::StrongFocus); }

void CComboBox::SetCurrentIndex(int index, bool silent)
{
    if (!silent) {
        setCurrentIndex(index);
        return;
    }
    const bool blocked = blockSignals(true);
    setCurrentIndex(index);
    blockSignals(blocked);
}

void CComboBox::SetCurrentIndexByData(const QVariant &value, bool silent)
{
    for (int i = 0; i < count(); ++i) {
        if (itemData(i, Qt::UserRole) == value) {
            SetCurrentIndex(i, silent);
            return;
        }
    }
}

int CComboBox::NumSelectableItems() const
{
    int n = 0;
    for (int i = 0; i < count(); ++i)
        if (itemData(i, Qt::UserRole).isValid())
            ++n;
    return n;
}

void CComboBox::EnableEntry(int index, bool enable)
{
    auto *standard = qobject_cast<QStandardItemModel *>(model());
    if (!standard || !Helper::MathIsIndexValid(index, count()))
        return;
    QStandardItem *item = standard->item(index);
    if (!item || item->isSelectable() == enable)
        return;
    item->setSelectable(enable);
    repaint();
}

void CComboBox::showPopup()
{
    m_bPopupOpen = true;
    if (currentIndex() >= 0)
        emit highlighted(currentIndex());
    QComboBox::showPopup();
}

void CComboBox::hidePopup()
{
    if (m_bPopupOpen)
        emit SigListClosed();
    m_bPopupOpen = false;
    QComboBox::hidePopup();
}

void CComboBox::wheelEvent(QWheelEvent *event)
{
    if (hasFocus()) {
        LogLine(QStringLiteral("GUI::CComboBox::wheelEvent -> Proceed."));
        QComboBox::wheelEvent(event);
    } else {
        LogLine(QStringLiteral("GUI::CComboBox::wheelEvent -> Ignored."));
        event->ignore();
    }
}

// --- CPushButton -----------------------------------------------------------

CPushButton::CPushButton(QWidget *parent, bool forwardWheel) : QPushButton(parent), m_bForwardWheel(forwardWheel)
{
    m_ModifiedColor = QColor(Qt::red);
}

void CPushButton::SetChecked(bool checked, bool silent)
{
    if (silent)
        blockSignals(true);
    setChecked(checked);
    blockSignals(false);
}

void CPushButton::SetModified(bool modified)
{
    QString sheet;
    if (modified) {
        sheet = QStringLiteral("QPushButton { border: 2px solid COLOR_TAG; }");
        sheet.replace(QStringLiteral("COLOR_TAG"), m_ModifiedColor.name());
    }
    if (styleSheet() != sheet)
        setStyleSheet(sheet);
}

bool CPushButton::event(QEvent *event)
{
    if (m_bForwardWheel && !isEnabled() && event->type() == QEvent::Wheel) {
        LogLine(QStringLiteral("GUI::CPushButton::event -> Forward wheel event..."));
        wheelEvent(static_cast<QWheelEvent *>(event));
        return true;
    }
    return QPushButton::event(event);
}

// --- CButtonGroup ----------------------------------------------------------

CButtonGroup::CButtonGroup(bool allowUncheck, QObject *parent) : QObject(parent), m_bAllowUncheck(allowUncheck) {}

void CButtonGroup::AddButton(CPushButton *button, int id)
{
    if (!button || id < 0 || FindButtonByPtr(button) >= 0 || FindButtonById(id) >= 0)
        return;
    m_Buttons.append({button, id});
    connect(button, &QPushButton::clicked, this, &CButtonGroup::OnButtonClicked);
}

bool CButtonGroup::IsIndexValid(int index) const { return Helper::MathIsIndexValid(index, int(m_Buttons.size())); }

int CButtonGroup::FindButtonById(int id) const
{
    for (int i = 0; i < m_Buttons.size(); ++i)
        if (m_Buttons[i].iId == id)
            return i;
    return -1;
}

int CButtonGroup::FindButtonByPtr(const CPushButton *button) const
{
    for (int i = 0; i < m_Buttons.size(); ++i)
        if (m_Buttons[i].pButton == button)
            return i;
    return -1;
}

void CButtonGroup::UpdateButtonStatesByIdx(int index)
{
    for (const SButtonDesc &desc : m_Buttons)
        desc.pButton->SetChecked(false, true);
    if (IsIndexValid(index))
        m_Buttons[index].pButton->SetChecked(true, true);
}

void CButtonGroup::UpdateButtonStatesById(int id) { UpdateButtonStatesByIdx(FindButtonById(id)); }

void CButtonGroup::SetEnabledButtonById(int id, bool silent)
{
    UpdateButtonStatesById(id);
    if (!silent)
        emit SigButtonPressed(id);
}

void CButtonGroup::SetEnabledButtonByIdx(int index, bool silent)
{
    if (!IsIndexValid(index))
        return;
    UpdateButtonStatesByIdx(index);
    if (!silent)
        emit SigButtonPressed(m_Buttons[index].iId);
}

int CButtonGroup::GetEnabledIdx() const
{
    for (int i = 0; i < m_Buttons.size(); ++i)
        if (m_Buttons[i].pButton->isChecked())
            return i;
    return -1;
}

int CButtonGroup::GetEnabledId() const
{
    const int index = GetEnabledIdx();
    return index >= 0 ? m_Buttons[index].iId : -1;
}

void CButtonGroup::SetEnabled(bool enabled)
{
    for (const SButtonDesc &desc : m_Buttons)
        desc.pButton->setEnabled(enabled);
}

void CButtonGroup::SetVisible(bool visible)
{
    for (const SButtonDesc &desc : m_Buttons)
        desc.pButton->setVisible(visible);
}

void CButtonGroup::OnButtonClicked()
{
    const int index = FindButtonByPtr(qobject_cast<CPushButton *>(sender()));
    if (index < 0)
        return;
    CPushButton *button = m_Buttons[index].pButton;
    const int id = button->isChecked() ? m_Buttons[index].iId : -1;
    LogLine(QStringLiteral("CButtonGroup::OnButtonClicked(): %1").arg(id));
    if (m_bAllowUncheck || id != -1) {
        UpdateButtonStatesById(id);
        emit SigButtonPressed(id);
        return;
    }
    LogLine(QStringLiteral("CButtonGroup::OnButtonClicked(): -> Button cannot be disabled."));
    button->SetChecked(true, true);
}

// --- QLineEditExt ----------------------------------------------------------

QLineEditExt::QLineEditExt(QWidget *parent) : QLineEdit(parent) { Construct(); }

QLineEditExt::QLineEditExt(const QString &text, QWidget *parent) : QLineEdit(text, parent) { Construct(); }

void QLineEditExt::Construct()
{
    m_bFocusLost = false;
    connect(this, &QLineEdit::editingFinished, this, &QLineEditExt::OnEditingFinished, Qt::DirectConnection);
}

void QLineEditExt::OnEditingFinished()
{
    if (!m_bFocusLost) {
        emit SigEditingFinished();
        return;
    }
    LogLine(QStringLiteral("GUI::QLineEditExt::OnEditingFinished() -> Signal 'SigEditingFinished' suppressed..."));
}

void QLineEditExt::focusInEvent(QFocusEvent *event)
{
    m_bFocusLost = false;
    QLineEdit::focusInEvent(event);
}

void QLineEditExt::focusOutEvent(QFocusEvent *event)
{
    m_bFocusLost = true;
    QLineEdit::focusOutEvent(event);
}

bool QLineEditExt::event(QEvent *event)
{
    const bool result = QLineEdit::event(event);
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Tab) {
            LogLine(QStringLiteral("GUI::QLineEditExt::OnEditingFinished() -> Signal 'SigEditingFinished' "
                                   "bypassed..."));
            emit SigEditingFinished();
        } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            event->accept(); // not on to a default button
        }
    }
    return result;
}

// --- CSectionFrame ---------------------------------------------------------

CSectionFrame::CSectionFrame(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setFrameRect(style()->visualRect(layoutDirection(), rect(), rect()));
    setObjectName(QStringLiteral("Frame"));
}

void CSectionFrame::showEvent(QShowEvent *event)
{
    const QString sheet = ProgressServices::get().replaceStyleSheetCodes(
        QStringLiteral("#Frame { border: 1px solid; border-color: #STYLE_BORDERCOLOR; }"));
    if (styleSheet() != sheet)
        setStyleSheet(sheet);
    QFrame::showEvent(event);
}

} // namespace GUI
