// Building blocks of the selective painter's control column: the panel base
// that enables a panel only while painting input is possible, a scroll area
// that keeps its vertical position across a disable and enable, and the
// stack of mask-kind pages whose pages continue the surrounding group box's
// background, slightly darker.
#ifndef TAVINOR_UI_PAINTER_SEPA_CONTROLBASE_H
#define TAVINOR_UI_PAINTER_SEPA_CONTROLBASE_H

#include <QColor>
#include <QScrollArea>
#include <QStackedWidget>
#include <QString>

class CSelectivePainter;
class QGroupBox;

// Six lower-case hexadecimal digits of clamp(trunc(c x factor), 0, 255)
// for red, green and blue.
QString SePa_RGBToHexString(int r, int g, int b, float factor);

// Whether the painting input is possible: not picking a mask value and the
// canvas (not a selector) fills the central area.
bool SePa_IsInputPossible(const CSelectivePainter *dialog);

template <typename T>
class CSePa_ControlBase : public T
{
public:
    explicit CSePa_ControlBase(CSelectivePainter *dialog);
    void Update() { T::setEnabled(SePa_IsInputPossible(m_pSelectivePainter)); }

protected:
    CSelectivePainter *m_pSelectivePainter;
};

class CSePa_ScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    explicit CSePa_ScrollArea(QWidget *parent = nullptr);

    void StoreVisibleRegion();
    void RestoreVisibleRegion();
    void ClearVisibleRegion() { m_iVisibleRegion = -1; }
    bool IsVisibleRegionAvailable() const { return m_iVisibleRegion >= 0; }
    int StoredVisibleRegion() const { return m_iVisibleRegion; }
    void setEnabled(bool enabled);

public slots:
    void VerticalRangeChanged(int iMin, int iMax);

private:
    int m_iVisibleRegion = -1;
};

class CSePa_TypeControlStack : public QStackedWidget
{
    Q_OBJECT

public:
    class CNestedTypeControl : public QWidget
    {
    public:
        explicit CNestedTypeControl(QGroupBox *groupBox);
        void SetBackground();

    protected:
        void resizeEvent(QResizeEvent *event) override;
        void showEvent(QShowEvent *event) override;

    private:
        QGroupBox *m_pGroupBox;
    };

    explicit CSePa_TypeControlStack(QWidget *parent = nullptr);
    void SetCurrentIndex(int index) { m_iCurrentIndex = index; }
    int CurrentKindIndex() const { return m_iCurrentIndex; }
    void ShowCurrentIndex(bool show);

signals:
    void SigEnter();
    void SigLeave();

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    int m_iCurrentIndex = -1;
};

#endif
