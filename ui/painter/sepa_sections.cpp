#include "ui/painter/sepa_sections.h"

#include "ui/painter/sepa_image.h"

#include <QVBoxLayout>

CSePa_CentralControls::CSePa_CentralControls(CSelectivePainter *owner, QWidget *parent)
    : QFrame(parent), m_pCanvas(new CSePa_Image(owner, this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pCanvas);
}

void CSePa_CentralControls::Init() { m_pCanvas->Init(); }

void CSePa_CentralControls::Exit() { m_pCanvas->Exit(); }

void CSePa_CentralControls::Update(quint32 flags) { m_pCanvas->Update(flags); }

void CSePa_CentralControls::CreateShortcuts(CShortcutHelper *helper) { m_pCanvas->CreateShortcuts(helper); }
