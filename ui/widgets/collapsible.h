// A group box whose content folds away under a one-line header (an arrow icon
// and a bold title). Clicking the header toggles it. Folding hides the
// widgets registered for hiding and zeroes the margins of registered layouts;
// opening restores the margins recorded at registration. A panel can be
// marked modified (the arrow takes its "changed" form), and collapsing can be
// switched off, which opens the panel and hides the arrow.
#ifndef TAVINOR_UI_WIDGETS_COLLAPSIBLE_H
#define TAVINOR_UI_WIDGETS_COLLAPSIBLE_H

#include <QGroupBox>
#include <QLayout>
#include <QMargins>
#include <QPointer>
#include <QVarLengthArray>
#include <QWidget>

class QLabel;
class QVBoxLayout;

// The clickable header row: clicked() on every mouse press.
class HDRCollapsibleHeader : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
};

class HDRCollapsible : public QGroupBox
{
    Q_OBJECT

public:
    // flags are accepted and not used.
    explicit HDRCollapsible(QWidget *parent = nullptr, Qt::WindowFlags flags = {});

    void SetHeader(const QString &title);
    // With addToLayout the widget goes into the panel's layout; with
    // addToHideList the panel shows and hides it.
    void AddWidget(QWidget *widget, bool addToLayout, bool addToHideList);
    void AddWidgetToHideList(QWidget *widget);
    // Appends the layout; with registerMargins its margins are zeroed while
    // the panel is folded and restored to the current ones when it opens.
    void InsertLayout(QLayout *layout, bool registerMargins);

    // Opens (true) or folds (false) and emits collapse(); nothing while
    // collapsing is switched off.
    void Collapse(bool open);
    bool IsOpened() const { return m_bOpened; }
    void SetModified(bool modified);
    // Off: the panel opens, the arrow hides and the title stops reacting to
    // the mouse. On again: the state from before comes back.
    void EnableCollapse(bool enable);
    // Shows the arrow for the open/folded and modified state.
    void SetIcon();
    // Margins of the panel's layout: 11, 2, 11 and 11 open, bottom 2 folded.
    void updateContentsMargins();

    // The icon-theme name of the arrow shown.
    QString ArrowIconName() const { return m_strArrowIcon; }

signals:
    void collapse();

public slots:
    void collapseClicked();

protected:
    QVBoxLayout *m_pLayout = nullptr;
    HDRCollapsibleHeader *m_pHeader = nullptr;
    QLabel *m_pTitle = nullptr;
    QLabel *m_pArrow = nullptr;
    bool m_bOpened = true;
    bool m_bModified = false;
    bool m_bCollapseEnabled = true;
    bool m_bOpenedBeforeDisable = true;
    // Not owned; a registered widget or layout deleted by its owner drops out.
    QVarLengthArray<QPointer<QWidget>, 256> m_vecHideList;
    QVarLengthArray<QPointer<QLayout>, 256> m_vecLayouts;
    QVarLengthArray<QMargins, 256> m_vecMargins;

private:
    void SetTitleStyle();

    QString m_strArrowIcon;
};

#endif
