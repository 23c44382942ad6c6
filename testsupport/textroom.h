// What a person sees of a widget's text: the width the widget's style leaves
// for it (inside the frame, padding, box or arrow), and the visible texts of
// a window that are wider than that and so are cut at their edge. Measured
// with the widget's own font, as it is painted; a text is whole when its
// width is at most its room.
#ifndef TAVINOR_TESTSUPPORT_TEXTROOM_H
#define TAVINOR_TESTSUPPORT_TEXTROOM_H

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTextDocument>

namespace TextRoom {

// "&Save" as painted: "Save".
inline QString plain(const QString &text)
{
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

inline int textWidth(const QWidget *widget, const QString &text)
{
    return widget->fontMetrics().horizontalAdvance(plain(text));
}

inline int of(const QPushButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    int room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
    if (!button->icon().isNull())
        room -= button->iconSize().width() + 4;
    return room;
}

// The text beside the box or the round mark.
inline int of(const QAbstractButton *box, QStyle::SubElement contents)
{
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = box->text();
    return box->style()->subElementRect(contents, &option, box).width();
}

// The edit field of a list box that is not editable (Qt sizes a list box to
// its entries by this field).
inline int of(const QComboBox *box)
{
    QStyleOptionComboBox option;
    option.initFrom(box);
    return box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box).width();
}

inline int of(const QLabel *label) { return label->contentsRect().width() - 2 * label->margin(); }

// "Class#name 'text' needs 90 px, has 84" for every visible push button,
// check box, radio button, single-line plain label and list box below root
// (root included) whose text is wider than its room.
inline QStringList cutTexts(const QWidget *root)
{
    QStringList cut;
    QList<const QWidget *> widgets{root};
    for (const QWidget *child : root->findChildren<const QWidget *>())
        widgets << child;
    for (const QWidget *widget : widgets) {
        if (!widget->isVisible())
            continue;
        QString text;
        int room = 0;
        if (const auto *button = qobject_cast<const QPushButton *>(widget)) {
            text = button->text();
            room = of(button);
        } else if (const auto *box = qobject_cast<const QCheckBox *>(widget)) {
            text = box->text();
            room = of(box, QStyle::SE_CheckBoxContents);
        } else if (const auto *radio = qobject_cast<const QRadioButton *>(widget)) {
            text = radio->text();
            room = of(radio, QStyle::SE_RadioButtonContents);
        } else if (const auto *label = qobject_cast<const QLabel *>(widget)) {
            if (label->wordWrap() || Qt::mightBeRichText(label->text()) || label->text().contains(QLatin1Char('\n')))
                continue;
            text = label->text();
            room = of(label);
        } else if (const auto *list = qobject_cast<const QComboBox *>(widget)) {
            if (list->isEditable())
                continue;
            text = list->currentText();
            room = of(list);
        }
        if (text.isEmpty() || textWidth(widget, text) <= room)
            continue;
        QString name = QString::fromLatin1(widget->metaObject()->className());
        if (!widget->objectName().isEmpty())
            name += QLatin1Char('#') + widget->objectName();
        cut << QStringLiteral("%1 '%2' needs %3 px, has %4").arg(name, text).arg(textWidth(widget, text)).arg(room);
    }
    return cut;
}

} // namespace TextRoom

#endif
