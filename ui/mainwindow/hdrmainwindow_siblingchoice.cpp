// The tool bar's combo box of installed sibling applications and the user's
// choice, kept in selectedexternal.ini of the per-user folder.
#include "ui/mainwindow/hdrmainwindow.h"

#include "ui/widgets/controls.h"

#include <QSettings>
#include <QWidgetAction>

#include <iostream>

namespace {

const QString kSelectedFile = QStringLiteral("selectedexternal.ini");
const QString kSelectedKey = QStringLiteral("Selected");

} // namespace

void HDRMainWindow::createSelectedOrbavineComboBox()
{
    auto *box = new GUI::CComboBox;
    m_pSelectedOrbavineComboBox = box;
    box->addItems(m_lstrSeriesDisplayNames);
    box->setToolTip(QStringLiteral("<H3><p>")
                    + tr("Wählen Sie eine Anwendung der 'Orbavine'-Produktfamilie für die Übertragung.")
                    + QStringLiteral("</p></H3><p></p>"));
    box->adjustSize();
    box->setFixedWidth(box->width());
    box->setMaxVisibleItems(30);
    // The tool bar's entry owns it and shows it with a document and siblings.
    m_pFamilyToolBarAct = new QWidgetAction(this);
    m_pFamilyToolBarAct->setDefaultWidget(box);
    LoadSelectedOrbavineVersionFromIni();
    connect(box, &QComboBox::currentIndexChanged, this, &HDRMainWindow::SelectedOrbavineComboBoxChanged);
}

void HDRMainWindow::LoadSelectedOrbavineVersionFromIni()
{
    if (!m_pSelectedOrbavineComboBox)
        return;
    const QSettings settings(UserFolderNow() + kSelectedFile, QSettings::IniFormat);
    if (!settings.contains(kSelectedKey))
        return;
    const QString selected = settings.value(kSelectedKey).toString();
    // Every equal item becomes current in turn: the last of equal names stays.
    for (int i = 0; i < m_pSelectedOrbavineComboBox->count(); ++i)
        if (m_pSelectedOrbavineComboBox->itemText(i) == selected)
            m_pSelectedOrbavineComboBox->setCurrentIndex(i);
}

void HDRMainWindow::SaveSelectedOrbavineVersionToIni()
{
    if (!m_pSelectedOrbavineComboBox || m_lstrSeriesDisplayNames.isEmpty())
        return;
    const int index = m_pSelectedOrbavineComboBox->currentIndex();
    if (index < 0 || index >= m_lstrSeriesDisplayNames.size())
        return;
    QSettings settings(UserFolderNow() + kSelectedFile, QSettings::IniFormat);
    settings.setValue(kSelectedKey, m_lstrSeriesDisplayNames.at(index));
    settings.sync();
    if (settings.status() != QSettings::NoError)
        std::cout << "selectedexternal.ini could not be written: " << settings.fileName().toStdString() << std::endl;
}

void HDRMainWindow::SelectedOrbavineComboBoxChanged(int) { SaveSelectedOrbavineVersionToIni(); }
