// Texts that keep to the room their layout gives them, whatever font family
// the machine has (the same label is a fifth wider in one sans family than in
// another, and wider still in a monospaced one).
//
// A fitted group of widgets shares one font size. On every change of their
// geometry, style or font (the first layout of a dialog included), of their
// parent's font, and after their texts changed, it is chosen again: from
// their parent's size down in steps of half a point (a pixel for pixel-sized
// fonts), measured in each widget's own font, until every text of every
// widget fits the room its style leaves for it, but never below
// kSmallestTextPointSize. Only the size is set on the widgets. A text still too wide there is painted shortened
// with an ellipsis (push buttons and combo boxes; at its end unless the
// caller chooses another place, such as the start for texts that differ only
// at their end); the widget keeps its whole text, and the text grows back
// when the room does.
//
// A fitted row (FitRow) also shares the row's width among its widgets in
// proportion to what each one needs at the parent's font (its longest text and
// the style's frame and padding), so that a long text gets more of the row
// than a short one before any font shrinks. The widgets of such a row take
// their width from the stretch alone: their horizontal size policy is Ignored.
//
// Push buttons (their text; an icon's room is left out), combo boxes (every
// entry, in the edit field) and single-line labels can be fitted.
#ifndef TAVINOR_UI_WIDGETS_TEXTFITTER_H
#define TAVINOR_UI_WIDGETS_TEXTFITTER_H

#include <QFont>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <initializer_list>
#include <vector>

class QBoxLayout;
class QWidget;

namespace GUI {

// Below this size a text is shortened rather than made smaller.
constexpr qreal kSmallestTextPointSize = 7.0;

// The width the widget's style leaves for its text at the widget's present
// width (push button: the contents less an icon; combo box: the edit field;
// label: the contents less the margins); 0 for other widgets.
int TextRoom(const QWidget *widget);
// The texts a fitted widget can show: a push button's or label's text (a
// button's without its mnemonic marks), every entry of a combo box.
QStringList FittedTexts(const QWidget *widget);
// The text as a fitted widget paints it: whole when it fits the room at the
// widget's font, else shortened with an ellipsis (labels are never shortened).
QString ShownText(const QWidget *widget, const QString &text, Qt::TextElideMode mode = Qt::ElideRight);

class CTextFitter : public QObject
{
public:
    // The widgets keep the room their layout gives them; the fitter belongs
    // to the first one.
    static CTextFitter *Fit(std::initializer_list<QWidget *> widgets, Qt::TextElideMode mode = Qt::ElideRight);
    // The widgets, all in row, share its width by what their texts need.
    static CTextFitter *FitRow(QBoxLayout *row, std::initializer_list<QWidget *> widgets,
                               Qt::TextElideMode mode = Qt::ElideRight);

    // Shares the row again and chooses the font again from the parent's.
    void Refit();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    CTextFitter(QBoxLayout *row, std::initializer_list<QWidget *> widgets, Qt::TextElideMode mode);

    // Fits again once the events at hand are done.
    void PostRefit();
    QFont BaseFont() const;
    void ShareRow(qreal size, bool points);
    bool Fits(qreal size, bool points) const;
    QStringList AllTexts() const;

    QPointer<QBoxLayout> m_pRow;
    QPointer<QWidget> m_pParent;
    Qt::TextElideMode m_ElideMode;
    std::vector<QPointer<QWidget>> m_Widgets;
    QStringList m_FittedTexts;
    bool m_bFitting = false;
    bool m_bRefitPosted = false;
};

} // namespace GUI

#endif
