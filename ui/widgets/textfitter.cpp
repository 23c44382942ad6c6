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
QString shortened(const QFontMetrics &metrics, const QString &text, int room)
{
    QString shown = metrics.elidedText(text, Qt::ElideRight, room);
    for (int width = room - 1; width > 0 && metrics.horizontalAdvance(shown) > room; --width)
        shown = metrics.elidedText(text, Qt::ElideRight, width);
    return shown;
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
bool paintShortened(QWidget *widget)
{
    const QFontMetrics metrics(widget->font());
    const int room = TextRoom(widget);
    if (auto *button = qobject_cast<QPushButton *>(widget)) {
        const QString text = withoutMnemonic(button->text());
        if (metrics.horizontalAdvance(text) <= room)
            return false;
        QStyleOptionButton option = ButtonOption::Of(button);
        option.text = shortened(metrics, text, room);
        QStylePainter painter(button);
        painter.drawControl(QStyle::CE_PushButton, option);
        return true;
    }
    if (auto *box = qobject_cast<QComboBox *>(widget)) {
        if (box->currentIndex() < 0 || metrics.horizontalAdvance(box->currentText()) <= room)
            return false;
        QStyleOptionComboBox option = ComboBoxOption::Of(box);
        option.currentText = shortened(metrics, box->currentText(), room);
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

QString ShownText(const QWidget *widget, const QString &text)
{
    const QFontMetrics metrics(widget->font());
    const int room = TextRoom(widget);
    if (metrics.horizontalAdvance(text) <= room || qobject_cast<const QLabel *>(widget))
        return text;
    return shortened(metrics, text, room);
}

CTextFitter *CTextFitter::Fit(std::initializer_list<QWidget *> widgets) { return new CTextFitter(nullptr, widgets); }

CTextFitter *CTextFitter::FitRow(QBoxLayout *row, std::initializer_list<QWidget *> widgets)
{
    for (QWidget *widget : widgets)
        widget->setSizePolicy(QSizePolicy::Ignored, widget->sizePolicy().verticalPolicy());
    return new CTextFitter(row, widgets);
}

CTextFitter::CTextFitter(QBoxLayout *row, std::initializer_list<QWidget *> widgets)
    : QObject(*widgets.begin()), m_pRow(row)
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
    if (m_pRow)
        ShareRow(BaseFont());
}

QFont CTextFitter::BaseFont() const
{
    const QWidget *first = m_Widgets.front();
    return first && first->parentWidget() ? first->parentWidget()->font() : QApplication::font(first);
}

void CTextFitter::ShareRow(const QFont &base)
{
    const QFontMetrics metrics(base);
    for (const QPointer<QWidget> &widget : m_Widgets) {
        const int index = widget && m_pRow ? m_pRow->indexOf(widget) : -1;
        if (index < 0)
            continue;
        // The frame and padding the style puts around the text, at a width
        // comfortably above them.
        const int frame = 1000 - roomAtWidth(widget, 1000);
        const int need = std::max(1, widest(metrics, FittedTexts(widget)) + frame);
        if (m_pRow->stretch(index) != need)
            m_pRow->setStretch(index, need);
    }
}

bool CTextFitter::Fits(const QFont &font) const
{
    const QFontMetrics metrics(font);
    for (const QPointer<QWidget> &widget : m_Widgets)
        if (widget && widest(metrics, FittedTexts(widget)) > TextRoom(widget))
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
    const QFont base = BaseFont();
    if (m_pRow)
        ShareRow(base);

    QFont font = base;
    const bool points = base.pointSizeF() > 0.0;
    const qreal step = points ? 0.5 : 1.0;
    const qreal smallest = points ? kSmallestTextPointSize
                                  : std::ceil(kSmallestTextPointSize * m_Widgets.front()->logicalDpiY() / 72.0);
    qreal size = points ? base.pointSizeF() : base.pixelSize();
    while (size - step >= smallest && !Fits(font)) {
        size -= step;
        if (points)
            font.setPointSizeF(size);
        else
            font.setPixelSize(int(size));
    }
    // Only the size is the widgets' own: family, weight and spacing still
    // follow the parent, whose font changes are watched.
    QFont own;
    if (font != base) {
        if (points)
            own.setPointSizeF(font.pointSizeF());
        else
            own.setPixelSize(font.pixelSize());
    }
    for (const QPointer<QWidget> &widget : m_Widgets)
        if (widget && widget->font() != own.resolve(base))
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
        return paintShortened(static_cast<QWidget *>(watched));
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace GUI
