#include "ui/widgets/textfitter.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStylePainter>

#include <algorithm>
#include <cmath>

namespace GUI {

namespace {

// The style options the widgets paint with (their initStyleOption is protected).
struct ButtonOption : QPushButton
{
    static QStyleOptionButton Of(const QPushButton *button)
    {
        QStyleOptionButton option;
        (button->*(&ButtonOption::initStyleOption))(&option);
        return option;
    }
};

struct ComboBoxOption : QComboBox
{
    static QStyleOptionComboBox Of(const QComboBox *box)
    {
        QStyleOptionComboBox option;
        (box->*(&ComboBoxOption::initStyleOption))(&option);
        return option;
    }
};

// "&Save" as painted: "Save"; "&&" stays one ampersand.
QString withoutMnemonic(const QString &text)
{
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        plain += text[i];
    }
    return plain;
}

// The room for text when the widget is width pixels wide.
int roomAtWidth(const QWidget *widget, int width)
{
    if (const auto *button = qobject_cast<const QPushButton *>(widget)) {
        QStyleOptionButton option = ButtonOption::Of(button);
        option.rect.setWidth(width);
        int room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
        if (!button->icon().isNull())
            room -= button->iconSize().width() + 4;
        return std::max(room, 0);
    }
    if (const auto *box = qobject_cast<const QComboBox *>(widget)) {
        QStyleOptionComboBox option = ComboBoxOption::Of(box);
        option.rect.setWidth(width);
        const QRect field =
            box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
        // The label is drawn a pixel inside the field on either side.
        return std::max(field.width() - 2, 0);
    }
    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        const QMargins margins = label->contentsMargins();
        return std::max(width - margins.left() - margins.right() - 2 * label->margin() - std::max(label->indent(), 0),
                        0);
    }
    return 0;
}

// The text shortened with an ellipsis to at most room pixels (letter spacing
// can leave Qt's own shortening a few pixels too wide).
QString shortened(const QFontMetrics &metrics, const QString &text, int room, Qt::TextElideMode mode)
{
    QString shown = metrics.elidedText(text, mode, room);
    for (int width = room - 1; width > 0 && metrics.horizontalAdvance(shown) > room; --width)
        shown = metrics.elidedText(text, mode, width);
    return shown;
}

// The font at size points, or pixels for a pixel-sized one.
QFont sized(QFont font, qreal size, bool points)
{
    if (points)
        font.setPointSizeF(size);
    else
        font.setPixelSize(int(size));
    return font;
}

int widest(const QFontMetrics &metrics, const QStringList &texts)
{
    int width = 0;
    for (const QString &text : texts)
        width = std::max(width, metrics.horizontalAdvance(text));
    return width;
}

// Paints the button or combo box as Qt does, with its text shortened to the
// room; false (Qt paints) when the text fits or the widget is of another kind.
bool paintShortened(QWidget *widget, Qt::TextElideMode mode)
{
    const QFontMetrics metrics(widget->font());
    const int room = TextRoom(widget);
    if (auto *button = qobject_cast<QPushButton *>(widget)) {
        const QString text = withoutMnemonic(button->text());
        if (metrics.horizontalAdvance(text) <= room)
            return false;
        QStyleOptionButton option = ButtonOption::Of(button);
        option.text = shortened(metrics, text, room, mode);
        QStylePainter painter(button);
        painter.drawControl(QStyle::CE_PushButton, option);
        return true;
    }
    if (auto *box = qobject_cast<QComboBox *>(widget)) {
        if (box->currentIndex() < 0 || metrics.horizontalAdvance(box->currentText()) <= room)
            return false;
        QStyleOptionComboBox option = ComboBoxOption::Of(box);
        option.currentText = shortened(metrics, box->currentText(), room, mode);
        QStylePainter painter(box);
        painter.setPen(box->palette().color(QPalette::Text));
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        painter.drawControl(QStyle::CE_ComboBoxLabel, option);
        return true;
    }
    return false;
}

} // namespace

int TextRoom(const QWidget *widget) { return widget ? roomAtWidth(widget, widget->width()) : 0; }

QStringList FittedTexts(const QWidget *widget)
{
    if (const auto *button = qobject_cast<const QPushButton *>(widget))
        return {withoutMnemonic(button->text())};
    if (const auto *box = qobject_cast<const QComboBox *>(widget)) {
        QStringList texts;
        for (int i = 0; i < box->count(); ++i)
            texts << box->itemText(i);
        return texts;
    }
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return {label->text()};
    return {};
}

QString ShownText(const QWidget *widget, const QString &text, Qt::TextElideMode mode)
{
    const QFontMetrics metrics(widget->font());
    const int room = TextRoom(widget);
    if (metrics.horizontalAdvance(text) <= room || qobject_cast<const QLabel *>(widget))
        return text;
    return shortened(metrics, text, room, mode);
}

CTextFitter *CTextFitter::Fit(std::initializer_list<QWidget *> widgets, Qt::TextElideMode mode)
{
    return new CTextFitter(nullptr, widgets, mode);
}

CTextFitter *CTextFitter::FitRow(QBoxLayout *row, std::initializer_list<QWidget *> widgets, Qt::TextElideMode mode)
{
    for (QWidget *widget : widgets)
        widget->setSizePolicy(QSizePolicy::Ignored, widget->sizePolicy().verticalPolicy());
    return new CTextFitter(row, widgets, mode);
}

