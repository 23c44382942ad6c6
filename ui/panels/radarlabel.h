// The magnifier's picture label: a plain label that reports every mouse
// press as clicked().
#ifndef TAVINOR_UI_PANELS_RADARLABEL_H
#define TAVINOR_UI_PANELS_RADARLABEL_H

#include <QLabel>

class _QRadarLabel : public QLabel
{
    Q_OBJECT

public:
    explicit _QRadarLabel(QWidget *parent = nullptr, Qt::WindowFlags flags = {}) : QLabel(parent, flags) {}
    ~_QRadarLabel() override;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
};

#endif
