// The base of the main window's docks: left or right edge, movable and
// floatable but not closable, 312 pixels wide, with a content column that
// scrolls vertically only. The main window highlights the dock the current
// stage of work uses: its title gets arrows and the information dock shows
// the dock's own help text (through the widget host).
#ifndef TAVINOR_UI_WIDGETS_DOCKWIDGET_H
#define TAVINOR_UI_WIDGETS_DOCKWIDGET_H

#include <QDockWidget>
#include <QPointer>
#include <QString>

class QScrollArea;
class QVBoxLayout;

class HDRDockWidget : public QDockWidget
{
    Q_OBJECT

public:
    static constexpr int kDockWidth = 312;
    static constexpr int kContentWidth = kDockWidth - 10;

    explicit HDRDockWidget(const QString &title, QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ~HDRDockWidget() override;

    // Plain: the title given to the constructor. Highlighted: ">> title <<",
    // and the dock's help text goes to the information dock.
    void SetHighlighted(bool highlighted);
    // Writes the dock's help text (HTML) into text.
    virtual void GetInfoText(QString &text) = 0;

protected:
    QString m_strTitle;
    QWidget *m_pContentWidget = nullptr; // owned by the scroll area
    QScrollArea *m_pScrollArea = nullptr;
    QVBoxLayout *m_pContentLayout = nullptr;
    // Not placed by the base; a subclass may set it on a widget of its own.
    // Left unplaced, it is deleted with the dock.
    QVBoxLayout *m_pExtraLayout = nullptr;

private:
    QPointer<QVBoxLayout> m_pExtraLayoutGuard;
};

#endif