CTextFitter::CTextFitter(QBoxLayout *row, std::initializer_list<QWidget *> widgets, Qt::TextElideMode mode)
    : QObject(*widgets.begin()), m_pRow(row), m_ElideMode(mode)
{
    for (QWidget *widget : widgets) {
        m_Widgets.emplace_back(widget);
        widget->installEventFilter(this);
        // Entries added or renamed change no painted text: the list's model tells.
        if (auto *box = qobject_cast<QComboBox *>(widget)) {
            const QAbstractItemModel *model = box->model();
            connect(model, &QAbstractItemModel::rowsInserted, this, &CTextFitter::PostRefit);
            connect(model, &QAbstractItemModel::rowsRemoved, this, &CTextFitter::PostRefit);
            connect(model, &QAbstractItemModel::dataChanged, this, &CTextFitter::PostRefit);
            connect(model, &QAbstractItemModel::modelReset, this, &CTextFitter::PostRefit);
        }
    }
    // The row is shared out before the first layout, so that it is laid out
    // once with the right widths.
    if (m_pRow) {
        const QFont base = BaseFont();
        ShareRow(base.pointSizeF() > 0.0 ? base.pointSizeF() : base.pixelSize(), base.pointSizeF() > 0.0);
    }
}

QFont CTextFitter::BaseFont() const
{
    const QWidget *first = m_Widgets.front();
    return first && first->parentWidget() ? first->parentWidget()->font() : QApplication::font(first);
}

void CTextFitter::ShareRow(qreal size, bool points)
{
    for (const QPointer<QWidget> &widget : m_Widgets) {
        const int index = widget && m_pRow ? m_pRow->indexOf(widget) : -1;
        if (index < 0)
            continue;
        // The frame and padding the style puts around the text, at a width
        // comfortably above them.
        const int frame = 1000 - roomAtWidth(widget, 1000);
        const QFontMetrics metrics(sized(widget->font(), size, points));
        const int need = std::max(1, widest(metrics, FittedTexts(widget)) + frame);
        if (m_pRow->stretch(index) != need)
            m_pRow->setStretch(index, need);
    }
}

bool CTextFitter::Fits(qreal size, bool points) const
{
    for (const QPointer<QWidget> &widget : m_Widgets)
        if (widget && widest(QFontMetrics(sized(widget->font(), size, points)), FittedTexts(widget)) > TextRoom(widget))
            return false;
    return true;
}

QStringList CTextFitter::AllTexts() const
{
    QStringList texts;
    for (const QPointer<QWidget> &widget : m_Widgets)
        if (widget)
            texts << FittedTexts(widget) << QString();
    return texts;
}

void CTextFitter::Refit()
{
    m_bRefitPosted = false;
    if (m_bFitting || m_Widgets.empty() || !m_Widgets.front())
        return;
    m_bFitting = true;
    // The size starts from the parent's; the rest of each widget's font is
    // measured as the widget has it (a widget with a style sheet of its own
    // does not always take on its parent's font).
    const QFont base = BaseFont();
    const bool points = base.pointSizeF() > 0.0;
    const qreal step = points ? 0.5 : 1.0;
    const qreal smallest = points ? kSmallestTextPointSize
                                  : std::ceil(kSmallestTextPointSize * m_Widgets.front()->logicalDpiY() / 72.0);
    const qreal full = points ? base.pointSizeF() : base.pixelSize();
    if (m_pRow)
        ShareRow(full, points);
    qreal size = full;
    while (size - step >= smallest && !Fits(size, points))
        size -= step;
    // Only a smaller size is the widgets' own: family, weight and spacing
    // follow the parent as Qt hands them down.
    QFont own;
    if (size != full)
        own = sized(own, size, points);
    for (const QPointer<QWidget> &widget : m_Widgets)
        if (widget && (points ? widget->font().pointSizeF() != size : widget->font().pixelSize() != int(size)))
            widget->setFont(own);
    // The parent's font is the one fitted: its changes are watched (a change
    // of its size alone reaches no child that has a size of its own).
    QWidget *parent = m_Widgets.front()->parentWidget();
    if (parent != m_pParent) {
        if (m_pParent)
            m_pParent->removeEventFilter(this);
        m_pParent = parent;
        if (m_pParent)
            m_pParent->installEventFilter(this);
    }
    m_FittedTexts = AllTexts();
    m_bFitting = false;
}

void CTextFitter::PostRefit()
{
    if (m_bRefitPosted)
        return;
    m_bRefitPosted = true;
    QMetaObject::invokeMethod(this, &CTextFitter::Refit, Qt::QueuedConnection);
}

bool CTextFitter::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_pParent) {
        if (event->type() == QEvent::FontChange)
            Refit();
        return QObject::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::StyleChange:
    case QEvent::FontChange:
        Refit();
        break;
    case QEvent::Paint:
        // A text changed since the last fit (a new language, a refilled
        // list): fit again once the painting is done.
        if (AllTexts() != m_FittedTexts)
            PostRefit();
        return paintShortened(static_cast<QWidget *>(watched), m_ElideMode);
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace GUI
