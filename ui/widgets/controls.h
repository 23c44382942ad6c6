// Small controls used in place of the plain Qt widgets. They share three
// habits: the wheel changes a value only while the control has focus, silent
// setters work with the signals blocked, and style sheets are applied only
// when they differ from the current one.
//
// CComboBox reports the closing of its list; CPushButton can carry a coloured
// "modified" border; CButtonGroup turns checkable push buttons into a choice
// by integer ids; QLineEditExt reports a finished edit on Return, Enter or Tab
// but not on a mere loss of focus; CSectionFrame borders a group of controls
// in the colour scheme's border colour; the hide capsules show one of several
// sliders or push buttons in one place and keep the others disabled.
#ifndef TAVINOR_UI_WIDGETS_CONTROLS_H
#define TAVINOR_UI_WIDGETS_CONTROLS_H

#include "ui/widgets/compoundslider.h"
#include "ui/widgets/widgetlog.h"

#include <QColor>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QObject>
#include <QPushButton>
#include <QStackedWidget>
#include <QVariant>
#include <QVector>

namespace GUI {

class CComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit CComboBox(QWidget *parent = nullptr);

    void SetCurrentIndex(int index, bool silent);
    // The first item whose user-role data equals value; nothing when none.
    void SetCurrentIndexByData(const QVariant &value, bool silent);
    // Items that carry user-role data.
    int NumSelectableItems() const;
    // Makes an item selectable or not (standard item models only).
    void EnableEntry(int index, bool enable);

    void showPopup() override;
    void hidePopup() override;

signals:
    void SigListClosed();

protected:
    void wheelEvent(QWheelEvent *event) override;

private:
    bool m_bPopupOpen = false;
};

class CPushButton : public QPushButton
{
    Q_OBJECT

public:
    // forwardWheel: a disabled button still hands wheel events to its own
    // wheel handler.
    explicit CPushButton(QWidget *parent = nullptr, bool forwardWheel = false);

    void SetChecked(bool checked, bool silent);
    void SetModifiedColor(const QColor &color) { m_ModifiedColor = color; }
    // A 2-pixel border in the modified colour, or no style sheet.
    void SetModified(bool modified);

protected:
    bool event(QEvent *event) override;

private:
    bool m_bForwardWheel = false;
    QColor m_ModifiedColor;
};

class CButtonGroup : public QObject
{
    Q_OBJECT

public:
    struct SButtonDesc {
        CPushButton *pButton = nullptr;
        int iId = -1;
    };

    // allowUncheck: a click on the checked button leaves no button checked.
    explicit CButtonGroup(bool allowUncheck = false, QObject *parent = nullptr);

    // Ignored for a null button, a negative or used id, or a button already held.
    void AddButton(CPushButton *button, int id);
    bool IsIndexValid(int index) const;
    int FindButtonById(int id) const;
    int FindButtonByPtr(const CPushButton *button) const;
    void UpdateButtonStatesByIdx(int index);
    void UpdateButtonStatesById(int id);
    void SetEnabledButtonById(int id, bool silent);
    void SetEnabledButtonByIdx(int index, bool silent);
    int GetEnabledIdx() const;
    int GetEnabledId() const;
    void SetEnabled(bool enabled);
    void SetVisible(bool visible);

signals:
    void SigButtonPressed(int iButtonId);

public slots:
    void OnButtonClicked();

private:
    bool m_bAllowUncheck = false;
    QVector<SButtonDesc> m_Buttons;
};

class QLineEditExt : public QLineEdit
{
    Q_OBJECT

public:
    explicit QLineEditExt(QWidget *parent = nullptr);
    QLineEditExt(const QString &text, QWidget *parent = nullptr);

signals:
    void SigEditingFinished();

public slots:
    void OnEditingFinished();

protected:
    bool event(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void Construct();

    bool m_bFocusLost = false;
};

class CSectionFrame : public QFrame
{
public:
    explicit CSectionFrame(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
};

// Page 0 is an empty placeholder; the object with list index k is page k + 1.
template <typename T>
class CHideCapsuleBase : public QStackedWidget
{
public:
    explicit CHideCapsuleBase(QWidget *parent = nullptr) : QStackedWidget(parent) {}

    virtual void ActivateObject(int index, bool active) = 0;
    virtual bool IsObjectActive(int index) const = 0;

    // The object's list index; -1 for a null object.
    int AddObject(T *object)
    {
        if (!object)
            return -1;
        const int known = m_Objects.indexOf(object);
        if (known >= 0)
            return known;
        if (count() == 0) {
            setSizePolicy(object->sizePolicy());
            setMinimumSize(object->minimumSize());
            setMaximumSize(object->maximumSize());
            auto *placeholder = new QWidget;
            placeholder->setSizePolicy(object->sizePolicy());
            placeholder->setMinimumSize(object->minimumSize());
            placeholder->setMaximumSize(object->maximumSize());
            addWidget(placeholder);
            placeholder->show();
        }
        m_Objects.append(object);
        object->show();
        addWidget(object);
        return int(m_Objects.size()) - 1;
    }

    T *GetObject(int index) const
    {
        if (index >= 0 && index < m_Objects.size())
            return m_Objects[index];
        LogLine(QStringLiteral("GUI::CHideCapsuleBase::GetObject() -> Index out of range!"));
        return nullptr;
    }

    // Activates the object at index, deactivates the others and shows its
    // page (the placeholder for an index out of range).
    void SetActiveObject(int index)
    {
        for (int i = 0; i < m_Objects.size(); ++i)
            if (IsObjectActive(i) != (i == index))
                ActivateObject(i, i == index);
        const bool valid = index >= 0 && index < m_Objects.size();
        const int page = valid ? index + 1 : 0;
        if (page < count() && currentIndex() != page)
            setCurrentIndex(page);
    }

protected:
    QVector<T *> m_Objects;
};

class CSliderHideCapsule : public CHideCapsuleBase<CSlider>
{
public:
    using CHideCapsuleBase<CSlider>::CHideCapsuleBase;

    void ActivateObject(int index, bool active) override { m_Objects[index]->SetEnabled(active); }
    bool IsObjectActive(int index) const override { return m_Objects[index]->IsEnabled(); }
};

class CPushButtonHideCapsule : public CHideCapsuleBase<QPushButton>
{
public:
    using CHideCapsuleBase<QPushButton>::CHideCapsuleBase;

    void ActivateObject(int index, bool active) override { m_Objects[index]->setEnabled(active); }
    bool IsObjectActive(int index) const override { return m_Objects[index]->isEnabled(); }
};

} // namespace GUI

#endif
